// Weather symbols: the ww table, the glyphs on their grid, cloud cover,
// pressure tendency, placement at several scales and the painter state the
// calls leave behind. Symbols are drawn at scale 1.0 centred on (30, 30), so
// grid unit (u, v) is pixel (20 + u, 20 + v).
#include "point/WeatherSymbols.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace velmar;

namespace {

// Every draw call gets the default plot colour table, so the expected colours below come from the
// same table.
const std::array<Colour, 12>& Colours()
{
    return DefaultPlotColours;
}
QColor C(std::size_t index)
{
    return ToQColor(DefaultPlotColours[index]);
}
// These are the colours the tests expect at these table indices. Index 5 is left free as a pen
// colour no glyph uses by itself.
const QColor White = C(8), Black = C(0), Green = C(1), Blue = C(4), Red = C(6), Silver = C(9), Yellow = C(11);

// Each image is new and filled with the background. The painter starts with a black pen of width
// 1, which glyphs that take the pen colour will use.
QImage Draw(const std::function<void(QPainter&)>& draw, int size = 60, QColor background = Qt::white)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    draw(p);
    p.end();
    return image;
}

QColor At(const QImage& image, int u, int v)
{
    return QColor(image.pixel(20 + u, 20 + v));
}

// The box of all pixels not in the background colour.
QRect Ink(const QImage& image, QColor background = Qt::white)
{
    // Adding 1x1 rectangles to a null QRect gives their bounding box. The result stays null when
    // every pixel is background, which is how "draws nothing" is checked.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb()) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(WeatherSymbols, ColourTableIsBgr)
{
    // The low byte is red and the third byte is blue. For 0x008080, red and green are both 0x80
    // and blue is 0, giving (128, 128, 0).
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(0x008080), QColor(128, 128, 0));
}

TEST(WeatherSymbols, CodeTable)
{
    using G = WeatherGlyph;
    // Any code missing from the map, including those below 0 and above 99 in the loop, must give
    // no glyphs.
    std::map<int, std::vector<G>> expected;
    for (int ww : {5, 10, 11, 12}) expected[ww] = {G::Fog2};
    expected[17] = {G::Thunder};
    // The Recent glyph always comes first, followed by the glyph of what was observed.
    expected[20] = {G::Recent, G::Comma};
    expected[21] = expected[23] = {G::Recent, G::Dot};
    expected[22] = {G::Recent, G::Star};
    for (int ww : {25, 26, 27}) expected[ww] = {G::Recent, G::Shower};
    expected[28] = {G::Recent, G::Fog3};
    expected[29] = {G::Recent, G::Thunder};
    for (int ww = 40; ww <= 49; ++ww) expected[ww] = {G::Fog3};
    for (int ww = 50; ww <= 59; ++ww) expected[ww] = {G::Comma};
    for (int ww = 60; ww <= 69; ++ww) expected[ww] = {G::Dot};
    for (int ww = 70; ww <= 78; ++ww) expected[ww] = {G::Star};
    for (int ww = 79; ww <= 86; ++ww) expected[ww] = {G::Shower};
    for (int ww = 87; ww <= 90; ++ww) expected[ww] = {G::Hail, G::Shower};
    for (int ww : {91, 92, 95, 98}) expected[ww] = {G::Thunder};
    for (int ww : {93, 94, 96, 97, 99}) expected[ww] = {G::Hail, G::Thunder};
    for (int ww = -5; ww <= 105; ++ww)
        EXPECT_EQ(WeatherGlyphs(ww), expected.count(ww) ? expected[ww] : std::vector<G>{}) << "ww " << ww;
}

// Each glyph shows at one characteristic grid point in its colour; a glyph
// that is not part of the symbol does not.
TEST(WeatherSymbols, GlyphsAppearWhereAndOnlyWhereTheTableSays)
{
    using G = WeatherGlyph;
    struct Probe {
        G glyph;
        int u, v;
        QColor colour;
    };
    // Each glyph has one grid point that only it paints, and it paints it in this colour.
    const Probe probes[] = {
        {G::Recent, 20, 10, Black}, {G::Thunder, 5, 10, Red}, {G::Hail, 10, 0, Green},
        {G::Shower, 10, 4, Green},  {G::Fog2, 8, 12, Silver}, {G::Fog3, 8, 10, Yellow},
        {G::Dot, 10, 10, Green},    {G::Comma, 9, 16, Green}, {G::Star, 10, 6, Blue},
    };
    for (int ww = 0; ww <= 99; ++ww) {
        std::set<G> shown;
        for (G g : WeatherGlyphs(ww)) {
            shown.insert(g);
            // A comma is drawn over a dot, and three fog bars over two, so those probes must show
            // as well.
            if (g == G::Comma) shown.insert(G::Dot);
            if (g == G::Fog3) shown.insert(G::Fog2);
        }
        const QImage image = Draw([&](QPainter& p) { DrawWeatherSymbol(p, ww, 30, 30, 1.0, Colours()); });
        if (shown.empty()) {
            // A code with no glyphs must leave every pixel white.
            EXPECT_TRUE(Ink(image).isNull()) << "ww " << ww << " must draw nothing";
            continue;
        }
        for (const Probe& probe : probes) {
            const QColor c = At(image, probe.u, probe.v);
            if (shown.count(probe.glyph)) {
                EXPECT_EQ(c, probe.colour) << "ww " << ww << " glyph " << int(probe.glyph);
            } else {
                // The probe only has to lack that glyph's colour; other glyphs may cover it in
                // their own colours.
                EXPECT_NE(c, probe.colour) << "ww " << ww << " glyph " << int(probe.glyph);
            }
        }
    }
}

TEST(WeatherSymbols, GlyphsReachOutsideTheBoxAsDrawn)
{
    // Hail: 5 units above the box; the fog box: 2 units left of and below it.
    const QRect hail = Ink(Draw([](QPainter& p) { DrawWeatherSymbol(p, 99, 30, 30, 1.0, Colours()); }));
    // The hail top lies at pixel 15, which is 5 units above the 20-unit box at scale 1.
    EXPECT_EQ(hail.top(), 20 - 5);
    // (its outline is white: drawn on grey to see it)
    const QColor grey(100, 100, 100);
    const QRect fog =
        Ink(Draw([](QPainter& p) { DrawWeatherSymbol(p, 10, 30, 30, 1.0, Colours()); }, 60, grey), grey);
    EXPECT_EQ(fog.left(), 20 - 2);
    EXPECT_EQ(fog.bottom(), 20 + 21); // the box (-2,10)-(20,22) ends one pixel short of 22
}

TEST(WeatherSymbols, RecentTakesThePenColourItFinds)
{
    const QImage image = Draw([](QPainter& p) {
        // The Recent mark takes the caller's pen colour, here index 5, while the rain dot stays
        // green.
        p.setPen(QPen(C(5), 1));
        DrawWeatherSymbol(p, 21, 30, 30, 1.0, Colours());
    });
    EXPECT_EQ(At(image, 20, 10), C(5));
    EXPECT_EQ(At(image, 10, 10), Green);
}

TEST(WeatherSymbols, StateLeftBehind)
{
    // Whatever the code, the call leaves a black pen of width 1 and the brush colour, but a solid
    // brush style. Antialiasing stays off when it was off.
    for (int ww : {0, 20, 45, 99}) {
        QImage image(60, 60, QImage::Format_RGB32);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 3));
        p.setBrush(QBrush(QColor(1, 2, 3), Qt::NoBrush));
        DrawWeatherSymbol(p, ww, 30, 30, 1.0, Colours());
        EXPECT_EQ(p.pen().color(), Black) << ww;
        EXPECT_EQ(p.pen().width(), 1) << ww;
        EXPECT_EQ(p.brush().color(), QColor(1, 2, 3)) << ww;
        EXPECT_EQ(p.brush().style(), Qt::SolidPattern) << ww;
        EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
    }
    // The caller's antialiasing comes back.
    QImage image(60, 60, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // When the caller had antialiasing on, each of the three draw functions gives it back.
    DrawWeatherSymbol(p, 60, 30, 30, 1.0, Colours());
    DrawCloudCover(p, 4, 30, 30, 1.0, Colours());
    DrawPressureTendency(p, 4, 30, 30, 1.0, Colours());
    EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing));
}

TEST(WeatherSymbols, SymbolsAreCentredOnTheirGrid)
{
    struct Case {
        double scale;
        int size, origin; // covered pixels, X0 - x
    };
    // The box covers 20 units times the scale, with 20 * 0.88 = 17.6 shown as 18 pixels, and
    // starts half of that left of and above the centre: -6 for 0.55 and -9 for 0.88.
    for (const Case c : {Case{1.0, 20, -10}, Case{0.55, 11, -6}, Case{2.0, 40, -20}, Case{0.88, 18, -9}}) {
        const QImage image =
            Draw([&](QPainter& p) { DrawCloudCover(p, 0, 50, 50, c.scale, Colours()); }, 100);
        EXPECT_EQ(Ink(image), QRect(50 + c.origin, 50 + c.origin, c.size, c.size)) << c.scale;
    }
}

TEST(CloudCover, OctasFillTheCircle)
{
    // Probes: NE, NW, SW, SE quarters, the vertical bar low down, the
    // horizontal bar on the left, the two arms of the cross of 9.
    const QPoint probes[] = {{16, 7}, {4, 6}, {4, 12}, {12, 16}, {10, 17}, {4, 10}, {7, 6}, {13, 6}};
    // '#' must be black, '.' must be white, and '?' is not checked. 9 and 10 draw bar shapes in an
    // otherwise empty circle, and 11 and negative values fill nothing.
    const std::map<int, const char*> expected = {
        {0, "........"},  {1, "....#..."},  {2, "#......#"},  {3, "#...#..#"},  {4, "#..#?..#"},
        {5, "#..#?#.#"},  {6, "#.####.#"},  {7, "####.###"},  {8, "########"},  {9, "......##"},
        {10, "....##.."}, {11, "........"}, {-1, "........"}, {-9, "........"}, {-99, "........"}};
    for (const auto& [octas, marks] : expected) {
        const QImage image = Draw([&](QPainter& p) { DrawCloudCover(p, octas, 30, 30, 1.0, Colours()); });
        for (int i = 0; i < 8; ++i) {
            const QColor c = At(image, probes[i].x(), probes[i].y());
            if (marks[i] == '#') {
                EXPECT_EQ(c, Black) << "octas " << octas << " probe " << i;
            } else if (marks[i] == '.') {
                EXPECT_EQ(c, White) << "octas " << octas << " probe " << i;
            }
        }
    }
}

TEST(CloudCover, CircleInThePenColourAndState)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Blue, 1));
    p.setBrush(QBrush(QColor(9, 8, 7), Qt::NoBrush));
    DrawCloudCover(p, 0, 30, 30, 1.0, Colours());
    // Pixel (30, 20) lies on the top of the circle, drawn in the caller's pen. Unlike the weather
    // symbol, the pen and brush are left as they were.
    EXPECT_EQ(QColor(image.pixel(30, 20)), Blue);
    EXPECT_EQ(p.pen().color(), Blue);
    EXPECT_EQ(p.brush().color(), QColor(9, 8, 7));
    // Code 9 draws the cross and still returns the pen with width 1 and its blue colour.
    DrawCloudCover(p, 9, 30, 30, 1.0, Colours());
    EXPECT_EQ(p.pen().width(), 1);
    EXPECT_EQ(p.pen().color(), Blue);
}

TEST(PressureTendency, Codes)
{
    // The enum values index the probes. Rise, Fall and Level are the main strokes, and each E
    // probe is a point only that code adds.
    enum { Rise, Fall, Level, E0, E1, E3, E5, E6, E8 };
    const QPoint probes[] = {{9, 14}, {9, 11},  {10, 10}, {17, 7}, {17, 5},
                             {2, 17}, {17, 18}, {17, 20}, {2, 8}};
    // Rising codes 0 to 3 are blue, level 4 is black and falling 5 to 8 are red. 9 and negative
    // codes draw nothing. Any probe not listed must stay white.
    const std::map<int, std::map<int, QColor>> expected = {{0, {{Rise, Blue}, {E0, Blue}}},
                                                           {1, {{Rise, Blue}, {E1, Blue}}},
                                                           {2, {{Rise, Blue}}},
                                                           {3, {{Rise, Blue}, {E3, Blue}}},
                                                           {4, {{Level, Black}}},
                                                           {5, {{Fall, Red}, {E5, Red}}},
                                                           {6, {{Fall, Red}, {E6, Red}}},
                                                           {7, {{Fall, Red}}},
                                                           {8, {{Fall, Red}, {E8, Red}}},
                                                           {9, {}},
                                                           {-1, {}},
                                                           {-99, {}}};
    for (const auto& [code, marks] : expected) {
        const QImage image =
            Draw([&](QPainter& p) { DrawPressureTendency(p, code, 30, 30, 1.0, Colours()); });
        for (int i = 0; i < 9; ++i) {
            const auto m = marks.find(i);
            EXPECT_EQ(At(image, probes[i].x(), probes[i].y()), m == marks.end() ? White : m->second)
                << "a " << code << " probe " << i;
        }
        // Codes without marks must not touch a single pixel.
        if (marks.empty()) {
            EXPECT_TRUE(Ink(image).isNull()) << code;
        }
    }
}

TEST(PressureTendency, LeavesBlackPenOfWidthOne)
{
    for (int code : {0, 5, 9}) {
        QImage image(60, 60, QImage::Format_RGB32);
        QPainter p(&image);
        p.setPen(QPen(Qt::green, 3));
        p.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
        DrawPressureTendency(p, code, 30, 30, 1.0, Colours());
        // For drawn and empty codes alike, the pen ends black with width 1 and the brush style is
        // left alone.
        EXPECT_EQ(p.pen().color(), Black);
        EXPECT_EQ(p.pen().width(), 1);
        EXPECT_EQ(p.brush().style(), Qt::Dense4Pattern);
    }
}
