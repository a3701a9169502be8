/*
 * Checks a demo installation that is written once per suite into a temporary directory. The
 * program's own readers must find the newest forecast, outlook and observation file for every
 * region and variant of each edition, and read it without a single message. A second run must
 * reproduce the same bytes and delete only stale demo files. The generated weather must pass
 * physical checks against the scenario it came from. Tests without the fixture cover the
 * observation hour, the seed, and the port, sea-area and route lists shipped with the source.
 */
#include "DemoData.h"
#include "DemoWeather.h"

#include "data/ProgramState.h"
#include "app/Configuration.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "data/Ports.h"
#include "data/RecordFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>

using namespace velmar;
using namespace velmar::demo;

namespace {

constexpr int Year = 2024, Month = 12, Day = 10; // December: cold in the north
const double BaseTime = EncodeDateTime(Year, Month, Day);
// Noon of the demo day: with a date given, ObservationHour yields 12, so the newest observation is
// stamped at this time.
const double ObsTime = EncodeDateTime(Year, Month, Day, 12);

// dateGiven is set, so the demo uses the fixed date instead of the clock; tests that want the
// clock clear it again.
DemoOptions Options(const QString& dir)
{
    DemoOptions o;
    o.outDir = dir;
    o.year = Year;
    o.month = Month;
    o.day = Day;
    o.dateGiven = true;
    return o;
}

// Reads a file as the program does; every message is a failure.
std::unique_ptr<StationList> Read(const QString& path, bool forecast, TimeSlotInfo* info = nullptr)
{
    auto list = std::make_unique<StationList>();
    CapturingSink sink;
    TimeSlotInfo read;
    int count = 0;
    // The fourth argument matches the slot the test later reads: forecasts begin at Times[1], and
    // an observation file fills Times[72].
    ReadRecordFile(*list, path, count, forecast ? 1 : 72, forecast, read, sink);
    // Each captured message becomes its own non-fatal failure, so all are reported and the list is
    // still returned for further checks.
    for (const auto& e : sink.entries) ADD_FAILURE() << path.toStdString() << ": " << e.text.toStdString();
    // The count the reader reports must agree with the number of records the list actually holds.
    EXPECT_EQ(count, list->Count()) << path.toStdString();
    if (info) *info = read;
    return list;
}

double AngleBetween(double a, double b)
{
    // Example: a=350, b=10 gives fmod(340, 360)=340, which is above 180, so the result is 20;
    // results always lie in 0..180.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

double DistanceKm(double lat0, double lon0, double lat, double lon)
{
    // Equirectangular approximation at 111.195 km per degree, with the east offset scaled by the
    // cosine of the mean latitude; one degree of longitude at 60° gives about 55.6 km. It is only
    // accurate for short distances.
    const double e = (lon - lon0) * 111.195 * std::cos((lat + lat0) * M_PI / 360);
    return std::hypot(e, (lat - lat0) * 111.195);
}

// One demo installation for the whole suite: writing it takes a few seconds.
class DemoDataTest : public ::testing::Test {
protected:
    // WriteDemo runs once; a failure is recorded rather than asserted, and SetUp then stops every
    // test on ok_.
    static void SetUpTestSuite()
    {
        // Allocated on the heap so it outlives individual tests; deleting it in TearDownTestSuite
        // removes the directory with its contents.
        dir_ = new QTemporaryDir;
        QString error;
        ok_ = WriteDemo(Options(dir_->path()), nullptr, &error);
        if (!ok_) ADD_FAILURE() << error.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(ok_); }
    static QString Dir() { return dir_->path() + QLatin1Char('/'); }
    static QString DataDir() { return Dir() + QStringLiteral("Daten/"); }
    // On failure this records a non-fatal failure and returns an empty name, which callers reject
    // with ASSERT_FALSE(name.isEmpty()).
    static QString Newest(const QString& mask)
    {
        QString name;
        CapturingSink sink;
        EXPECT_TRUE(FindNewestFile(DataDir(), mask, name, sink)) << "nothing matches " << mask.toStdString();
        return name;
    }

    // Static so that the single installation from SetUpTestSuite is shared by every test of the
    // suite.
    static inline QTemporaryDir* dir_ = nullptr;
    static inline bool ok_ = false;
};

// ---- The program finds and reads every product of every edition ----

struct Expected {
    // Time step in hours and number of slots expected in a product's TimeSlotInfo.
    int stepHours, stepCount;
};

Expected Layout(EditionKind e, bool outlook)
{
    // This edition's outlook mask is its forecast mask: the same file.
    if (outlook && e != EditionKind::Velmar) return {12, 14};
    // Hourly editions give 72 slots of 1 h; the rest give 40 slots of 3 h, covering 39*3 = 117
    // hours. Outlooks other than Velmar's give 14 slots of 12 h.
    const bool hourly = e == EditionKind::Dravona || e == EditionKind::Quessel || e == EditionKind::Tolvek;
    return hourly ? Expected{1, 72} : Expected{3, 40};
}

TEST_F(DemoDataTest, EveryEditionFindsAndReadsItsForecastsOutlooksAndObservations)
{
    for (EditionKind e : AllEditions) {
        const QString login = DemoLoginName(e);
        // Only these three editions put a login into their masks; the check requires a login of at
        // least two characters for them and a shorter one for all others.
        const bool usesLogin = e == EditionKind::Dravona || e == EditionKind::Quessel || e == EditionKind::Ostrevan;
        EXPECT_EQ(usesLogin, login.size() >= 2) << EditionName(e).toStdString();
        // These three editions also have a southern region, so both 'n' and 's' masks must
        // resolve.
        const QList<QChar> regions = e == EditionKind::Velmar || e == EditionKind::Marvindo ||
                                             e == EditionKind::Lindsor
                                         ? QList<QChar>{u'n', u's'}
                                         : QList<QChar>{u'n'};
        for (QChar region : regions) {
            // The plain mask and its east and west variants must each match a file for both
            // forecast and outlook.
            for (const QString& eastWest : {QString(), QStringLiteral("e"), QStringLiteral("w")}) {
                for (bool outlook : {false, true}) {
                    const QString mask = ForecastMask(e, outlook, region, eastWest, DemoPackage, login);
                    SCOPED_TRACE(EditionName(e).toStdString() + " " + mask.toStdString());
                    const QString name = Newest(mask);
                    ASSERT_FALSE(name.isEmpty());
                    // The newest file is named after the demo date with hour 00 in
                    // year-month-day-hour digits.
                    EXPECT_TRUE(name.startsWith(QStringLiteral("24121000."))) << name.toStdString();
                    TimeSlotInfo info;
                    const auto list = Read(DataDir() + name, true, &info);
                    ASSERT_GT(list->Count(), 0);
                    const Expected x = Layout(e, outlook);
                    EXPECT_EQ(info.TimeStepHours, x.stepHours);
                    EXPECT_EQ(info.TimeSlotCount, x.stepCount);
                    EXPECT_DOUBLE_EQ(list->At(0).Times[1], BaseTime);
                    // The last slot must lie (count-1)*step hours after the base: for 40
                    // three-hour slots, that is 39*3/24 = 4.875 days.
                    EXPECT_DOUBLE_EQ(list->At(0).Times[x.stepCount], BaseTime + (x.stepCount - 1) * x.stepHours / 24.0);
                }
            }
            const QString mask = ObservationMask(e, region, login);
            SCOPED_TRACE(EditionName(e).toStdString() + " " + mask.toStdString());
            const QString name = Newest(mask);
            ASSERT_FALSE(name.isEmpty());
            TimeSlotInfo info;
            const auto list = Read(DataDir() + name, false, &info);
            ASSERT_GT(list->Count(), 0);
            EXPECT_EQ(info.TimeStepHours, 3);
            // Observations go into slot 72, the newest slot, at noon of the demo day.
            EXPECT_DOUBLE_EQ(list->At(0).Times[72], ObsTime);
        }
    }
}

TEST_F(DemoDataTest, TolvekMergesThreeDaysOfPastObservationsEveryThreeHours)
{
    // The program state is global, so it is reset to keep settings from other tests out.
    ResetState();
    ProgramState& s = State();
    s.Edition = EditionKind::Tolvek;
    s.DataDir = DataDir();
    s.ForecastMode = false;
    CapturingSink sink;
    // With ForecastMode false, LoadNewestData loads observations and merges the older files into
    // earlier slots.
    ASSERT_TRUE(LoadNewestData(s, sink));
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_DOUBLE_EQ(s.ObservationTime, ObsTime);
    // Slots 48 to 72 are 24 three-hour steps; slot 48 must hold ObsTime minus 24*3/24, which is
    // exactly three days earlier.
    for (int slot = 72 - 24; slot <= 72; ++slot) {
        // ObsSlotLoaded is zero-based while the slot numbers are one-based, hence slot - 1.
        ASSERT_TRUE(s.ObsSlotLoaded[static_cast<std::size_t>(slot - 1)]) << slot;
        for (int i = 0; i < s.ObservationList.Count(); ++i)
            ASSERT_NEAR(s.ObservationList.At(i).Times[slot], ObsTime - (72 - slot) * 3 / 24.0, 1e-6) << slot;
    }

    // Positions match the stations, so every file lists the same ones in the same order.
    const QStringList files = MatchingFiles(DataDir(), ObservationMask(EditionKind::Tolvek, u'n', QString()));
    // At least 25 files are needed: one for each of the slots 48 to 72.
    EXPECT_GE(files.size(), 25);
    // The last file in the list serves as the reference; the merge depends on every file listing
    // the same stations in the same order.
    const auto newest = Read(DataDir() + files.last(), false);
    for (const QString& f : files) {
        const auto list = Read(DataDir() + f, false);
        ASSERT_EQ(list->Count(), newest->Count()) << f.toStdString();
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_EQ(list->At(i).StationId, newest->At(i).StationId) << f.toStdString();
            EXPECT_EQ(list->At(i).Latitude, newest->At(i).Latitude) << f.toStdString();
        }
    }
}

// A second run: the same bytes, older demo files gone, other files and an
// edited configuration left alone.
TEST_F(DemoDataTest, RerunGivesTheSameFilesAndCleansUpOnlyItsOwn)
{
    // Snapshot of every data file's bytes by name, taken before the second run.
    std::map<QString, QByteArray> before;
    for (const QString& name : QDir(DataDir()).entryList(QDir::Files)) {
        QFile f(DataDir() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before[name] = f.readAll();
    }
    // An older date prefix with a demo extension, so the rerun must delete it; the .txt file with
    // the same prefix is not a demo product and must survive.
    test::WriteAll(DataDir() + QStringLiteral("24120100.vhn"), "stale");
    test::WriteAll(DataDir() + QStringLiteral("24120100.txt"), "keep");
    QFile ini(Dir() + QStringLiteral("velmar.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[Demo]\nEdited=1\n");
    ini.close();

    QString error;
    ASSERT_TRUE(WriteDemo(Options(dir_->path()), nullptr, &error)) << error.toStdString();

    EXPECT_FALSE(QFile::exists(DataDir() + QStringLiteral("24120100.vhn")));
    // remove succeeds only if the file survived, and removing it lets the count below be compared
    // with the snapshot.
    EXPECT_TRUE(QFile::remove(DataDir() + QStringLiteral("24120100.txt")));
    EXPECT_TRUE(test::ReadAll(Dir() + QStringLiteral("velmar.ini")).contains(QStringLiteral("Edited=1")));
    const QStringList after = QDir(DataDir()).entryList(QDir::Files);
    // The rerun neither adds nor loses files compared with the first installation.
    EXPECT_EQ(static_cast<std::size_t>(after.size()), before.size());
    for (const QString& name : after) {
        QFile f(DataDir() + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Byte-for-byte equality shows that generation is deterministic for the same options.
        EXPECT_TRUE(f.readAll() == before[name]) << name.toStdString() << " differs";
    }
}

TEST(DemoScenario, ObservationsAreTakenAtTheLastFullThreeHours)
{
    struct Case {
        int hour, minute;
        int expected;
    };
    // Each time is rounded down to a multiple of three hours: 02:59 gives 0, 03:00 gives 3, and
    // 13:59 gives 12.
    for (const Case& c : {Case{0, 30, 0}, Case{2, 59, 0}, Case{3, 0, 3}, Case{13, 59, 12}, Case{23, 10, 21}}) {
        DemoOptions o = Options(QString());
        o.dateGiven = false;
        o.nowUtc = EncodeDateTime(Year, Month, Day, c.hour, c.minute);
        EXPECT_EQ(ObservationHour(o), c.expected) << c.hour << ":" << c.minute;
    }
    // Options sets dateGiven, so the clock is ignored and noon is used.
    EXPECT_EQ(ObservationHour(Options(QString())), 12); // with a date given
}

TEST(DemoScenario, TheSeedMovesTheWeather)
{
    // Adjacent seeds must give the same number of lows at hour 0, but the first low at a different
    // latitude.
    const auto a = LowCentres(MakeScenario(Year, Month, Day, DefaultSeed), 0);
    const auto b = LowCentres(MakeScenario(Year, Month, Day, DefaultSeed + 1), 0);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0].lat, b[0].lat);
}

// ---- The weather makes sense ----

// Grid points of a forecast file by position (quarter degrees).
std::map<std::pair<int, int>, const StationRecord*> GridOf(const StationList& list)
{
    // The key is latitude and longitude times 4, rounded; 54.25° becomes 217. Only records whose
    // id starts with 'W' count, and a later record with the same key replaces an earlier one.
    std::map<std::pair<int, int>, const StationRecord*> grid;
    for (int i = 0; i < list.Count(); ++i) {
        const StationRecord& r = list.At(i);
        if (r.StationId.startsWith(u'W'))
            grid[{static_cast<int>(std::lround(r.Latitude * 4)), static_cast<int>(std::lround(r.Longitude * 4))}] = &r;
    }
    return grid;
}

// Boxes around three straits; these are the only places where the demo may give a nonzero current.
bool InStrait(double lat, double lon)
{
    const bool danish = lat > 54.8 && lat < 59.5 && lon > 7.0 && lon < 13.2;
    const bool dover = lat > 50.3 && lat < 51.6 && lon > 0.6 && lon < 2.4;
    const bool gibraltar = lat > 35.5 && lat < 36.5 && lon > -6.5 && lon < -4.6;
    return danish || dover || gibraltar;
}

TEST_F(DemoDataTest, WeatherIsPhysical)
{
    const Scenario scenario = MakeScenario(Year, Month, Day, DefaultSeed);
    int windChecked = 0, lowsChecked = 0, currents = 0;
    double northT = 0, southT = 0;
    int northN = 0, southN = 0;
    // One newest forecast file for each of six extensions; the eight question marks match any
    // eight-character name.
    for (const char* ext : {"vhn", "vhs", "fqu", "vhk", "r01", "atr"}) {
        SCOPED_TRACE(ext);
        TimeSlotInfo info;
        const auto list = Read(DataDir() + Newest(QStringLiteral("????????.") + QLatin1String(ext)), true, &info);
        const int steps = info.TimeSlotCount, hours = info.TimeStepHours;
        for (int i = 0; i < list->Count(); ++i) {
            const StationRecord& r = list->At(i);
            for (int t = 1; t <= steps; ++t) {
                ASSERT_GE(r.Gusts[t], r.WindSpeed[t]) << r.StationId.toStdString() << " slot " << t;
                ASSERT_LE(r.DewPoint[t], r.AirTemperature[t]) << r.StationId.toStdString() << " slot " << t;
                ASSERT_TRUE(r.Pressure[t] > 950 && r.Pressure[t] < 1050) << r.Pressure[t];
                ASSERT_TRUE(r.WindSpeed[t] >= 0 && r.WindSpeed[t] < 80) << r.WindSpeed[t];
                ASSERT_TRUE(r.TotalCloud[t] >= 0 && r.TotalCloud[t] <= 9);
                ASSERT_GE(r.Precipitation[t], 0);
                ASSERT_GE(r.Visibility[t], 0);
                // Only hourly files are checked, and t > 3 keeps t - 3 at slot 1 or later.
                if (hours == 1 && t > 3) {
                    // The tendency is the change over the last three hours.
                    const double change = r.Pressure[t] - r.Pressure[t - 3];
                    // The amount is in tenths of hPa: a change of 1.5 hPa must give about 15, with
                    // 2.01 of slack for rounding.
                    ASSERT_NEAR(r.TendencyAmount[t], std::fabs(change) * 10, 2.01) << r.StationId.toStdString();
                    if (r.TendencyAmount[t] >= 3) {
                        // Once the amount reaches 3, codes up to 3 must go with a rise and higher
                        // codes with a fall.
                        ASSERT_EQ(r.TendencyCode[t] <= 3, change > 0) << r.TendencyCode[t];
                    }
                }
                // The fields below are only checked at sea points.
                if (!r.IsSeaPoint()) continue;
                ASSERT_TRUE(r.WaterTemperature[t] > -2 && r.WaterTemperature[t] < 32);
                ASSERT_GE(r.TotalWaveHeight[t], std::max(r.WindSeaHeight[t], r.SwellHeight[t]));
                ASSERT_GE(r.CurrentSpeed[t], 0);
                if (r.CurrentSpeed[t] > 0) {
                    ASSERT_TRUE(InStrait(r.Latitude, r.Longitude)) << r.StationId.toStdString();
                    ++currents;
                }
                // The comma operator adds the temperature and counts it for grid points north of
                // 60° and south of 40°.
                if (r.StationId.startsWith(u'W') && r.Latitude > 60) northT += r.AirTemperature[t], ++northN;
                if (r.StationId.startsWith(u'W') && r.Latitude < 40) southT += r.AirTemperature[t], ++southN;
            }
        }

        // Wind roughly along the isobars: the geostrophic direction from the
        // pressure of the neighbouring grid points.
        const auto grid = GridOf(*list);
        // Neighbour spacing in quarter-degree keys: 4 (one degree) for vhn, vhs and atr, 1 for
        // r01, and 2 for the rest.
        const int step = ext == QLatin1String("vhn") || ext == QLatin1String("vhs") || ext == QLatin1String("atr") ? 4
                         : ext == QLatin1String("r01")                                                           ? 1
                                                                                                                 : 2;
        for (const auto& [key, r] : grid) {
            const auto n = grid.find({key.first + step, key.second}), s = grid.find({key.first - step, key.second});
            const auto e = grid.find({key.first, key.second + step}), w = grid.find({key.first, key.second - step});
            if (n == grid.end() || s == grid.end() || e == grid.end() || w == grid.end()) continue;
            // dy is the span between the north and south neighbours in metres; step 4 gives 2° or
            // 222,390 m. dx shrinks with the cosine of the latitude.
            const double lat = r->Latitude, dy = 2 * step / 4.0 * 111195, dx = dy * std::cos(lat * M_PI / 180);
            // The Coriolis parameter is 2Ω·sin(latitude), with Ω = 7.292e-5 rad/s for the Earth's
            // rotation.
            const double f = 2 * 7.292e-5 * std::sin(lat * M_PI / 180);
            for (int t = 1; t <= steps; ++t) {
                const double dpdx = (e->second->Pressure[t] - w->second->Pressure[t]) * 100 / dx;
                const double dpdy = (n->second->Pressure[t] - s->second->Pressure[t]) * 100 / dy;
                // Geostrophic wind components for an air density of 1.25 kg/m³; the *100 above
                // converts hPa to Pa.
                const double u = -dpdy / (1.25 * f), v = dpdx / (1.25 * f);
                if (std::hypot(u, v) / 0.514444 < 20) continue; // too weak a gradient to tell
                // atan2(-u, -v) gives the direction the wind blows from, in the meteorological
                // convention, wrapped into 0..360.
                const double geostrophic = std::fmod(std::atan2(-u, -v) * 180 / M_PI + 360, 360);
                // 60° of tolerance leaves room for surface friction turning the wind across the
                // isobars.
                ASSERT_LE(AngleBetween(r->WindDirection[t], geostrophic), 60)
                    << r->StationName.toStdString() << " slot " << t << " wind " << r->WindDirection[t];
                ++windChecked;
            }
        }

        // Pressure falls towards the centre of every low: the grid point next
        // to it lies clearly below the ring around it (on its own side of any
        // other low).
        if (ext != QLatin1String("vhn")) continue;
        for (int t = 1; t <= steps; ++t) {
            // Lows are taken at the forecast hour of the slot, (t-1)*hours after the base time.
            const auto lows = LowCentres(scenario, (t - 1) * hours);
            for (const LowCentre& c : lows) {
                // Well inside the grid and deep enough to stand out from the flow around it.
                if (c.depth < 18 || c.lat < 50 || c.lat > 64 || c.lon < -12 || c.lon > 28) continue;
                const StationRecord* nearest = nullptr;
                // The nearest point only counts within 120 km; the ring is the band from 400 to
                // 700 km.
                double nearestKm = 120, ringSum = 0;
                int ringCount = 0;
                for (const auto& [key, r] : grid) {
                    const double d = DistanceKm(c.lat, c.lon, r->Latitude, r->Longitude);
                    if (d < nearestKm) nearestKm = d, nearest = r;
                    if (d < 400 || d > 700) continue;
                    bool ownSide = true;
                    // A ring point that lies nearer to another low of at least 5 deep belongs to
                    // that low and is left out.
                    for (const LowCentre& o : lows)
                        if (&o != &c && o.depth >= 5 && DistanceKm(o.lat, o.lon, r->Latitude, r->Longitude) < d)
                            ownSide = false;
                    if (ownSide) ringSum += r->Pressure[t], ++ringCount;
                }
                // A low is skipped without a nearby grid point or with fewer than 5 ring points.
                if (!nearest || ringCount < 5) continue;
                // The centre must lie more than 3 hPa below the mean of its ring.
                EXPECT_LT(nearest->Pressure[t], ringSum / ringCount - 3) << "slot " << t << ", low at " << c.lat << " " << c.lon;
                ++lowsChecked;
            }
        }
    }
    // Minimum counts make sure the skips above cannot leave a check that never ran.
    EXPECT_GT(windChecked, 1000);
    EXPECT_GT(lowsChecked, 3);
    EXPECT_GT(currents, 0);
    ASSERT_GT(northN, 0);
    ASSERT_GT(southN, 0);
    // December: the mean over the northern grid must be below 5°, and the southern mean above 12°.
    EXPECT_LT(northT / northN, 5.0);
    EXPECT_GT(southT / southN, 12.0);
}

TEST_F(DemoDataTest, ConfigurationFilesGiveTheProgramItsDemoSettings)
{
    for (EditionKind e : AllEditions) {
        SCOPED_TRACE(EditionName(e).toStdString());
        const QString launcher = LauncherName(e);
        // Only Marvindo and Lindsor get no launcher ini file.
        const bool written = e != EditionKind::Marvindo && e != EditionKind::Lindsor;
        EXPECT_EQ(QFile::exists(Dir() + launcher + QStringLiteral(".ini")), written);
        if (!written) continue;
        ResetState();
        ProgramState& s = State();
        s.Edition = e;
        s.ExecutablePath = Dir() + launcher;
        s.ExecutableName = launcher;
        // The user configuration is looked up in a folder inside the installation.
        s.ConfigDir = Dir() + QStringLiteral("userconfig/");
        ASSERT_TRUE(ReadConfiguration(s));
        EXPECT_EQ(s.ProgramDir, Dir());
        EXPECT_EQ(s.DataDir, DataDir());
        EXPECT_EQ(s.settings.Language, QStringLiteral("49"));
        EXPECT_EQ(s.settings.LoginName, DemoLoginName(e));
        EXPECT_EQ(s.settings.GruppenName, QStringLiteral("velmar"));
        EXPECT_EQ(s.settings.GruppenPw, QStringLiteral("demo"));
        EXPECT_TRUE(s.settings.Staedte);
    }
}

// ---- The lists that ship with the program ----

QString ListFile(const char* name) { return QStringLiteral(VELMAR_SOURCE_DIR "/data/lists/") + QLatin1String(name); }

TEST(ShippedLists, PortListReadsToTheEndWithTruePositions)
{
    PortList ports;
    ASSERT_FALSE(LoadPorts(ports, ListFile("Haefen.txt")));
    EXPECT_GE(ports.Count(), 60);
    EXPECT_LE(ports.Count(), 90);
    int capitals = 0;
    for (const PortEntry& p : ports) {
        EXPECT_TRUE(p.Latitude > 30 && p.Latitude < 66 && p.Longitude > -15 && p.Longitude < 37)
            << p.Name.toStdString();
        // Each name keeps exactly one leading space before its first character.
        EXPECT_TRUE(p.Name.startsWith(u' ') && !p.Name.at(1).isSpace()) << p.Name.toStdString();
        capitals += p.InCapitals;
    }
    // Some ports, but clearly not all, are flagged InCapitals.
    EXPECT_GT(capitals, 10);
    EXPECT_LT(capitals, ports.Count() - 10);
    const PortEntry* kiel = ports.FindFirst([](const PortEntry& p) { return p.Name.trimmed().compare(u"Kiel", Qt::CaseInsensitive) == 0; });
    ASSERT_NE(kiel, nullptr);
    EXPECT_NEAR(kiel->Latitude, 54.32, 0.05);
    EXPECT_NEAR(kiel->Longitude, 10.13, 0.05);
    // An exact match on a name with a non-ASCII letter fails if the file is decoded with the wrong
    // encoding.
    const PortEntry* gdansk = ports.FindFirst([](const PortEntry& p) { return p.Name == QStringLiteral(" GDAŃSK"); });
    EXPECT_NE(gdansk, nullptr) << "the list is UTF-8";
    const PortEntry* brest = ports.FindFirst([](const PortEntry& p) { return p.Name == QStringLiteral(" BREST"); });
    ASSERT_NE(brest, nullptr);
    EXPECT_LT(brest->Longitude, -4);
}

TEST(ShippedLists, SeaAreasAndRoutesBuildAllTheirLines)
{
    SeaOverlays overlays;
    CapturingSink sink;
    ASSERT_TRUE(LoadSeaAreaLines(QStringLiteral(VELMAR_SOURCE_DIR "/data/lists"), overlays, sink));
    ASSERT_TRUE(LoadSeaRoutes(QStringLiteral(VELMAR_SOURCE_DIR "/data/lists"), overlays, sink));
    EXPECT_TRUE(sink.entries.empty());
    ASSERT_EQ(overlays.SeaAreaLines.size(), 25u);
    ASSERT_EQ(overlays.SeaRoutes.size(), 19u);
    // Exactly the points the tables use: no more, no fewer.
    EXPECT_EQ(test::ReadAll(ListFile("RegionIV.txt")).trimmed().split(u'\n').size(), 58);
    EXPECT_EQ(test::ReadAll(ListFile("SeewegN.txt")).trimmed().split(u'\n').size(), 71);
    // North Sea and Baltic, and no line with a leg longer than a sea area is wide.
    for (const auto* lines : {&overlays.SeaAreaLines, &overlays.SeaRoutes}) {
        for (const GeoLine& line : *lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                const QPointF& p = line[i];
                // x holds the latitude and y the longitude, the same order that DistanceKm takes.
                EXPECT_TRUE(p.x() > 50 && p.x() < 65 && p.y() > -3 && p.y() < 26) << p.x() << " " << p.y();
                if (i > 0) {
                    // No two consecutive points of a line may be 450 km or more apart.
                    EXPECT_LT(DistanceKm(line[i - 1].x(), line[i - 1].y(), p.x(), p.y()), 450);
                }
            }
        }
    }
}

} // namespace
