/*
 * Draws small station-plot symbols with a QPainter: weather codes, cloud cover in octas and
 * pressure tendency. Each public function builds a SymbolCanvas, which maps a 20 by 20 grid
 * centred on the given point, scaled by symbolScale, to pixels and turns antialiasing off for its
 * lifetime. Glyph functions draw on it with colours taken from the caller's twelve-entry palette.
 * WeatherGlyphs turns a weather code into a list of glyphs that DrawWeatherSymbol draws in order,
 * and the pen and current position carry over from one glyph to the next.
 */
#include "point/WeatherSymbols.h"

#include "data/Round.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace velmar {

QColor ToQColor(Colour colour)
{
    // The low byte is red, the next green and the third blue; higher bits are ignored, e.g.
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

// Colour indexes the symbols use.
enum : std::size_t { Black = 0, Green = 1, Blue = 4, Red = 6, White = 8, Silver = 9, Yellow = 11 };

// A point in symbol grid units, u to the right and v downward, with 10,10 at the symbol's centre.
struct Unit {
    double u, v;
};

// The painter seen through the symbol grid, with the pen and brush handling
// of a raster canvas: a solid aliased pen with flat caps, a current position
// for line-to.
class SymbolCanvas {
public:
    SymbolCanvas(QPainter& painter, int x, int y, double scale,
                 const std::array<Colour, 12>& colours)
        : p_(painter), scale_(scale), colours_(colours),
          x0_(x - Round32(10 * scale)), y0_(y - Round32(10 * scale)),
          antialiased_(painter.testRenderHint(QPainter::Antialiasing))
    {
        // The previous antialiasing hint is kept in antialiased_ and put back by the destructor,
        // so the caller's painter returns to its old state.
        p_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~SymbolCanvas() { p_.setRenderHint(QPainter::Antialiasing, antialiased_); }
    // A copy would restore the hint a second time on the same painter.
    SymbolCanvas(const SymbolCanvas&) = delete;
    SymbolCanvas& operator=(const SymbolCanvas&) = delete;

    QPoint At(Unit g) const
    {
        return {Round32(g.u * scale_ + x0_), Round32(g.v * scale_ + y0_)};
    }
    QColor Palette(std::size_t index) const { return ToQColor(colours_[index]); }

    void Pen(const QColor& colour, int width = 1)
    {
        QPen pen(colour);
        pen.setWidth(width);
        pen.setStyle(Qt::SolidLine);
        // One-pixel strokes cover both end points whichever way they run;
        // wider ones get round ends like a canvas's wide pen.
        pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
        p_.setPen(pen);
    }
    // Swaps the colour but keeps the painter's current width; PenWidth does the reverse, so a
    // colour survives a width change.
    void PenColour(std::size_t index) { Pen(Palette(index), p_.pen().width()); }
    void PenWidth(int width) { Pen(p_.pen().color(), width); }
    void SolidBrush(const QColor& colour) { p_.setBrush(QBrush(colour, Qt::SolidPattern)); }

    void MoveTo(Unit g) { pos_ = At(g); }
    // The current position moves to each end point, so a later LineTo continues from there, as
    // DrawPressureTendency relies on.
    void LineTo(Unit g)
    {
        const QPoint to = At(g);
        p_.drawLine(pos_, to);
        pos_ = to;
    }
    void Line(Unit from, Unit to)
    {
        MoveTo(from);
        LineTo(to);
    }
    // Expects at least one point, since the first one is used unchecked.
    void Polyline(std::initializer_list<Unit> points)
    {
        auto it = points.begin();
        MoveTo(*it);
        for (++it; it != points.end(); ++it) LineTo(*it);
    }
    // The box from corner a up to, not including, corner b.
    QRect Box(Unit a, Unit b) const
    {
        const QPoint pa = At(a), pb = At(b);
        // Width and height are one less than the pixel distance, clamped at zero; e.g. {6,6} to
        // {14,14} at scale 1 spans 8 pixels and gives a width of 7.
        return QRect(pa.x(), pa.y(), std::max(0, pb.x() - pa.x() - 1), std::max(0, pb.y() - pa.y() - 1));
    }
    void Rectangle(Unit a, Unit b) { p_.drawRect(Box(a, b)); }
    void Ellipse(Unit a, Unit b) { p_.drawEllipse(Box(a, b)); }
    // Pie of the ellipse in the box a..b, counter-clockwise from the radial
    // through `from` to the radial through `to`.
    void Pie(Unit a, Unit b, Unit from, Unit to)
    {
        const double cu = (a.u + b.u) / 2, cv = (a.v + b.v) / 2;
        const auto angle = [&](Unit g) {
            // v grows downward, so it is negated to give mathematical angles; with centre 10,10,
            // east {20,10} is 0°, north {10,0} 90°, south -90° and west 180°.
            return std::atan2(-(g.v - cv), g.u - cu) * 180.0 / std::numbers::pi;
        };
        double start = angle(from);
        double span = angle(to) - start;
        while (span <= 0) span += 360;
        // QPainter takes angles in sixteenths of a degree, counter-clockwise.
        p_.drawPie(Box(a, b), static_cast<int>(std::lround(start * 16)),
                   static_cast<int>(std::lround(span * 16)));
    }

private:
    QPainter& p_;
    double scale_;
    const std::array<Colour, 12>& colours_;
    int x0_, y0_;
    bool antialiased_;
    QPoint pos_;
};

// ---- glyphs ----

void Rise(SymbolCanvas& c)
{
    c.PenColour(Blue);
    c.Line({5, 20}, {15, 5});
}

void Fall(SymbolCanvas& c)
{
    c.PenColour(Red);
    c.Line({5, 5}, {15, 20});
}

void Level(SymbolCanvas& c)
{
    c.PenColour(Black);
    c.Line({2, 10}, {18, 10});
}

// Sets no colour, so it draws with whatever pen the previous step left; as the first glyph of its
// codes, that is the caller's pen colour.
void Recent(SymbolCanvas& c) { c.Polyline({{15, 20}, {20, 20}, {20, 0}, {15, 0}}); }

void Thunder(SymbolCanvas& c)
{
    c.PenColour(Red);
    c.Polyline({{5, 19}, {5, 2}, {15, 2}, {10, 10}, {15, 18}, {14, 13}, {16, 11}, {15, 18}});
}

void Hail(SymbolCanvas& c)
{
    c.PenColour(Green);
    c.Polyline({{7, 0}, {10, -5}, {13, 0}, {7, 0}});
}

void Shower(SymbolCanvas& c)
{
    c.PenColour(Green);
    c.Polyline({{10, 14}, {16, 4}, {4, 4}, {10, 14}});
}

void Fog2(SymbolCanvas& c)
{
    // A silver fill with a white outline, then two yellow lines; Fog3 adds a third line above
    // them.
    c.SolidBrush(c.Palette(Silver));
    c.PenColour(White);
    c.Rectangle({-2, 10}, {20, 22});
    c.PenColour(Yellow);
    c.Line({0, 18}, {16, 18});
    c.Line({0, 14}, {16, 14});
}

void Fog3(SymbolCanvas& c)
{
    Fog2(c);
    c.PenColour(Yellow);
    c.Line({0, 10}, {16, 10});
}

void Dot(SymbolCanvas& c)
{
    c.PenColour(Green);
    c.SolidBrush(c.Palette(Green));
    c.Ellipse({6, 6}, {14, 14});
}

void Comma(SymbolCanvas& c)
{
    Dot(c);
    c.Pen(c.Palette(Green), 2);
    c.Polyline({{12, 11}, {11, 16}, {7, 16}});
    // Back to width 1, so glyphs drawn afterwards keep one-pixel strokes.
    c.PenWidth(1);
}

void Star(SymbolCanvas& c)
{
    c.PenColour(Blue);
    c.Line({10, 5}, {10, 15});
    c.Line({5, 10}, {15, 10});
    c.Line({7, 7}, {14, 14});
    c.Line({7, 13}, {14, 6});
}

void DrawGlyph(SymbolCanvas& c, WeatherGlyph g)
{
    switch (g) {
    case WeatherGlyph::Rise: Rise(c); break;
    case WeatherGlyph::Fall: Fall(c); break;
    case WeatherGlyph::Level: Level(c); break;
    case WeatherGlyph::Recent: Recent(c); break;
    case WeatherGlyph::Thunder: Thunder(c); break;
    case WeatherGlyph::Hail: Hail(c); break;
    case WeatherGlyph::Shower: Shower(c); break;
    case WeatherGlyph::Fog2: Fog2(c); break;
    case WeatherGlyph::Fog3: Fog3(c); break;
    case WeatherGlyph::Dot: Dot(c); break;
    case WeatherGlyph::Comma: Comma(c); break;
    case WeatherGlyph::Star: Star(c); break;
    }
}

} // namespace

std::vector<WeatherGlyph> WeatherGlyphs(int code)
{
    using G = WeatherGlyph;
    // Listed codes take precedence over the ranges below: 90 falls into 87 to 90 and gives Hail
    // and Shower, while 91 is listed and gives Thunder. Codes that match nothing, such as 0, give
    // an empty list and draw nothing.
    switch (code) {
    case 5: case 10: case 11: case 12: return {G::Fog2};
    case 17: return {G::Thunder};
    case 20: return {G::Recent, G::Comma};
    case 21: case 23: return {G::Recent, G::Dot};
    case 22: return {G::Recent, G::Star};
    case 25: case 26: case 27: return {G::Recent, G::Shower};
    case 28: return {G::Recent, G::Fog3};
    case 29: return {G::Recent, G::Thunder};
    case 91: case 92: case 95: case 98: return {G::Thunder};
    case 93: case 94: case 96: case 97: case 99: return {G::Hail, G::Thunder};
    default: break;
    }
    if (code >= 40 && code <= 49) return {G::Fog3};
    if (code >= 50 && code <= 59) return {G::Comma};
    if (code >= 60 && code <= 69) return {G::Dot};
    if (code >= 70 && code <= 78) return {G::Star};
    if (code >= 79 && code <= 86) return {G::Shower};
    if (code >= 87 && code <= 90) return {G::Hail, G::Shower};
    return {};
}

void DrawWeatherSymbol(QPainter& painter, int code, int x, int y, double symbolScale,
                       const std::array<Colour, 12>& colours)
{
    // The caller's brush colour is applied as a solid brush before the glyphs and again after
    // them, since Fog2 and Dot change the brush; the pen ends black and one pixel wide.
    const QColor brushColour = painter.brush().color();
    SymbolCanvas c(painter, x, y, symbolScale, colours);
    c.SolidBrush(brushColour);
    // PenWidth keeps the caller's pen colour at width 1, which Recent then uses.
    c.PenWidth(1);
    for (WeatherGlyph g : WeatherGlyphs(code)) DrawGlyph(c, g);
    c.SolidBrush(brushColour);
    c.Pen(c.Palette(Black), 1);
}

void DrawCloudCover(QPainter& painter, int octas, int x, int y, double symbolScale,
                    const std::array<Colour, 12>& colours)
{
    const QColor brushColour = painter.brush().color();
    const QPen pen = painter.pen();
    SymbolCanvas c(painter, x, y, symbolScale, colours);
    // The caller's pen colour and width, as a plain aliased stroke.
    c.Pen(pen.color(), pen.width());
    const Unit topLeft{0, 0}, bottomRight{20, 20};
    const Unit east{20, 10}, north{10, 0}, south{10, 20}, west{0, 10};
    // The disc is filled white first; each case then blackens its share with the black brush, and
    // values outside 1 to 10 leave it empty.
    c.SolidBrush(c.Palette(White));
    c.Ellipse(topLeft, bottomRight);
    c.SolidBrush(c.Palette(Black));
    switch (octas) {
    case 1: c.Rectangle({8, 0}, {12, 20}); break;
    // Pies run counter-clockwise to north: from east they fill the upper right quarter, from south
    // the right half, and from west everything but the upper left quarter.
    case 2: c.Pie(topLeft, bottomRight, east, north); break;
    case 3:
        c.Pie(topLeft, bottomRight, east, north);
        c.Rectangle({9, 0}, {11, 20});
        break;
    case 4: c.Pie(topLeft, bottomRight, south, north); break;
    case 5:
        c.Pie(topLeft, bottomRight, south, north);
        c.Rectangle({0, 9}, {10, 11});
        break;
    case 6: c.Pie(topLeft, bottomRight, west, north); break;
    case 7:
        // A fully black disc, then a white bar down the middle cuts a gap in it.
        c.Ellipse(topLeft, bottomRight);
        c.SolidBrush(c.Palette(White));
        c.Rectangle({7, 0}, {12, 20});
        break;
    case 8: c.Ellipse(topLeft, bottomRight); break;
    case 9:
        c.PenWidth(2);
        c.Line({4, 3}, {16, 15});
        c.Line({3, 16}, {16, 3});
        c.PenWidth(1);
        break;
    case 10:
        c.Rectangle({8, 0}, {11, 20});
        c.Rectangle({0, 8}, {20, 11});
        break;
    default: break;
    }
    c.SolidBrush(brushColour);
    // Back to the caller's pen (only the width follows octas 9).
    QPen after = pen;
    // The rest of the caller's pen, such as its cap and join, comes back too; the canvas's
    // destructor then restores antialiasing.
    after.setWidth(painter.pen().width());
    painter.setPen(after);
}

void DrawPressureTendency(QPainter& painter, int code, int x, int y, double symbolScale,
                          const std::array<Colour, 12>& colours)
{
    SymbolCanvas c(painter, x, y, symbolScale, colours);
    c.PenWidth(1);
    // Rise and Fall leave the current position at their right end, {15,5} and {15,20}, so the
    // following LineTo continues the stroke from there; e.g. code 0 goes on to {20,10}.
    switch (code) {
    case 0: Rise(c); c.LineTo({20, 10}); break;
    case 1: Rise(c); c.LineTo({20, 5}); break;
    case 2: Rise(c); break;
    case 3: Rise(c); c.Line({0, 15}, {5, 20}); break;
    case 4: Level(c); break;
    case 5: Fall(c); c.LineTo({20, 15}); break;
    case 6: Fall(c); c.LineTo({20, 20}); break;
    case 7: Fall(c); break;
    case 8: Fall(c); c.Line({0, 10}, {5, 5}); break;
    default: break;
    }
    // Leaves a black one-pixel pen rather than the caller's; codes outside 0 to 8 draw nothing.
    c.Pen(c.Palette(Black), 1);
}

} // namespace velmar
