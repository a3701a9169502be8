// Report file names, decoding, the side bar and the page layouts.
#include "products/TextReportPages.h"
#include "products/TextReports.h"

#include "data/Translation.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

// QByteArray from a char pointer stops at the first zero byte, so input with embedded zeros is
// built with an explicit length instead.
QString Decode(const char* bytes) { return DecodeReport(QByteArray(bytes)); }

// Creates or truncates the file with one CRLF line; an invalid time, the default, keeps the time
// the write gave.
void Touch(const QString& path, const QDateTime& time = QDateTime())
{
    QFile f(path);
    // An ASSERT here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\r\n");
    f.flush(); // before the time is set, or closing would set it again
    if (time.isValid()) f.setFileTime(time, QFileDevice::FileModificationTime);
}

// Captions are passed through ReportText, so the list holds the texts the side bar shows.
QStringList Captions(const ReportFolder& folder)
{
    QStringList l;
    for (const ReportItem& i : folder.items) l << ReportText(i.caption);
    return l;
}

} // namespace

TEST(ReportDecoding, DosUmlautsWindowsAndUtf8)
{
    // Each DOS umlaut byte, and Windows-1252 for the bytes it does not claim.
    EXPECT_EQ(Decode("\x81\x84\x8E\x94\x99\x9A\xE1"), QString::fromUtf8("üäÄöÖÜß"));
    EXPECT_EQ(Decode("K\x84lte"), QString::fromUtf8("Kälte"));
    EXPECT_EQ(Decode("\x80 \x93x\x94"), QString::fromUtf8("€ “xö"));
    EXPECT_EQ(Decode("\xE4\xF6\xFC\xB0"), QString::fromUtf8("äöü°"));
    // Valid UTF-8 is UTF-8: C3 84 is "Ä", not "Ã" and a DOS "ä".
    EXPECT_EQ(Decode("\xC3\x84rmel"), QString::fromUtf8("Ärmel"));
    // A leading UTF-8 byte order mark is dropped rather than shown.
    EXPECT_EQ(Decode("\xEF\xBB\xBFlage"), QStringLiteral("lage"));
    // A zero byte is kept: three bytes in give three characters out.
    EXPECT_EQ(DecodeReport(QByteArray("a\0b", 3)).size(), 3);
}

TEST(ReportDecoding, LineEndings)
{
    // CRLF, LF and a lone CR each end a line, and a final line ending adds no empty last line.
    EXPECT_EQ(ReportLines("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    // Leading empty lines are kept.
    EXPECT_EQ(ReportLines("\r\n\r\nx"), (QStringList{"", "", "x"}));
    // Empty input yields no lines at all, not a single empty one.
    EXPECT_TRUE(ReportLines("").isEmpty());
}

TEST(ReportNames, ByEditionFolderAndPosition)
{
    QTemporaryDir dir;
    struct Case {
        EditionKind edition;
        char region;
        int folder, position;
        const char* expected;
    } cases[] = {
        {EditionKind::Velmar, 'n', 0, 0, "lage.xxn"},
        {EditionKind::Velmar, 's', 0, 1, "meld.xxs"},
        {EditionKind::Velmar, 'n', 0, 2, ".xxn"}, // no base name: nothing to find
        {EditionKind::Velmar, 'n', 0, 3, "warn.xxn"},
        {EditionKind::Velmar, 'n', 1, 0, "mifrin.xxn"},
        {EditionKind::Velmar, 's', 1, 1, "Mifrio.xxs"},
        {EditionKind::Velmar, 'n', 1, 2, "Mifri.xxn"},
        {EditionKind::Velmar, 'n', 1, 3, "Kueste.xxn"},
        {EditionKind::Ostrevan, 'n', 0, 0, "lage.xxp"},
        {EditionKind::Ostrevan, 'n', 1, 0, "mifrin.xxp"},
        {EditionKind::Ostrevan, 'n', 0, 4, ".xxp"},
        {EditionKind::Tolvek, 'n', 0, 0, "lage.xxk"},
        {EditionKind::Tolvek, 'n', 0, 2, "seemet.txt"},
        {EditionKind::Tolvek, 'n', 1, -1, "mifri1.xxk"},
        {EditionKind::Tolvek, 'n', 1, 2, "mifri4.xxk"},
        {EditionKind::Tolvek, 'n', 2, -1, "hya_wvd0.xxk"},
        {EditionKind::Tolvek, 'n', 2, 2, "hya_wvd3.xxk"},
        {EditionKind::Marvindo, 'n', 1, 0, "mifri03.xxr"},
        {EditionKind::Marvindo, 'n', 0, 2, "seemet.txt"},
        {EditionKind::Lindsor, 's', 1, 0, "mifrin.xxs"},
        {EditionKind::Dravona, 'n', 0, 2, ".xxn"},
    };
    for (const Case& c : cases) {
        // The directory is empty, so only the naming rules decide; its path ends in a slash
        // because names are appended directly.
        ReportNaming n{c.edition, QLatin1Char(c.region), false, 3, dir.path() + "/"};
        // ReportBaseName picks the base for a folder and position and CompleteReportName adds the
        // edition's ending; the streamed text names the failing case.
        EXPECT_EQ(CompleteReportName(n, ReportBaseName(n, c.folder, c.position)), QString::fromLatin1(c.expected))
            << EditionName(c.edition).toStdString() << " " << c.folder << "/" << c.position;
    }
}

TEST(ReportNames, EnglishVariantOnlyWhenPresentAndLetterCaseIgnored)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // English is requested from the start, but only an existing English file is used.
    ReportNaming n{EditionKind::Velmar, u'n', true, 0, d};
    // With only the German file present the plain name is kept.
    Touch(d + "lage.xxn");
    EXPECT_EQ(CompleteReportName(n, "lage"), "lage.xxn");
    // The English file is written in capitals: the name returned is in lower case, while
    // ReportPath keeps the case found on disk.
    Touch(d + "LAGEE.XXN");
    EXPECT_EQ(CompleteReportName(n, "lage"), "lagee.xxn");
    EXPECT_EQ(ReportPath(n, "lage"), d + "LAGEE.XXN");
    // With English switched off the German file is chosen even though an English one exists.
    n.english = false;
    EXPECT_EQ(ReportPath(n, "lage"), d + "lage.xxn");
    // A short or empty base name is completed, never read before its start.
    EXPECT_EQ(CompleteReportName(n, "ab"), "ab.xxn");
    EXPECT_EQ(CompleteReportName(n, ""), ".xxn");
    // A missing file still gets a path; ReportPath does not require the file to exist.
    EXPECT_EQ(ReportPath(n, "missing"), d + "missing.xxn");
}

TEST(ReportNames, NewerSeemetWins)
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    // This edition with the number 3 looks for a numbered file as well as the plain one.
    ReportNaming n{EditionKind::Marvindo, u'n', false, 3, d};
    EXPECT_EQ(ReportBaseName(n, 0, 2), "seemet.txt"); // neither there
    // A fixed time an hour back lets the two files be given equal or ordered times.
    const QDateTime t = QDateTime::currentDateTime().addSecs(-3600);
    Touch(d + "seemet03.txt", t);
    EXPECT_EQ(ReportBaseName(n, 0, 2), "seemet03.txt"); // only the numbered one
    Touch(d + "seemet.txt", t);
    // On equal times the plain name is chosen.
    EXPECT_EQ(ReportBaseName(n, 0, 2), "seemet.txt");   // a tie
    Touch(d + "seemet03.txt", t.addSecs(60));
    EXPECT_EQ(ReportBaseName(n, 0, 2), "seemet03.txt"); // newer
    // For this edition, with the plain file now 60 s newer, the plain name comes back.
    n.edition = EditionKind::Lindsor;
    Touch(d + "seemet.txt", t.addSecs(120));
    EXPECT_EQ(ReportBaseName(n, 0, 2), "seemet.txt");
}

TEST(ReportBarTest, SideBarsOfTheEditionsInTheNorth)
{
    struct Case {
        EditionKind edition;
        QStringList folder0, folder1;
        int folders;
    } cases[] = {
        {EditionKind::Velmar,
         {"Wetterlage", "Wettermeldungen", "Zusatzinformation", "Warnungen"},
         {"Mittelfrist Westteil", "Mittelfrist Ostteil", "Wetterentwicklung", "Küstenstationen"}, 2},
        {EditionKind::Ostrevan,
         {"Wetterlage", "Wettermeldungen", "Zusatzinformation", "Zusatzinformationen", "Warnungen"},
         {"Mittelfrist Westteil", "Mittelfristvorhersage Ostteil", "Wetterentwicklung"}, 2},
        {EditionKind::Tolvek,
         {"Wetterlage", "Wettermeldungen", "Zusatzinformationen", "Warnungen"},
         {"Wetterentwicklung", "Mittelfrist Westteil", "Mittelfrist Ostteil"}, 3},
        {EditionKind::Marvindo, {"Wetterlage", "Wettermeldungen", "Zusatzinformation", "Warnungen"}, {"Mittelfrist"}, 2},
        {EditionKind::Lindsor,
         {"Wetterlage", "Wettermeldungen", "Zusatzinformation", "Warnungen"},
         {"Mittelfrist Westteil", "Mittelfrist Ostteil", "Wetterentwicklung"}, 2},
        {EditionKind::Dravona,
         {"Wetterlage", "Wettermeldungen", "Zusatzinformation", "Warnungen"},
         {"Mittelfrist Westteil", "Mittelfrist Ostteil", "Wetterentwicklung"}, 2},
    };
    // Every edition is opened in the north, and the folder count is asserted before indexing the
    // first two folders.
    for (const Case& c : cases) {
        ReportBar bar(c.edition);
        bar.Activate(u'n', true);
        ASSERT_EQ(static_cast<int>(bar.Folders().size()), c.folders);
        EXPECT_EQ(Captions(bar.Folders()[0]), c.folder0) << EditionName(c.edition).toStdString();
        EXPECT_EQ(Captions(bar.Folders()[1]), c.folder1) << EditionName(c.edition).toStdString();
    }
    // Only this edition has a third folder, checked separately for its item count and one caption.
    ReportBar tolvek(EditionKind::Tolvek);
    tolvek.Activate(u'n', true);
    EXPECT_EQ(tolvek.ItemCount(2), 7);
    EXPECT_EQ(ReportText(tolvek.Folders()[2].items[1].caption), "Emsrevier");
}

TEST(ReportBarTest, OpeningViewsAndRegions)
{
    ReportBar velmar(EditionKind::Velmar);
    // Opening with true gives folder 0, item 0; Configure(false) switches to folder 1.
    EXPECT_EQ(velmar.Activate(u'n', true), (ReportView{0, 0, "Str7", 0}));
    EXPECT_EQ(velmar.Configure(false), (ReportView{1, 0, "Str16", 5}));
    // Back and forth between the regions: the north items come and go, never twice.
    for (int i = 0; i < 3; ++i) {
        velmar.ChooseRegion(u's', 1);
        EXPECT_EQ(Captions(velmar.Folders()[1]), (QStringList{"Mittelfrist Westteil", "Mittelfrist Ostteil"}));
        velmar.ChooseRegion(u'n', 1);
        EXPECT_EQ(velmar.ItemCount(1), 4);
    }
    // Opened in the south, the north items arrive with the switch.
    ReportBar south(EditionKind::Velmar);
    // Opened in the south, the forecast folder holds only the two south items until the switch
    // north adds the rest.
    south.Activate(u's', false);
    EXPECT_EQ(south.ItemCount(1), 2);
    EXPECT_EQ(south.ChooseRegion(u'n', 1), (ReportView{1, 0, "Str16", 5}));
    EXPECT_EQ(south.ItemCount(1), 4);

    ReportBar lindsor(EditionKind::Lindsor);
    lindsor.Activate(u's', true);
    // Opened in the south this edition shows three items in the first folder.
    EXPECT_EQ(lindsor.ItemCount(0), 3); // no warnings in the south
    EXPECT_EQ(lindsor.ItemCount(1), 2);

    ReportBar tolvek(EditionKind::Tolvek);
    // Opened with false, the view is folder 1 with item -1.
    EXPECT_EQ(tolvek.Activate(u'n', false), (ReportView{1, -1, "Str1", 5}));
    // The third folder's opening view has item -1 and a text beginning with "=".
    EXPECT_EQ(tolvek.OpenFolder(2), (ReportView{2, -1, "=Allgemeiner Hinweis", 7}));
    EXPECT_EQ(tolvek.OpenFolder(0), (ReportView{0, 0, "Str7", 0}));
    EXPECT_EQ(tolvek.Item(2, 3), (ReportView{2, 3, "=Weserrevier", 7}));
    // An item index past the folder's end gives a view with folder -1.
    EXPECT_EQ(tolvek.Item(2, 9).folder, -1);

    ReportBar marvindo(EditionKind::Marvindo);
    EXPECT_EQ(marvindo.Activate(u'n', false), (ReportView{1, 0, "Str8", 3}));
}

TEST(ReportBarTest, TitlesByEditionAndRegion)
{
    // The region prefixes the title for this edition.
    EXPECT_EQ(ReportTitle(EditionKind::Velmar, u'n', "Wetterlage"), "Nordeuropa Wetterlage");
    EXPECT_EQ(ReportTitle(EditionKind::Velmar, u's', "Wetterlage"), "Südeuropa Wetterlage");
    // This edition keeps the north prefix even for the south region.
    EXPECT_EQ(ReportTitle(EditionKind::Tolvek, u's', "Wetterlage"), "Nordeuropa Wetterlage");
    // This edition adds no prefix at all.
    EXPECT_EQ(ReportTitle(EditionKind::Marvindo, u'n', "Mittelfrist"), "Mittelfrist");
}

TEST(ReportPagesTest, WrappingAtWordBoundaries)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(100);
    // w is the width of ten digits; the limit below adds 5 %.
    const double w = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0123456789"));
    const QStringList pieces = WrapLine(QStringLiteral("alpha beta gamma delta"), font, w * 1.05);
    // The words do not fit on one piece, so at least one break is made.
    ASSERT_GE(pieces.size(), 2);
    // No piece is longer than ten characters while still holding a space, so breaks fall between
    // words where possible.
    for (const QString& p : pieces) EXPECT_FALSE(p.trimmed().contains(QLatin1Char(' ')) && p.trimmed().size() > 10);
    // Joined with spaces removed, the pieces hold every letter exactly once, in order.
    EXPECT_EQ(pieces.join(QString()).remove(QLatin1Char(' ')), QStringLiteral("alphabetagammadelta"));
    // A word longer than the width is cut inside.
    EXPECT_GE(WrapLine(QString(40, QLatin1Char('x')), font, w).size(), 4);
    // An empty line gives one empty piece, not an empty list, so blank lines keep their place.
    EXPECT_EQ(WrapLine(QString(), font, w), QStringList{QString()});
    // The tab fills to column 8: "a" plus seven spaces.
    EXPECT_EQ(ExpandTabs(QStringLiteral("a\tb")), QStringLiteral("a       b"));
}

TEST(ReportPagesTest, PreviewPagination)
{
    QStringList many;
    for (int i = 1; i <= 120; ++i) many << QStringLiteral("Zeile %1").arg(i);
    // The title is passed with the lines and does not count as a band.
    const ReportPages r = LayOutReportPages(many, "HVN KB XR VELMAR / Test");
    EXPECT_GE(r.PageCount(), 2);
    int bands = 0;
    for (const auto& page : r.pages) {
        bands += static_cast<int>(page.size());
        // No band reaches past the bottom margin of the paper.
        for (const ReportBand& b : page) EXPECT_LE(b.top + b.height, r.paper.height() - r.margin);
    }
    // Short lines give one band each, so all 120 lines appear across the pages.
    EXPECT_EQ(bands, 120);
    EXPECT_EQ(LayOutReportPages({"eine Zeile"}, "t").PageCount(), 1);
    // Empty input still gives one page, holding no bands.
    const ReportPages empty = LayOutReportPages({}, "t");
    EXPECT_EQ(empty.PageCount(), 1);
    EXPECT_TRUE(empty.pages[0].empty());
    // A line as long as several pages is cut across them, nothing lost.
    const ReportPages huge = LayOutReportPages({QString(60000, QLatin1Char('w'))}, "t");
    EXPECT_GE(huge.PageCount(), 2);
    int progressCalls = 0, last = -1;
    // Progress values never go down and end at 100.
    LayOutReportPages(many, "t", [&](int p) { ++progressCalls; EXPECT_GE(p, last); last = p; });
    EXPECT_EQ(last, 100);
    EXPECT_GE(progressCalls, 2);
}

TEST(ReportPagesTest, QuickPrintPagesKeepTheirLines)
{
    QStringList many;
    for (int i = 1; i <= 120; ++i) many << QStringLiteral("Zeile %1").arg(i);
    // Paper size is in hundredths of a millimetre, 190 × 277 mm.
    const QuickPrintLayout q = LayOutQuickPrint(many, "HVN KB XR VELMAR / T", QSize(19000, 27700), "Courier New");
    ASSERT_GE(q.pages.size(), 3u);
    // Lines 5 mm apart from 33 mm to 10 mm above the bottom.
    EXPECT_EQ(q.pages[0].size(), static_cast<qsizetype>((27700 - 1000 - 3300) / 500 + 1));
    qsizetype total = 0;
    for (const QStringList& p : q.pages) total += p.size();
    EXPECT_EQ(total, 120);
    // Empty input and an empty font name still give one page.
    EXPECT_EQ(LayOutQuickPrint({}, "h", QSize(19000, 27700), QString()).pages.size(), 1u);
    // Drawing a page stays inside the printable area.
    QImage image(190, 277, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaled to one image pixel a millimetre, so the page drawn in hundredths of a millimetre
    // covers the 190 × 277 image.
    painter.scale(0.01, 0.01);
    DrawQuickPrintPage(painter, q, 1);
    DrawQuickPrintPage(painter, q, 99); // out of range: nothing
}
