// Drawing, storing and loading routes on the chart, as a user does it.
#include "chart/ChartWindow.h"
#include "chart/Coastline.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "ferries/FerriesWindow.h"
#include "ferries/TableStore.h"
#include "route/DepartureWindow.h"
#include "route/Gpx.h"
#include "route/RouteEditor.h"
#include "route/RouteWindow.h"
#include "route/RouteDiagrams.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QLabel>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// The grid forecast of the tests, with this test's values.
void WriteForecast(const QString& path, double base, int slotCount)
{
    // Every slot gets wind from 270° at 12 kt and 8 °C, and the hover test looks for exactly these
    // values in the info box.
    velmar::test::WriteGridForecast(path, base, slotCount, [](StationRecord& r, int i) {
        r.WindDirection[i] = 270;
        r.WindSpeed[i] = 12;
        r.AirTemperature[i] = 8;
    });
}

// Each test gets a fresh installation folder, a message sink, a table store and a chart window.
// The editor's dialogs are replaced by scripted answers, so no test ever waits for a user.
struct RouteFixture : ::testing::Test {
    Installation inst;
    CapturedMessages messages;
    TableStore tables;
    std::unique_ptr<ChartWindow> chart;
    RouteEditor* editor = nullptr;
    // Scripted answers.
    QStringList inputs;                         // taken in turn; empty: keep the offered text
    // Answers for the question dialogs, taken from the front; once the list is empty, each dialog
    // gets its default button.
    std::vector<QMessageBox::StandardButton> answers;
    QStringList offered;                        // what the input dialogs offered
    // Returned by every file dialog the editor opens, whatever it asks for.
    QString chosenFile;

    void SetUp() override
    {
        // The coastline files are copied into the installation folder because the region map
        // chosen below reads them from there.
        for (const char* ext : {".blk", ".anz"})
            QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/seemap") + ext, inst.Dir() + "seemap" + ext);
        SetCoastlineChoice(ChooseRegionMap);
        const double base = Today();
        // Both forecast files carry today's date and 24 slots, so a newest-data load finds them
        // whichever file the edition reads.
        WriteForecast(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.vhn", base, 24);
        WriteForecast(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.f", base, 24); // Dravona
        // Routes are stored in the Wegpkte table of this file, which the Sqlite3 helper queries
        // directly.
        tables.Open(inst.Dir() + TableStore::FileName(), messages.sink);
        s().settings.Class = 12; // a motor vessel of 12 kt
    }
    // The coastline choice is reset so that the region map does not carry over into later tests.
    void TearDown() override { SetCoastlineChoice(nullptr); }

    ProgramState& s() { return inst.state(); }

    // Settings that a test changes must be set before this call. It asserts that the data loads,
    // builds a 1024 by 768 chart and wires the editor's prompts to the scripted lists.
    void Open(EditionKind edition = EditionKind::Velmar)
    {
        s().Edition = edition;
        s().ForecastMode = true;
        s().RouteMode = true;
        s().RegionLetter = 'n';
        ASSERT_TRUE(LoadNewestData(s(), messages.sink));
        chart = std::make_unique<ChartWindow>(s(), QSize(1024, 768));
        editor = chart->routeEditor();
        editor->SetStore(&tables);
        // The offered text is recorded, and an empty scripted entry keeps it. The result is cut to
        // the field's maximum length and is never empty-optional, so an input dialog is never
        // cancelled.
        editor->prompts.Input = [this](const QString&, const QString&, const QString& value, int maxLength) {
            offered << value;
            QString next = inputs.isEmpty() ? QString() : inputs.takeFirst();
            if (next.isEmpty()) next = value; // "": keep what is offered
            return std::optional<QString>(next.left(maxLength));
        };
        // Each question takes the next scripted button, falling back to the default button once
        // the list is empty.
        editor->prompts.Ask = [this](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton def) {
            if (answers.empty()) return def;
            const auto a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        editor->prompts.ChooseFile = [this](const QString&, const QString&, bool, const QString&) { return chosenFile; };
        chart->show();
        chart->activated();
    }

    // Goes through the current projection, so it gives canvas pixels only after Open has loaded
    // the data.
    QPoint At(double lon, double lat) { return {s().Projection.LonToX(lon), s().Projection.LatToY(lat)}; }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // On release no button is held. A move reports no acting button but still holds the given
        // one, which lets a move with LeftButton act as a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, chart->canvas()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, mods);
        QApplication::sendEvent(chart->canvas(), &e);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The move comes first, so each press lands where the pointer already is, as it would with
        // a real mouse.
        Mouse(QEvent::MouseMove, at);
        Mouse(QEvent::MouseButtonPress, at, button);
        Mouse(QEvent::MouseButtonRelease, at, button);
    }
    // "neu", then a click at each point and a right click on the last one.
    void Draw(const std::vector<QPoint>& points)
    {
        editor->NewRoute();
        for (QPoint p : points) Click(p);
        Click(points.back(), Qt::RightButton);
    }
    // Three waypoints at lon/lat (3, 54), (6, 55) and (9, 54.2).
    std::vector<QPoint> ThreePoints() { return {At(3, 54), At(6, 55), At(9, 54.2)}; }

    // Counts only exact colour matches, so antialiased edge pixels are not counted.
    int CountColour(const QImage& img, QColor c)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == c) ++n;
        return n;
    }
    // Needs the sqlite3 tool on the path and waits up to 20 s. Output uses sqlite3's list mode:
    // columns are joined by '|' and rows by newlines.
    QString Sqlite3(const QString& sql)
    {
        QProcess p;
        p.start("sqlite3", {inst.Dir() + TableStore::FileName(), sql});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

using RouteEditorTest = RouteFixture;

} // namespace

TEST_F(RouteEditorTest, ThreeClicksAndARightClickMakeARoute)
{
    Open();
    Draw(ThreePoints());
    const RouteData& r = editor->Route();
    EXPECT_EQ(r.state, RouteState::Finished);
    ASSERT_EQ(r.count, 3);
    EXPECT_NEAR(r.lon[1], 6, 0.05);
    EXPECT_NEAR(r.lat[2], 54.2, 0.05);
    EXPECT_GT(r.stations.count, 0);
    EXPECT_LE(r.stations.count, 8);
    // The default name from the end points' nearest stations.
    EXPECT_EQ(s().settings.Strecke.size(), 8);
    EXPECT_TRUE(QRegularExpression(R"(^\d+ nm \(\d+h\)$)").match(chart->Panel(2)).hasMatch()) << chart->Panel(2).toStdString();
    const int total = chart->Panel(2).section(' ', 0, 0).toInt();
    // The panel shows whole nautical miles, so the total may differ by up to one mile.
    EXPECT_NEAR(total, RouteDistanceNm(r), 1.0);
    const QImage img = chart->RenderChart();
    // At least 60 lime pixels per marker.
    EXPECT_GE(CountColour(img, QColor(0, 255, 0)), 3 * 60); // three lime markers
    EXPECT_GT(CountColour(img, QColor(255, 0, 0)) + CountColour(img, QColor(0, 0, 255)), 20); // leg labels
    EXPECT_TRUE(editor->departureEdit()->isVisible());
    EXPECT_TRUE(messages.entries().empty()) << messages.Texts().join("|").toStdString();
}

TEST_F(RouteEditorTest, FinishingOnTheLastPointAddsNothingAndAClickWithoutMoveToo)
{
    Open();
    editor->NewRoute();
    const auto pts = ThreePoints();
    Click(pts[0]);
    // The second click, 5 px from the first, is too close to add a waypoint, and the right click 3
    // px from the last point finishes without adding one, leaving 2.
    Click(pts[0] + QPoint(5, 5)); // too close: no waypoint
    Click(pts[1]);
    Click(pts[1] + QPoint(3, 0), Qt::RightButton);
    EXPECT_EQ(editor->Route().count, 2);
    // Ctrl and the left button count as the right one.
    editor->NewRoute();
    Click(pts[0]);
    Click(pts[1]);
    // This press has no move before it, and the Ctrl-held left button both adds pts[2] and
    // finishes the route.
    Mouse(QEvent::MouseButtonPress, pts[2], Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, pts[2], Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(editor->Route().count, 3);
    EXPECT_EQ(editor->State(), RouteState::Finished);
}

TEST_F(RouteEditorTest, FourteenClicksKeepTwelveWaypoints)
{
    Open();
    editor->NewRoute();
    // Fourteen clicks at alternating latitudes of 53 and 53.8, with longitude rising by 0.9 per
    // click. The route holds at most twelve and is finished by the end.
    for (int i = 0; i < 14; ++i) Click(At(1 + i * 0.9, 53 + (i % 2) * 0.8));
    EXPECT_EQ(editor->Route().count, 12);
    EXPECT_EQ(editor->State(), RouteState::Finished);
    // Every drawn leg counts in the total, and no leg was counted that is not kept.
    EXPECT_NEAR(editor->Route().totalDistance, RouteDistanceNm(editor->Route()), 0.5);
}

TEST_F(RouteEditorTest, DraggingTheFirstWaypointMovesOnlyIt)
{
    Open();
    Draw(ThreePoints());
    const RouteData before = editor->Route();
    const QPoint from = ThreePoints()[0], to = At(3.5, 53);
    // A press on a waypoint of a finished route starts a drag instead of a new point.
    Mouse(QEvent::MouseButtonPress, from);
    EXPECT_EQ(editor->State(), RouteState::Dragging);
    // The left button is held during the move, which makes it a drag.
    Mouse(QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to);
    const RouteData& after = editor->Route();
    EXPECT_EQ(after.state, RouteState::Finished);
    EXPECT_NEAR(after.lat[0], 53, 0.05);
    // The other waypoints must be exactly unchanged.
    EXPECT_DOUBLE_EQ(after.lon[1], before.lon[1]);
    EXPECT_DOUBLE_EQ(after.lat[2], before.lat[2]);
}

TEST_F(RouteEditorTest, SavedRoutesSurviveARestartLoadAndDelete)
{
    Open();
    Draw(ThreePoints());
    // The three inputs answer the From, To and name prompts in that order, as the stored row
    // shows.
    inputs = {"Kiel", "Ende", "Probe"};
    editor->SaveRoute();
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(s().settings.Strecke, "Probe");
    EXPECT_EQ(Sqlite3("SELECT RouteName, \"From\", \"To\", Anzahl FROM Wegpkte"), "Probe|Kiel|Ende|3");

    // A new run of the program.
    chart.reset();
    tables.Close();
    tables.Open(inst.Dir() + TableStore::FileName(), messages.sink);
    Open();
    editor->ListRoutes(false);
    ASSERT_TRUE(editor->routeList()->isVisible());
    ASSERT_EQ(editor->routeList()->count(), 1);
    // Loading through the list hides the list again.
    editor->LoadOrDeleteRoute(editor->routeList()->item(0)->text());
    EXPECT_FALSE(editor->routeList()->isVisible());
    EXPECT_EQ(editor->Route().count, 3);
    EXPECT_EQ(editor->State(), RouteState::Finished);
    EXPECT_EQ(editor->Route().from, "Kiel");

    editor->ListRoutes(true);
    EXPECT_EQ(editor->State(), RouteState::Delete);
    answers = {QMessageBox::Yes};
    // Route names match regardless of case. The Yes confirms the delete, and the editor returns to
    // Finished.
    editor->LoadOrDeleteRoute("PROBE");
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM Wegpkte"), "0");
    EXPECT_EQ(editor->State(), RouteState::Finished);
}

TEST_F(RouteEditorTest, SavingUnderAnExistingNameAsksAndChecksTheNewNameAgain)
{
    Open();
    Draw(ThreePoints());
    // The two empty entries keep the offered From and To texts.
    inputs = {"", "", "Fünfzehn Zeiche"}; // 15 characters
    editor->SaveRoute();
    // No: the offered "name1" is cut to 15 characters and so exists too;
    // asked again, Cancel keeps everything as it was.
    inputs = {"", "", "", ""};
    // The first No asks for a new name, and the offered one, after being cut to 15 characters,
    // collides again. The Cancel at the second question stores nothing.
    answers = {QMessageBox::No, QMessageBox::Cancel};
    editor->SaveRoute();
    EXPECT_EQ(offered.last(), QString::fromUtf8("Fünfzehn Zeiche"));
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM Wegpkte"), "1");
    // No, then a free name: a second record.
    inputs = {"", "", "", "Zweite"};
    answers = {QMessageBox::No};
    editor->SaveRoute();
    EXPECT_EQ(Sqlite3("SELECT RouteName FROM Wegpkte ORDER BY rowid"), QString::fromUtf8("Fünfzehn Zeiche\nZweite"));
    // Yes replaces; a shorter route then loads short.
    editor->NewRoute();
    Click(At(2, 52));
    Click(At(4, 52), Qt::RightButton);
    // "zweite" matches "Zweite" regardless of case, so Yes overwrites record 2 in place. The slots
    // beyond the shorter route's two points are written as 0.0.
    inputs = {"", "", "zweite"};
    answers = {QMessageBox::Yes};
    editor->SaveRoute();
    EXPECT_EQ(Sqlite3("SELECT RouteName, Anzahl, Lon_3, Lat_3 FROM Wegpkte WHERE rowid = 2"), "zweite|2|0.0|0.0");
    ASSERT_TRUE(editor->LoadRoute("ZWEITE"));
    EXPECT_EQ(editor->Route().count, 2);
}

TEST_F(RouteEditorTest, ARouteOutsideTheDataSaysSo)
{
    Open();
    // Cleared after loading, so the route is drawn with no station in reach.
    s().ForecastList.Clear(); // no forecast point anywhere near
    Draw(ThreePoints());
    EXPECT_EQ(editor->Route().stations.count, 0);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Strecke ausserhalb des Datengebietes!");
    // Saving repeats the warning as a second message and stores no row.
    editor->SaveRoute(); // the same warning, nothing stored
    EXPECT_EQ(messages.entries().size(), 2u);
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM Wegpkte"), "0");
}

TEST_F(RouteEditorTest, TheMenuFollowsTheState)
{
    Open();
    QMenu* menu = editor->menu();
    // Actions are found by object name. Their enabled state is set when the menu is about to show,
    // which is why the tests emit that signal themselves.
    auto enabled = [&](const char* name) { return menu->findChild<QAction*>(name)->isEnabled(); };
    emit menu->aboutToShow();
    EXPECT_TRUE(enabled("neu"));
    EXPECT_TRUE(enabled("Laden"));
    EXPECT_FALSE(enabled("Sichern"));
    EXPECT_FALSE(enabled("GpxExport"));
    Draw(ThreePoints());
    emit menu->aboutToShow();
    for (const char* n : {"neu", "Laden", "Sichern", "Loeschen", "Enroute", "Stationen", "Export", "GpxExport"})
        EXPECT_TRUE(enabled(n)) << n;
    // The toolbar button opens this same menu.
    EXPECT_EQ(chart->Button("TBStrecke")->menu(), menu);
}

TEST_F(RouteEditorTest, GpxRoundTripAndRefusals)
{
    Open();
    Draw(ThreePoints());
    s().settings.Strecke = "Fahrt";
    chosenFile = inst.Dir() + "fahrt.gpx";
    // The export reports one message, and the written file must read back with the route name
    // taken from Strecke.
    editor->ExportGpx();
    ASSERT_EQ(messages.entries().size(), 1u);
    const QByteArray written = velmar::test::ReadAll(chosenFile).toUtf8();
    const GpxReadResult back = ReadGpxRoute(written);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.route.name, "Fahrt");
    EXPECT_EQ(back.route.points.size(), 3u);

    // A route of 13 points is refused with its count, and nothing changes.
    const RouteData before = editor->Route();
    QString body = "<gpx version=\"1.1\"><rte><name>Lang</name>";
    for (int i = 0; i < 13; ++i) body += QString("<rtept lat=\"54.%1\" lon=\"%2\"/>").arg(i).arg(3 + i * 0.5);
    body += "</rte></gpx>";
    chosenFile = inst.Dir() + "lang.gpx";
    velmar::test::WriteAll(chosenFile, body.toUtf8());
    // The import is refused with the point count in the message, and neither the route nor its
    // name changes.
    editor->ImportGpx();
    ASSERT_EQ(messages.entries().size(), 2u);
    EXPECT_TRUE(messages.Texts()[1].contains("13 Punkte")) << messages.Texts()[1].toStdString();
    EXPECT_EQ(editor->Route().count, before.count);
    EXPECT_EQ(s().settings.Strecke, "Fahrt");

    // Broken XML too.
    velmar::test::WriteAll(chosenFile, "<gpx><rte><rtept lat=\"54\"");
    editor->ImportGpx();
    EXPECT_EQ(messages.entries().size(), 3u);
    EXPECT_EQ(editor->Route().count, before.count);

    // A good file becomes the current route, a point on the meridian included.
    velmar::test::WriteAll(chosenFile, "<gpx version=\"1.1\"><rte><name>Nordsee</name>"
                                       "<rtept lat=\"53.5\" lon=\"0.0\"><name>Ost</name></rtept>"
                                       "<rtept lat=\"54.5\" lon=\"4\"/><rtept lat=\"55\" lon=\"7\"/></rte></gpx>");
    // No new message is added. Longitude 0.0 is kept as a point, the first point's name becomes
    // From, and the route's name becomes Strecke.
    editor->ImportGpx();
    EXPECT_EQ(messages.entries().size(), 3u);
    EXPECT_EQ(editor->Route().count, 3);
    EXPECT_DOUBLE_EQ(editor->Route().lon[0], 0.0);
    EXPECT_EQ(editor->Route().from, "Ost");
    EXPECT_EQ(s().settings.Strecke, "Nordsee");
    EXPECT_EQ(editor->State(), RouteState::Finished);
}

TEST_F(RouteEditorTest, ClosingTheChartClearsTheRouteOutsideDravona)
{
    Open();
    Draw(ThreePoints());
    // In the default edition, closing the chart drops the route, its name and route mode.
    chart->close();
    EXPECT_EQ(editor->Route().count, 0);
    EXPECT_TRUE(s().settings.Strecke.isEmpty());
    EXPECT_FALSE(s().RouteMode);
}

TEST_F(RouteEditorTest, DravonaLoadsItsRouteOnActivationAndDrawsItOnThePlainChart)
{
    StoredRoute r;
    r.name = "Belt";
    r.count = 2;
    r.lon = {11.2, 11.4};
    r.lat = {54.5, 54.65};
    // Stored directly through RouteStore under "Belt", while the setting is spelled "belt", so
    // loading on activation matches regardless of case.
    RouteStore(tables, messages.sink).Save(r, false);
    s().settings.Strecke = "belt";
    Open(EditionKind::Dravona);
    EXPECT_EQ(editor->Route().count, 2);
    EXPECT_EQ(editor->State(), RouteState::Finished);
    chart->close();
    // After closing, the setting holds the stored spelling.
    EXPECT_EQ(s().settings.Strecke, "Belt"); // kept in Dravona
    s().RouteMode = false;
    // With route mode off, the reshown chart must still draw the loaded route in red.
    chart->show();
    chart->activated();
    const QImage img = chart->RenderChart();
    EXPECT_GT(CountColour(img, QColor(255, 0, 0)), 10);
}

// ---------------------------------------------------------------------------
// The weather along the route

TEST_F(RouteEditorTest, HoveringAWaypointShowsItsWeatherAndWhy)
{
    s().settings.Schiffstyp = true; // a sailing yacht of 30 ft
    s().settings.Class = 2;
    s().settings.Motor = 3;
    s().settings.MitMotor = true;
    Open();
    // Due west into a westerly: beating all the way.
    Draw({At(9, 54.5), At(6, 54.5), At(3, 54.5)});
    const RouteData& r = editor->Route();
    ASSERT_FALSE(r.results[1].text.isEmpty());
    // One pixel off the middle waypoint is close enough to hover it. The box shows the forecast's
    // wind and temperature and a reason, either beating or motoring, since the motor is allowed.
    Mouse(QEvent::MouseMove, At(6, 54.5) + QPoint(1, 1));
    ASSERT_TRUE(editor->infoBox()->isVisible());
    const QString box = editor->infoBox()->toPlainText();
    EXPECT_TRUE(box.contains("Wind: 270°  12 kt")) << box.toStdString();
    EXPECT_TRUE(box.contains("Temperatur 8 °C")) << box.toStdString();
    EXPECT_TRUE(box.contains("Vorhersage für")) << box.toStdString();
    EXPECT_TRUE(box.contains("gegen den Wind") || box.contains("unter Motor")) << box.toStdString();
    EXPECT_TRUE(editor->legend()->isVisible());
    // Away from every waypoint, the box hides again.
    Mouse(QEvent::MouseMove, At(7.5, 53));
    EXPECT_FALSE(editor->infoBox()->isVisible());
}

TEST_F(RouteEditorTest, TheDepartureEditMovesTheArrivals)
{
    Open();
    Draw(ThreePoints());
    const QString before = editor->Route().results[1].text;
    const double departure = editor->Route().departure;
    ASSERT_TRUE(editor->upButton()->isVisible());
    // The up button moves the departure by one hour (1/24 day), and the arrival text at waypoint 1
    // changes with it.
    editor->upButton()->click();
    EXPECT_NEAR(editor->Route().departure - departure, 1 / 24.0, 1e-9);
    EXPECT_NE(editor->Route().results[1].text, before);
    EXPECT_EQ(editor->departureEdit()->text(), DepartureText(editor->Route().departure));
    editor->downButton()->click();
    EXPECT_EQ(editor->Route().results[1].text, before);
    // Below the first slot it comes back to the first.
    editor->downButton()->click();
    EXPECT_DOUBLE_EQ(editor->Route().departure, s().ForecastBaseTime);
}

TEST_F(RouteEditorTest, ALateDepartureLeavesGreyLegsThatSayWhy)
{
    Open();
    Draw(ThreePoints());
    // The last departure the edit allows: 21 hours into a 24-hour forecast.
    editor->Route().departure = s().ForecastBaseTime + 66 / 24.0;
    // Recomputes the results after the direct assignment above.
    editor->SetDepartureTime(0);
    const RouteData& r = editor->Route();
    ASSERT_TRUE(r.results[2].text.isEmpty());
    const QImage img = chart->RenderChart();
    // The legs without forecast are drawn in grey.
    EXPECT_GE(CountColour(img, QColor(Qt::gray)), 81);
    Mouse(QEvent::MouseMove, ThreePoints()[2]);
    ASSERT_TRUE(editor->infoBox()->isVisible());
    EXPECT_TRUE(editor->infoBox()->toPlainText().contains("nach dem Ende der Vorhersage"));
}

TEST_F(RouteEditorTest, TheExportStaysInTheDataFolder)
{
    Open();
    Draw(ThreePoints());
    // The name holds path separators and dots.
    s().settings.Strecke = "../../Kiel/Göteborg";
    editor->ExportRouteCsv();
    // Each '.' and '/' becomes '_': the six characters of "../../" give six underscores, and the
    // last '/' gives one more. The file stays in the data folder.
    const QString file = inst.DataDir() + QString::fromUtf8("______Kiel_Göteborg.csv");
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].startsWith("Wegpunkte gesichert unter: ")) << messages.Texts()[0].toStdString();
    const QByteArray csv = velmar::test::ReadAll(file).toUtf8();
    EXPECT_TRUE(csv.startsWith("\"lat\",\"lon\",\"ETA waypoint\""));
    // Four CRLF line ends: the header plus one line per waypoint.
    EXPECT_EQ(csv.count("\r\n"), 4);
    // A folder that cannot be written is told, not passed over.
    s().DataDir = inst.Dir() + "no/such/folder/";
    editor->ExportRouteCsv();
    ASSERT_EQ(messages.entries().size(), 2u);
    EXPECT_TRUE(messages.Texts()[1].contains("kann nicht geschrieben werden"));
}

TEST_F(RouteEditorTest, DeparturesComparedShowPrintAndSetTheDeparture)
{
    Open();
    Draw(ThreePoints());
    const QString pdf = inst.Dir() + "departures.pdf";
    // Printing goes to this PDF file while the variable is set.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    int rows = 0;
    // Runs while the dialog is open. The accept is queued, so the dialog's own loop closes it
    // after this hook returns.
    editor->DepartureWindowOpened = [&](DepartureWindow& w) {
        rows = w.table()->rowCount();
        w.SetInterval(6);
        EXPECT_EQ(w.table()->rowCount(), 12); // 24 three-hourly slots: 0, 6, ... 66 h
        // At the six-hour interval, row 1 is the departure 6 hours after the base, which becomes
        // the route's departure and moves the chart's time index to 3.
        w.rowClicked(1);
        w.printClicked();
        QTimer::singleShot(0, &w, &QDialog::accept);
    };
    editor->CompareDepartures();
    qunsetenv("VELMAR_PRINT_TO");
    EXPECT_EQ(rows, 24); // every 3 hours over 72 hours
    EXPECT_DOUBLE_EQ(editor->Route().departure, s().ForecastBaseTime + 6 / 24.0);
    EXPECT_EQ(s().TimeIndex, 3);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// ---------------------------------------------------------------------------
// The route window and the station choice

TEST_F(RouteEditorTest, TheRouteWindowShowsAtMostSixRowsKeyedByStation)
{
    Open();
    // A long route: many stations, more than six nearest ones.
    Draw({At(1, 51), At(3, 52), At(5, 53), At(7, 54), At(9, 55), At(11, 56), At(13, 57), At(14, 59)});
    RouteData& r = editor->Route();
    ASSERT_GT(r.stations.count, 6);
    std::vector<int> rows;
    editor->RouteWindowOpened = [&](RouteWindow& w) {
        w.activated();
        rows = w.Rows();
        QTimer::singleShot(0, &w, &QDialog::accept);
    };
    editor->OpenRouteWindow();
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<int> order = CleanStationOrder(r.stations.perWaypoint);
    // The rows are the first six stations in order of first appearance along the waypoints.
    EXPECT_EQ(rows, std::vector<int>(order.begin(), order.begin() + 6));
    // Unchecking the station of the second row removes that row only.
    const int gone = rows[1];
    const int place = r.stations.PlaceOf(gone);
    ASSERT_GE(place, 0);
    ASSERT_TRUE(editor->stationList()->isVisible());
    // Unchecking in the station list, at the station's place, removes its row the next time the
    // window opens.
    editor->stationList()->item(place)->setCheckState(Qt::Unchecked);
    std::vector<int> after;
    editor->RouteWindowOpened = [&](RouteWindow& w) {
        w.activated();
        after = w.Rows();
        const QString pdf = inst.Dir() + "route.pdf";
        qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
        w.printClicked();
        qunsetenv("VELMAR_PRINT_TO");
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(w.PrintTitle().contains(" VELMAR: "));
        QTimer::singleShot(0, &w, &QDialog::accept);
    };
    chart->Button("Bildbutton")->click();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(std::count(after.begin(), after.end(), gone), 0);
    // The other five rows are still shown.
    for (int k : {0, 2, 3, 4, 5}) EXPECT_NE(std::find(after.begin(), after.end(), rows[std::size_t(k)]), after.end());
}

TEST_F(RouteEditorTest, PresentationModeChoosesStationsAndKeepsThemInTheSelectionFile)
{
    s().PresentationMode = true;
    // Another tool wrote the file with another spelling and a blank line.
    velmar::test::WriteAll(inst.Dir() + "AKTSELECT.TXT", "Punkt 3\r\n\r\nNirgendwo\r\nPunkt 17\r\n");
    Open();
    s().RouteMode = false;
    // With route mode off, the route button switches station selection on, and the file is found
    // despite the different spelling of its name.
    chart->Button("TBStrecke")->click();
    ASSERT_TRUE(editor->StationSelection());
    const RouteStationList& st = editor->Route().stations;
    ASSERT_EQ(st.count, 2); // the blank line matches nothing, nor does "Nirgendwo"
    EXPECT_EQ(st.names[0], "Punkt 3");
    EXPECT_EQ(st.names[1], "Punkt 17");
    EXPECT_TRUE(chart->Button("Bildbutton")->isEnabled());
    // A right click on a held station removes it, a second adds it again at the end.
    const StationRecord& p3 = s().ForecastList.At(3);
    const QPoint at = At(p3.Longitude, p3.Latitude);
    // A right click on a held station removes it, and a second right click appends it at the end.
    Click(at, Qt::RightButton);
    EXPECT_EQ(st.count, 1);
    Click(at, Qt::RightButton);
    ASSERT_EQ(st.count, 2);
    EXPECT_EQ(st.names[1], "Punkt 3");
    chart->Button("TBStrecke")->click(); // off: written back
    EXPECT_FALSE(editor->StationSelection());
    // Switching off writes the names back, in their held order with CRLF, to the file under the
    // spelling it was found with.
    EXPECT_EQ(velmar::test::ReadAll(inst.Dir() + "AKTSELECT.TXT"), "Punkt 17\r\nPunkt 3\r\n");
    // No second file appears under the other spelling.
    EXPECT_FALSE(QFile::exists(inst.Dir() + "Aktselect.txt") && !QFile::exists(inst.Dir() + "AKTSELECT.TXT"));
}

TEST_F(RouteEditorTest, TheFortiethStationIsRefused)
{
    s().PresentationMode = true;
    Open();
    s().RouteMode = false;
    editor->ToggleStationSelection();
    // The limit is accepted in full, and the next station is refused with one message naming the
    // count.
    for (int k = 0; k < MaxRouteStations; ++k) ASSERT_TRUE(editor->ToggleRouteStation(k, false));
    EXPECT_FALSE(editor->ToggleRouteStation(MaxRouteStations, false));
    EXPECT_EQ(editor->Route().stations.count, MaxRouteStations);
    EXPECT_EQ(editor->stationList()->count(), MaxRouteStations);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("39"));
    // Writing with none held deletes the file.
    for (int k = 0; k < MaxRouteStations; ++k) editor->ToggleRouteStation(k, true);
    velmar::test::WriteAll(inst.Dir() + "Aktselect.txt", "x\r\n");
    editor->WriteStationSelection();
    EXPECT_FALSE(QFile::exists(inst.Dir() + "Aktselect.txt"));
}

TEST_F(RouteEditorTest, TheRouteWeatherSheetOfTheOtherEditions)
{
    Open();
    Draw(ThreePoints());
    // The sheet is built from the route with one row per waypoint, labelled Start and End at the
    // ends. Every waypoint is reached within the forecast, and its distance equals the route
    // total.
    OpenRouteSheet(s(), *editor, &tables, chart.get()); // the preview closes itself without a user
    const VoyagePage page = PrepareRouteSheet(editor->Route(), s().Edition, s().Slots.TimeStepHours, s().ForecastBaseTime);
    ASSERT_EQ(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0].label, "Start");
    EXPECT_EQ(page.rows[2].label, "End");
    EXPECT_TRUE(page.allReached);
    EXPECT_NEAR(page.distanceNm, editor->Route().totalDistance, 1e-6);
    EXPECT_TRUE(messages.entries().empty());
}
