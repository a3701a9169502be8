// The ferries window of the ferry edition, as a crew uses it.
#include "chart/ChartWindow.h"
#include "chart/Coastline.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "ferries/FerriesWindow.h"
#include "route/RouteEditor.h"
#include "route/RouteStore.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QToolButton>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

// The Dravona edition is set up with coastline files, a grid of forecast stations, a table store
// and a shown chart window whose route editor uses that store. The coastline choice is set before
// the data load and the chart creation, and TearDown resets it so it does not carry into later
// tests.
struct FerriesFixture : ::testing::Test {
    Installation inst{EditionKind::Dravona};
    CapturedMessages messages;
    TableStore tables;
    std::unique_ptr<ChartWindow> chart;
    RouteEditor* editor = nullptr;
    double base = 0;

    void SetUp() override
    {
        for (const char* ext : {".blk", ".anz"})
            QFile::copy(QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/seemap") + ext, inst.Dir() + "seemap" + ext);
        SetCoastlineChoice(ChooseRegionMap);
        base = Today();
        RecordFileWriter w;
        int n = 0;
        // The grid has 9 latitudes from 54.0 to 58.0 and 7 longitudes from 9.5 to 12.5, 63
        // stations in all. Each has 48 hourly slots from the start of today with the same wind and
        // waves, so voyage results depend on the route only.
        for (double lat = 54.0; lat < 58.5; lat += 0.5)
            for (double lon = 9.5; lon < 13; lon += 0.5) {
                StationRecord r;
                r.StationId = QString("S%1").arg(n);
                r.StationName = QString("See %1").arg(n++);
                r.Latitude = lat;
                r.Longitude = lon;
                for (int i = 1; i <= 48; ++i) {
                    r.Times[i] = base + (i - 1) / 24.0;
                    r.WindSpeed[i] = 25;
                    r.WindDirection[i] = 260;
                    r.Gusts[i] = 45;
                    r.WindSeaHeight[i] = 15;
                    r.WindSeaDirection[i] = 260;
                    r.TotalWaveHeight[i] = 25;
                }
                w.Station(r, 3, 1, 48);
            }
        // The file is named after today's date, so LoadNewestData below finds it as the current
        // forecast.
        ASSERT_TRUE(w.Save(inst.DataDir() + FormatDateTime("yymmdd", base) + "00.f"));
        tables.Open(inst.Dir() + TableStore::FileName(), messages.sink);
        ProgramState& s = inst.state();
        s.ForecastMode = true;
        s.RouteMode = true;
        s.RegionLetter = 'n';
        ASSERT_TRUE(LoadNewestData(s, messages.sink));
        chart = std::make_unique<ChartWindow>(s, QSize(1024, 768));
        editor = chart->routeEditor();
        editor->SetStore(&tables);
        chart->show();
        chart->activated();
    }
    void TearDown() override { SetCoastlineChoice(nullptr); }
    ProgramState& s() { return inst.state(); }

    // Stores a two-point crossing and a five-point route, then one ferry on each. Both ferries get
    // the same daily timetable, with fields 1–3 and fields 7–8 filled. The direction test below
    // shows field 8 visible when the direction is reversed and field 2 hidden.
    void AddRoutes()
    {
        RouteStore store(tables, messages.sink);
        StoredRoute belt{"Fehmarnbelt", "Puttgarden", "Rødby", {11.225, 11.345}, {54.503, 54.655}, 2};
        ASSERT_TRUE(store.Save(belt, false));
        StoredRoute kiel{"Kiel-Göteborg", "Kiel", "Göteborg", {}, {}, 5};
        const double lon[] = {10.15, 10.8, 10.95, 11.4, 11.85}, lat[] = {54.37, 54.75, 55.5, 56.6, 57.69};
        for (int k = 0; k < 5; ++k) {
            kiel.lon[std::size_t(k)] = lon[k];
            kiel.lat[std::size_t(k)] = lat[k];
        }
        ASSERT_TRUE(store.Save(kiel, false));
        Table ships(tables, FerriesTable(), messages.sink);
        ASSERT_TRUE(ships.Open());
        for (auto [name, route] : {std::pair{"Deutschland", "Fehmarnbelt"}, {"Stena Germanica", "Kiel-Göteborg"}}) {
            ships.Append();
            ships.SetValue("Name", QString::fromUtf8(name));
            ships.SetValue("RouteName", QString::fromUtf8(route));
            ships.SetValue("Speed", 18);
            ships.SetValue("Waves_h", 2.0);
            ships.SetValue("Wind_ff", 6.0);
            ships.SetValue("FaxNr", "0431");
            for (int day = 1; day <= 7; ++day) {
                ships.SetValue(TimetableField(day, 1), "06:15");
                ships.SetValue(TimetableField(day, 2), "12:15");
                ships.SetValue(TimetableField(day, 3), "18:15");
                ships.SetValue(TimetableField(day, 7), "07:15");
                ships.SetValue(TimetableField(day, 8), "13:15");
            }
            ASSERT_TRUE(ships.Post());
        }
    }

    // The clock is fixed at 10:00 local today with a one-hour zone offset. Every question is
    // answered Yes, so no dialog waits for a user.
    std::unique_ptr<FerriesWindow> Open()
    {
        auto w = std::make_unique<FerriesWindow>(s(), *editor, tables, chart.get());
        // Today 10:00 local, an hour ahead of UTC.
        w->Now = [this] { return base + 10 / 24.0; };
        w->OffsetAt = [](double) { return 1 / 24.0; };
        w->prompts.Ask = [](QMessageBox::Icon, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            return QMessageBox::Yes;
        };
        w->show();
        w->activated();
        return w;
    }
};

using FerriesWindowTest = FerriesFixture;

// Runs pdfinfo and reads the "Pages:" and "Page size:" lines of its output. It returns -1 if the
// program or the line is missing, and waits at most 20 seconds.
int Pages(const QString& pdf, QString* size = nullptr)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(20000);
    int pages = -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("Pages:")) pages = line.mid(6).trimmed().toInt();
        if (size && line.startsWith("Page size:")) *size = line.mid(10).trimmed();
    }
    return pages;
}

} // namespace

TEST_F(FerriesWindowTest, AFirstStartAddsTheCustomersShip)
{
    s().settings.LoginName = "Nordlicht";
    // With no ships stored yet, opening the window with a login name set creates one ship under
    // that name.
    auto w = Open();
    ASSERT_EQ(w->ferryList()->count(), 1);
    EXPECT_EQ(w->ferryList()->item(0)->text(), "Nordlicht");
    Table ships(tables, FerriesTable(), messages.sink);
    ASSERT_TRUE(ships.Open());
    // The field name and the value are in a different letter case from how they were stored, yet
    // the lookup must find the record.
    EXPECT_TRUE(ships.Locate("name", "NORDLICHT"));
    // The new ship gets fixed defaults: fax number, a call sign made of the first three letters of
    // the name, and speed 15.
    EXPECT_EQ(ships.Text("FaxNr"), "12345");
    EXPECT_EQ(ships.Text("Call_sgn"), "Nor");
    EXPECT_EQ(ships.Int("Speed"), 15);
}

TEST_F(FerriesWindowTest, AFerryProposesItsNextDepartureBothWays)
{
    AddRoutes();
    auto w = Open();
    ASSERT_EQ(w->ferryList()->count(), 2);
    w->ferryChosen("Deutschland");
    EXPECT_EQ(w->CurrentShip(), "Deutschland");
    EXPECT_EQ(w->FirstPort(), "Puttgarden");
    EXPECT_EQ(w->Panel(), 1);
    // At 10:00 the 06:15 departure has passed, so the next one is 12:15.
    EXPECT_EQ(w->DepartureText(), FormatDateTime("dd/mm", base) + " 12:15");
    // A two-point route has a distance.
    EXPECT_GT(w->Route().results[1].distance, 9);
    w->directionClicked();
    EXPECT_EQ(w->FirstPort(), QString::fromUtf8("Rødby"));
    EXPECT_FALSE(w->Forward());
    // In the reverse direction, 07:15 has passed, so 13:15 is proposed.
    EXPECT_EQ(w->DepartureText(), FormatDateTime("dd/mm", base) + " 13:15");
    // Weekday(base) selects the timetable row for today.
    EXPECT_TRUE(w->TimetableField(Weekday(base), 8)->isVisible());
    EXPECT_FALSE(w->TimetableField(Weekday(base), 2)->isVisible());
    w->directionClicked();
    EXPECT_TRUE(w->Forward());
    EXPECT_EQ(w->DepartureText(), FormatDateTime("dd/mm", base) + " 12:15");
}

TEST_F(FerriesWindowTest, TheVoyagePagePrintsOnOneLandscapePage)
{
    AddRoutes();
    auto w = Open();
    w->ferryChosen("Stena Germanica");
    w->SetDepartureText(FormatDateTime("dd/mm", base) + " 12:15");
    // The argument false is passed as shown. The route yields three rows, and the constant weather
    // from SetUp produces warnings.
    ASSERT_TRUE(w->PrepareVoyage(false));
    EXPECT_EQ(w->Page().rows.size(), 3u);
    EXPECT_GT(w->Page().distanceNm, 150);
    EXPECT_FALSE(w->Page().warnings.isEmpty());
    w->previewClicked(); // the preview closes itself without a user
    const QString pdf = inst.Dir() + "voyage.pdf";
    // The environment variable sends printing to a PDF file. It is removed again so other tests
    // print normally.
    qputenv("VELMAR_PRINT_TO", pdf.toLocal8Bit());
    w->printClicked();
    qunsetenv("VELMAR_PRINT_TO");
    QString size;
    ASSERT_EQ(Pages(pdf, &size), 1);
    EXPECT_TRUE(size.startsWith("842 x 595")) << size.toStdString(); // A4 landscape
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished(20000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext with -layout keeps line layout, so each phrase can be searched in the extracted
    // text.
    for (const char* s : {"Voyage Forecast", "Stena Germanica", "Departure from: Kiel", "Warnings", "Risk of gusts"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(s))) << s;
    // The route maps lie in a folder of their own, under the whole route name.
    EXPECT_TRUE(QFile::exists(inst.Dir() + QString::fromUtf8("Routenkarten/Kiel-Göteborg1.png")));
}

TEST_F(FerriesWindowTest, ASpeedOfZeroIsRefusedAndUsedRoutesStay)
{
    AddRoutes();
    auto w = Open();
    // Choice 1 opens the ferry editor on panel 3. Write protection must be unchecked before a
    // field can be changed.
    w->editorChosen(1); // ferries
    ASSERT_EQ(w->Panel(), 3);
    w->writeProtection()->setChecked(false);
    w->Field("Speed")->setText("0");
    // The buttons are addressed by their German names. Saving a speed of 0 is refused with a
    // message, and the stored speed stays 18.
    w->navigate("Speichern");
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.Texts().last(), "Die Geschwindigkeit der Fähre muss größer als 0 kn sein.");
    Table ships(tables, FerriesTable(), messages.sink);
    ships.Open();
    ships.Locate("Name", "Deutschland");
    EXPECT_EQ(ships.Int("Speed"), 18);
    // A route a ferry still serves is not deleted.
    w->editorChosen(0);
    // Choice 0 opens the route editor on panel 4. Deleting a route that still has ferries assigned
    // is refused, so both routes remain.
    ASSERT_EQ(w->Panel(), 4);
    w->writeProtection()->setChecked(false);
    w->navigate("Loeschen");
    EXPECT_EQ(messages.Texts().last(), "Achtung, der Strecke sind Schiffe zugeordnet!");
    EXPECT_EQ(RouteStore(tables, messages.sink).Names().size(), 2);
}

TEST_F(FerriesWindowTest, HintsShowWarningsAndTheNauticalText)
{
    AddRoutes();
    // The nautical text file uses CRLF line endings. The memo must show the lines joined with LF
    // and without a trailing newline.
    velmar::test::WriteAll(inst.DataDir() + "navtex.txt", "NAV WARNING 1\r\nBUOY UNLIT\r\n");
    auto w = Open();
    w->ferryChosen("Stena Germanica");
    w->SetDepartureText(FormatDateTime("dd/mm", base) + " 12:15");
    ASSERT_TRUE(w->PrepareVoyage(false));
    // Hint 0 shows the voyage warnings on panel 2, and hint 2 shows the nautical text file.
    // Printing stays enabled.
    w->hintChosen(0);
    EXPECT_EQ(w->Panel(), 2);
    EXPECT_TRUE(w->hintsMemo()->toPlainText().contains("Risk of waves up to"));
    w->hintChosen(2);
    EXPECT_EQ(w->hintsMemo()->toPlainText(), "NAV WARNING 1\nBUOY UNLIT");
    EXPECT_TRUE(w->Button("Drucken")->isEnabled());
}
