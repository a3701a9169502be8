// The chart window as a user meets it, on the offscreen platform.
#include "chart/Coastline.h"
#include "chart/ChartWindow.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "support/TestSupport.h"
#include "data/Translation.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// The grid forecast of the tests, with this test's values.
void WriteForecast(const QString& path, double base, int slotCount)
{
    // The values depend on slot and position so the tests can tell points apart. Direction is 200
    // + slot (201° in slot 1, shown as SSW). Speed rises by 1 kt per degree north of 50°, and
    // pressure grows with longitude.
    velmar::test::WriteGridForecast(path, base, slotCount, [](StationRecord& r, int i) {
        r.WindDirection[i] = 200 + i;
        r.WindSpeed[i] = 10 + r.Latitude - 50;
        r.Pressure[i] = 1000 + r.Longitude;
        r.AirTemperature[i] = 5;
    });
}

// Each test gets a fresh installation directory and message capture. The coastline choice is
// global, so TearDown resets it to keep it from leaking into other tests.
struct ChartFixture : ::testing::Test {
    Installation inst;
    CapturedMessages messages;
    std::unique_ptr<ChartWindow> chart;

    void SetUp() override
    {
        // The coast map is the pair of .blk and .anz files, so both are copied into the
        // installation directory.
        for (const char* ext : {".blk", ".anz"})
            QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/seemap") + ext, inst.Dir() + "seemap" + ext);
        SetCoastlineChoice(ChooseRegionMap);
    }
    void TearDown() override { SetCoastlineChoice(nullptr); }

    // Loads a forecast of `slotCount` steps stamped `daysAgo` days before today and opens the chart.
    void Open(int slotCount, int daysAgo = 0)
    {
        const double base = Today() - daysAgo;
        // The file name is the base day as yymmdd, hour 00, and the .vhn ending. LoadNewestData
        // finds it for forecast mode and region 'n'.
        const QString name = FormatDateTime("yymmdd", base) + "00.vhn";
        WriteForecast(inst.DataDir() + name, base, slotCount);
        ProgramState& s = inst.state();
        s.ForecastMode = true;
        s.RegionLetter = 'n';
        ASSERT_TRUE(LoadNewestData(s, messages.sink));
        // A second Open in the same test replaces the window: the unique_ptr destroys the previous
        // one.
        chart = std::make_unique<ChartWindow>(s, QSize(1024, 768));
        chart->show();
        chart->activated();
    }
    ProgramState& s() { return inst.state(); }
};

using ChartWindowTest = ChartFixture;

} // namespace

TEST_F(ChartWindowTest, OpensOnTheForecastWithBarbsOverTheCoast)
{
    Open(16);
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(chart->windowTitle(), s().ForecastCaption);
    EXPECT_EQ(chart->Panel(1), "Wind [kt]");
    EXPECT_EQ(chart->Panel(2), QString("  %1 Meldungen").arg(s().PointSelection.size()));
    EXPECT_TRUE(chart->Panel(3).startsWith("Vhs: "));
    const QImage img = chart->RenderChart();
    // Coloured barbs (colour by speed) and black coast on white.
    int coloured = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            // Saturation above 100 excludes white, black and greys, so only the speed-coloured
            // barbs are counted. Sampling every second pixel each way keeps the loop short.
            if (c != Qt::white && c != Qt::black && c.saturation() > 100) ++coloured;
        }
    EXPECT_GT(coloured, 200);
}

TEST_F(ChartWindowTest, TimeButtonsStopAtTheEnds)
{
    Open(72);
    chart->Button("Lastbtn")->click();
    EXPECT_EQ(s().TimeIndex, 72);
    // The forward button acts on pressed, not on click. At slot 72 it leaves the index unchanged.
    emit chart->Button("FwdBtn")->pressed();
    EXPECT_EQ(s().TimeIndex, 72);
    chart->Button("Firstbtn")->click();
    chart->Button("Bckbtn")->click();
    EXPECT_EQ(s().TimeIndex, 1);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &right);
    EXPECT_EQ(s().TimeIndex, 2);
    // The shown time follows the slot, taken from the first record's time of slot 2.
    EXPECT_DOUBLE_EQ(s().ShownTime, s().ForecastList.At(0).Times[2]);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &end);
    EXPECT_EQ(s().TimeIndex, 72);
}

TEST_F(ChartWindowTest, AnimationRunsToTheLastSlotAndASecondClickStopsIt)
{
    Open(4);
    // AnimateTimes returns only when the run is over. By then the last slot is shown, animation is
    // off and the buttons are enabled again.
    chart->AnimateTimes();
    EXPECT_EQ(s().TimeIndex, 4);
    EXPECT_FALSE(chart->Animating());
    EXPECT_TRUE(chart->Button("Firstbtn")->isEnabled());

    Open(8);
    // The timer fires while AnimateTimes is still running and calls it again, which ends the run
    // part way. The index therefore stays strictly between 1 and 8.
    QTimer::singleShot(700, chart.get(), [this] { chart->AnimateTimes(); }); // the second click
    chart->AnimateTimes();
    EXPECT_LT(s().TimeIndex, 8);
    EXPECT_GT(s().TimeIndex, 1);
}

TEST_F(ChartWindowTest, PageUpFromWindWithIndexTwoShowsVisibility)
{
    Open(4);
    chart->SelectElementGroup(ElementGroup::Wind, 2);
    // Index 2 of the wind group is plot string "R". Page Up moves to the next group at that index,
    // which is visibility ("V").
    EXPECT_EQ(s().PlotString, "R");
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &pageUp);
    EXPECT_EQ(s().PlotString, "V");
    EXPECT_EQ(chart->Panel(1), "Sichtweite [km]");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Three steps down from index 2 go below 0 and wrap to the group's last item.
    for (int i = 0; i < 3; ++i) QApplication::sendEvent(chart.get(), &down);
    EXPECT_EQ(s().PlotString, "T"); // wrapped below 0 to the last item
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &pageDown);
    EXPECT_EQ(s().PlotString, "F"); // Met -> Wind, index 6 wrapped to 0
}

TEST_F(ChartWindowTest, FortyEightSlotsGiveTwentyFourFrames)
{
    Open(48);
    QTemporaryDir out;
    // The 24 frames are named pic0 to pic23. The time index is 1 after the export.
    EXPECT_EQ(chart->ExportChartFrames(out.path()), 24);
    const QStringList files = QDir(out.path()).entryList({"pic*.bmp"});
    EXPECT_EQ(files.size(), 24);
    EXPECT_TRUE(QFile::exists(out.path() + "/pic23.bmp"));
    EXPECT_FALSE(QFile::exists(out.path() + "/pic24.bmp"));
    EXPECT_FALSE(QImage(out.path() + "/pic0.bmp").isNull());
    EXPECT_EQ(s().TimeIndex, 1);
}

TEST_F(ChartWindowTest, OldDataWarning)
{
    // Data stamped one day back gives exactly one warning. The captured messages are cleared so
    // that the fresh data can show it adds none.
    Open(4, 1);
    EXPECT_EQ(messages.Texts(), QStringList{"Achtung, die Daten sind nicht aktuell."});
    messages.entries().clear();
    Open(4, 0);
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(ChartWindowTest, DensityButtons)
{
    Open(4);
    s().settings.Dichte = 10;
    // The density field is set directly, so SelectPoints is called to apply it before the full
    // count is taken.
    chart->SelectPoints();
    const auto all = s().PointSelection.size();
    // A right click on minus jumps to density 1, a left click on plus steps up by one, and a right
    // click on plus jumps to 10, which restores the full selection.
    chart->minusButtonPressed(Qt::RightButton);
    EXPECT_EQ(s().settings.Dichte, 1);
    EXPECT_LT(s().PointSelection.size(), all);
    chart->plusButtonPressed(Qt::LeftButton);
    EXPECT_EQ(s().settings.Dichte, 2);
    chart->plusButtonPressed(Qt::RightButton);
    EXPECT_EQ(s().settings.Dichte, 10);
    EXPECT_EQ(s().PointSelection.size(), all);
    chart->minusButtonPressed(Qt::LeftButton); // lowers until fewer points show
    EXPECT_LT(s().PointSelection.size(), all);
}

TEST_F(ChartWindowTest, ClickMarksAPointAndTheSearchNeedsFourCharacters)
{
    Open(4);
    const StationRecord& r = s().ForecastList.At(12);
    // The record's pixel place comes from the current projection, so the press lands exactly on
    // point 12.
    const QPoint at(s().Projection.LonToX(r.Longitude), s().Projection.LatToY(r.Latitude));
    QMouseEvent press(QEvent::MouseButtonPress, at, chart->canvas()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart->canvas(), &press);
    EXPECT_EQ(s().MarkedPoint, 12);
    EXPECT_EQ(chart->Panel(2), r.StationName);
    EXPECT_TRUE(chart->valuesMemo()->isVisible());
    // Slot 1 has 201°, and either spelling of that direction sector is accepted.
    EXPECT_TRUE(chart->valuesMemo()->toPlainText().startsWith("Wind: SSW") ||
                chart->valuesMemo()->toPlainText().startsWith("Wind: S-SW"));

    chart->MenuItem("suchen1")->trigger();
    EXPECT_TRUE(chart->searchBox()->isVisible());
    // Each setText runs the search. "Punkt 7" marks index 7, and a name that matches nothing
    // clears the mark to −1.
    chart->searchEdit()->setText("Pun");
    EXPECT_EQ(s().MarkedPoint, 12); // three characters change nothing
    chart->searchEdit()->setText("Punkt 7");
    EXPECT_EQ(s().MarkedPoint, 7);
    chart->searchEdit()->setText("Punkt 99999");
    EXPECT_EQ(s().MarkedPoint, -1);
}

TEST_F(ChartWindowTest, MarkedPointBoxOpensUpwardsNearTheBottom)
{
    Open(4);
    // The box must stay inside the canvas, so near the bottom it opens above the point.
    const int southernmost = 5; // row of 50.5°N
    chart->MarkPoint(southernmost);
    const QRect box = chart->valuesMemo()->geometry();
    const int y = s().Projection.LatToY(s().ForecastList.At(southernmost).Latitude);
    EXPECT_LE(box.bottom(), chart->canvas()->height());
    EXPECT_LT(box.top(), y);
}

TEST_F(ChartWindowTest, ZoomInAndOut)
{
    Open(4);
    const GeoBox whole = s().MapWindow;
    // ZoomAnButton enters zoom mode. The press, move and release draw a rectangle, which narrows
    // the window, raises ZoomFactor above 1 and ends zoom mode.
    chart->Button("ZoomAnButton")->click();
    EXPECT_TRUE(chart->ZoomMode());
    auto mouse = [&](QEvent::Type t, QPoint p) {
        QMouseEvent e(t, p, chart->canvas()->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart->canvas(), &e);
    };
    mouse(QEvent::MouseButtonPress, {500, 400});
    mouse(QEvent::MouseMove, {300, 200});
    mouse(QEvent::MouseButtonRelease, {300, 200});
    EXPECT_FALSE(chart->ZoomMode());
    EXPECT_LT(s().MapWindow.east - s().MapWindow.west, whole.east - whole.west);
    EXPECT_GT(s().ZoomFactor, 1);
    // Zooming out returns to the full region bounds with factor 1.
    chart->Button("zoomausButton")->click();
    EXPECT_EQ(s().MapWindow, s().RegionBounds);
    EXPECT_EQ(s().ZoomFactor, 1);
}

TEST_F(ChartWindowTest, AClickWithoutADragChangesNothingAndBothDragDirectionsGiveOneWindow)
{
    Open(4);
    auto mouse = [&](QEvent::Type t, QPoint p) {
        QMouseEvent e(t, p, chart->canvas()->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart->canvas(), &e);
    };
    auto drag = [&](QPoint from, QPoint to) {
        chart->Button("ZoomAnButton")->click();
        mouse(QEvent::MouseButtonPress, from);
        if (from != to) mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
    };
    const GeoBox whole = s().MapWindow;
    // A press and release at one spot keeps the window but still leaves zoom mode.
    drag({400, 300}, {400, 300});
    EXPECT_EQ(s().MapWindow, whole);
    EXPECT_FALSE(chart->ZoomMode());

    drag({300, 200}, {600, 450});
    const GeoBox forward = s().MapWindow;
    chart->Button("zoomausButton")->click();
    // The same rectangle dragged from the opposite corner must give an equal window.
    drag({600, 450}, {300, 200});
    EXPECT_EQ(s().MapWindow, forward);
}

TEST_F(ChartWindowTest, TheMarkedPointsRingFollowsAZoomAndAPointFoundOffTheMapIsNotRinged)
{
    Open(4);
    // Red pixels of the ring (plot colour 6) around a place of the rendered chart.
    auto ringAround = [&](QPoint at) {
        const QImage img = chart->RenderChart();
        int red = 0;
        for (int y = at.y() - 18; y <= at.y() + 18; ++y)
            for (int x = at.x() - 18; x <= at.x() + 18; ++x)
                if (img.rect().contains(x, y) && img.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
        return red;
    };
    auto place = [&](int index) {
        const StationRecord& r = s().ForecastList.At(index);
        return QPoint(s().Projection.LonToX(r.Longitude), s().Projection.LatToY(r.Latitude));
    };
    s().PlotString = "P"; // pressure numbers in black: the only red is the ring
    chart->MarkPoint(12);
    const QPoint before = place(12);
    EXPECT_GT(ringAround(before), 20);
    // Zoom in around the point: the ring is drawn where the point is now.
    const StationRecord& r = s().ForecastList.At(12);
    // The window is 2.4° high and 4° wide around point 12. The next render refits the projection,
    // so the point moves on screen.
    s().MapWindow = {r.Latitude + 1.2, r.Latitude - 1.2, r.Longitude + 2, r.Longitude - 2};
    chart->RenderChart();
    const QPoint after = place(12);
    // The point must move more than 40 px. Otherwise the old and new search squares could overlap,
    // and the zero count at the old place would prove nothing.
    ASSERT_GT((after - before).manhattanLength(), 40);
    EXPECT_GT(ringAround(after), 20);
    EXPECT_EQ(ringAround(before), 0);
    // A point found by the search outside the window is not ringed anywhere.
    chart->MenuItem("suchen1")->trigger();
    // Point 0 lies outside the zoomed window. It is marked, but no ring is drawn and the value box
    // is hidden.
    chart->searchEdit()->setText("Punkt 0");
    ASSERT_EQ(s().MarkedPoint, 0);
    EXPECT_EQ(ringAround(after), 0);
    EXPECT_FALSE(chart->valuesMemo()->isVisible());
}

TEST_F(ChartWindowTest, TheWholeMapWindowLiesOnTheVisibleCanvasWithItsLabels)
{
    Open(4);
    // The three windows have different shapes. For each, the north edge must be on the canvas and
    // the south edge must leave 14 px for labels.
    for (const GeoBox& w : {GeoBox{65, 47.5, 30.5, -15}, GeoBox{60, 50.5, 15.5, 0.5}, GeoBox{58, 56, 20, -10}}) {
        s().MapWindow = w;
        chart->RenderChart();
        const MapProjection& p = s().Projection;
        const int canvas = chart->canvas()->height();
        EXPECT_GE(p.LatToY(w.north), 0);
        EXPECT_LE(p.LatToY(w.south) + 14, canvas); // room for the southern degree labels
        // Centred both ways.
        const int top = p.LatToY(w.north), bottom = canvas - 16 - p.LatToY(w.south);
        const int left = p.LonToX(w.west) - 10, right = chart->canvas()->width() - 40 - p.LonToX(w.east);
        EXPECT_TRUE(std::abs(top - bottom) <= 2 || std::abs(left - right) <= 2)
            << top << " " << bottom << " " << left << " " << right;
    }
}

TEST_F(ChartWindowTest, TheShownTimeIsTheSlotsOwnTime)
{
    Open(16);
    chart->StepTime(TimeStep::Next);
    chart->StepTime(TimeStep::Next);
    ASSERT_EQ(s().TimeIndex, 3);
    // Three-hourly steps from midnight: slot 3 is 06 UTC of the first day.
    const double slot3 = Today() + 6 / 24.0;
    // The panel shows the slot's own time, not the clock: today at 06 UTC for slot 3.
    EXPECT_EQ(chart->Panel(3), "Vhs: " + FormatDateTime("ddd dd/mmm", slot3) + " 06 UTC");
}

TEST_F(ChartWindowTest, AValueThatPassedTheReaderButNotTheDrawingEndsOnlyTheClick)
{
    // One point with a wind of 1e20 kt: drawn on the chart, but its values
    // cannot be written out.
    const double base = Today();
    RecordFileWriter w;
    StationRecord r;
    r.StationId = "W1";
    r.StationName = "Sturm";
    r.Latitude = 55;
    r.Longitude = 8;
    for (int i = 1; i <= 4; ++i) {
        // There are four slots 3 hours apart (1/8 day). Only the first station has a wind of 1e20.
        r.Times[i] = base + (i - 1) / 8.0;
        r.WindDirection[i] = 270;
        r.WindSpeed[i] = 1e20;
        r.Pressure[i] = 1000;
    }
    w.Station(r, 2, 3, 4);
    r.StationId = "W2";
    r.StationName = "Ruhig";
    r.Longitude = 12;
    for (int i = 1; i <= 4; ++i) r.WindSpeed[i] = 10;
    w.Station(r, 2, 3, 4);
    ASSERT_TRUE(w.Save(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.vhn"));
    s().ForecastMode = true;
    s().RegionLetter = 'n';
    ASSERT_TRUE(LoadNewestData(s(), messages.sink));
    chart = std::make_unique<ChartWindow>(s(), QSize(1024, 768));
    chart->show();
    chart->activated();
    // Rendering first makes the projection match the drawn map, so the clicks land on the points.
    chart->RenderChart();
    auto click = [&](const StationRecord& at) {
        const QPoint p(s().Projection.LonToX(at.Longitude), s().Projection.LatToY(at.Latitude));
        QMouseEvent press(QEvent::MouseButtonPress, p, chart->canvas()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart->canvas(), &press);
    };
    // Earlier messages are cleared so that exactly one error from the click is counted.
    messages.entries().clear();
    click(s().ForecastList.At(0));
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
    // The program goes on: the other point can be marked.
    click(s().ForecastList.At(1));
    EXPECT_EQ(s().MarkedPoint, 1);
    // After the error, a click on the second point still marks it and fills the value box with its
    // 10 kt.
    EXPECT_TRUE(chart->valuesMemo()->toPlainText().contains("kt: 10"));
}

TEST_F(ChartWindowTest, EscapeClosesAndRemembersTheSlot)
{
    Open(16);
    chart->StepTime(TimeStep::Last);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(chart.get(), &esc);
    EXPECT_FALSE(chart->isVisible());
    chart->show();
    // After Escape hides the window, preparing chart mode again restores slot 16.
    chart->PrepareChartMode();
    EXPECT_EQ(s().TimeIndex, 16);
}

TEST_F(ChartWindowTest, PrintsToAPdfPageWithItsTitle)
{
    Open(4);
    QTemporaryDir out;
    // With KEEP_PDF set, the temporary directory survives for inspection.
    out.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    const QString pdf = out.path() + "/chart.pdf";
    // VELMAR_PRINT_TO sends the print to this file. It is unset straight after, so later prints
    // are not redirected.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    chart->PrintChart();
    qunsetenv("VELMAR_PRINT_TO");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    // pdfinfo and pdftotext must be on the path. The first checks that there is a single page; the
    // second reads the title text.
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(words.contains("VELMAR: Vorhersagen vom:")) << words.left(200).toStdString();
    EXPECT_TRUE(words.contains("(Wind [kt])")) << words.left(300).toStdString();
}

TEST_F(ChartWindowTest, EnglishCaptionsAfterALanguageSwitch)
{
    Open(4);
    SetLanguage(Language::English);
    // processEvents lets the language change reach the widgets before their captions are read.
    // German is set back at the end.
    QApplication::processEvents();
    EXPECT_EQ(chart->Button("TBFilm")->toolTip(), "Animation");
    EXPECT_EQ(chart->MenuItem("Aktuell")->text(), "Observations");
    SetLanguage(Language::German);
    QApplication::processEvents();
    EXPECT_EQ(chart->Button("TBFilm")->toolTip(), "Automatischer Ablauf");
}

TEST_F(ChartWindowTest, ADamagedCoastFileIsToldOnceNotOnEveryRepaint)
{
    Open(4);
    // The count file announces five points, but the 18-byte block file holds fewer, so reading
    // runs past its end.
    velmar::test::WriteAll(inst.Dir() + "seemap.anz", "5 54 10\n"); // five points the block file lacks
    velmar::test::WriteAll(inst.Dir() + "seemap.blk", QByteArray(18, '\0'));
    chart->activated(); // base map dirty: the next passes reread the files
    // Three renders with event processing still produce one message, not one per pass.
    for (int i = 0; i < 3; ++i) {
        chart->RenderChart();
        QApplication::processEvents();
    }
    EXPECT_EQ(messages.Texts(), QStringList{"Read beyond end of file"});
}

TEST_F(ChartWindowTest, ObservationTimesComeFromTheObservations)
{
    Open(16); // the forecast's last point is the current record now
    const double obsTime = Today() + 12 / 24.0;
    RecordFileWriter w;
    StationRecord r;
    r.StationId = "D1";
    r.StationName = "Kiel";
    r.Latitude = 54.5;
    r.Longitude = 10.2;
    r.Times[1] = obsTime;
    r.WindSpeed[1] = 12;
    r.WindDirection[1] = 250;
    w.Station(r, 2, 3, 1);
    // The observation file is named yymmdd, hour 12, with the .aon ending.
    ASSERT_TRUE(w.Save(inst.DataDir() + FormatDateTime("yymmdd", Today()) + "12.aon"));
    chart->dataKindChosen(DataKind::Observation);
    EXPECT_FALSE(s().ForecastMode);
    // Switching to observations leaves forecast mode and shows slot 72, whose time comes from the
    // observation record.
    EXPECT_EQ(s().TimeIndex, 72);
    EXPECT_EQ(chart->Panel(3), "Akt: " + FormatDateTime("ddd dd/mmm hh", obsTime) + " UTC");
    chart->StepTime(TimeStep::Previous); // no observation file for slot 71
    EXPECT_EQ(s().TimeIndex, 71);
    EXPECT_EQ(chart->Panel(3), "Keine Daten");
    chart->StepTime(TimeStep::Next);
    // Stepping back to slot 72 shows the observation's own time again.
    EXPECT_DOUBLE_EQ(s().ShownTime, obsTime);
}
