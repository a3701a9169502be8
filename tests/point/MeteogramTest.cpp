/*
 * Checks the meteogram drawing by building a synthetic station series, wrapping it in a
 * MeteogramInput and drawing it with DrawMeteogram. The target is either a RecordingDevice, which
 * keeps every drawn text and line with its colour, font and position, or a QImage whose pixels are
 * counted. The tests read those records back to check axis ranges, layout numbers, which panels
 * appear for each setting, how gaps break or join curves, print titles, export and text overlap.
 * Each drawing helper ends the painter before reading the device. NoTextLiesOverAnother switches
 * the global language and sets it back to German when it finishes.
 */
#include "data/DateTime.h"
#include "data/Translation.h"
#include "point/Meteogram.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <QRegularExpression>

using namespace velmar;
using velmar::test::RecordingDevice;

namespace {

// A 12-step 6-hourly series for a point; sea points start with "D".
StationRecord Series(const QString& id, const QString& name, int steps = 12, int stepHours = 6)
{
    // Only indices 1..steps are filled, so slot 0 keeps its default values.
    StationRecord r;
    r.StationId = id;
    r.StationName = name;
    r.Latitude = 54.5;
    r.Longitude = 10.25;
    const double base = EncodeDateTime(2026, 12, 15, 0);
    for (int i = 1; i <= steps; ++i) {
        // Times are day fractions after the base, so with 6-hour steps step 3 lies at base + 0.5.
        r.Times[i] = base + (i - 1) * stepHours / 24.0;
        r.WindDirection[i] = 240;
        r.WindSpeed[i] = 12 + i;
        r.Gusts[i] = 20 + i;
        // i % 7 cycles, so the 12 default steps give pressures 1013..1018, then 1012, then
        // 1013..1017, which is the range 1012..1018 that PanelsFollowTheSettings relies on.
        r.Pressure[i] = 1012 + (i % 7);
        r.AirTemperature[i] = 6;
        r.DewPoint[i] = 3;
        r.WaterTemperature[i] = 8;
        r.TotalCloud[i] = 6;
        r.Precipitation[i] = 0;
        r.WindSeaHeight[i] = 12;
        r.WindSeaDirection[i] = 240;
        r.WindSeaPeriod[i] = 5;
    }
    return r;
}

// The input stores the record's address, so the StationRecord passed in must outlive the returned
// input.
MeteogramInput Input(const StationRecord& r, int steps = 12, int stepHours = 6)
{
    MeteogramInput in;
    in.record = &r;
    in.slotCount = steps;
    in.stepHours = stepHours;
    // Layout numbers depend on this width: LayoutAndHeading expects RightEdge = 1024 - 1024/15 =
    // 956.
    in.windowSize = QSize(1024, 768);
    return in;
}

QStringList Texts(const MeteogramInput& in)
{
    // The device is larger than the 1024x768 window size given to the layout.
    RecordingDevice device(1100, 900);
    QPainter p(&device);
    DrawMeteogram(p, in);
    p.end();
    return device.TextList();
}

// Red line segments drawn (the speed curve and its legend line).
int RedSegments(const MeteogramInput& in)
{
    RecordingDevice device(1100, 900);
    QPainter p(&device);
    DrawMeteogram(p, in);
    p.end();
    // Only pure (255, 0, 0) lines count, and the temperature curve uses the same red, so callers
    // switch the temperature panel off.
    int n = 0;
    for (const auto& l : device.Lines())
        if (l.Colour == QColor(255, 0, 0)) ++n;
    return n;
}

} // namespace

TEST(Meteogram, AxisRanges)
{
    // Each case lists the values and the axis bounds expected for them.
    struct Case {
        std::vector<double> values;
        double min, max;
    };
    // A single 12 gives 5..20, 10 gives 0..20 and 15 gives 5..25. In {-99, 7, -99} the -99 entries
    // are left out and the bounds come from 7 alone, giving 0..15.
    const Case cases[] = {
        {{12}, 5, 20}, {{10}, 0, 20}, {{15}, 5, 25}, {{1012, 1018, 1015}, 1005, 1025},
        {{-3.5, 2}, -10, 10}, {{-99, 7, -99}, 0, 15}, {{-99, -99}, -105, -90},
    };
    for (const Case& c : cases) {
        // The second argument is the last index, size minus one, not the count.
        const AxisBounds b = AxisRange(c.values.data(), static_cast<int>(c.values.size()) - 1);
        // The first value is streamed only so that a failing case can be told apart.
        EXPECT_EQ(b.min, c.min) << c.values.front();
        EXPECT_EQ(b.max, c.max) << c.values.front();
    }
}

TEST(Meteogram, LayoutAndHeading)
{
    StationRecord r = Series("D1", "Kieler Bucht");
    MeteogramInput in = Input(r);
    MeteogramLayout l = MeteogramLayoutFor(in);
    // 1024 / 15 is integer division, 68, so the right edge is 956.
    EXPECT_EQ(l.RightEdge, 1024 - 1024 / 15);
    EXPECT_EQ(l.FirstStep, 1);
    // Twelve slots use thirteen columns, so each column is about 73.5 pixels wide.
    EXPECT_DOUBLE_EQ(l.ColumnWidth, l.RightEdge / 13.0);
    EXPECT_EQ(l.X(1), l.FirstColumnX);
    // Hourly steps in forecast mode make the layout start at step 2.
    in.stepHours = 1;
    EXPECT_EQ(MeteogramLayoutFor(in).FirstStep, 2);
    // In observation mode the first step stays 1 even with hourly steps.
    in.forecastMode = false;
    EXPECT_EQ(MeteogramLayoutFor(in).FirstStep, 1);

    // The plain heading has 15 leading spaces and decimal coordinates. The other form has 20
    // spaces and degrees with minutes, so 54.5 becomes 54° 30'.
    EXPECT_EQ(MeteogramHeading(r, false), QString(15, ' ') + "Kieler Bucht (  54.50N     10.25E)");
    // The trailing space of the name is kept, which gives two spaces before the bracket.
    r.StationName = "Helgoland ";
    EXPECT_TRUE(MeteogramHeading(r, true).startsWith(QString(20, ' ') + "Helgoland  (54° 30'N"));
}

TEST(Meteogram, PanelsFollowTheSettings)
{
    // A station id starting with "D" marks a sea point, which gets the water temperature and wave
    // panels but no precipitation panel.
    const StationRecord sea = Series("D1", "Fehmarnbelt");
    MeteogramInput in = Input(sea);
    QStringList t = Texts(in);
    for (const char* label : {"Wetter", "Geschwind.[kt]", "Richtung", "Böen[kt]", "Temperatur[°C]", "Taupunkt[°C]",
                              "Wasser[°C]", "Luftdruck [hpa]", "Windsee", "m(rot)/Sek", "Dünung"})
        EXPECT_TRUE(t.contains(label)) << label;
    EXPECT_FALSE(t.contains("Niederschlag[mm]"));
    // Pressure 1012..1018: the axis shows 1010, 1015, 1020.
    for (const char* n : {"1010", "1015", "1020"}) EXPECT_TRUE(t.contains(n)) << n;

    in.druck = false;
    in.plot1 = false; // wind as arrows with cloud layers
    t = Texts(in);
    EXPECT_FALSE(t.contains("Luftdruck [hpa]"));
    EXPECT_FALSE(t.contains("Geschwind.[kt]"));
    for (const char* label : {"Bewölkung", "hohe[1/8]", "mittlere[1/8]", "niedrige[1/8]"})
        EXPECT_TRUE(t.contains(label)) << label;
    // ffUnit 1 switches the gust label from knots to m/s.
    in.ffUnit = 1;
    EXPECT_TRUE(Texts(in).contains("Böen[m/s]"));

    const StationRecord land = Series("10147", "Hamburg");
    MeteogramInput li = Input(land);
    t = Texts(li);
    EXPECT_TRUE(t.contains("Niederschlag[mm]"));
    // A forecast whose precipitation is all zero prints this sentence instead of amounts.
    EXPECT_TRUE(t.contains("Kein Niederschlag im Vorhersagezeitraum erwartet"));
    EXPECT_FALSE(t.contains("Wasser[°C]"));
    li.forecastMode = false;
    li.obsSlotLoaded.fill(true);
    // In observation mode with every slot loaded, the same all-zero series prints a different
    // sentence.
    EXPECT_TRUE(Texts(li).contains("Keine Angaben zur Niederschlagsmenge"));
}

TEST(Meteogram, GapsBreakObservationCurvesAndAreJoinedInForecasts)
{
    StationRecord r = Series("10147", "Hamburg");
    r.WindSpeed[6] = -99;
    r.WindSpeed[7] = -99;
    MeteogramInput forecast = Input(r);
    forecast.temperatur = false; // its curve is red too
    // 12 values, 2 missing: 10 points; joined over the gap: 9 segments (+1 legend line).
    EXPECT_EQ(RedSegments(forecast), 9 + 1);
    MeteogramInput obs = forecast;
    obs.forecastMode = false;
    obs.obsSlotLoaded.fill(true);
    // The array is zero-based, so index 2 is slot 3. Every other slot was set to loaded first, so
    // only this slot and the two -99 values break the curve.
    obs.obsSlotLoaded[2] = false; // slot 3 was not read
    // Points 1-2 | 4-5 | 8-12: 1 + 1 + 4 segments.
    EXPECT_EQ(RedSegments(obs), 6 + 1);
}

TEST(Meteogram, HourlyForecastsSkipTheFirstSteps)
{
    StationRecord r = Series("D1", "Boje", 24, 1);
    // Each speed is 100 plus its step number, so a label shows which step it belongs to.
    for (int i = 1; i <= 24; ++i) r.WindSpeed[i] = 100 + i;
    MeteogramInput in = Input(r, 24, 1);
    // Curves start at step 4 (steps 2 and 3 are skipped) and are labelled at
    // every third step counted from the first one drawn in the series (step 2).
    const QStringList t = Texts(in);
    // Labels fall at steps 2, 5, 8, 11 and so on. Steps 2 and 3 are skipped, so 102 and 103 are
    // absent, 104 is not a labelled step, and 106 falls between 105 and 108.
    for (const char* absent : {"102", "103", "104", "106"}) EXPECT_FALSE(t.contains(absent)) << absent;
    for (const char* present : {"105", "108", "111"}) EXPECT_TRUE(t.contains(present)) << present;
}

TEST(Meteogram, OnePanelIsShortenedAndGetsTheDateLabels)
{
    const StationRecord r = Series("10147", "Hamburg");
    MeteogramInput in = Input(r);
    // Only the pressure panel is left.
    in.wind = in.temperatur = in.rain = false;
    in.panelCount = 1;
    const QStringList t = Texts(in);
    // This is the date label of the first time, 15 December 2026.
    EXPECT_TRUE(t.contains("Di 15 Dez"));
    EXPECT_TRUE(t.contains("6")); // hour labels
}

TEST(Meteogram, PrintTitles)
{
    struct Case {
        EditionKind edition;
        bool forecast;
        const char* title;
    };
    const Case cases[] = {
        {EditionKind::Velmar, true, "HVN Velmarsystem VELMAR: Vorhersage vom:  15/12/26 00UTC: Kiel"},
        {EditionKind::Dravona, true, "HVN Velmarsystem DRAVONA: Vorhersage vom:  15/12/26 00UTC: Kiel"},
        {EditionKind::Marvindo, true, "HVN Velmarsystem MARVINDO: Vorhersage vom:  15/12/26 00UTC: Kiel"},
        {EditionKind::Tolvek, true, "HVN Velmarsystem TOLVEK: Vorhersage vom:  15/12/26 00UTC: Kiel"},
        {EditionKind::Tolvek, false, "HVN Velmarsystem TOLVEK:  Aktuelle Meldungen : Kiel"},
        {EditionKind::Quessel, true, "HVN Velmarsystem VELMAR: Vorhersage vom:  15/12/26 00UTC: Kiel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeteogramPrintTitle(c.edition, c.forecast, "15/12/26 00:00:00", "Kiel"), c.title);
}

TEST(Meteogram, DrawsIntoAnImage)
{
    const StationRecord r = Series("D1", "Fehmarnbelt");
    QImage img(1024, 758, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawMeteogram(p, Input(r));
    p.end();
    // Only strongly saturated pixels count, so anti-aliased edges and black text are not counted.
    int red = 0, blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) ++red;
            if (qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80) ++blue;
        }
    EXPECT_GT(red, 300);  // speed curve, temperature, wave heights
    EXPECT_GT(blue, 300); // pressure, water temperature, periods
}

TEST(Meteogram, ExportForTheSequence)
{
    velmar::test::Installation inst;
    ProgramState& s = inst.state();
    s.ForecastMode = true;
    s.settings.Wind = s.settings.Plot1 = s.settings.Druck = true;
    s.Slots = {12, 6};
    for (const char* name : {"Kieler Bucht", "XR Boje 7", "Arkona"}) {
        auto r = std::make_unique<StationRecord>(Series("D1", name));
        s.ForecastList.Add(std::move(r));
    }
    QTemporaryDir out;
    const QString list = out.path() + "/Aktselect.txt";
    // Before the list file exists, the start number 5 comes back unchanged and no picture is
    // written.
    EXPECT_EQ(ExportMeteograms(s, 5, list, out.path(), QSize(800, 600)), 5); // no file: nothing happens
    // The list has three names. The middle one matches no station, so two pictures are expected.
    velmar::test::WriteAll(list, "Kieler Bucht\nGibt es nicht\nXR Boje\n");
    // The return value is the number after the last picture written: Pic5 and Pic6, so 7.
    EXPECT_EQ(ExportMeteograms(s, 5, list, out.path(), QSize(800, 600)), 7);
    // The saved picture is ten pixels shorter than the requested 600.
    EXPECT_EQ(QImage(out.path() + "/Pic5.bmp").size(), QSize(800, 590));
    EXPECT_TRUE(QFile::exists(out.path() + "/Pic6.bmp"));
    EXPECT_FALSE(QFile::exists(out.path() + "/Pic7.bmp"));
}

// What a curve plots, read back from the page: the green curve of the
// temperature panel follows the dew point, not the air temperature.
TEST(Meteogram, TheDewPointCurvePlotsTheDewPoints)
{
    StationRecord r = Series("10147", "Hamburg");
    for (int i = 1; i <= 12; ++i) {
        r.AirTemperature[i] = 6;
        // For steps 1..12 this gives 2 3 4 1 2 3 4 1 2 3 4 1.
        r.DewPoint[i] = 1 + i % 4; // 2 3 4 1 2 3 4 1 ...
    }
    MeteogramInput in = Input(r);
    in.wind = in.druck = in.rain = false; // the temperature panel alone
    RecordingDevice device(1100, 900);
    QPainter p(&device);
    DrawMeteogram(p, in);
    p.end();
    const QColor green(0, 128, 0);
    // Point labels of the green curve: every second step (12 div 6), the dew point there.
    QStringList labels;
    for (const auto& t : device.Texts())
        if (t.Colour == green && !t.Text.contains('[')) labels << t.Text;
    // Labels sit at steps 1, 3, 5, 7, 9 and 11, whose dew points are 2, 4, 2, 4, 2, 4.
    EXPECT_EQ(labels, QStringList({"2", "4", "2", "4", "2", "4"}));
    // Its vertices rise where the dew point rises.
    std::vector<QLine> segments;
    for (const auto& l : device.Lines())
        if (l.Colour == green && l.Line.dx() > 30 && l.Line.dx() < 200) segments.push_back(l.Line); // not the legend's line
    ASSERT_EQ(segments.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        // Segment i joins steps i+1 and i+2. Screen y grows downward, so a rising dew point gives
        // a negative dy.
        const double rise = r.DewPoint[i + 2] - r.DewPoint[i + 1];
        const int dy = segments[std::size_t(i)].dy();
        EXPECT_EQ(dy < 0, rise > 0) << i;
        EXPECT_EQ(dy == 0, rise == 0) << i;
    }
}

// Missing values (-99) never show as numbers, in any panel choice, unit or mode.
TEST(Meteogram, NoMissingValueTextAnywhereOnThePage)
{
    StationRecord r = Series("D1", "Fehmarnbelt", 72, 3);
    for (int i = 1; i <= 72; ++i) {
        r.HighCloud[i] = r.MediumCloud[i] = r.LowCloud[i] = -99;
        if (i % 5 == 0) r.Gusts[i] = -99;
        if (i % 7 == 0) r.AirTemperature[i] = r.DewPoint[i] = r.WaterTemperature[i] = -99;
        if (i % 9 == 0) r.Pressure[i] = -99;
        if (i % 4 == 0) r.WindSeaHeight[i] = r.WindSeaPeriod[i] = r.SwellHeight[i] = -99;
        if (i % 11 == 0) r.WindSpeed[i] = r.WindDirection[i] = -99;
        r.PastWeather[i] = i % 3 == 0 ? 61 : -99;
    }
    StationRecord land = r;
    land.StationId = "10147";
    for (int i = 1; i <= 72; ++i) land.Precipitation[i] = i % 6 == 0 ? -99 : 4;
    // The pattern matches the listed forms only when a word boundary follows, with either decimal
    // separator.
    const QRegularExpression missing("-(99|9[.,]9|51|5[.,]1)\\b");
    // Two records, three panel modes, three units and two modes give 36 drawings.
    for (const StationRecord* rec : {&r, &land})
        for (int mode = 0; mode < 3; ++mode)
            for (int unit = 0; unit < 3; ++unit)
                for (bool forecast : {true, false}) {
                    MeteogramInput in = Input(*rec, 72, 3);
                    in.plot1 = mode == 0;
                    // Mode 2 switches both plot1 and plot2 off.
                    in.plot2 = mode == 1;
                    in.ffUnit = unit;
                    in.forecastMode = forecast;
                    // Every slot is marked loaded so that observation mode draws all 72 steps.
                    in.obsSlotLoaded.fill(true);
                    for (const QString& text : Texts(in))
                        EXPECT_FALSE(missing.match(text).hasMatch())
                            << text.toStdString() << " mode " << mode << " unit " << unit << " " << forecast;
                }
}

// A series shorter than a day's steps (Tolvek's 14-step outlook) still shows
// the air temperature at its points, and the axis on the left.
TEST(Meteogram, AShortSeriesShowsItsTemperatures)
{
    // A 14-step series at 12-hour steps with temperatures 11..24.
    StationRecord r = Series("10147", "Hamburg", 14, 12);
    for (int i = 1; i <= 14; ++i) r.AirTemperature[i] = 10 + i;
    MeteogramInput in = Input(r, 14, 12);
    in.wind = in.druck = in.rain = false;
    RecordingDevice device(1100, 900);
    QPainter p(&device);
    DrawMeteogram(p, in);
    p.end();
    QStringList red;
    int leftAxis = 0;
    const MeteogramLayout l = MeteogramLayoutFor(in);
    for (const auto& t : device.Texts()) {
        if (t.Colour == QColor(255, 0, 0) && !t.Text.contains('[')) red << t.Text;
        // toInt returns 0 for text that is not a number, so only nonzero numeric labels left of
        // the first column count as axis labels.
        if (t.Colour == Qt::black && t.Baseline.x() < l.FirstColumnX && t.Text.toInt() != 0) ++leftAxis;
    }
    // Each of the 14 points carries its own red label.
    EXPECT_EQ(red.size(), 14) << red.join(' ').toStdString();
    EXPECT_GT(leftAxis, 1);
}

// A 72-step page in both languages: no text is written over another.
TEST(Meteogram, NoTextLiesOverAnother)
{
    StationRecord r = Series("D1", "Fehmarnbelt", 72, 3);
    for (int i = 1; i <= 72; ++i) {
        r.PastWeather[i] = i % 2 ? 61 : 80;
        r.Gusts[i] = 30 + i % 9;
        r.WindSpeed[i] = 10 + i % 13;
        r.AirTemperature[i] = (i % 7) - 3;
        r.DewPoint[i] = (i % 5) - 6;
        r.SwellHeight[i] = 10 + i % 4;
        r.SwellDirection[i] = 280;
        r.SwellPeriod[i] = 7;
    }
    for (Language language : {Language::German, Language::English})
        for (int mode = 0; mode < 3; ++mode) {
            // The language is global state, set before drawing so that the labels come out in that
            // language.
            SetLanguage(language);
            MeteogramInput in = Input(r, 72, 3);
            in.plot1 = mode == 0;
            in.plot2 = mode == 1;
            RecordingDevice device(1100, 900);
            QPainter p(&device);
            DrawMeteogram(p, in);
            p.end();
            std::vector<QRect> boxes;
            for (const auto& t : device.Texts()) {
                const QFontMetrics fm(t.Font);
                // Tight boxes are placed at each text's baseline. Every pair is then compared, so
                // any overlap fails.
                boxes.push_back(fm.tightBoundingRect(t.Text).translated(t.Baseline));
            }
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_FALSE(boxes[a].intersects(boxes[b]))
                        << device.Texts()[a].Text.toStdString() << " / " << device.Texts()[b].Text.toStdString()
                        << " mode " << mode;
        }
    // Later tests expect German labels.
    SetLanguage(Language::German);
}
