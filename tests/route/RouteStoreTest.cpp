// Stored routes: the point count, rounding, shorter routes over longer ones,
// and the GPX reader and writer.
#include "route/Gpx.h"
#include "route/Route.h"
#include "route/RouteStore.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velmar;
using velmar::test::CapturedMessages;

namespace {

// Each test gets its own table file in a fresh temporary directory and a route store built on it.
// Both report into the captured sink, so messages from one test never reach another.
struct RouteStoreTest : ::testing::Test {
    QTemporaryDir dir;
    CapturedMessages messages;
    TableStore tables;
    std::unique_ptr<RouteStore> store;
    void SetUp() override
    {
        // The table store is opened first and the route store is built afterwards. That is why the
        // store is held by unique_ptr and not constructed along with the other fixture members.
        tables.Open(dir.path() + "/" + TableStore::FileName(), messages.sink);
        store = std::make_unique<RouteStore>(tables, messages.sink);
    }
};

// Fills lon and lat in the given order, each pair at the current count, so count ends equal to the
// number of pairs. The end names are fixed because the tests only look at names and points.
StoredRoute Route(const QString& name, std::initializer_list<std::pair<double, double>> lonLat)
{
    StoredRoute r;
    r.name = name;
    r.from = "Kiel";
    r.to = "Ende";
    for (auto [lon, lat] : lonLat) {
        r.lon[std::size_t(r.count)] = lon;
        r.lat[std::size_t(r.count)] = lat;
        ++r.count;
    }
    return r;
}

} // namespace

// Traced: with a stored count of 0, the last nonzero point is index 4, giving 5. A count of 3 is
// taken as it stands. With every point zero, 7 stands, 40 is clamped to the array size of 12, and
// -3 becomes 0.
TEST(StoredPointCount, TrustsAPossibleCountAndOtherwiseFindsTheLastSetPoint)
{
    std::array<double, 12> lon{}, lat{};
    lon[0] = 10; lat[0] = 54;
    lon[1] = 11; lat[1] = 55;
    lon[4] = 12; lat[4] = 56;
    EXPECT_EQ(StoredPointCount(0, lon, lat), 5);  // points 1, 2 and 5 set
    EXPECT_EQ(StoredPointCount(3, lon, lat), 3);  // the stored count holds
    std::array<double, 12> zero{};
    EXPECT_EQ(StoredPointCount(7, zero, zero), 7); // all points 0: the stored count
    EXPECT_EQ(StoredPointCount(40, zero, zero), 12);
    EXPECT_EQ(StoredPointCount(-3, zero, zero), 0);
}

TEST(StoredCoordinate, RoundsNumericallyToTwoDecimals)
{
    EXPECT_DOUBLE_EQ(StoredCoordinate(0.0), 0.0);
    EXPECT_DOUBLE_EQ(StoredCoordinate(0.004), 0.0);
    EXPECT_DOUBLE_EQ(StoredCoordinate(10.456), 10.46);
    EXPECT_DOUBLE_EQ(StoredCoordinate(-3.333), -3.33);
}

// A longitude of exactly 0 must come back as a real point with count 2. A zero coordinate in a
// stored route is not read as an unused slot.
TEST_F(RouteStoreTest, AWaypointOnTheMeridianSurvives)
{
    ASSERT_TRUE(store->Save(Route("Meridian", {{-1.5, 50.2}, {0.0, 50.5}}), false));
    const auto r = store->Load("meridian");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->count, 2);
    EXPECT_DOUBLE_EQ(r->lon[1], 0.0);
    EXPECT_DOUBLE_EQ(r->lat[1], 50.5);
}

// The second save passes true and a name that differs only in case, so it replaces the first. One
// name remains, the count falls to 2, the coordinates come back rounded to two decimals, and the
// old third and fourth points read as 0.
TEST_F(RouteStoreTest, AShorterRouteSavedOverALongerOneLoadsShort)
{
    ASSERT_TRUE(store->Save(Route("Tour", {{10, 54}, {11, 55}, {12, 56}, {13, 57}}), false));
    ASSERT_TRUE(store->Save(Route("TOUR", {{10.123, 54.456}, {11, 55}}), true));
    EXPECT_EQ(store->Names(), QStringList{"TOUR"});
    const auto r = store->Load("tour");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->count, 2);
    EXPECT_DOUBLE_EQ(r->lon[0], 10.12);
    EXPECT_DOUBLE_EQ(r->lat[0], 54.46);
    EXPECT_DOUBLE_EQ(r->lon[2], 0.0);
    EXPECT_DOUBLE_EQ(r->lat[3], 0.0);
}

// With false, a second Alpha is added beside the first and not replaced. Delete matches without
// regard to case and returns false for an unknown name. After Beta is removed, Load of it fails.
TEST_F(RouteStoreTest, NamesListDeleteAndAppend)
{
    store->Save(Route("Alpha", {{1, 50}, {2, 51}}), false);
    store->Save(Route("Beta", {{1, 50}, {2, 51}}), false);
    store->Save(Route("Alpha", {{1, 50}, {2, 51}}), false); // appended, not replaced
    EXPECT_EQ(store->Names(), (QStringList{"Alpha", "Beta", "Alpha"}));
    EXPECT_TRUE(store->Delete("BETA"));
    EXPECT_FALSE(store->Delete("Gamma"));
    EXPECT_EQ(store->Names(), (QStringList{"Alpha", "Alpha"}));
    EXPECT_FALSE(store->Load("Beta"));
}

// ---------------------------------------------------------------------------

TEST(Gpx, WrittenRoutesReadBack)
{
    GpxRoute g;
    // The dash, umlaut, ampersand and angle brackets make the writer escape XML specials and the
    // reader restore them.
    g.name = QString::fromUtf8("Kiel–Göteborg & <zurück>");
    // Also round-trips a point on longitude 0, a southern and western point, and a point with an
    // empty name.
    g.points = {{54.33, 10.15, "Kiel"}, {57.5, 0.0, "WP1"}, {-33.9, -18.4, QString()}};
    const GpxReadResult r = ReadGpxRoute(WriteGpxRoute(g));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.route.name, g.name);
    ASSERT_EQ(r.route.points.size(), 3u);
    EXPECT_DOUBLE_EQ(r.route.points[1].lon, 0.0);
    EXPECT_DOUBLE_EQ(r.route.points[2].lat, -33.9);
    EXPECT_EQ(r.route.points[0].name, "Kiel");
}

TEST(Gpx, FaultsAreNamed)
{
    using G = GpxReadResult::Error;
    auto doc = [](const QString& body) {
        return (QStringLiteral("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n") +
                body + QStringLiteral("\n</gpx>\n"))
            .toUtf8();
    };
    // Thirteen route points, enough for TooManyPoints; the reader still reports the 13 it counted.
    QString thirteen = "<rte>";
    for (int i = 0; i < 13; ++i) thirteen += QString("<rtept lat=\"54.%1\" lon=\"10\"/>").arg(i);
    thirteen += "</rte>";
    const struct {
        QByteArray data;
        G error;
        int count;
    } cases[] = {
        {doc("<rte><rtept lat=\"54\" lon=\"10\"/><rtept lat=\"55\" lon=\"11\"/></rte>"), G::None, 2},
        {"<gpx><rte><rtept lat=\"54\" lon=\"10\"></rte></gpx>", G::BadXml, 0},
        {"not xml at all", G::BadXml, 0},
        {doc("<trk><trkseg><trkpt lat=\"54\" lon=\"10\"/></trkseg></trk>"), G::NoRoute, 0},
        {doc("<rte><rtept lat=\"54\"/><rtept lat=\"55\" lon=\"11\"/></rte>"), G::MissingCoordinate, 0},
        {doc("<rte><rtept lat=\"95\" lon=\"10\"/><rtept lat=\"55\" lon=\"11\"/></rte>"), G::BadCoordinate, 0},
        {doc("<rte><rtept lat=\"54\" lon=\"1e999\"/><rtept lat=\"55\" lon=\"11\"/></rte>"), G::BadCoordinate, 0},
        {doc("<rte><rtept lat=\"54,5\" lon=\"10\"/><rtept lat=\"55\" lon=\"11\"/></rte>"), G::BadCoordinate, 0},
        {doc("<rte><rtept lat=\"54\" lon=\"10\"/></rte>"), G::TooFewPoints, 1},
        {doc(thirteen), G::TooManyPoints, 13},
        {QByteArray(MaxGpxBytes + 1, ' '), G::TooLarge, 0},
    };
    // A count of 0 in a case means the count is not checked. Only the MissingCoordinate case
    // checks the reported line.
    for (const auto& c : cases) {
        const GpxReadResult r = ReadGpxRoute(c.data);
        // The first 120 bytes of the input identify the failing case in the message.
        EXPECT_EQ(r.error, c.error) << c.data.left(120).toStdString();
        if (c.count) { EXPECT_EQ(r.count, c.count); }
        if (c.error == G::MissingCoordinate) { EXPECT_EQ(r.line, 3); }
    }
}

TEST(Gpx, AnotherPlannerReadsWhatWeWrite)
{
    // gpsbabel serves as an outside GPX reader; without it on the PATH the test is skipped, not
    // failed.
    const QString babel = QStandardPaths::findExecutable("gpsbabel");
    if (babel.isEmpty()) GTEST_SKIP() << "gpsbabel not installed";
    QTemporaryDir dir;
    GpxRoute g;
    g.name = "Fehmarnbelt";
    g.points = {{54.50, 11.22, "Puttgarden"}, {54.58, 11.30, "WP1"}, {54.65, 11.35, "Rodby"}};
    const QString file = dir.path() + "/route.gpx";
    velmar::test::WriteAll(file, WriteGpxRoute(g));
    QProcess p;
    // -r reads routes, and the csv output prints latitude, longitude and name for each point on
    // standard output.
    p.start(babel, {"-r", "-i", "gpx", "-f", file, "-o", "csv", "-F", "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // trimmed drops the final newline, so the three points give exactly three lines.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "54.50000, 11.22000, Puttgarden");
    EXPECT_EQ(lines[2], "54.65000, 11.35000, Rodby");
}
