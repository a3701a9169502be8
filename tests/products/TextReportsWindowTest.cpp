// The text reports window and its print preview, driven as a user would;
// printed files checked with the poppler tools.
#include "products/TextPreviewWindow.h"
#include "products/TextReportsWindow.h"

#include "data/Translation.h"
#include "products/Printing.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 60 s; on failure records a non-fatal failure and returns an empty string, so the
    // parsers below return their sentinels.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed";
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool("pdfinfo", {pdf}));
    // -1 when pdfinfo failed or printed no page count.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PdfPageText(const QString& pdf, int page)
{
    // -layout keeps each header and page number on its own line; -f and -l restrict the text to
    // one page.
    return RunTool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

QByteArray Report(int lines)
{
    QByteArray bytes;
    // Lines are numbered from 1 and end in CRLF; each holds one byte outside ASCII that the
    // printed text must show decoded.
    for (int i = 1; i <= lines; ++i) bytes += "Zeile " + QByteArray::number(i) + " Seegebiet K\x84ste\r\n";
    return bytes;
}

struct Fixture {
    // Each fixture installs the given edition and captures the messages raised while the test
    // runs.
    explicit Fixture(EditionKind e = EditionKind::Velmar) : install(e) {}
    test::Installation install;
    test::CapturedMessages messages;
    ProgramState& s() { return install.state(); }
};

} // namespace

TEST(TextReportsWindowTest, ShowsTheOpeningReportDecoded)
{
    Fixture f;
    // The hex escape ends the first literal so the following letters are not read as part of it.
    test::WriteAll(f.s().DataDir + "lage.xxn", "Tief \x81" "ber der Nordsee, K\x84lte\r\nzweite Zeile\r\n");
    // With current reports chosen the window opens on the first folder's first item.
    f.s().TextMode = true;
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    EXPECT_EQ(w.Title(), "Nordeuropa Wetterlage");
    // Line endings are removed and the final CRLF adds no empty line.
    EXPECT_EQ(w.Memo()->toPlainText(), QString::fromUtf8("Tief über der Nordsee, Kälte\nzweite Zeile"));
    EXPECT_EQ(w.SideBar()->count(), 2);
    EXPECT_EQ(w.SideBar()->currentIndex(), 0);
    EXPECT_EQ(w.Folder(1)->count(), 4);
    // A missing report shows the message.
    w.itemClicked(0, 1);
    EXPECT_EQ(w.Memo()->toPlainText(), "Datei nicht gefunden oder keine Information vorhanden");
    EXPECT_EQ(w.Title(), "Nordeuropa Wettermeldungen");
    // An empty one too.
    test::WriteAll(f.s().DataDir + "warn.xxn", "");
    w.itemClicked(0, 3);
    EXPECT_EQ(w.Lines(), QStringList{"Datei nicht gefunden oder keine Information vorhanden"});
    // Hovering an item shows its description; the panel hides it again.
    w.itemHovered(0, 3);
    EXPECT_TRUE(w.InfoBox()->isVisible());
    EXPECT_EQ(w.InfoBox()->text(), "Warnhinweise");
    w.itemClicked(0, 0);
    EXPECT_FALSE(w.InfoBox()->isVisible());
    // Missing and empty files are shown in the panel, not raised as messages.
    EXPECT_TRUE(f.messages.entries().empty());
}

TEST(TextReportsWindowTest, ForecastsRegionsAndFolders)
{
    Fixture f;
    // The capitalised file is still found, since letter case is ignored.
    test::WriteAll(f.s().DataDir + "MIFRIN.XXS", "Mittelfrist S\x81" "d\r\n");
    // Opening without current reports starts in the forecast folder.
    f.s().TextMode = false;
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    EXPECT_EQ(w.SideBar()->currentIndex(), 1);
    EXPECT_EQ(w.Title(), "Nordeuropa Mittelfrist Westteil");
    // The region button is enabled for this edition and disabled for the one in the next test.
    EXPECT_TRUE(w.Button("ToolButton4")->isEnabled());
    w.southClicked();
    EXPECT_EQ(w.Title(), QString::fromUtf8("Südeuropa Mittelfrist Westteil"));
    EXPECT_EQ(w.Memo()->toPlainText(), QString::fromUtf8("Mittelfrist Süd"));
    EXPECT_EQ(w.Folder(1)->count(), 2);
    w.northClicked();
    // A second click on the same region adds nothing: the count stays at four.
    w.northClicked();
    EXPECT_EQ(w.Folder(1)->count(), 4);
    // Changing the folder follows the current-reports flag.
    w.SideBar()->setCurrentIndex(0);
    EXPECT_TRUE(f.s().TextMode);
    EXPECT_EQ(w.Title(), "Nordeuropa Wetterlage");
}

TEST(TextReportsWindowTest, TolvekWaterLevelsAndTheRegionButton)
{
    Fixture f(EditionKind::Tolvek);
    test::WriteAll(f.s().DataDir + "hya_wvd0.xxk", "Allgemein\r\n");
    test::WriteAll(f.s().DataDir + "hya_wvd3.xxk", "Jade\r\n");
    f.s().TextMode = true;
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    EXPECT_FALSE(w.Button("ToolButton4")->isEnabled());
    ASSERT_EQ(w.SideBar()->count(), 3);
    // The third folder's opening view shows the file numbered 0.
    w.SideBar()->setCurrentIndex(2);
    EXPECT_EQ(w.Memo()->toPlainText(), "Allgemein");
    EXPECT_EQ(w.Title(), "Nordeuropa Allgemeiner Hinweis");
    // Item 2 of the third folder reads the file numbered 3.
    w.itemClicked(2, 2);
    EXPECT_EQ(w.Memo()->toPlainText(), "Jade");
}

TEST(TextReportsWindowTest, EnglishUsesTheEnglishFileWhenThere)
{
    Fixture f;
    f.s().settings.Language = "44";
    // The setting and the translation are both switched to English.
    SetLanguage(Language::English);
    test::WriteAll(f.s().DataDir + "lage.xxn", "deutsch\r\n");
    test::WriteAll(f.s().DataDir + "lagee.xxn", "english\r\n");
    test::WriteAll(f.s().DataDir + "meld.xxn", "nur deutsch\r\n");
    f.s().TextMode = true;
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    EXPECT_EQ(w.Memo()->toPlainText(), "english");
    EXPECT_EQ(w.Title(), "northeurope synoptic situation");
    w.itemClicked(0, 1);
    // Without an English file the German one is shown.
    EXPECT_EQ(w.Memo()->toPlainText(), "nur deutsch");
    // Switching back keeps later tests in German; processing events lets the window retitle
    // itself.
    SetLanguage(Language::German);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Informationen als Text");
}

TEST(TextReportsWindowTest, PrintAllPagesToPdf)
{
    Fixture f;
    QTemporaryDir out;
    const QString pdf = out.path() + "/all.pdf";
    // With this variable set, printing writes the PDF without a dialog; it is unset right after so
    // later tests get the dialog.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    test::WriteAll(f.s().DataDir + "lage.xxn", Report(120));
    f.s().TextMode = true;
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    w.printAllClicked();
    qunsetenv("VELMAR_PRINT_TO");
    const int pages = PdfPages(pdf);
    ASSERT_GE(pages, 3);
    // Every page carries the header line and its own page number.
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfPageText(pdf, p);
        EXPECT_TRUE(text.contains("HVN KB XR VELMAR / Nordeuropa Wetterlage")) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1").arg(p))) << p;
    }
    EXPECT_TRUE(PdfPageText(pdf, 1).contains(QString::fromUtf8("Zeile 1 Seegebiet Käste")));
    EXPECT_TRUE(PdfPageText(pdf, pages).contains("Zeile 120 "));
    EXPECT_TRUE(w.isEnabled());
}

TEST(TextReportsWindowTest, PrintingCancelledInTheDialogPrintsNothing)
{
    Fixture f;
    // Cleared in case an earlier test left it set, so the print dialog is not answered and no
    // printer is chosen.
    qunsetenv("VELMAR_PRINT_TO");
    TextReportsWindow w(f.s(), QSize(900, 600));
    w.show();
    w.printAllClicked(); // no printer chosen
    EXPECT_TRUE(w.isEnabled());
    // Choosing no printer raises no message and leaves the window enabled.
    EXPECT_TRUE(f.messages.entries().empty());
}

TEST(TextPreviewTest, PagesZoomAndStatus)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Zeile %1").arg(i);
    TextPreviewWindow p(lines, "HVN KB XR VELMAR / Test");
    const int n = p.PageCount();
    ASSERT_GE(n, 3);
    // Pages are counted from 1 in the status text.
    EXPECT_EQ(p.PageText(), QStringLiteral("Page 1 of %1").arg(n));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("HVN KB XR VELMAR / Test - %1 pages").arg(n));
    EXPECT_FALSE(p.Button("TBtnprevpage")->isEnabled());
    // Going back from the first page stays on page 1.
    p.prevPageClicked();
    EXPECT_EQ(p.Page(), 1);
    p.nextPageClicked();
    EXPECT_EQ(p.PageText(), QStringLiteral("Page 2 of %1").arg(n));
    EXPECT_TRUE(p.Button("TBtnprevpage")->isEnabled());
    // Extra clicks past the last page stop at page n.
    for (int i = 0; i < n + 2; ++i) p.nextPageClicked();
    EXPECT_EQ(p.Page(), n);
    EXPECT_FALSE(p.Button("TBtnnextpage")->isEnabled());
    const int width100 = p.PageImage().width();
    // Each zoom step is 10 %, starting at 100.
    p.zoomInClicked();
    EXPECT_EQ(p.Zoom(), 110);
    EXPECT_GT(p.PageImage().width(), width100);
    for (int i = 0; i < 20; ++i) p.zoomOutClicked();
    // Twenty steps out stop at 10 %, and the page image is still not empty.
    EXPECT_EQ(p.Zoom(), 10);
    EXPECT_GT(p.PageImage().width(), 0);
    // One page is written in the singular, and an empty title is replaced.
    EXPECT_EQ(TextPreviewWindow({"eine"}, "t").windowTitle(), "t - 1 page");
    EXPECT_EQ(TextPreviewWindow({}, QString()).windowTitle(), "Untitled report - 1 page");
}

TEST(TextPreviewTest, PrintsTheChosenPagesOnly)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Zeile %1").arg(i);
    TextPreviewWindow p(lines, "HVN KB XR VELMAR / Test");
    QTemporaryDir out;
    // Through the dialog's page range, as chosen without interaction.
    const QString second = out.path() + "/second.pdf";
    qputenv("VELMAR_PRINT_TO", second.toLocal8Bit());
    // Restricts the printed range to page 2; it is cleared straight after so the next print takes
    // every page.
    qputenv("VELMAR_PRINT_PAGES", "2");
    p.printClicked();
    qunsetenv("VELMAR_PRINT_PAGES");
    EXPECT_EQ(PdfPages(second), 1);
    const QString text = PdfPageText(second, 1);
    EXPECT_TRUE(text.contains("HVN KB XR VELMAR / Test"));
    // Pagination gives one band per short line, so the first line on page 2 follows page 1's band
    // count.
    const int firstOnPage2 = p.Pages().pages[0].size() + 1;
    // With -layout the line number is followed by a newline or by spaces.
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile %1\n").arg(firstOnPage2)) ||
                text.contains(QStringLiteral("Zeile %1 ").arg(firstOnPage2)));
    // The newline keeps this from matching "Zeile 10" and the like.
    EXPECT_FALSE(text.contains("Zeile 1\n"));
    // No range: every page.
    const QString all = out.path() + "/all.pdf";
    qputenv("VELMAR_PRINT_TO", all.toLocal8Bit());
    p.printClicked();
    qunsetenv("VELMAR_PRINT_TO");
    // Without a range every page of the preview is printed.
    EXPECT_EQ(PdfPages(all), p.PageCount());
}
