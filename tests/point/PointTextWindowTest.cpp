// The point text window as a user meets it: the table, the side bar, marks
// and printing into one PDF.
#include "data/DateTime.h"
#include "point/PointTextWindow.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStatusBar>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// Eight stations named "Ort 0" to "Ort 7" step north by 0.1 degree. Each has 60 steps three hours
// apart, with wind speed missing at step 5 so that the printed PDF can be checked for leaked
// missing marks.
struct PointTextWindowTest : ::testing::Test {
    Installation inst;
    CapturedMessages messages;

    void SetUp() override
    {
        ProgramState& s = inst.state();
        s.ForecastMode = true;
        // 60 slots make the 67-line table of the first test: 7 head lines plus one per step.
        s.Slots.TimeSlotCount = 60;
        s.Slots.TimeStepHours = 3;
        s.ForecastBaseTime = EncodeDateTime(2026, 12, 15, 0);
        for (int k = 0; k < 8; ++k) {
            auto r = std::make_unique<StationRecord>();
            r->StationName = QString("Ort %1").arg(k);
            r->StationId = "L";
            r->Latitude = 54 + k * 0.1;
            r->Longitude = 10;
            for (int i = 1; i <= 60; ++i) {
                r->Times[i] = s.ForecastBaseTime + (i - 1) * 3 / 24.0;
                r->WindDirection[i] = 200;
                r->WindSpeed[i] = i == 5 ? MissingValue : 15;
                r->AirTemperature[i] = 4;
                r->Pressure[i] = 1000;
            }
            s.ForecastList.Add(std::move(r));
        }
    }
    ProgramState& s() { return inst.state(); }

    // Pages of a PDF (pdfinfo).
    int Pages(const QString& pdf)
    {
        // pdfinfo is given up to 20 seconds. Pages returns -1 when its output has no "Pages:"
        // line, as when the tool is absent or fails.
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(20000);
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
        return -1;
    }
    QString PdfText(const QString& pdf)
    {
        QProcess p;
        // With -layout the columns stay in place, and "-" sends the text to standard output
        // instead of a file.
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

} // namespace

TEST_F(PointTextWindowTest, ShowsTheTableOfTheStationAndPrintsItOnTwoPages)
{
    // The current record is set before the window is built, and the list {2} gives exactly one
    // side bar entry.
    s().CurrentRecord = &s().ForecastList.At(2);
    PointTextWindow w(s(), {2});
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("HVN VELMAR Textvorhersagen für ausgewählte Stationen"));
    ASSERT_EQ(w.stationBar()->count(), 1);
    EXPECT_EQ(w.titlePanel()->text(), "Ort 2");
    const QStringList lines = w.memo()->toPlainText().split('\n');
    EXPECT_EQ(lines.size(), 67);
    EXPECT_TRUE(lines[0].startsWith("V o r h e r s a g e  vom"));
    EXPECT_EQ(w.statusBar()->currentMessage(), " mehr Stationen drucken: Taste ALT und auswählen");

    const QString pdf = inst.Dir() + "text.pdf";
    // VELMAR_PRINT_TO sends printing into this PDF file. It is unset right after the click so it
    // does not carry into later tests.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    w.Button("ToolButton2")->click();
    qunsetenv("VELMAR_PRINT_TO");
    ASSERT_TRUE(QFile::exists(pdf));
    // 67 lines need two pages, as 70 lines do in the page-split test of the text table.
    EXPECT_EQ(Pages(pdf), 2);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("HVN VELMAR Ostrevan"));
    EXPECT_FALSE(text.contains("-51"));
    EXPECT_FALSE(text.contains("-99"));
}

TEST_F(PointTextWindowTest, AShortTableIsPrintedToo)
{
    // Two slots give the head plus two rows, which prints on a single page.
    s().Slots.TimeSlotCount = 2;
    PointTextWindow w(s(), {0});
    w.show();
    EXPECT_LE(w.memo()->toPlainText().split('\n').size(), 10);
    const QString pdf = inst.Dir() + "short.pdf";
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    w.printClicked();
    qunsetenv("VELMAR_PRINT_TO");
    EXPECT_EQ(Pages(pdf), 1);
}

TEST_F(PointTextWindowTest, RouteStationsMarkedWithAltPrintInOneJob)
{
    s().RouteMode = true;
    // Ten entries, one of them -1 and one a second 3, end up as eight side bar entries.
    PointTextWindow w(s(), {0, 1, 2, 3, 4, 5, 6, 7, -1, 3});
    w.show();
    ASSERT_EQ(w.stationBar()->count(), 8);
    // A click without ALT shows that station's table and makes its record the program's current
    // record.
    w.stationClicked(3, false);
    EXPECT_EQ(w.titlePanel()->text(), "Ort 3");
    EXPECT_EQ(s().CurrentRecord, &s().ForecastList.At(3));
    // ALT marks; twice unmarks; the seventh entry has no mark and says so.
    w.stationClicked(1, true);
    w.stationClicked(4, true);
    w.stationClicked(4, true);
    w.stationClicked(5, true);
    w.stationClicked(7, true);
    // Once any station is marked, the window no longer prints only the shown station.
    EXPECT_FALSE(w.SinglePrint());
    EXPECT_TRUE(w.Marked(1));
    EXPECT_FALSE(w.Marked(4));
    EXPECT_TRUE(w.Marked(5));
    EXPECT_TRUE(w.statusBar()->currentMessage().contains("sechs"));
    const QString pdf = inst.Dir() + "marked.pdf";
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    w.printClicked();
    qunsetenv("VELMAR_PRINT_TO");
    // Both marked stations print into one file, and the print clears the marks again.
    EXPECT_EQ(Pages(pdf), 4); // two stations of two pages each, one file
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Ort 1"));
    EXPECT_TRUE(text.contains("Ort 5"));
    EXPECT_FALSE(text.contains("Ort 4"));
    EXPECT_FALSE(w.Marked(1));
}
