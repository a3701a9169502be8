/*
 * Tests for reading the port list and the sea-route and sea-area overlay files from text. These
 * tests expect LoadPorts to return false after a clean read, and true when it stops at a bad line
 * or finds no file. The overlay loaders return false when their file is absent or short of points,
 * and report a shortage through the message sink.
 */
#include "data/Ports.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::WriteAll;

TEST(Ports, LinesOfDegreesAndMinutesAndTheRestAsName)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Haefen.txt";
    // Each line is read as latitude and longitude in degrees.minutes, with the rest of the line
    // taken verbatim as the name. Leading spaces are kept (" Kiel", "  LA CORUNA" with two
    // spaces), and both CRLF and LF endings are accepted. InCapitals is true when the name has no
    // lowercase letter, which includes names made only of digits.
    WriteAll(path, "54.30 10.09 Kiel\r\n-3.30 -8.45  LA CORUNA\n36.08 -5.21 Gibraltar 2\n43.18 5.22 123\n");
    PortList list;
    EXPECT_FALSE(LoadPorts(list, path));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.At(0).Name, " Kiel");
    EXPECT_DOUBLE_EQ(list.At(0).Latitude, 54.5);
    EXPECT_NEAR(list.At(0).Longitude, 10.15, 1e-12);
    EXPECT_FALSE(list.At(0).InCapitals);
    EXPECT_DOUBLE_EQ(list.At(1).Latitude, -3.5);
    EXPECT_DOUBLE_EQ(list.At(1).Longitude, -8.75);
    EXPECT_EQ(list.At(1).Name, "  LA CORUNA");
    EXPECT_TRUE(list.At(1).InCapitals);
    EXPECT_TRUE(list.At(3).InCapitals); // no letters at all
    const PortEntry* g = list.FindFirst([](const PortEntry& s) { return s.Name.contains("Gibraltar"); });
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Name, " Gibraltar 2");
}

TEST(Ports, BadLineStopsAndKeepsWhatWasRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Haefen.txt";
    // The second line starts with a name instead of coordinates, so reading stops there. The third
    // line is never reached, and only Kiel is kept.
    WriteAll(path, "54.30 10.09 Kiel\nRostock 54.05 12.08\n55.00 13.00 Arkona\n");
    PortList list;
    EXPECT_TRUE(LoadPorts(list, path));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(0).Name, " Kiel");
    // A missing file leaves the list as it was.
    EXPECT_TRUE(LoadPorts(list, dir.path() + "/none.txt"));
    EXPECT_EQ(list.Count(), 1);
}

TEST(Ports, OverlaysBuildTheirLinesOrReportAMissingPoint)
{
    QTemporaryDir dir;
    CapturedMessages messages;
    SeaOverlays o;
    // With no overlay file at all, the loader returns false without writing any message.
    EXPECT_FALSE(LoadSeaAreaLines(dir.path(), o, messages.sink));
    EXPECT_TRUE(messages.entries().empty());

    QByteArray points;
    // The file holds 71 points, where point i is (50 + i·0.1, i·0.2). The first number becomes x
    // and the second y, which is what the route checks below rely on.
    for (int i = 1; i <= 71; ++i) points += QByteArray::number(50 + i * 0.1) + " " + QByteArray::number(i * 0.2) + "\n";
    WriteAll(dir.path() + "/seewegn.TXT", points); // any letter case
    ASSERT_TRUE(LoadSeaRoutes(dir.path(), o, messages.sink));
    // The 71 points are split into 19 routes. For example, route 1 begins with point 13, and route
    // 18 is the last three points.
    ASSERT_EQ(o.SeaRoutes.size(), 19u);
    EXPECT_EQ(o.SeaRoutes[18].size(), 3u);
    EXPECT_DOUBLE_EQ(o.SeaRoutes[18][2].x(), 50 + 71 * 0.1); // route 18 ends at point 71
    EXPECT_DOUBLE_EQ(o.SeaRoutes[1][0].y(), 13 * 0.2);       // route 1 starts at point 13

    // The slice ends after the second-to-last newline, which leaves 70 points. One point short,
    // the load must fail and add exactly one Error message.
    QByteArray seventy = points.left(points.lastIndexOf('\n', points.size() - 2) + 1);
    WriteAll(dir.path() + "/seewegn.TXT", seventy);
    SeaOverlays o2;
    EXPECT_FALSE(LoadSeaRoutes(dir.path(), o2, messages.sink));
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);

    // The first point line is repeated 58 times, which is enough for the area loader to build 25
    // lines.
    WriteAll(dir.path() + "/RegionIV.txt", points.left(points.indexOf("\n", 0) + 1).repeated(58));
    EXPECT_TRUE(LoadSeaAreaLines(dir.path(), o2, messages.sink));
    EXPECT_EQ(o2.SeaAreaLines.size(), 25u);
}
