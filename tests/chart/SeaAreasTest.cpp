// The sea areas and sea routes: the forecast text, the drawing, the hint
// and the area menu of the chart.
#include "chart/ChartWindow.h"
#include "chart/Coastline.h"
#include "chart/SeaAreaView.h"
#include "chart/SeaAreas.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QPainter>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// A sample report: a date line, a "forecasts until midnight:" heading, area names ending in a
// colon with their text lines, then an "outlook until tomorrow noon:" heading with more areas.
// "humber" is not in the area table.
const char* const Lagee =
    "sea weather report for the north sea and the baltic\n"
    "sea weather report issued: 15.12.2026 05:00 utc\n"
    "general situation: low 985 over southern norway, moving east\n"
    "forecasts until midnight:\n"
    "german bight:\n"
    "southwest 5 to 6, later west 7,\n"
    "sea 2.5 m, rain, moderate visibility,\n"
    "humber:\n"
    "west 6, sea 3 m,\n"
    "fisher:\n"
    "west 6 to 7,\n"
    "outlook until tomorrow noon:\n"
    "german bight:\n"
    "northwest 6, decreasing 4, sea 2 m,\n"
    "western baltic:\n"
    "west 5, showers,\n";

// Splitting at newlines leaves an empty last entry because the text ends in a newline.
QStringList Lines(const char* text) { return QString::fromLatin1(text).split('\n'); }

// Sets the caller's box to 62°N to 48°N and 6°W to 11°E, then fits it with no bars. The box is
// passed back because FitDrawingPass may widen it.
MapProjection NorthSea(QSize size, GeoBox& window)
{
    window = GeoBox{62, 48, 11, -6};
    return FitDrawingPass(window, ChartArea{size.width(), size.height(), 0});
}

// Only the RGB part is compared, with alpha masked off. A null rectangle means the whole image,
// and points outside the image are skipped, so probe rectangles may hang over an edge.
int CountColour(const QImage& img, QRgb colour, QRect area = QRect())
{
    if (area.isNull()) area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.rect().contains(x, y) && (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

} // namespace

TEST(SeaAreas, TheTableHasItsTwentyTwoAreas)
{
    SeaAreaTable t;
    LoadSeaAreaTable(t);
    // Index 11 is the German Bight with code N10; a freshly loaded table has no forecast texts
    // yet.
    EXPECT_EQ(t.Name[11], "german bight");
    EXPECT_EQ(t.Code[11], "N10");
    EXPECT_DOUBLE_EQ(t.CornerLatitude[0], 50.35);
    EXPECT_DOUBLE_EQ(t.CornerLongitude[0], -3.5);
    EXPECT_DOUBLE_EQ(t.CentreLongitude[20], 23.45);
    EXPECT_EQ(t.Name[21], "sea of aaland");
    EXPECT_TRUE(t.Forecast[11].isEmpty());
}

TEST(SeaAreas, LinesAreClassifiedByTheirColonAndWords)
{
    struct {
        const char* line;
        int previous, kind;
    } cases[] = {
        {"southwest 5 to 6,", 3, 4}, {"southwest 5 to 6,", 4, 4}, {"southwest 5 to 6,", 2, 6},
        {"southwest 5 to 6,", 6, 6}, {"issued: 15.12.2026 utc", 6, 1}, {"forecasts until midnight:", 1, 2},
        {"general situation: low", 1, 2}, {"sea areas:", 1, 2}, {"outlook until tomorrow noon:", 4, 5},
        {"german bight:", 2, 3}, {"UTC: 12", 6, 3}, // the searches heed letter case
    };
    // In these cases a plain text line is kind 4 after kind 3 or 4 and kind 6 after kind 2 or 6,
    // so its kind depends on the line before. Lines with a colon become 1, 2, 3 or 5 by their
    // words. "UTC: 12" is kind 3 because the search for "utc" is case-sensitive.
    for (const auto& c : cases) EXPECT_EQ(ClassifyTextLine(c.line, c.previous), c.kind) << c.line;
}

TEST(SeaAreas, TheTextGoesToItsAreasForTheTwoPeriods)
{
    SeaAreaTable t;
    LoadSeaAreaTable(t);
    // A stale text is planted to show that parsing clears texts of areas the new report does not
    // mention.
    t.Forecast[0] = "old text";
    ParseSeaAreaText(Lines(Lagee), t);
    // Continuation lines of one area are joined without any separator, so "west 7," runs straight
    // into "sea 2.5 m".
    EXPECT_EQ(t.Forecast[11], "southwest 5 to 6, later west 7,sea 2.5 m, rain, moderate visibility,");
    EXPECT_EQ(t.Outlook[11], "northwest 6, decreasing 4, sea 2 m,");
    EXPECT_EQ(t.Forecast[9], "west 6 to 7,");
    EXPECT_EQ(t.Outlook[15], "west 5, showers,");
    EXPECT_TRUE(t.Forecast[0].isEmpty()) << "every reading renews all texts";
    // Only the day, month and year of the date line are kept; the 05:00 time of day is dropped.
    EXPECT_DOUBLE_EQ(t.IssueDate, EncodeDateTime(2026, 12, 15));
    // "humber" is no area of ours: its text is skipped, not given to the one before.
    for (int i = 0; i < SeaAreaCount; ++i) EXPECT_FALSE(t.Forecast[i].contains("sea 3 m")) << i;
    // A text line after a heading is skipped.
    ParseSeaAreaText(Lines("forecasts:\nwest 5,\ngerman bight:\neast 4,\n"), t);
    EXPECT_EQ(t.Forecast[11], "east 4,");
}

TEST(SeaAreas, AGarbledDateLineKeepsTheOtherTexts)
{
    // These date lines have a non-digit month, no date at all, and an out-of-range day and month.
    for (const char* date : {"sea weather report issued: 15.1x.2026 05:00 utc", "issued: utc", "sea weather report issued: 99.99.2026 utc"}) {
        QString text = QString::fromLatin1(Lagee);
        text.replace("sea weather report issued: 15.12.2026 05:00 utc", date);
        SeaAreaTable t;
        LoadSeaAreaTable(t);
        // A prior IssueDate is set so the test can show that a bad date line leaves it unchanged.
        t.IssueDate = 46000;
        ParseSeaAreaText(text.split('\n'), t);
        EXPECT_EQ(t.IssueDate, 46000) << date;
        EXPECT_EQ(t.Outlook[11], "northwest 6, decreasing 4, sea 2 m,") << date;
        EXPECT_EQ(t.Forecast[9], "west 6 to 7,") << date;
    }
}

TEST(SeaAreas, TheHintShowsTheAreaItsValidityAndOneWordALine)
{
    SeaAreaTable t;
    LoadSeaAreaTable(t);
    ParseSeaAreaText(Lines(Lagee), t);
    // The expected dates are formatted with the system locale's short format, as the hint does, so
    // the test passes under any locale.
    const QString today = QLocale::system().toString(QDate(2026, 12, 15), QLocale::ShortFormat);
    const QString tomorrow = QLocale::system().toString(QDate(2026, 12, 16), QLocale::ShortFormat);
    // The hint is the upper-cased area name with its validity, 00 on the issue day for the
    // forecast and 12 on the next day for the outlook. After it comes the text, split at commas
    // into trimmed items, one per line.
    EXPECT_EQ(SeaAreaHintLines(t, 11, false),
              (QStringList{"GERMAN BIGHT: til " + today + " 00", "southwest 5 to 6", "later west 7", "sea 2.5 m", "rain",
                           "moderate visibility"}));
    EXPECT_EQ(SeaAreaHintLines(t, 11, true).value(0), "GERMAN BIGHT: til " + tomorrow + " 12");
    EXPECT_TRUE(SeaAreaHintLines(t, 3, false).isEmpty()) << "no text, no hint";
    // The ellipse around the area's centre.
    GeoBox w;
    const MapProjection p = NorthSea(QSize(900, 700), w);
    const QPoint centre(p.LonToX(t.CentreLongitude[11]), p.LatToY(t.CentreLatitude[11]));
    QRect box;
    // The hit test at the area's centre returns its index and fills the optional box, whose left
    // edge is the projected corner longitude.
    EXPECT_EQ(SeaAreaAt(t, p, centre, &box), 11);
    EXPECT_EQ(box.left(), p.LonToX(t.CornerLongitude[11]));
    // A point at 61.5°N, 5°W lies inside no area's ellipse.
    EXPECT_EQ(SeaAreaAt(t, p, QPoint(p.LonToX(-5), p.LatToY(61.5))), std::nullopt);
}

TEST(SeaAreas, LinesAreClampedAndArrowsSitOnTheirLeg)
{
    GeoBox w;
    const QSize size(900, 700);
    const MapProjection p = NorthSea(size, w);
    SeaOverlays o;
    // Area line 0 runs from inside to far east of the window: it ends on the edge.
    o.SeaAreaLines.assign(25, GeoLine{});
    // GeoLine points hold latitude in x and longitude in y: this line stays at 55°N and runs from
    // 5°E to 30°E, past the 11°E edge.
    o.SeaAreaLines[0] = {QPointF(55, 5), QPointF(55, 30)};
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        DrawSeaAreaLines(painter, p, w, o, 1);
    }
    const int edge = p.LonToX(w.east), y = p.LatToY(55);
    // Red shows within a few pixels inside the east edge but nowhere from 3 pixels beyond it, so
    // the line is cut at the window edge.
    EXPECT_GT(CountColour(img, qRgb(255, 0, 0), QRect(edge - 3, y - 2, 4, 5)), 0);
    EXPECT_EQ(CountColour(img, qRgb(255, 0, 0), QRect(edge + 3, y - 2, 30, 5)), 0);
    // Route 1 (arrow at its point 3): point 2 lies outside, point 3 inside;
    // the arrow sits between the two, not on a leg of the points left over.
    o.SeaRoutes.assign(19, GeoLine{});
    // All points are at 54°N. Point 2 at 12°E is outside the 11°E edge, while the midpoint between
    // 12°E and 9°E, 10.5°E, still falls inside the window.
    o.SeaRoutes[1] = {QPointF(54, 2), QPointF(54, 3), QPointF(54, 12), QPointF(54, 9), QPointF(54, 8)};
    // Route 0 (arrow at its point 2) whose arrow point lies outside: no arrow.
    o.SeaRoutes[0] = {QPointF(50, 1), QPointF(50, 2), QPointF(50, 30), QPointF(50, 5)};
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        DrawSeaRoutes(painter, p, w, o);
    }
    const QRgb fuchsia = qRgb(255, 0, 255);
    const int xm = (p.LonToX(12) + p.LonToX(9)) / 2, ym = p.LatToY(54);
    // More than 30 fuchsia pixels in a 9 by 9 box means a filled head rather than a thin line.
    EXPECT_GT(CountColour(img, fuchsia, QRect(xm - 4, ym - 4, 9, 9)), 30) << "a filled arrow head";
    EXPECT_LT(CountColour(img, fuchsia, QRect(p.LonToX(3.5) - 4, p.LatToY(50) - 6, 9, 13)), 12) << "no arrow";
    // The three marks, here the one at 54.0 N 8.096 E.
    EXPECT_GT(CountColour(img, fuchsia, QRect(p.LonToX(8.096) + 4, p.LatToY(54) - 1, 3, 3)), 0);
}

// ---------------------------------------------------------------------------
// On the chart

namespace {

// Builds a full Quessel installation with coastline maps, area and route lists, the sample report
// and a small forecast. It loads them into ProgramState and opens a 1024 × 768 chart, so each test
// starts with the areas off.
struct SeaChart : ::testing::Test {
    Installation inst{EditionKind::Quessel};
    CapturedMessages messages;
    std::unique_ptr<ChartWindow> chart;

    void SetUp() override
    {
        for (const char* ext : {".blk", ".anz"})
            for (const char* map : {"seemap", "mapnord", "mapmean", "mapono"})
                QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/") + map + ext, inst.Dir() + map + ext);
        for (const char* list : {"RegionIV.txt", "SeewegN.txt"})
            QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/lists/") + list, inst.Dir() + list);
        velmar::test::WriteAll(inst.DataDir() + "lagee.xxn", Lagee);
        // The coastline choice is global; TearDown resets it to nullptr.
        SetCoastlineChoice(ChooseRegionMap);
        ProgramState& s = inst.state();
        s.SeaAreasUnavailable = !LoadSeaAreaLines(inst.Dir(), s.Overlays, messages.sink);
        s.SeaRoutesAvailable = LoadSeaRoutes(inst.Dir(), s.Overlays, messages.sink);
        ASSERT_FALSE(s.SeaAreasUnavailable);
        ASSERT_TRUE(s.SeaRoutesAvailable);
        // A small forecast so the chart has something to show.
        RecordFileWriter w;
        const double base = Today();
        // Twenty stations on a diagonal from 50°N, 4°W to 59.5°N, 15°E, each with eight steps an
        // eighth of a day (3 hours) apart.
        for (int n = 0; n < 20; ++n) {
            StationRecord r;
            r.StationId = QString("P%1").arg(n);
            r.StationName = QString("Punkt %1").arg(n);
            r.Latitude = 50 + n * 0.5;
            r.Longitude = -4 + n;
            for (int i = 1; i <= 8; ++i) {
                r.Times[i] = base + (i - 1) / 8.0;
                r.WindDirection[i] = 250;
                r.WindSpeed[i] = 15;
            }
            w.Station(r, 2, 3, 8);
        }
        // The name is the day's yymmdd stamp with hour 00 and the ".fqu" extension the loader
        // looks for with this login.
        ASSERT_TRUE(w.Save(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.fqu"));
        s.settings.LoginName = "kundequ"; // the last two letters name the files
        s.ForecastMode = true;
        s.RegionLetter = 'n';
        ASSERT_TRUE(LoadNewestData(s, messages.sink)) << messages.Texts().join("|").toStdString();
        chart = std::make_unique<ChartWindow>(s, QSize(1024, 768));
        chart->show();
        chart->activated();
        // Messages from setup are dropped so each test sees only its own.
        messages.entries().clear();
    }
    void TearDown() override
    {
        // The chart is destroyed before the global coastline choice is cleared.
        chart.reset();
        SetCoastlineChoice(nullptr);
    }
    ProgramState& s() { return inst.state(); }
    // Projects the position with the chart's current projection and sends a synthetic move event
    // straight to mapMoved, with no real pointer involved.
    void Hover(double lat, double lon)
    {
        const QPointF at(s().Projection.LonToX(lon), s().Projection.LatToY(lat));
        QMouseEvent move(QEvent::MouseMove, at, chart->canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        chart->mapMoved(&move);
    }
};

} // namespace

TEST_F(SeaChart, AreasHintsPeriodsAndRoutes)
{
    ASSERT_TRUE(chart->Button("TBRegion4")->isEnabled());
    SeaAreaView* areas = chart->seaAreas();
    ASSERT_TRUE(chart->MenuItem("Reg4N1"));
    // The "nichtanzeigen" item, meaning no areas shown, starts out checked.
    EXPECT_TRUE(chart->MenuItem("nichtanzeigen")->isChecked());
    EXPECT_EQ(chart->MenuItem("Reg4N1")->text(), "Nordsee, Vorhersage bis Mitternacht");

    chart->MenuItem("Reg4N1")->trigger();
    EXPECT_TRUE(areas->On());
    // Choosing the North Sea sets the same window that the NorthSea helper uses.
    EXPECT_EQ(s().MapWindow, (GeoBox{62, 48, 11, -6}));
    QImage img = chart->RenderChart();
    EXPECT_GT(CountColour(img, qRgb(255, 0, 0)), 500) << "red area lines";

    // Hovering the German Bight shows its text until midnight.
    Hover(areas->Table().CentreLatitude[11], areas->Table().CentreLongitude[11]);
    ASSERT_TRUE(areas->hint()->isVisible());
    EXPECT_TRUE(areas->hint()->text().startsWith("GERMAN BIGHT: til "));
    EXPECT_TRUE(areas->hint()->text().endsWith("moderate visibility"));
    // The chart's own hint label stays hidden while the area hint is shown.
    EXPECT_FALSE(chart->hintLabel()->isVisible());

    // "until tomorrow noon" keeps the window and the text read, and switches the hint.
    velmar::test::WriteAll(inst.DataDir() + "lagee.xxn", "nothing: here\n");
    chart->MenuItem("Reg4N2")->trigger();
    EXPECT_EQ(s().MapWindow, (GeoBox{62, 48, 11, -6}));
    Hover(areas->Table().CentreLatitude[11], areas->Table().CentreLongitude[11]);
    // The hint's lines are joined with newlines, so the outlook's 12 hour ends the first line.
    EXPECT_TRUE(areas->hint()->text().contains(" 12\n"));
    EXPECT_TRUE(areas->hint()->text().endsWith("sea 2 m"));

    // Sea routes in fuchsia.
    const int before = CountColour(chart->RenderChart(), qRgb(255, 0, 255));
    chart->MenuItem("Seewege1")->trigger();
    EXPECT_TRUE(s().settings.Seewege);
    // More than 300 extra fuchsia pixels show that the routes are drawn once the setting is on.
    EXPECT_GT(CountColour(chart->RenderChart(), qRgb(255, 0, 255)), before + 300);

    // The Baltic: its own window and lines; clearing switches the areas off.
    chart->MenuItem("Reg4B1")->trigger();
    // The Baltic has its own window, 62°N to 53°N and 7°E to 23.56°E.
    EXPECT_EQ(s().MapWindow, (GeoBox{62, 53, 23.56, 7}));
    chart->MenuItem("nichtanzeigen")->trigger();
    EXPECT_FALSE(areas->On());
    EXPECT_EQ(s().settings.Dichte, 1);
    // The top-left corner is free of red, so no area lines are drawn after clearing.
    EXPECT_EQ(CountColour(chart->RenderChart(), qRgb(255, 0, 0), QRect(0, 0, 50, 50)), 0);
    EXPECT_TRUE(messages.entries().empty()) << messages.Texts().join("|").toStdString();
}

TEST_F(SeaChart, ActivationClosingAndFrameExportSwitchTheAreasOff)
{
    SeaAreaView* areas = chart->seaAreas();
    chart->MenuItem("Reg4B2")->trigger();
    ASSERT_TRUE(areas->On());
    // Re-activating the chart switches the areas off and checks "nichtanzeigen" again.
    chart->activated();
    EXPECT_FALSE(areas->On());
    EXPECT_TRUE(chart->MenuItem("nichtanzeigen")->isChecked());
    chart->MenuItem("Reg4N1")->trigger();
    Hover(areas->Table().CentreLatitude[11], areas->Table().CentreLongitude[11]);
    ASSERT_TRUE(areas->hint()->isVisible());
    // Closing the chart switches the areas off and hides their hint.
    chart->close();
    EXPECT_FALSE(areas->On());
    EXPECT_FALSE(areas->hint()->isVisible());
    chart->show();
    chart->activated();
    chart->MenuItem("Reg4N2")->trigger();
    ASSERT_TRUE(areas->On());
    QTemporaryDir frames;
    // Exporting frames returns how many it wrote, switches the areas off and disables the area
    // button.
    EXPECT_GT(chart->ExportChartFrames(frames.path()), 0);
    EXPECT_FALSE(areas->On());
    EXPECT_FALSE(chart->Button("TBRegion4")->isEnabled());
}
