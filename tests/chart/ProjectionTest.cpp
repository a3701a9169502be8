/*
 * Checks the chart's Mercator maths: meridional parts, fitting a geographic window into a chart
 * area, pixel and degree conversions, zoom rectangles, position texts, and distance and bearing.
 * Each test builds a MapProjection with FitDrawingPass from a GeoBox and a ChartArea.
 * FitDrawingPass takes the box by reference and may widen it. The test then checks LonToX and
 * LatToY against their inverses XToLon and YToLat.
 */
#include "chart/Projection.h"
#include "data/Round.h"
#include "support/TestSupport.h"

#include <cmath>

using namespace velmar;

namespace {
// A chart window whose map area is 861 x 390 pixels.
const ChartArea area{901, 450, 60};
// Field order is north, south, east, west, so this spans 65°N to 47.5°N and 15°W to 30.5°E. It is
// returned by value, so each test starts from an unwidened copy.
GeoBox DefaultWindow() { return {65.0, 47.5, 30.5, -15.0}; }
} // namespace

TEST(Projection, MeridionalParts)
{
    EXPECT_NEAR(MeridionalParts(0), 0, 1e-9);
    EXPECT_NEAR(MeridionalParts(60), 4527.43, 0.01); // ln(tan 75°) × 3437.7926
    // Meridional parts are odd in latitude, so southern latitudes mirror northern ones exactly.
    EXPECT_NEAR(MeridionalParts(-60), -MeridionalParts(60), 1e-9);
}

TEST(Projection, DefaultWindowSitsOnTheBottomOfTheMapArea)
{
    GeoBox w = DefaultWindow();
    const MapProjection p = FitDrawingPass(w, area);
    // The south edge lands exactly on the lowest map row, 450 - 60 = 390, so the window is
    // anchored to the bottom of the map area and any slack goes above it.
    EXPECT_EQ(p.LatToY(w.south), area.clientHeight - area.barsHeight);
    EXPECT_GE(p.LonToX(w.west), 10);
    EXPECT_GE(p.LatToY(w.north), 0); // the whole window fits
    EXPECT_LE(p.LonToX(w.east), area.clientWidth);
    // FitDrawingPass may widen the box in place; equality with a fresh copy shows it left a
    // normal-sized window alone.
    EXPECT_EQ(w, DefaultWindow()); // no widening for a normal window
}

TEST(Projection, ConversionsRoundTripWithinHalfAPixel)
{
    GeoBox w = DefaultWindow();
    const MapProjection p = FitDrawingPass(w, area);
    // Longitude is linear in x, so one pixel spans the same number of degrees everywhere; rounding
    // to whole pixels costs at most half of that.
    const double degPerPixelX = 1.0 / p.unitsPerDegree;
    for (double lon : {-15.0, -3.3, 0.0, 10.15, 30.5}) {
        EXPECT_NEAR(p.XToLon(p.LonToX(lon)), lon, degPerPixelX / 2 + 1e-9) << lon;
    }
    for (double lat : {47.5, 54.5, 57.72, 65.0}) {
        const int y = p.LatToY(lat);
        // Under Mercator, latitude is not linear in y, so the degrees per pixel are measured
        // locally between rows y and y + 1.
        const double degPerPixelY = std::fabs(p.YToLat(y) - p.YToLat(y + 1));
        EXPECT_NEAR(p.YToLat(y), lat, degPerPixelY / 2 + 1e-6) << lat;
    }
}

TEST(Projection, OneDegreeSquareAt54NorthIsTallerThanWide)
{
    GeoBox w{55, 54, 11, 10};
    const MapProjection p = FitDrawingPass(w, ChartArea{800, 800, 0});
    const double height = p.LatToY(54) - p.LatToY(55);
    const double width = p.LonToX(11) - p.LonToX(10);
    // On Mercator, a one-degree cell's height to width ratio is close to the secant of its
    // latitude: 1 / cos 54.5° ≈ 1.72.
    EXPECT_NEAR(height / width, 1 / std::cos(54.5 * M_PI / 180), 0.02);
}

TEST(Projection, TinyWindowIsWidenedAndAnImpossibleAreaIsARangeError)
{
    // The box is only 0.0001° on each side; it is widened to 0.05° by moving the north and east
    // edges while south and west stay put.
    GeoBox w{54.0001, 54, 10.0001, 10};
    const MapProjection p = FitDrawingPass(w, area);
    EXPECT_DOUBLE_EQ(w.east, 10.05);
    EXPECT_DOUBLE_EQ(w.north, 54.05);
    EXPECT_GT(p.scale, 0);
    GeoBox big = DefaultWindow();
    // A 100000-pixel-wide area cannot hold the window, so FitDrawingPass throws RangeError rather
    // than return a projection.
    EXPECT_THROW(FitDrawingPass(big, ChartArea{100000, 500, 60}), RangeError);
    EXPECT_THROW(FitDrawingPass(big, ChartArea{500, 30, 60}), RangeError); // bars taller than the window
}

TEST(Projection, ZoomRectangleIsOrderedAndADegenerateOneChangesNothing)
{
    GeoBox w = DefaultWindow();
    const MapProjection p = FitDrawingPass(w, area);
    GeoBox a = w, b = w, c = w;
    // The two corners may come in either order; the result is normalised, as the equality with b
    // shows.
    ASSERT_TRUE(ZoomWindow(p, {100, 50}, {300, 200}, a));
    ASSERT_TRUE(ZoomWindow(p, {300, 200}, {100, 50}, b));
    EXPECT_EQ(a, b);
    EXPECT_LT(a.west, a.east);
    EXPECT_LT(a.south, a.north);
    // The rectangle's left x gives the west edge and its top y the north edge, because smaller y
    // lies further north.
    EXPECT_NEAR(a.west, p.XToLon(100), 1e-12);
    EXPECT_NEAR(a.north, p.YToLat(50), 1e-12);
    // A rectangle of zero width or zero height is refused with false, and c keeps its old value.
    EXPECT_FALSE(ZoomWindow(p, {120, 80}, {120, 80}, c));
    EXPECT_FALSE(ZoomWindow(p, {120, 80}, {200, 80}, c));
    EXPECT_EQ(c, w);
    EXPECT_EQ(ZoomFactor(w, w), 1);
    // The factor is the rounded square root of the area ratio: the window is 17.5° by 45.5°
    // against a 1° by 1° box, and √796.25 ≈ 28.2 gives 28.
    EXPECT_EQ(ZoomFactor(w, GeoBox{56, 55, 11, 10}), static_cast<int>(Round(std::sqrt(45.5 * 17.5))));
}

TEST(Projection, PositionTexts)
{
    struct Case {
        Coordinate which;
        double value;
        bool degMin;
        const char* text;
    };
    const Case cases[] = {
        {Coordinate::Longitude, -3.5, false, "   3.50W"},
        {Coordinate::Longitude, -3.5, true, "3° 30'W"},
        {Coordinate::Latitude, 54.12, true, "54° 07'N"},
        {Coordinate::Latitude, 54.5, false, "  54.50N"},
        {Coordinate::Longitude, 10.0, false, "  10.00E"},
        {Coordinate::Longitude, 0.0, true, "0° 00'E"},
        {Coordinate::Latitude, -33.9, false, " -33.90N"}, // a latitude keeps its sign
    };
    // Decimal texts are right-aligned to eight characters plus a hemisphere letter. Degree and
    // minute texts round minutes to two digits, e.g. 0.12° × 60 = 7.2 becomes 07. A negative
    // longitude prints its absolute value with W.
    for (const Case& c : cases) EXPECT_EQ(FormatLatitude(c.which, c.value, c.degMin), QString::fromUtf8(c.text)) << c.text;
}

TEST(Projection, DistanceAndBearing)
{
    struct Case {
        double lon2, lat2, km, bearing;
    };
    // One degree of latitude is taken as 111.137 km, and an east-west degree at 54°N as that times
    // cos 54°, where 0.0174533 approximates π / 180. A zero-length step reports bearing 0.
    for (const Case c : {Case{10, 55, 111.137, 0}, Case{11, 54, 111.137 * std::cos(54 * 0.0174533), 90},
                         Case{10, 53, 111.137, 180}, Case{9, 54, 111.137 * std::cos(54 * 0.0174533), 270},
                         Case{10, 54, 0, 0}}) {
        const DistanceBearing d = DistanceAndBearing(10, 54, c.lon2, c.lat2);
        EXPECT_NEAR(d.distanceKm, c.km, 1e-6) << c.lon2 << "," << c.lat2;
        EXPECT_NEAR(d.bearing, c.bearing, 1e-9) << c.lon2 << "," << c.lat2;
    }
    // These bearings fit a flat step with longitude scaled by the cosine of the mid-latitude:
    // atan(cos 54.5°) ≈ 30.14° and 180 + atan(cos 53.5°) ≈ 210.75°.
    EXPECT_NEAR(DistanceAndBearing(10, 54, 11, 55).bearing, 30.14, 0.01);
    EXPECT_NEAR(DistanceAndBearing(10, 54, 9, 53).bearing, 210.75, 0.01);
}
