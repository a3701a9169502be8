// The route window's rows and picture, and the selection files.
#include "data/DateTime.h"
#include "route/RouteDiagrams.h"
#include "route/StationSelection.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace velmar;

// A 1024 by 768 window with factor 0.88 must give exactly these seven values, so any change to the
// arithmetic in RouteDiagramLayout::For shows up here as a mismatch.
TEST(RouteDiagrams, LayoutFromTheWindow)
{
    const RouteDiagramLayout l = RouteDiagramLayout::For(QSize(1024, 768), 0.88);
    EXPECT_EQ(l.w, 990);
    EXPECT_EQ(l.h, 107);
    EXPECT_DOUBLE_EQ(l.c, 82.5);
    EXPECT_EQ(l.x0, 110);
    EXPECT_EQ(l.d3, 27);
    EXPECT_EQ(l.d6, 17);
    EXPECT_EQ(l.u, 9);
}

TEST(RouteDiagrams, RowsFollowTheWaypointsAndTheirOwnCheckMarks)
{
    RouteStationList st;
    // Stations get their places in the order they are added (5, 0, 9, 2 take places 0 to 3), so
    // the check mark at place 2 belongs to station 9, not to station 2.
    st.Add(5, "E");
    st.Add(0, "A"); // the list's first point is a station like any other
    st.Add(9, "I");
    st.Add(2, "C");
    st.checked[2] = false; // station 9
    // Every slot starts at -1, so only the seven slots set below carry a station and the -1 slots
    // drop out of the clean order.
    st.perWaypoint = {};
    st.perWaypoint.fill(-1);
    const int order[] = {2, 9, 0, 9, 5, 2, 2};
    for (int k = 0; k < 7; ++k) st.perWaypoint[std::size_t(k)] = order[k];
    // Duplicates keep only their first occurrence: {2, 9, 0, 9, 5, 2, 2} becomes {2, 9, 0, 5}. The
    // rows then leave out the unchecked 9.
    EXPECT_EQ(CleanStationOrder(st.perWaypoint), (std::vector<int>{2, 9, 0, 5}));
    EXPECT_EQ(RouteDiagramRows(st, 20), (std::vector<int>{2, 0, 5}));
    // With 3 as the second argument, station 5 is dropped while 2 and 0 stay.
    EXPECT_EQ(RouteDiagramRows(st, 3), (std::vector<int>{2, 0})); // 5 no longer exists
    // Never more than six.
    RouteStationList many;
    // Nine stations, each on its own waypoint, give nine candidates, and the rows are capped at
    // six.
    for (int k = 0; k < 9; ++k) {
        many.Add(k, QString::number(k));
        many.perWaypoint[std::size_t(k)] = k;
    }
    EXPECT_EQ(RouteDiagramRows(many, 20).size(), 6u);
}

TEST(RouteDiagrams, ARowForEachStationDrawn)
{
    StationList list;
    // Two records with twelve slots, six hours apart from the base date. The slots run from index
    // 1, so slot 12 lies 66 hours after the base.
    const double base = EncodeDateTime(2026, 12, 15, 0);
    for (int k = 0; k < 2; ++k) {
        auto r = std::make_unique<StationRecord>();
        r->StationName = QString("Ort %1").arg(k);
        for (int i = 1; i <= 12; ++i) {
            r->Times[i] = base + (i - 1) * 6 / 24.0;
            r->WindSpeed[i] = 20;
            r->WindDirection[i] = 250;
            r->AirTemperature[i] = k == 0 ? -3 : 5;
            r->TotalCloud[i] = -1;
        }
        list.Add(std::move(r));
    }
    QImage img(1024, 768, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        RouteDiagramInput in;
        in.list = &list;
        // Two rows of 107 pixels each, the row height the layout test expects at this window size,
        // with the time axis below them and nothing drawn below 300.
        in.rows = {1, 0};
        DrawRouteDiagrams(p, img.size(), in);
    }
    // Only every second column is sampled, so the thresholds count about half of the ink actually
    // drawn.
    auto inked = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < img.width(); x += 2) n += img.pixelColor(x, y) != Qt::white;
        return n;
    };
    EXPECT_GT(inked(0, 107), 500);
    EXPECT_GT(inked(107, 214), 500);
    EXPECT_GT(inked(214, 260), 20); // the time axis
    EXPECT_EQ(inked(300, 768), 0);
}

TEST(SelectionFiles, NamesSpellingAndBlankLines)
{
    EXPECT_EQ(SelectionFileName(true, true), "Auswahl2.txt");
    EXPECT_EQ(SelectionFileName(false, true), "Aktselect.txt");
    EXPECT_EQ(SelectionFileName(false, false), "Auswahl.txt");
    // The lookup ignores case: asked for "Aktselect.txt", it finds "aktselect.txt" in the program
    // folder because the user folder holds no such file.
    QTemporaryDir user, program;
    velmar::test::WriteAll(program.path() + "/aktselect.txt", "Kiel LT\r\n   \r\n\r\nHelgoland Reede\r\n");
    const QString found = FindSelectionFile(user.path(), program.path(), "Aktselect.txt");
    EXPECT_EQ(found, program.path() + "/aktselect.txt");
    // Blank and whitespace-only lines are dropped, and names are cut to twelve characters, so
    // "Helgoland Reede" becomes "Helgoland Re".
    EXPECT_EQ(ReadSelectionNames(found), (QStringList{"Kiel LT", "Helgoland Re"}));
    StationList list;
    auto r = std::make_unique<StationRecord>();
    r->StationName = "Kiel LT";
    list.Add(std::move(r));
    // An empty name finds nothing, while "Kiel" finds "Kiel LT" at index 0.
    EXPECT_EQ(FindStationByName(list, ""), -1);
    EXPECT_EQ(FindStationByName(list, "Kiel"), 0);
    // Written to the user's folder; with nothing to keep the file goes.
    ASSERT_TRUE(WriteSelectionNames(user.path(), "Aktselect.txt", {"Kiel LT"}));
    // Each name is written with a CRLF line end.
    EXPECT_EQ(velmar::test::ReadAll(user.path() + "/Aktselect.txt"), "Kiel LT\r\n");
    // An empty list under another spelling of the name removes the file that was written above.
    ASSERT_TRUE(WriteSelectionNames(user.path(), "AKTSELECT.txt", {}));
    EXPECT_FALSE(QFile::exists(user.path() + "/Aktselect.txt"));
}
