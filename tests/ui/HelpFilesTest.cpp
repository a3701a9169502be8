// The help pages and edition pictures that ship beside the program.
#include "app/MainMenuLogic.h"
#include "support/TestSupport.h"
#include "ui/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace velmar {
namespace {

// Both folders are taken from VELMAR_SOURCE_DIR at compile time, so these tests check the files in
// the source tree. The trailing slash lets callers append a file name directly.
QString HelpDir() { return QStringLiteral(VELMAR_SOURCE_DIR "/data/help/"); }
QString PictureDir() { return QStringLiteral(VELMAR_SOURCE_DIR "/data/pictures/"); }

// Every help file the editions name, in both languages.
QStringList ExpectedHelpFiles()
{
    // Asks HelpFileFor for every edition with both codes and keeps each name once, in order of
    // first appearance. Editions that share a page would otherwise appear twice, for example
    // Quessel with German, which gives Dravona49.htm.
    QStringList names;
    for (EditionKind e : AllEditions)
        for (const char* code : {"49", "44"})
            if (!names.contains(HelpFileFor(e, QLatin1String(code))))
                names << HelpFileFor(e, QLatin1String(code));
    return names;
}

// Each <a name="..."> in the loaded HTML becomes an anchor name on a character format. Walking
// every fragment of every block therefore collects all link targets of the page.
QSet<QString> AnchorsOf(const QTextDocument& doc)
{
    QSet<QString> anchors;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    return anchors;
}

TEST(HelpFiles, EveryEditionHasItsFilesInBothLanguages)
{
    const QStringList names = ExpectedHelpFiles();
    // The count catches an edition whose name changed, or a new one, before the file checks below
    // run.
    EXPECT_EQ(names.size(), 11); // six stems in German, all but Tolvek in English
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo(HelpDir() + name).isFile()) << name.toStdString();
    // The names are exact, including the capital D of Dravona.
    EXPECT_TRUE(names.contains(QStringLiteral("Dravona44.htm")));
    // QStringList::contains compares case-sensitively, so this passes only if the entry on disk is
    // spelt with a capital D. isFile above can also succeed on a file system that ignores case.
    EXPECT_TRUE(QDir(HelpDir()).entryList({QStringLiteral("dravona*")}, QDir::Files, QDir::Name)
                    .contains(QStringLiteral("Dravona49.htm")));
}

TEST(HelpFiles, PagesReadInTheBrowserWithTheirTopics)
{
    // SCOPED_TRACE attaches the file name to every failure inside this iteration.
    for (const QString& name : ExpectedHelpFiles()) {
        SCOPED_TRACE(name.toStdString());
        QFile f(HelpDir() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();

        // UTF-8 and self-contained: nothing is fetched from elsewhere.
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder is stateful, so hasError below reports any byte sequence that is not valid
        // UTF-8.
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError());
        // This matches any element or attribute that would load another resource: images, style
        // sheets, scripts, frames, src= and CSS imports or url(). It is static so that it is
        // compiled once for all pages.
        static const QRegularExpression external(
            QStringLiteral("<(img|link|script|iframe|object)\\b|\\bsrc\\s*=|@import|url\\("),
            QRegularExpression::CaseInsensitiveOption);
        // On failure, the 60 characters starting at the first match are shown.
        EXPECT_FALSE(text.contains(external)) << text.mid(text.indexOf(external), 60).toStdString();

        QTextBrowser browser;
        // The page is loaded the way a browser widget would load it. The <title> then becomes
        // DocumentTitle, and a plain text of more than 8000 characters rules out a stub page.
        browser.setSource(QUrl::fromLocalFile(HelpDir() + name));
        const QTextDocument& doc = *browser.document();
        EXPECT_FALSE(doc.metaInformation(QTextDocument::DocumentTitle).isEmpty());
        EXPECT_GT(doc.toPlainText().size(), 8000);

        const QSet<QString> anchors = AnchorsOf(doc);
        // These are the topic anchors that every page must have.
        for (const char* topic : {"inhalt", "100", "200", "400", "480", "490", "540", "600", "700", "4451"})
            EXPECT_TRUE(anchors.contains(QLatin1String(topic))) << topic;
        // This prefix covers both Dravona49.htm and Dravona44.htm, which must also have topic 623.
        if (name.startsWith(QLatin1String("Dravona"))) {
            EXPECT_TRUE(anchors.contains(QStringLiteral("623")));
        }

        // Every link inside the page leads somewhere; links to other files
        // stay in the help directory.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        // A target starting with '#' must name an anchor of this page. Any other target is looked
        // up as a file name relative to the help folder.
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.startsWith(QLatin1Char('#')))
                EXPECT_TRUE(anchors.contains(target.mid(1))) << target.toStdString();
            else
                EXPECT_TRUE(QFileInfo(HelpDir() + target).isFile()) << target.toStdString();
        }
    }
}

TEST(HelpFiles, GermanAndEnglishPagesSpeakTheirLanguage)
{
    QFile de(HelpDir() + QStringLiteral("velmar49.htm")), en(HelpDir() + QStringLiteral("velmar44.htm"));
    ASSERT_TRUE(de.open(QIODevice::ReadOnly) && en.open(QIODevice::ReadOnly));
    // The pages are decoded as UTF-8 so that the umlaut in "Mittelfrist/Küste" compares correctly.
    const QString german = QString::fromUtf8(de.readAll()), english = QString::fromUtf8(en.readAll());
    EXPECT_TRUE(german.contains(QStringLiteral("Stationsvorhersagen")));
    EXPECT_TRUE(german.contains(QStringLiteral("Mittelfrist/Küste")));
    EXPECT_TRUE(english.contains(QStringLiteral("Point forecast")));
    EXPECT_TRUE(english.contains(QStringLiteral("Mediumrange/coastal stations")));
    // This rejects an English page that is really a copy of the German one.
    EXPECT_FALSE(english.contains(QStringLiteral("Stationsvorhersagen")));
}

// ---------------------------------------------------------------------------

TEST(EditionPictures, LoadAsSmallIndexedBitmaps)
{
    // These are the seven edition pictures, one per name.
    for (const char* name : {"Velmar.bmp", "Ostrevan.bmp", "Tolvek.bmp", "Dravona.bmp", "Quessel.bmp",
                             "Marvindo.bmp", "Lindsor.bmp"}) {
        SCOPED_TRACE(name);
        const QString path = PictureDir() + QLatin1String(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Thirty bytes cover the 14-byte file header and the start of the info header. Offset 28
        // holds the low byte of the bits-per-pixel field, and 8 means a palette image.
        const QByteArray head = f.read(30);
        ASSERT_EQ(head.size(), 30);
        EXPECT_TRUE(head.startsWith("BM"));
        EXPECT_EQ(static_cast<unsigned char>(head[28]), 8u); // bits per pixel

        // QImage must actually decode the file, not only see a valid header.
        QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 380);
        EXPECT_LE(image.width(), 480);
        EXPECT_GE(image.height(), 280);
        EXPECT_LE(image.height(), 380);
        // A picture, not a blank: many colours in use.
        QSet<QRgb> colours;
        // Every third pixel in each direction is sampled, about one pixel in nine. More than 20
        // distinct colours show that the picture is not blank.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20);
    }
}

TEST(EditionPictures, AreDistinct)
{
    // The raw bytes of each file go into a set. Seven entries mean that no two files are identical
    // byte for byte.
    QSet<QByteArray> contents;
    for (const char* name : {"Velmar.bmp", "Ostrevan.bmp", "Tolvek.bmp", "Dravona.bmp", "Quessel.bmp",
                             "Marvindo.bmp", "Lindsor.bmp"}) {
        QFile f(PictureDir() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        contents.insert(f.readAll());
    }
    EXPECT_EQ(contents.size(), 7);
}

} // namespace
} // namespace velmar
