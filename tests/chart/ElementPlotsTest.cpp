// Element plots: barb geometry, colours and scaling, flow arrows, markers
// and the element letters of one point, drawn into images (pixels) or onto a
// recording device (texts and strokes).
#include "support/RecordingDevice.h"
#include "chart/ElementPlots.h"
#include "point/WeatherSymbols.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

using namespace velmar;
using velmar::test::RecordingDevice;

namespace {

// Palette entries by index, so colour checks in this file follow DefaultPlotColours rather than
// fixed RGB values.
QColor C(std::size_t index)
{
    return ToQColor(DefaultPlotColours[index]);
}

// The station point sits in the middle of a 160-pixel square, leaving 80 pixels on each side for
// barbs and arrows up to about 38 pixels long.
constexpr int Size = 160, X = 80, Y = 80;

// Paints on a white RGB32 image with a black 1-pixel pen; p.end() finishes the painting before the
// image is returned and compared.
QImage Draw(const std::function<void(QPainter&)>& draw, int size = Size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    draw(p);
    p.end();
    return image;
}

// Any pixel that is not pure white counts as ink; coordinates outside the image count as no ink,
// so probes near the edge never read past it.
bool Ink(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
}

// Full scan; true only if every pixel is still white.
bool Blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y)) return false;
    return true;
}

// A wind from `direction` (degrees): unit vector towards the tip of the shaft
// on the screen, and the side the feathers go to (to the right looking out
// along the shaft, as northern-hemisphere charts draw them).
struct Axes {
    // tipX and tipY form a unit vector in screen coordinates with y pointing down; sideX and sideY
    // are that vector turned a quarter turn clockwise on screen.
    double tipX, tipY, sideX, sideY;
};
// Example: 90 degrees gives tip (1, 0), pointing east, and side (0, 1), pointing down the screen,
// which is to the right when looking east.
Axes AxesFor(double direction)
{
    const double r = direction * std::numbers::pi / 180;
    return {std::sin(r), -std::cos(r), std::cos(r), std::sin(r)};
}

// The sixth argument switches colour by speed on (compare ColourBySpeed); single decides whether
// the shaft starts at the point or is set off beside it.
QImage Barb(double speed, double direction, bool single = true, PlotStyle style = {})
{
    return Draw([&](QPainter& p) { DrawWindBarb(p, X, Y, 1, single, true, speed, direction, style); });
}

// Runs of inked pixels along a line parallel to the shaft at `side` pixels on
// the feather side, for a from -3 to `to` (axis-parallel winds only). Each
// run is [first a, last a].
std::vector<std::pair<int, int>> Runs(const QImage& image, double direction, int side, int to = 30)
{
    // a runs along the shaft and side runs across it; both are mapped back to pixels with
    // rounding.
    const Axes ax = AxesFor(direction);
    std::vector<std::pair<int, int>> runs;
    bool in = false;
    // Starting at a = -3 also catches ink just behind the station.
    for (int a = -3; a <= to; ++a) {
        const int px = X + static_cast<int>(std::lround(a * ax.tipX + side * ax.sideX));
        const int py = Y + static_cast<int>(std::lround(a * ax.tipY + side * ax.sideY));
        const bool ink = Ink(image, px, py);
        // Ink after a gap opens a new run starting at a.
        if (ink && !in) runs.push_back({a, a});
        // While ink continues, the run's end moves forward, so a run of one pixel is {a, a}.
        if (ink) runs.back().second = a;
        in = ink;
    }
    return runs;
}

// Distinct ink colours in order of first appearance; a barb drawn in one colour yields exactly one
// entry.
std::vector<QColor> InkColours(const QImage& image)
{
    std::vector<QColor> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y) &&
                std::find(colours.begin(), colours.end(), QColor(image.pixel(x, y))) == colours.end())
                colours.push_back(QColor(image.pixel(x, y)));
    return colours;
}

// SetMissing marks every series value missing, so each test fills only the slots and elements it
// checks.
StationRecord Record()
{
    StationRecord r;
    r.SetMissing();
    r.StationId = QStringLiteral("DKIE");
    r.StationName = QStringLiteral("Kiel");
    return r;
}

// The top of a text whose baseline was recorded.
int TopOf(const test::RecordedText& t, const RecordingDevice& device)
{
    // Font metrics are taken against the recording device, so the ascent matches the resolution
    // the text was recorded at.
    return t.Baseline.y() - QFontMetrics(t.Font, &device).ascent();
}

} // namespace

// ---------------------------------------------------------------- wind barb

TEST(WindBarb, ShaftPointsWhereTheWindComesFromWithFeathersOnTheRight)
{
    // Three speeds cover a half barb only (4 kt), a pennant with further feathers (65 kt) and two
    // pennants (100 kt).
    for (double direction : {360.0, 45.0, 90.0, 135.0, 200.0, 270.0, 300.0}) {
        for (double speed : {4.0, 65.0, 100.0}) {
            const QImage image = Barb(speed, direction);
            const Axes ax = AxesFor(direction);
            // Tip: the shaft's last pixel 24 px out, within a pixel.
            bool tip = false;
            // Rotated lines can land one pixel off after rounding, so the tip is looked for in the
            // 3×3 block around a = 24.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    tip = tip || Ink(image, X + int(std::lround(24 * ax.tipX)) + dx,
                                     Y + int(std::lround(24 * ax.tipY)) + dy);
            EXPECT_TRUE(tip) << direction << " " << speed;
            // Nothing behind the station, nothing left of the shaft, feathers right of it.
            double minSide = 1e9, maxSide = -1e9, minAlong = 1e9, maxAlong = -1e9;
            // Each ink pixel is projected onto the along and side axes, so the same bounds hold
            // for every direction.
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x)
                    if (Ink(image, x, y)) {
                        const double along = (x - X) * ax.tipX + (y - Y) * ax.tipY;
                        const double side = (x - X) * ax.sideX + (y - Y) * ax.sideY;
                        minSide = std::min(minSide, side);
                        maxSide = std::max(maxSide, side);
                        minAlong = std::min(minAlong, along);
                        maxAlong = std::max(maxAlong, along);
                    }
            // A margin of 1.5 pixels allows for rounding. The shaft ends within 26.5 pixels, and
            // feathers reach at least 6.5 pixels to the side above 5 kt, or 2.5 for the lone half
            // barb at 4 kt.
            EXPECT_GE(minAlong, -1.5) << direction << " " << speed;
            EXPECT_LE(maxAlong, 26.5) << direction << " " << speed;
            EXPECT_GE(minSide, -1.5) << direction << " " << speed;
            EXPECT_GE(maxSide, speed > 5 ? 6.5 : 2.5) << direction << " " << speed;
        }
    }
}

// Feathers counted on lines parallel to the shaft (a counts out from the
// station): 6 px beside it a pennant shows as a two-pixel run and a full barb
// as one pixel, half barbs are too short to get there; 2 px beside it every
// feather shows, the last one nearest the station.
struct FeatherCase {
    // Speed in knots.
    double speed;
    // Expected runs 6 px beside the shaft, listed from the tip towards the station.
    std::vector<std::pair<int, int>> at6; // tip first
    // Number of runs 2 px beside the shaft, one per feather.
    std::size_t runsAt2;
    // a at the start of the run nearest the station.
    int lowestAt2;
};

// Both probe lines run out to a = 60, so barbs whose shaft grows past 25 pixels stay inside the
// scan.
void CheckFeathers(const FeatherCase& c, double direction, const PlotStyle& style = {})
{
    const QImage image = Barb(c.speed, direction, true, style);
    auto at6 = Runs(image, direction, 6, 60);
    // Runs lists runs from the station outwards; reversing it gives the tip-first order of the
    // cases.
    std::reverse(at6.begin(), at6.end());
    EXPECT_EQ(at6, c.at6) << c.speed << " kt from " << direction;
    const auto at2 = Runs(image, direction, 2, 60);
    EXPECT_EQ(at2.size(), c.runsAt2) << c.speed << " kt from " << direction;
    ASSERT_FALSE(at2.empty());
    EXPECT_EQ(at2.front().first, c.lowestAt2) << c.speed << " kt from " << direction;
}

TEST(WindBarb, FeathersCountedAlongTheShaft)
{
    // Units are 5 kt each: a half barb is 1 unit, a full barb 2 and a pennant 10. So 65 kt = 13
    // units = pennant, full barb and half barb, and 100 kt = 20 units = two pennants.
    const FeatherCase cases[] = {
        {4, {}, 1, 22}, // one half barb, one spacing in from the tip
        {2, {}, 1, 22}, // 0 units are raised to 1
        {7.4, {}, 1, 22},
        {12.5, {{28, 28}}, 1, 26},          // 2.5 units round to 2: one full barb at the tip
        {15, {{28, 28}}, 2, 22},            // full barb, half barb
        {50, {{24, 25}}, 2, 22},            // a pennant at the tip
        {65, {{24, 25}, {20, 20}}, 4, 14},  // pennant, full barb, half barb
        {100, {{24, 25}, {19, 20}}, 4, 17}, // two pennants one pixel apart
    };
    // Only axis-parallel directions are used, because Runs needs probe lines that fall exactly on
    // pixels.
    for (double direction : {360.0, 90.0, 180.0, 270.0})
        for (const FeatherCase& c : cases) CheckFeathers(c, direction);
}

TEST(WindBarb, PennantIsClosedAtTheTip)
{
    // The pennant's edge at the tip runs the whole feather length out.
    const QImage image = Barb(50, 360);
    // For a 50 kt wind from the north, the row 25 pixels above the station is inked from the shaft
    // out to 8 pixels and no further.
    for (int s = 0; s <= 8; ++s) EXPECT_TRUE(Ink(image, X + s, Y - 25)) << s;
    EXPECT_FALSE(Ink(image, X + 9, Y - 25));
}

TEST(WindBarb, ColourBySpeed)
{
    struct Case {
        double speed;
        std::size_t colour;
    };
    // Units Round(speed / 5) with ties to even: 12.5 kt is 2 units, 22.5 kt 4.
    const Case cases[] = {{4, 0},  {7.5, 0}, {12.5, 0}, {15, 1}, {22.5, 1}, {25, 2},  {30, 3},
                          {35, 4}, {40, 5},  {45, 6},   {50, 6}, {65, 6},   {100, 6}, {150, 6}};
    // Each barb must come out in one colour: 15 kt (3 units) and 22.5 kt (4 units) give index 1,
    // and from 45 kt upwards the index stays at 6.
    for (const Case& c : cases) {
        const auto colours = InkColours(Barb(c.speed, 360));
        ASSERT_EQ(colours.size(), 1u) << c.speed;
        EXPECT_EQ(colours[0], C(c.colour)) << c.speed;
    }
    // With colour by speed off, even 65 kt is drawn only in palette entry 0.
    const QImage plain =
        Draw([](QPainter& p) { DrawWindBarb(p, X, Y, 1, true, false, 65, 360, PlotStyle{}); });
    EXPECT_EQ(InkColours(plain), std::vector<QColor>{C(0)});
}

// Cases cover direction 0, a direction of -99, a speed of -99, and speeds of 0.5 and 0.4 kt; every
// case must leave the image blank.
TEST(WindBarb, CalmOrNoDirectionDrawsNothing)
{
    struct Case {
        double speed, direction;
    };
    for (const Case c :
         {Case{10, 0}, Case{0.5, 90}, Case{0.4, 90}, Case{-99, -99}, Case{10, -99}, Case{-99, 90}}) {
        QImage image(Size, Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // The green starting pen lets the check below show that the pen ends at palette entry 0
        // even when nothing is drawn.
        p.setPen(QPen(Qt::green, 1));
        DrawWindBarb(p, X, Y, 1, true, true, c.speed, c.direction, PlotStyle{});
        EXPECT_EQ(p.pen().color(), C(0)) << c.speed << " " << c.direction;
        p.end();
        EXPECT_TRUE(Blank(image)) << c.speed << " " << c.direction;
    }
}

TEST(WindBarb, RotationUsesTheChartsDegreeFactor)
{
    // The end of the shaft at a = 25 for a wind from 37 degrees.
    RecordingDevice device;
    // The recording device gives exact line end points instead of pixels.
    QPainter p(&device);
    DrawWindBarb(p, 1000, 1000, 1, true, false, 10, 37, PlotStyle{});
    p.end();
    ASSERT_FALSE(device.Lines().empty());
    const QLine shaft = device.Lines().front().Line;
    // The expected angle uses the factor as written here. For 37 degrees, theta is -53 degrees:
    // cos × 25 ≈ 15.05 rounds to 15 and -sin × 25 ≈ 19.97 rounds to 20, so the shaft ends at
    // (1015, 980).
    const double theta = -(360 - 37 + 90 - 360) * 0.0174531;
    EXPECT_EQ(shaft.p1(), QPoint(1000, 1000));
    EXPECT_EQ(shaft.p2(), QPoint(1000 + int(std::lround(std::cos(theta) * 25)),
                                 1000 - int(std::lround(-std::sin(theta) * 25))));
}

TEST(WindBarb, CentredBarbIsSetOffSidewaysByOnePlotUnit)
{
    PlotStyle style;
    // Without single, the barb is drawn as a centred one.
    style.SymbolScale = 0.88; // u = 9
    for (double direction : {360.0, 90.0}) {
        const QImage image = Barb(30, direction, false, style);
        const Axes ax = AxesFor(direction);
        const auto at = [&](int a, int s) {
            return Ink(image, X + int(std::lround(a * ax.tipX + s * ax.sideX)),
                       Y + int(std::lround(a * ax.tipY + s * ax.sideY)));
        };
        // Shaft from a = -12 to 13 at 9 px beside the point.
        for (int a = -12; a < 13; ++a) EXPECT_TRUE(at(a, 9)) << direction << " a " << a;
        // The shaft spans a = -12 to 12, 25 pixels centred on the point rather than starting from
        // it, and the point's own line stays clear from -14 to 14.
        EXPECT_FALSE(at(-13, 9)) << direction;
        for (int a = -14; a <= 14; ++a) EXPECT_FALSE(at(a, 0)) << direction << " a " << a;
    }
}

TEST(WindBarb, SequenceBoldDoublesSizesAndPen)
{
    // SequenceBold doubles the lengths: a 50-pixel shaft and a 16-pixel feather spaced 8 pixels
    // along it.
    PlotStyle style;
    style.SequenceBold = true;
    RecordingDevice device;
    QPainter p(&device);
    p.setPen(QPen(Qt::black, 1));
    DrawWindBarb(p, 500, 500, 1, true, true, 10, 360, style);
    // The pen width is checked before end(): the shaft is recorded at width 2, but the painter's
    // pen is back at 1 afterwards.
    EXPECT_EQ(p.pen().width(), 1);
    p.end();
    ASSERT_EQ(device.Lines().size(), 2u); // shaft and one full barb
    EXPECT_EQ(device.Lines()[0].Line, QLine(500, 500, 500, 450));
    EXPECT_EQ(device.Lines()[0].Width, 2);
    EXPECT_EQ(device.Lines()[1].Line, QLine(500, 450, 516, 442)); // feather 16 across, spacing 8 up
}

TEST(WindBarb, BoldVariantDrawsTwiceSideBySide)
{
    // The 7-pixel pen and the Xor mode are set beforehand so the checks below show that
    // DrawWindBarbBold replaces both.
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 7));
    p.setCompositionMode(QPainter::CompositionMode_Xor);
    DrawWindBarbBold(p, X, Y, 1, true, true, 30, 360, PlotStyle{});
    EXPECT_EQ(p.pen().width(), 1);
    EXPECT_EQ(p.pen().color(), C(0));
    // Afterwards the mode is SourceOver, not the Xor set before the call.
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver);
    p.end();
    // A 30 kt barb is colour index 3; it covers both column X and column X + 1 while X - 1 stays
    // clear, so the second copy lies one pixel east.
    for (int dy = 1; dy < 20; ++dy) {
        EXPECT_EQ(QColor(image.pixel(X, Y - dy)), C(3)) << dy;
        EXPECT_EQ(QColor(image.pixel(X + 1, Y - dy)), C(3)) << dy;
        EXPECT_FALSE(Ink(image, X - 1, Y - dy)) << dy;
    }
}

TEST(WindBarb, PrintScaling)
{
    // shaft is the expected shaft length in device pixels.
    struct Case {
        bool print;
        int x, y, waypoints, shaft;
    };
    // 50 / 35 / 25 / 35 by waypoint count, less a fifth for k > 0.
    const Case cases[] = {
        {true, 2000, 2000, 4, 25 * 40}, {true, 2000, 500, 7, 25 * 28},   {true, 500, 2000, 11, 25 * 20},
        {true, 2000, 2000, 0, 25 * 28}, {true, 2000, 2000, 13, 25 * 28}, {true, 500, 500, 4, 25},
        {false, 2000, 2000, 4, 25},
    };
    // Scaling applies in these cases when one coordinate is 2000, and not when both are 500. For
    // example, 4 waypoints gives 50 less a fifth = 40, so the shaft is 25 × 40 = 1000 pixels,
    // drawn with a 50-pixel pen.
    for (const Case& c : cases) {
        PlotStyle style;
        style.PrintScaling = c.print;
        style.WaypointCount = c.waypoints;
        RecordingDevice device(5000, 5000);
        QPainter p(&device);
        DrawWindBarbBold(p, c.x, c.y, 1, true, true, 10, 360, style);
        p.end();
        ASSERT_FALSE(device.Lines().empty());
        const auto& shaft = device.Lines().front();
        EXPECT_EQ(shaft.Line, QLine(c.x, c.y, c.x, c.y - c.shaft)) << c.waypoints;
        // The 50-pixel pen goes with any scaled shaft; a plain barb keeps the 1-pixel pen.
        EXPECT_EQ(shaft.Width, c.shaft > 25 ? 50 : 1) << c.waypoints;
    }
    // BarbPrintFactor itself gives the factor before the fifth is taken off: 50 for 4 waypoints,
    // 35 for 7.
    EXPECT_EQ(BarbPrintFactor(0, 4), 50);
    EXPECT_EQ(BarbPrintFactor(-1, 7), 35);
}

TEST(WindBarb, StrongerThanTwentyUnitsEndsAndStaysOnTheShaft)
{
    // More than 100 kt: a pennant for every further 10 units, then barbs as
    // usual; the shaft grows at the tip when the feathers need the room, and
    // beyond 500 kt everything is drawn as 500 kt.
    const FeatherCase cases[] = {
        {102.5, {{24, 25}, {19, 20}}, 4, 17},         // Round(20.5) = 20 units
        {105, {{24, 25}, {19, 20}}, 5, 13},           // 21: two pennants, half barb
        {150, {{24, 25}, {19, 20}, {14, 15}}, 6, 12}, // 30: three pennants
        {200, {{24, 25}, {19, 20}, {14, 15}, {9, 10}}, 8, 7},
        // 39 units need 38 px: the tip moves out, the station end stays bare.
        {195, {{37, 38}, {32, 33}, {27, 28}, {23, 23}, {19, 19}, {15, 15}, {11, 11}}, 11, 5},
    };
    // The same cases are checked in all four axis directions.
    for (double direction : {360.0, 90.0, 180.0, 270.0})
        for (const FeatherCase& c : cases) CheckFeathers(c, direction);
    // At 195 kt the shaft reaches 37 pixels above the station instead of 25.
    EXPECT_TRUE(Ink(Barb(195, 360), X, Y - 37));

    // 102.5 / 5 = 20.5 rounds to even, giving 20; 103 / 5 = 20.6 gives 21.
    EXPECT_EQ(BarbUnits(102.5, 0), 20);
    EXPECT_EQ(BarbUnits(103, 0), 21);
    // Speeds past the range end at MaxBarbUnits instead of overflowing, whatever the unit.
    EXPECT_EQ(BarbUnits(1e6, 0), MaxBarbUnits);
    EXPECT_EQ(BarbUnits(1e300, 1), MaxBarbUnits);
    // The station sits at y = 300 in a 400-pixel image so the clamped barb has room; ink directly
    // above the point shows it was still drawn.
    const QImage huge =
        Draw([](QPainter& p) { DrawWindBarb(p, 100, 300, 1, true, true, 1e300, 360, PlotStyle{}); }, 400);
    EXPECT_TRUE(Ink(huge, 100, 299));
}

TEST(WindBarb, UnitsCountKnotsWhateverTheWindUnit)
{
    // Units 0, 1 and 2 all give 13 units for 65 kt; unit 3 gives only the minimum of 1 unit.
    EXPECT_EQ(BarbUnits(65, 0), 13);
    EXPECT_EQ(BarbUnits(65, 1), 13);
    EXPECT_EQ(BarbUnits(65, 2), 13);
    EXPECT_EQ(BarbUnits(65, 3), 1);
    EXPECT_EQ(BarbUnits(2, 0), 1);
    PlotStyle style;
    style.WindUnit = 4;
    // With unit 4 the same 65 kt also draws a lone half barb.
    CheckFeathers({65, {}, 1, 22}, 360, style); // a lone half barb
}

// ---------------------------------------------------------------- flow arrow

TEST(FlowArrow, CurrentOfTwelveTenthsTowardsEast)
{
    // Slot 3 carries 12 tenths of a knot towards 90 degrees.
    StationRecord r = Record();
    r.CurrentSpeed[3] = 12;
    r.CurrentDirection[3] = 90;
    const QImage image = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 3, "s", PlotStyle{}); });
    for (int dx = 1; dx < 24; ++dx) EXPECT_TRUE(Ink(image, X + dx, Y)) << dx;
    // The head at the eastern end.
    EXPECT_TRUE(Ink(image, X + 22, Y - 2) || Ink(image, X + 22, Y - 1));
    // Head lines on both sides just before the east end, with none near the start and nothing west
    // of the point.
    EXPECT_TRUE(Ink(image, X + 22, Y + 2) || Ink(image, X + 22, Y + 1));
    EXPECT_FALSE(Ink(image, X + 3, Y - 2));
    EXPECT_FALSE(Ink(image, X - 2, Y));

    RecordingDevice device;
    QPainter p(&device);
    DrawPointPlot(p, 500, 500, r, 3, "s", PlotStyle{});
    // The painter pen is left at palette entry 0 while the label is drawn in entry 6.
    EXPECT_EQ(p.pen().color(), C(0));
    p.end();
    ASSERT_EQ(device.Texts().size(), 1u);
    const auto& t = device.Texts()[0];
    EXPECT_EQ(t.Text, "1.2");
    EXPECT_EQ(t.Colour, C(6));
    // Written behind the start of the arrow (local a = text width div 3).
    const int width = QFontMetrics(t.Font, &device).horizontalAdvance("1.2");
    // width / 3 is integer division, so the label starts that many pixels west of the point, with
    // its top on the point's row.
    EXPECT_EQ(t.Baseline.x(), 500 - width / 3);
    EXPECT_EQ(TopOf(t, device), 500);
}

TEST(FlowArrow, WindSeaInHalfMetresWithPeriod)
{
    struct Case {
        int decimetres;
        bool periodShown;
        QStringList texts;
    };
    // Heights are in decimetres: 2 shows as "0.5" and 13 as "1.5". Zero and missing draw neither
    // text nor lines.
    const Case cases[] = {
        {2, true, {"0.5", "4"}}, {2, false, {"0.5"}}, {13, true, {"1.5", "4"}},
        {0, true, {}},           {-99, true, {}},
    };
    for (const Case& c : cases) {
        StationRecord r = Record();
        r.WindSeaHeight[1] = c.decimetres;
        r.WindSeaDirection[1] = 270;
        r.WindSeaPeriod[1] = 4;
        PlotStyle style;
        style.PeriodShown = c.periodShown;
        RecordingDevice device;
        QPainter p(&device);
        DrawPointPlot(p, 500, 500, r, 1, "H", style);
        p.end();
        EXPECT_EQ(device.TextList(), c.texts) << c.decimetres;
        EXPECT_EQ(device.Lines().empty(), c.texts.isEmpty()) << c.decimetres;
        if (c.texts.size() == 2) {
            EXPECT_EQ(device.Texts()[0].Colour, C(6));
            EXPECT_EQ(device.Texts()[1].Colour, C(4));
            // The period at the arrow's head (25 px downwind), 4 px further on.
            const auto& period = device.Texts()[1];
            // The period text's top is expected about half a font height below y + 4, with a
            // tolerance of a quarter height plus one pixel.
            const int fontHeight = QFontMetrics(period.Font, &device).height();
            EXPECT_EQ(period.Baseline.x(), 500 + 25 + 4);
            EXPECT_NEAR(TopOf(period, device), 500 + 4 + fontHeight / 2, fontHeight / 4 + 1);
        }
    }
}

// Swell of 30 dm reads "3.0"; the missing period adds no text.
TEST(FlowArrow, SwellAndNothingWithoutDirection)
{
    StationRecord r = Record();
    r.SwellHeight[1] = 30;
    r.SwellDirection[1] = 180;
    r.SwellPeriod[1] = -99;
    RecordingDevice device;
    QPainter p(&device);
    DrawPointPlot(p, 500, 500, r, 1, "D", PlotStyle{});
    // The second call, with direction 0, must add nothing, so only the first call's text and line
    // are recorded.
    r.SwellDirection[1] = 0;
    DrawPointPlot(p, 500, 500, r, 1, "D", PlotStyle{});
    p.end();
    EXPECT_EQ(device.TextList(), QStringList{"3.0"});
    // From the south: the arrow runs north from the point.
    EXPECT_EQ(device.Lines().front().Line, QLine(500, 500, 500, 475));
}

TEST(FlowArrow, PrintScalingScalesAndDropsTexts)
{
    struct Case {
        bool print;
        int x, y, waypoints, length;
        bool texts;
    };
    // The factors differ from the barb's: 40, 32, 24 and 28 for 4, 7, 11 and 0 waypoints. When
    // scaled, the label is dropped entirely.
    const Case cases[] = {
        {true, 2000, 500, 4, 25 * 40, false},
        {true, 2000, 500, 7, 25 * 32, false},
        {true, 2000, 500, 11, 25 * 24, false},
        {true, 2000, 500, 0, 25 * 28, false},
        {true, 500, 2000, 4, 25 * 40, false},
        {true, 500, 500, 4, 25, true},
        // On screen a chart taller than 1000 pixels keeps plain arrows.
        {false, 2000, 500, 4, 25, true},
        {false, 500, 2000, 4, 25, true},
    };
    for (const Case& c : cases) {
        PlotStyle style;
        style.PrintScaling = c.print;
        style.WaypointCount = c.waypoints;
        RecordingDevice device(5000, 5000);
        QPainter p(&device);
        // Direction 270 gives an arrow running east from the point, so the end point is (x +
        // length, y).
        DrawFlowArrow(p, c.x, c.y, PlainArrow, true, 7, 20, 270, style);
        p.end();
        ASSERT_FALSE(device.Lines().empty());
        EXPECT_EQ(device.Lines().front().Line, QLine(c.x, c.y, c.x + c.length, c.y)) << c.waypoints;
        EXPECT_EQ(!device.Texts().empty(), c.texts) << c.waypoints;
    }
}

TEST(FlowArrow, BoldVariant)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 4));
    // The 4-pixel pen is set first so the check below shows the width is reset to 1.
    DrawFlowArrowBold(p, X, Y, TenthsArrow, true, 0, 12, 270, PlotStyle{});
    EXPECT_EQ(p.pen().width(), 1);
    p.end();
    // Each copy is one pixel thick: nothing above or below row Y.
    for (int dx = 1; dx < 20; ++dx) {
        EXPECT_TRUE(Ink(image, X + dx, Y)) << dx;
        EXPECT_FALSE(Ink(image, X + dx, Y - 1)) << dx;
        EXPECT_FALSE(Ink(image, X + dx, Y + 1)) << dx;
    }
    // The 25-pixel arrow ends at X + 25 only because the second copy starts one pixel east.
    EXPECT_TRUE(Ink(image, X + 25, Y)); // the second arrow, one pixel east
}

// ---------------------------------------------------------------- markers

TEST(Markers, KindsAndStateLeftBehind)
{
    // kind is the marker type, inked the offsets that must carry colour 6, and clear the offsets
    // that must stay white.
    struct Case {
        int kind;
        std::vector<QPoint> inked, clear;
    };
    // Kind 5 is not a marker, so the centre pixel stays white.
    const Case cases[] = {
        {TriangleMarker, {{0, 0}, {0, -3}, {-3, 1}, {3, 1}, {0, 2}}, {{0, -5}, {-4, -2}, {0, 3}}},
        {SquareMarker, {{-2, -2}, {1, 1}, {0, 0}}, {{2, 0}, {0, 2}, {-3, 0}}},
        {DotMarker, {{0, 0}, {-1, -1}}, {{2, 2}, {-3, 0}, {0, 3}}},
        {5, {}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::green, 1));
        // Multiply over white leaves the drawn colour unchanged, so the pixel checks still work,
        // and the mode shows whether DrawMarker keeps the caller's composition.
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        DrawMarker(p, 20, 20, c.kind, DefaultPlotColours[6]);
        // Pen colour and brush are replaced by the call, while the composition mode is kept.
        EXPECT_EQ(p.pen().color(), C(0));
        EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_Multiply);
        EXPECT_EQ(p.brush().color(), QColor(Qt::white));
        EXPECT_EQ(p.brush().style(), Qt::NoBrush);
        p.end();
        for (QPoint d : c.inked)
            EXPECT_EQ(QColor(image.pixel(20 + d.x(), 20 + d.y())), C(6))
                << c.kind << " " << d.x() << "," << d.y();
        for (QPoint d : c.clear)
            EXPECT_FALSE(Ink(image, 20 + d.x(), 20 + d.y())) << c.kind << " " << d.x() << "," << d.y();
    }
}

// ---------------------------------------------------------------- one point

TEST(PointPlot, PressureKeepsItsLastTwoDigits)
{
    struct Case {
        double hpa;
        QStringList texts;
    };
    // The value is rounded before taking the last two digits: 999.6 gives 1000 ("00"), and 1012.5
    // rounds to even, giving 1012 ("12"). Negative values draw nothing.
    for (const Case& c : {Case{1003.4, {"03"}}, Case{999.6, {"00"}}, Case{1012.5, {"12"}},
                          Case{985.2, {"85"}}, Case{-99, {}}, Case{-0.7, {}}}) {
        StationRecord r = Record();
        r.Pressure[2] = c.hpa;
        RecordingDevice device;
        QPainter p(&device);
        DrawPointPlot(p, 500, 500, r, 2, "PT", PlotStyle{});
        p.end();
        EXPECT_EQ(device.TextList(), c.texts) << c.hpa;
        if (!c.texts.isEmpty()) {
            const auto& t = device.Texts()[0];
            EXPECT_EQ(t.Colour, C(5));
            // (2u, -2u - u div 2) with u = 9 at scale 0.88
            EXPECT_EQ(t.Baseline.x(), 518);
            // With u = 9, 2u gives x = 518, and 2u + u div 2 = 18 + 4 puts the top 22 pixels above
            // the point.
            EXPECT_EQ(TopOf(t, device), 500 - 18 - 4);
        }
    }
}

TEST(PointPlot, TemperatureColourAroundZero)
{
    struct Case {
        double celsius;
        const char* text;
        std::size_t colour;
    };
    // Values that round below zero use colour index 4, while -0.4 and 0.5 both round to "0" in
    // index 6. Below about -89.5 nothing is drawn.
    for (const Case& c : {Case{-0.4, "0", 6}, Case{-0.6, "-1", 4}, Case{0.5, "0", 6}, Case{1.5, "2", 6},
                          Case{-89.4, "-89", 4}, Case{-89.6, nullptr, 0}, Case{-99, nullptr, 0}}) {
        StationRecord r = Record();
        r.AirTemperature[1] = c.celsius;
        RecordingDevice device;
        QPainter p(&device);
        DrawPointPlot(p, 500, 500, r, 1, "TP", PlotStyle{});
        p.end();
        if (!c.text) {
            EXPECT_TRUE(device.Texts().empty()) << c.celsius;
            continue;
        }
        ASSERT_EQ(device.Texts().size(), 1u) << c.celsius;
        EXPECT_EQ(device.Texts()[0].Text, c.text);
        EXPECT_EQ(device.Texts()[0].Colour, C(c.colour)) << c.celsius;
        // The text sits at (-3u, -2u - u div 2) = (-27, -22) with u = 9.
        EXPECT_EQ(device.Texts()[0].Baseline.x(), 500 - 27);
        EXPECT_EQ(TopOf(device.Texts()[0], device), 500 - 22);
    }
}

TEST(PointPlot, MissingValuesSkipOnlyTheirElement)
{
    StationRecord r = Record();
    // Slot 5 is filled except for the pressure, which is explicitly missing.
    r.WindSpeed[5] = 30;
    r.WindDirection[5] = 270;
    r.AirTemperature[5] = 12.2;
    r.Pressure[5] = MissingValue;
    r.TotalCloud[5] = 4;
    r.PastWeather[5] = 61;
    RecordingDevice device;
    QPainter p(&device);
    DrawPointPlot(p, 500, 500, r, 5, "NFTPw", PlotStyle{});
    p.end();
    // Of all the text elements in "NFTPw", only the temperature (12.2 rounded) is drawn.
    EXPECT_EQ(device.TextList(), QStringList{"12"});
    EXPECT_GE(device.Lines().size(), 6u); // two shafts with their feathers

    // Everything missing: only the "not observed" cloud cover.
    StationRecord empty = Record();
    // The record is left all missing; the drawing must match cloud cover code 10 alone, pixel for
    // pixel.
    const QImage drawn = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, empty, 5, "NFTPw", PlotStyle{}); });
    const QImage cross = Draw([&](QPainter& p) { DrawCloudCover(p, 10, X, Y, 0.88, DefaultPlotColours); });
    EXPECT_EQ(drawn, cross);
}

TEST(PointPlot, SingleLetterAtThePointSeveralAroundIt)
{
    StationRecord r = Record();
    r.WindSpeed[1] = 30;
    r.WindDirection[1] = 360;
    const QColor teal = C(3);
    // "F": the shaft rises from the point; "NFTPw": it is set off by u = 9.
    const QImage single = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "F", PlotStyle{}); });
    // 30 kt is colour index 3; ink at X and X + 1 shows that a single letter draws the bold barb.
    EXPECT_EQ(QColor(single.pixel(X, Y - 15)), teal);
    EXPECT_EQ(QColor(single.pixel(X + 1, Y - 15)), teal); // bold
    const QImage group = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "NFTPw", PlotStyle{}); });
    // In a group, the centred shaft runs both above and below the point, 9 pixels to the side.
    EXPECT_FALSE(Ink(group, X, Y - 11));
    EXPECT_EQ(QColor(group.pixel(X + 9, Y - 11)), teal);
    EXPECT_EQ(QColor(group.pixel(X + 9, Y + 11)), teal);

    // The tendency symbol: at the point alone, (-u, +u) in a group.
    r.TendencyCode[1] = 4;
    r.TendencyAmount[1] = 12;
    r.TendencyAmount[1] = MissingValue;
    const QImage a = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "a", PlotStyle{}); });
    const QImage ad = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "ad", PlotStyle{}); });
    const auto tendency = [](int x, int y) {
        return Draw([&](QPainter& p) { DrawPressureTendency(p, 4, x, y, 0.88, DefaultPlotColours); });
    };
    // Images are compared whole, so the symbol's position must match exactly: at the point alone,
    // at (X - 9, Y + 9) in "ad".
    EXPECT_EQ(a, tendency(X, Y));
    EXPECT_EQ(ad, tendency(X - 9, Y + 9));
    // With code 0, "a" leaves the image blank.
    r.TendencyCode[1] = 0; // drawn only above 0
    EXPECT_TRUE(Blank(Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "a", PlotStyle{}); })));
}

TEST(PointPlot, TextElements)
{
    struct Case {
        const char* plot;
        std::function<void(StationRecord&)> fill;
        int windUnit;
        QStringList texts;
        std::size_t colour; // 12: the canvas font colour
    };
    // Wind speed 20 reads "10" with unit 1 and "5" with unit 2, gusts 30 read "15" and "7", and
    // unit 3 shows no speed. Tendency code 3 uses colour index 4 and code 7 index 6. An unknown
    // letter such as "Z" draws nothing.
    const Case cases[] = {
        {"M", [](StationRecord& r) { r.WindSpeed[1] = 20; }, 0, {"20"}, 10},
        {"M", [](StationRecord& r) { r.WindSpeed[1] = 20; }, 1, {"10"}, 10},
        {"M", [](StationRecord& r) { r.WindSpeed[1] = 20; }, 2, {"5"}, 10},
        {"M", [](StationRecord& r) { r.WindSpeed[1] = 20; }, 3, {}, 10},
        {"M", [](StationRecord&) {}, 2, {}, 10},
        {"R", [](StationRecord& r) { r.WindDirection[1] = 234.5; }, 0, {"234"}, 10},
        {"B", [](StationRecord& r) { r.Gusts[1] = 30; }, 0, {"30"}, 6},
        {"B", [](StationRecord& r) { r.Gusts[1] = 30; }, 1, {"15"}, 6},
        {"B", [](StationRecord& r) { r.Gusts[1] = 30; }, 2, {"7"}, 6},
        {"B", [](StationRecord&) {}, 1, {}, 6},
        {"V", [](StationRecord& r) { r.Visibility[1] = 7; }, 0, {"7"}, 12},
        {"d",
         [](StationRecord& r) {
             r.TendencyAmount[1] = 12;
             r.TendencyCode[1] = 3;
         },
         0,
         {"12"},
         4},
        {"d",
         [](StationRecord& r) {
             r.TendencyAmount[1] = -15;
             r.TendencyCode[1] = 7;
         },
         0,
         {"-15"},
         6},
        {"A", [](StationRecord& r) { r.TotalWaveHeight[1] = 25; }, 0, {"2.5"}, 12},
        {"A", [](StationRecord&) {}, 0, {}, 12},
        {"X", [](StationRecord& r) { r.StationValueX[1] = 42; }, 0, {"42"}, 12},
        {"Z", [](StationRecord& r) { r.StationValueX[1] = 42; }, 0, {}, 12},
    };
    for (const Case& c : cases) {
        StationRecord r = Record();
        c.fill(r);
        PlotStyle style;
        style.WindUnit = c.windUnit;
        // An odd font colour tells the canvas colour (case value 12) apart from any palette entry.
        style.FontColour = 0x123456;
        RecordingDevice device;
        QPainter p(&device);
        DrawPointPlot(p, 500, 500, r, 1, c.plot, style);
        p.end();
        EXPECT_EQ(device.TextList(), c.texts) << c.plot << " unit " << c.windUnit;
        if (!c.texts.isEmpty()) {
            const auto& t = device.Texts()[0];
            EXPECT_EQ(t.Colour, c.colour == 12 ? ToQColor(0x123456) : C(c.colour)) << c.plot;
            // Every text element is placed with its top-left corner on the point.
            EXPECT_EQ(t.Baseline.x(), 500) << c.plot;
            EXPECT_EQ(TopOf(t, device), 500) << c.plot;
        }
    }
}

TEST(PointPlot, WaterTemperatureOnlyAtSeaPointsInForecasts)
{
    struct Case {
        const char* id;
        bool forecast;
        bool shown;
    };
    // In forecast mode, "KIEL" and the empty id lose the value and the other ids keep it; outside
    // forecasts "KIEL" shows it too.
    for (const Case& c :
         {Case{"DKIE", true, true}, Case{"E123", true, true}, Case{"S1", true, true}, Case{"W9", true, true},
          Case{"KIEL", true, false}, Case{"", true, false}, Case{"KIEL", false, true}}) {
        StationRecord r = Record();
        r.StationId = QString::fromLatin1(c.id);
        r.WaterTemperature[1] = 13.4;
        PlotStyle style;
        style.ForecastMode = c.forecast;
        RecordingDevice device;
        QPainter p(&device);
        DrawPointPlot(p, 500, 500, r, 1, "W", style);
        p.end();
        // 13.4 rounds to "13", drawn in colour index 4.
        EXPECT_EQ(device.TextList(), c.shown ? QStringList{"13"} : QStringList{})
            << c.id << " " << c.forecast;
        if (c.shown) {
            EXPECT_EQ(device.Texts()[0].Colour, C(4));
        }
    }
}

TEST(PointPlot, NamesOrARouteMarker)
{
    StationRecord r = Record();
    r.StationName = QStringLiteral("Helgoland Reede");
    PlotStyle style;
    style.FontHeight = -13;
    RecordingDevice device;
    QPainter p(&device);
    DrawPointPlot(p, 500, 500, r, 1, "S", style);
    p.end();
    // "+ " and the first 12 characters of the name.
    ASSERT_EQ(device.TextList(), QStringList{"+ Helgoland Re"});
    EXPECT_EQ(device.Texts()[0].Colour, C(0));
    EXPECT_EQ(device.Texts()[0].Baseline.x(), 500);
    EXPECT_EQ(TopOf(device.Texts()[0], device), 500 - 6); // Round(-6.5) = -6

    // In route mode the same letter draws a marker in colour 4 instead of the name, so nothing
    // lies 8 pixels east.
    style.RouteMode = true;
    const QImage image = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "S", style); });
    EXPECT_EQ(QColor(image.pixel(X, Y)), C(4));
    EXPECT_FALSE(Ink(image, X + 8, Y));
}

TEST(PointPlot, CloudCoverAndWeatherSymbols)
{
    StationRecord r = Record();
    r.TotalCloud[1] = 8;
    // The weather symbol is drawn 3u = 27 pixels west of the point, beside the cloud cover.
    r.PastWeather[1] = 10; // 10 and below are not drawn
    const QImage n = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "Nw", PlotStyle{}); });
    const QImage eight = Draw([](QPainter& p) { DrawCloudCover(p, 8, X, Y, 0.88, DefaultPlotColours); });
    EXPECT_EQ(n, eight);
    r.PastWeather[1] = 95;
    const QImage w = Draw([&](QPainter& p) { DrawPointPlot(p, X, Y, r, 1, "Nw", PlotStyle{}); });
    const QImage both = Draw([](QPainter& p) {
        DrawCloudCover(p, 8, X, Y, 0.88, DefaultPlotColours);
        DrawWeatherSymbol(p, 95, X - 27, Y, 0.88, DefaultPlotColours);
    });
    EXPECT_EQ(w, both);
}

TEST(PointPlot, SlotOutsideTheSeriesIsARangeError)
{
    StationRecord r = Record();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    // Valid slots are 1 to 72; slot 73 fails even with an empty plot string.
    EXPECT_THROW(DrawPointPlot(p, 5, 5, r, 0, "F", PlotStyle{}), RangeError);
    EXPECT_THROW(DrawPointPlot(p, 5, 5, r, 73, "", PlotStyle{}), RangeError);
    EXPECT_NO_THROW(DrawPointPlot(p, 5, 5, r, 72, "F", PlotStyle{}));
}

TEST(PointPlot, ScreenPositionBeyondThirtyTwoBitsIsARangeError)
{
    StationRecord r = Record();
    r.AirTemperature[1] = 10;
    RecordingDevice device;
    QPainter p(&device);
    // Offsets such as the temperature's -27 would take x below the int range, and this is reported
    // as a RangeError.
    EXPECT_THROW(DrawPointPlot(p, std::numeric_limits<int>::min() + 5, 0, r, 1, "TP", PlotStyle{}),
                 RangeError);
}
