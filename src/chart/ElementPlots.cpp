/*
 * Draws the station plots of the chart and describes the element menus that choose them.
 * DrawPointPlot walks a plot string letter by letter and draws each element of one record's time
 * slot: wind barbs, flow arrows for sea and current, markers, cloud, weather and tendency symbols,
 * and coloured number texts. Barbs and arrows are drawn in a rotated local frame (ShaftFrame) with
 * antialiasing off, and are enlarged by a waypoint-dependent factor when print scaling is on and
 * the point lies beyond 1000 pixels. The menu tables tie each group entry to a caption key and a
 * plot string; ChooseElement wraps the index, takes the plot string and builds the legend.
 */
#include "chart/ElementPlots.h"

#include "data/Helpers.h"
#include "data/Round.h"
#include "point/WeatherSymbols.h"
#include "data/Translation.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace velmar {

namespace {

// Indices into style.Colours used by the drawing code here.
enum : std::size_t { Black = 0, Blue = 4, Purple = 5, Red = 6, Navy = 10 };

// The rotation constant of the barb and arrow geometry (one degree, as the
// chart has always used it).
constexpr double DegreeFactor = 0.0174531;

// Pixel sums are computed in 64 bits and passed through here, so an overflowing position throws
// RangeError instead of wrapping.
int Checked(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RangeError();
    return static_cast<int>(value);
}

// Plain aliased strokes while drawing; the caller's hint comes back afterwards.
class AliasedScope {
public:
    // Remembers the caller's antialiasing hint and turns it off until the scope ends.
    explicit AliasedScope(QPainter& p) : p_(p), was_(p.testRenderHint(QPainter::Antialiasing))
    {
        p_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~AliasedScope() { p_.setRenderHint(QPainter::Antialiasing, was_); }
    AliasedScope(const AliasedScope&) = delete;
    AliasedScope& operator=(const AliasedScope&) = delete;

private:
    QPainter& p_;
    bool was_;
};

// Replaces the whole pen, unlike SetPenColour, which keeps width and style and changes only the
// colour.
void SetStroke(QPainter& p, const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    // One-pixel strokes cover both end points whichever way they run;
    // wider ones get round ends like a canvas's wide pen.
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    p.setPen(pen);
}

void SetPenColour(QPainter& p, const QColor& colour)
{
    QPen pen = p.pen();
    pen.setColor(colour);
    p.setPen(pen);
}

// The local frame of a barb or arrow: a along the shaft, positive towards
// where the element comes from; s across it.
class ShaftFrame {
public:
    // d turns the compass direction into a mathematical angle: 450 minus the direction, wrapped
    // once, so direction 270 gives 180 and 90 gives 360. k multiplies the angle.
    ShaftFrame(QPainter& p, int x, int y, double direction, int k) : p_(p), x_(x), y_(y)
    {
        double d = 360 - direction + 90;
        if (d > 360) d -= 360;
        const double theta = -d * DegreeFactor * k;
        cos_ = std::cos(theta);
        sin_ = std::sin(theta);
    }
    // Rotates (a, s) and flips y because screen y grows downward. Direction 360 gives d = 90, so
    // cos is about 0 and sin about -1, and Map(10, 0) lands at (x, y - 10): ten pixels north,
    // where a north wind comes from.
    QPoint Map(int a, int s) const
    {
        const int dx = Round32(cos_ * a + sin_ * s);
        const int dy = Round32(-sin_ * a + cos_ * s);
        return {Checked(std::int64_t{x_} + dx), Checked(std::int64_t{y_} - dy)};
    }
    void MoveTo(int a, int s) { pos_ = Map(a, s); }
    // Draws from the last MoveTo or LineTo point and makes the end point the next start.
    void LineTo(int a, int s)
    {
        const QPoint to = Map(a, s);
        p_.drawLine(pos_, to);
        pos_ = to;
    }

private:
    QPainter& p_;
    int x_, y_;
    double cos_ = 1, sin_ = 0;
    QPoint pos_;
};

// The canvas font's height in pixels (the magnitude of a negative font height).
int FontPixelHeight(const QPainter& p)
{
    const QFont& f = p.font();
    // A pixel size wins; otherwise the point size is converted at the device's dpi, 96 without a
    // device, e.g. 9 pt at 96 dpi gives 12 px.
    if (f.pixelSize() > 0) return f.pixelSize();
    const QPaintDevice* device = p.device();
    const double dpi = device ? device->logicalDpiY() : 96.0;
    return Round32(f.pointSizeF() * dpi / 72.0);
}

// Text with its top-left corner at `topLeft`, in `colour`; the pen is kept.
void TextOut(QPainter& p, QPoint topLeft, const QString& text, const QColor& colour)
{
    const QPen pen = p.pen();
    p.setPen(colour);
    const QFontMetrics metrics(p.font(), p.device());
    // drawText takes a baseline, so the ascent is added to place the text's top at topLeft.
    p.drawText(QPoint(topLeft.x(), Checked(std::int64_t{topLeft.y()} + metrics.ascent())), text);
    p.setPen(pen);
}

// How far below the tip the lowest feather of n units starts (spacing t).
int FeatherDepth(int n, int c, int t)
{
    // Follows the same steps of a as DrawWindBarb's feather loop without drawing. For n = 25, c =
    // 10, t = 4 the feathers start at -4, -9, -13, -17 and -21, so 21 is returned.
    int a = 0, lowest = 0;
    while (n > 0) {
        if (n == 1) {
            if (c == 1) a -= t;
            lowest = a;
            n = 0;
        } else if (n <= 9) {
            lowest = a;
            a -= t;
            n -= 2;
        } else {
            a -= t;
            lowest = a;
            n -= 10;
            a -= n >= 10 ? 1 : t;
        }
    }
    return -lowest;
}

void FlowArrow(QPainter& p, int x, int y, int kind, bool single, double second, double value,
               double direction, const PlotStyle& style, Colour* fontColour)
{
    // A tenths arrow uses k = 1 and shows its value divided by ten; other kinds are used as k
    // directly.
    const bool tenths = kind == TenthsArrow;
    const int k = tenths ? 1 : kind;
    int length = 25, head = 6, halfWidth = 3;
    const bool scaled = PrintScaled(x, y, style);
    if (scaled) {
        const int g = ArrowPrintFactor(k, style.WaypointCount);
        length *= g;
        head *= g;
        halfWidth *= g;
    }
    // The print scale is worked out first, but nothing is drawn without a positive direction and a
    // value above 0.5.
    if (!(direction > 0 && value > 0.5)) return;

    AliasedScope aliased(p);
    ShaftFrame f(p, x, y, direction, k);
    int a0 = 0, s0 = 0;
    // In a multi-element plot the shaft is centred on the point and moved across it by k times the
    // plot unit, clear of the other symbols.
    if (!single) {
        a0 = length / 2;
        s0 = -k * Round32(10 * style.SymbolScale);
    }
    const QColor black = ToQColor(style.Colours[Black]);
    SetStroke(p, black, p.pen().width());
    f.MoveTo(a0, s0);
    // The shaft runs from a0 back to a1, away from where the flow comes from, and the two head
    // strokes meet at a1.
    const int a1 = a0 - length;
    f.LineTo(a1, s0);
    f.MoveTo(a1, s0);
    f.LineTo(a1 + head, s0 + halfWidth);
    f.MoveTo(a1 + head, s0 - halfWidth);
    f.LineTo(a1, s0);

    // Texts appear only on screen-sized charts: the value in red, the second value in blue beside
    // the head; fontColour reports the last colour used so later letters can follow it.
    if (!scaled) {
        const QString text = tenths ? RealToText(value * 0.1, 3, 1) : HalfMetreText(Round32(value));
        const int width = QFontMetrics(p.font(), p.device()).horizontalAdvance(text);
        TextOut(p, f.Map(width / 3, 0), text, ToQColor(style.Colours[Red]));
        if (fontColour) *fontColour = style.Colours[Red];
        if (second > 0) {
            const QPoint at = f.Map(a1, s0 + FontPixelHeight(p) / 2);
            TextOut(p, QPoint(Checked(std::int64_t{at.x()} + 4), Checked(std::int64_t{at.y()} + 4)),
                    QString::number(Round(second)), ToQColor(style.Colours[Blue]));
            if (fontColour) *fontColour = style.Colours[Blue];
        }
    }
    SetPenColour(p, black);
}

int WaypointFactor(int waypointCount, int threeToFive, int sixToNine, int tenToTwelve)
{
    // Counts outside 3..12 fall back to 35.
    if (waypointCount >= 3 && waypointCount <= 5) return threeToFive;
    if (waypointCount >= 6 && waypointCount <= 9) return sixToNine;
    if (waypointCount >= 10 && waypointCount <= 12) return tenToTwelve;
    return 35;
}

} // namespace

// E.g. symbol scale 1.5 gives a unit of 15 pixels.
int PlotUnit(double symbolScale) { return Round32(symbolScale * 10); }

std::optional<int> WindSpeedIn(double knots, int windUnit)
{
    int value = 0;
    // Empty when the conversion to the chosen unit fails.
    if (!WindSpeedInUnit(knots, windUnit, value)) return std::nullopt;
    return value;
}

QString WindUnitSuffix(int windUnit)
{
    switch (windUnit) {
    case 0: return QStringLiteral(" [kt]");
    case 1: return QStringLiteral(" [m/s]");
    case 2: return QStringLiteral(" [bft]");
    default: return {};
    }
}

// ---- wind barb ----

int BarbUnits(double speed, int windUnit)
{
    int n = 0;
    // One unit per 5 speed units, capped at MaxBarbUnits; e.g. 23 gives 4.6, rounded to 5. An
    // unknown wind unit or a speed rounding to 0 still gives 1 unit, a half barb.
    if (windUnit >= 0 && windUnit <= 2) {
        const double units = speed / 5;
        n = units >= MaxBarbUnits ? MaxBarbUnits : static_cast<int>(Round(units));
    }
    return n <= 0 ? 1 : n;
}

int BarbColourIndex(int units)
{
    // Units 1-2 map to colour 0, 3-4 to 1, then one colour each for 5 to 8, and 9 or more to 6.
    const int c = std::min(units, 10);
    if (c <= 2) return 0;
    if (c <= 4) return 1;
    if (c == 5) return 2;
    if (c == 6) return 3;
    if (c == 7) return 4;
    if (c == 8) return 5;
    return 6;
}

// Printer coordinates run into the thousands; a screen chart, even one
// taller than 1000 pixels, is never scaled.
bool PrintScaled(int x, int y, const PlotStyle& style)
{
    return style.PrintScaling && (x > 1000 || y > 1000);
}

int BarbPrintFactor(int k, int waypointCount)
{
    int g = WaypointFactor(waypointCount, 50, 35, 25);
    // k above 0 takes 20 percent off, e.g. 4 waypoints give 50 - 10 = 40 and 2 waypoints give 35 -
    // 7 = 28.
    if (k > 0) g -= g * 20 / 100;
    return g;
}

int ArrowPrintFactor(int k, int waypointCount)
{
    // E.g. 7 waypoints with k = 1 give 40 - 8 = 32.
    int g = WaypointFactor(waypointCount, 50, 40, 30);
    if (k > 0) g -= g * 20 / 100;
    return g;
}

void DrawWindBarb(QPainter& p, int x, int y, int k, bool single, bool colourBySpeed, double speed,
                  double direction, const PlotStyle& style)
{
    // A bold sequence doubles every length and the stroke width.
    const int b = style.SequenceBold ? 2 : 1;
    int length = 25 * b, feather = 8 * k * b, spacing = 4 * b;
    if (PrintScaled(x, y, style)) {
        const int g = BarbPrintFactor(k, style.WaypointCount);
        length *= g;
        feather *= g;
        spacing *= g;
    }
    const QColor black = ToQColor(style.Colours[Black]);
    // With no direction or a speed up to 0.5 only the pen colour is reset to black.
    if (!(direction > 0 && speed > 0.5)) {
        SetPenColour(p, black);
        return;
    }
    int n = BarbUnits(speed, style.WindUnit);
    const int c = std::min(n, 10);
    int a0 = 0, s0 = 0;
    // In a multi-element plot the shaft is centred on the point and moved across by k times the
    // plot unit.
    if (!single) {
        a0 = -length / 2;
        s0 = -k * Round32(10 * style.SymbolScale * b);
    }
    // Beyond 20 units the shaft grows at the tip so the feathers stay on it.
    int shaft = length;
    if (n > 20) shaft = std::max(length, FeatherDepth(n, c, spacing) + spacing);

    AliasedScope aliased(p);
    const int width = p.pen().width();
    ShaftFrame f(p, x, y, direction, k);
    f.MoveTo(a0, s0);
    // a starts at the tip, the end towards where the wind comes from, and walks back along the
    // shaft as units are spent.
    int a = a0 + shaft;
    const int colourIndex = colourBySpeed ? BarbColourIndex(c) : 0;
    const QColor colour = ToQColor(style.Colours[static_cast<std::size_t>(colourIndex)]);
    SetStroke(p, colour, std::max(width, 1) * b);
    f.LineTo(a, s0);
    // Each step spends units: 1 for a half barb, 2 for a full feather, 10 for a pennant. With 5
    // units: two full feathers, then a half barb one spacing further in each time.
    while (n > 0) {
        f.MoveTo(a, s0);
        if (n == 1) {
            // Half barb; alone it sits one spacing in from the tip.
            if (c == 1) {
                a -= spacing;
                f.MoveTo(a, s0);
            }
            // The half barb reaches half the feather's length across and half a spacing along.
            f.LineTo(a + spacing / 2, s0 - feather + feather / 2);
            n -= 1;
        } else if (n <= 9) {
            f.LineTo(a + spacing, s0 - feather);
            a -= spacing;
            n -= 2;
        } else {
            // Pennant (and, past 20 units, every further 10 units).
            f.LineTo(a, s0 - feather);
            f.LineTo(a - 1, s0 - k);
            f.LineTo(a + 1 - spacing, s0 - k);
            f.LineTo(a, s0 - feather);
            a -= spacing;
            f.LineTo(a, s0);
            n -= 10;
            a -= n >= 10 ? 1 : spacing;
        }
    }
    // Restores black at the width the caller's pen had on entry.
    SetStroke(p, black, width);
}

void DrawWindBarbBold(QPainter& p, int x, int y, int k, bool single, bool colourBySpeed,
                      double speed, double direction, const PlotStyle& style)
{
    // Both copies are drawn one pixel apart to thicken the strokes; afterwards the width is set to
    // 1, not to the caller's former width.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen = p.pen();
    pen.setWidth(PrintScaled(x, y, style) ? 50 : 1);
    p.setPen(pen);
    DrawWindBarb(p, x, y, k, single, colourBySpeed, speed, direction, style);
    DrawWindBarb(p, Checked(std::int64_t{x} + 1), y, k, single, colourBySpeed, speed, direction, style);
    pen = p.pen();
    pen.setWidth(1);
    p.setPen(pen);
}

// ---- flow arrow ----

void DrawFlowArrow(QPainter& p, int x, int y, int kind, bool single, double second, double value,
                   double direction, const PlotStyle& style)
{
    FlowArrow(p, x, y, kind, single, second, value, direction, style, nullptr);
}

void DrawFlowArrowBold(QPainter& p, int x, int y, int kind, bool single, double second,
                       double value, double direction, const PlotStyle& style)
{
    // Same doubling as DrawWindBarbBold, for arrows.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen = p.pen();
    pen.setWidth(PrintScaled(x, y, style) ? 50 : 1);
    p.setPen(pen);
    DrawFlowArrow(p, x, y, kind, single, second, value, direction, style);
    DrawFlowArrow(p, Checked(std::int64_t{x} + 1), y, kind, single, second, value, direction, style);
    pen = p.pen();
    pen.setWidth(1);
    p.setPen(pen);
}

// ---- markers ----

void DrawMarker(QPainter& p, int x, int y, int kind, Colour colour)
{
    // The composition mode is saved and put back after drawing; the pen is left black and the
    // brush empty.
    const auto mode = p.compositionMode();
    const QColor c = ToQColor(colour);
    {
        AliasedScope aliased(p);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        SetStroke(p, c, p.pen().width());
        p.setBrush(QBrush(c, Qt::SolidPattern));
        // The square and the dot cover x - 2 .. x + 1 like a canvas rectangle.
        const QRect box(x - 2, y - 2, 3, 3);
        switch (kind) {
        case TriangleMarker: {
            // An 8-pixel wide, 6-pixel tall triangle with its apex upward.
            const QPolygon triangle({QPoint(x - 4, y + 2), QPoint(x + 4, y + 2), QPoint(x, y - 4)});
            p.drawPolygon(triangle);
            break;
        }
        case SquareMarker: p.drawRect(box); break;
        case DotMarker: p.drawEllipse(box); break;
        default: break;
        }
    }
    SetPenColour(p, Qt::black);
    p.setCompositionMode(mode);
    p.setBrush(QBrush(Qt::white, Qt::NoBrush));
}

// ---- one point ----

void DrawPointPlot(QPainter& p, int x, int y, const StationRecord& r, int slot,
                   const QString& plotString, const PlotStyle& style)
{
    (void)r.Times[slot]; // a slot outside 1..72 ends the pass
    // A one-letter plot string draws at the point itself; longer strings lay elements around it.
    // With u = 10 in "NFTPw" the temperature goes to (x - 30, y - 25), the pressure to (x + 20, y
    // - 25) and past weather to (x - 30, y).
    const bool single = plotString.size() == 1;
    const int u = PlotUnit(style.SymbolScale);
    // Updated by every text and arrow, so 'V', 'A' and 'X' take the colour of the last text drawn
    // before them in the string.
    Colour fontColour = style.FontColour;
    const auto& colours = style.Colours;

    const auto at = [&](int dx, int dy) {
        if (single) return QPoint(x, y);
        return QPoint(Checked(std::int64_t{x} + dx), Checked(std::int64_t{y} + dy));
    };
    const auto text = [&](QPoint pos, const QString& value, Colour colour) {
        fontColour = colour;
        TextOut(p, pos, value, ToQColor(colour));
    };
    // A number text; values below -89 are not drawn.
    const auto number = [&](QPoint pos, std::int64_t value, Colour colour) {
        if (value < -89) return;
        text(pos, QString::number(value), colour);
    };
    // Missing values are recognised only by exact equality with MissingValue.
    const auto missing = [](double value) { return value == MissingValue; };

    for (const QChar letter : plotString) {
        switch (letter.unicode()) {
        case 'F':
            // The barb is always coloured by speed and drawn bold, with k = 1.
            DrawWindBarbBold(p, x, y, 1, single, true, r.WindSpeed[slot], r.WindDirection[slot], style);
            break;
        case 'M':
            if (!missing(r.WindSpeed[slot]))
                if (const auto v = WindSpeedIn(r.WindSpeed[slot], style.WindUnit))
                    number(at(0, 0), *v, colours[Navy]);
            break;
        case 'R':
            if (!missing(r.WindDirection[slot]))
                number(at(0, 0), Round(r.WindDirection[slot]), colours[Navy]);
            break;
        case 'B':
            if (!missing(r.Gusts[slot]))
                if (const auto v = WindSpeedIn(r.Gusts[slot], style.WindUnit))
                    number(at(0, 0), *v, colours[Red]);
            break;
        case 'N': {
            const int octas = r.TotalCloud[slot];
            const QPoint pos = at(0, 0);
            // A negative cloud cover is passed on as 10.
            DrawCloudCover(p, octas < 0 ? 10 : octas, pos.x(), pos.y(), style.SymbolScale, colours);
            break;
        }
        case 'T':
            if (!missing(r.AirTemperature[slot])) {
                const auto t = Round(r.AirTemperature[slot]);
                number(at(-3 * u, -2 * u - u / 2), t, colours[t < 0 ? Blue : Red]);
            }
            break;
        case 'P':
            if (!missing(r.Pressure[slot])) {
                const auto hpa = Round(r.Pressure[slot]);
                // Only the last two digits of the whole hPa are shown: 1013.4 rounds to 1013 and
                // prints "13".
                if (hpa >= 0)
                    text(at(2 * u, -2 * u - u / 2), TwoDigitText(static_cast<int>(hpa % 100)),
                         colours[Purple]);
            }
            break;
        case 'w':
            if (r.PastWeather[slot] > 10) {
                const QPoint pos = at(-3 * u, 0);
                DrawWeatherSymbol(p, r.PastWeather[slot], pos.x(), pos.y(), style.SymbolScale, colours);
            }
            break;
        case 'V':
            if (!missing(r.Visibility[slot])) number(at(0, 0), r.Visibility[slot], fontColour);
            break;
        case 'a':
            if (r.TendencyCode[slot] > 0) {
                const QPoint pos = at(-u, u);
                DrawPressureTendency(p, r.TendencyCode[slot], pos.x(), pos.y(), style.SymbolScale, colours);
            }
            break;
        case 'd':
            if (!missing(r.TendencyAmount[slot]))
                number(at(0, 0), r.TendencyAmount[slot], colours[r.TendencyCode[slot] < 5 ? Blue : Red]);
            break;
        case 'W':
            // In forecast mode water temperature is shown only at sea points.
            if (!missing(r.WaterTemperature[slot]) && (!style.ForecastMode || r.IsSeaPoint()))
                number(at(0, 0), Round(r.WaterTemperature[slot]), colours[Blue]);
            break;
        case 'H':
            // Wind sea and swell draw only from height 1 up, always as single arrows, with the
            // period only when PeriodShown.
            if (r.WindSeaHeight[slot] >= 1)
                FlowArrow(p, x, y, PlainArrow, true, style.PeriodShown ? r.WindSeaPeriod[slot] : 0,
                          r.WindSeaHeight[slot], r.WindSeaDirection[slot], style, &fontColour);
            break;
        case 'D':
            if (r.SwellHeight[slot] >= 1)
                FlowArrow(p, x, y, PlainArrow, true, style.PeriodShown ? r.SwellPeriod[slot] : 0,
                          r.SwellHeight[slot], r.SwellDirection[slot], style, &fontColour);
            break;
        case 'A':
            if (!missing(r.TotalWaveHeight[slot]))
                text(at(0, 0), HalfMetreText(r.TotalWaveHeight[slot]), fontColour);
            break;
        case 's':
            if (r.CurrentSpeed[slot] > 0 && !missing(r.CurrentDirection[slot]))
                FlowArrow(p, x, y, TenthsArrow, single, 0, r.CurrentSpeed[slot],
                          r.CurrentDirection[slot] + 180, style, &fontColour);
            break;
        case 'S':
            // Route mode draws a blue square; otherwise the name with a "+ " prefix, cut to 14
            // characters, half a font height below the point.
            if (style.RouteMode)
                DrawMarker(p, x, y, SquareMarker, colours[Blue]);
            else
                text(QPoint(x, Checked(std::int64_t{y} + Round32(style.FontHeight / 2.0))),
                     (QStringLiteral("+ ") + r.StationName).left(14), colours[Black]);
            break;
        case 'X':
            if (!missing(r.StationValueX[slot])) number(at(0, 0), r.StationValueX[slot], fontColour);
            break;
        default: break;
        }
    }
}

// ---- element menus ----

namespace {

// Each entry is a caption key and the plot string it draws; the array order is the menu index.
constexpr ElementMenuItem WindItems[] = {
    {"Windpfeil1", "F"}, {"Windgeschwindigkeit1", "M"}, {"Windrichtung1", "R"}, {"Boeen1", "B"}};
constexpr ElementMenuItem WeatherItems[] = {
    {"DruckTempWind1", "NFTPw"}, {"Bedeckung1", "N"},        {"Sichtweite1", "V"},
    {"Drucktendenz1", "ad"},     {"Wassertemperatur1", "W"}, {"WetterErscheinung1", "w"},
    {"Lufttemperatur1", "T"}};
constexpr ElementMenuItem SeaItems[] = {{"Windsee1", "H"}, {"Duenung1", "D"}, {"Gesamthoehe1", "A"}};
constexpr ElementMenuItem CurrentItems[] = {{"TBStrom", "s"}};
constexpr ElementMenuItem NameItems[] = {{"Stationsnamen1", "S"}};

// Translation section used for the captions and the Str7 legend text.
constexpr const char* ChartWindow = "Karte";

} // namespace

std::span<const ElementMenuItem> ElementMenu(ElementGroup group)
{
    switch (group) {
    case ElementGroup::Wind: return WindItems;
    case ElementGroup::Weather: return WeatherItems;
    case ElementGroup::Sea: return SeaItems;
    case ElementGroup::Current: return CurrentItems;
    case ElementGroup::Names: return NameItems;
    }
    return {};
}

int WrapElementIndex(ElementGroup group, int index)
{
    const int last = static_cast<int>(ElementMenu(group).size()) - 1;
    // Wraps by a single step only: for the four wind items -1 gives 3, while 4 and 7 both give 0.
    if (index < 0) return last;
    if (index > last) return 0;
    return index;
}

QString ElementCaption(ElementGroup group, int index)
{
    // The current group always uses the "Hint" caption of TBStrom.
    if (group == ElementGroup::Current) return Caption(ChartWindow, "TBStrom", "Hint");
    return Caption(ChartWindow, ElementMenu(group)[WrapElementIndex(group, index)].ItemName);
}

QString ElementLegend(ElementGroup group, int index, const QString& caption, int windUnit)
{
    index = WrapElementIndex(group, index);
    const QString unit = WindUnitSuffix(windUnit);
    switch (group) {
    case ElementGroup::Wind:
        switch (index) {
        // The arrows always show a knots legend when the wind unit is known, and nothing
        // otherwise.
        case 0: return unit.isEmpty() ? QString() : QStringLiteral("Wind [kt]");
        case 1: return caption + unit;
        case 2: return caption + QStringLiteral(" [°]");
        default: return Text(ChartWindow, QStringLiteral("Str7")) + unit;
        }
    case ElementGroup::Weather:
        switch (index) {
        // The unit is trimmed and appended without a space; entries 4 and 6 fall to the default
        // degrees legend.
        case 0: return caption + QStringLiteral("[hpa][°C]") + unit.trimmed();
        case 1: return caption + QStringLiteral(" in 1/8");
        case 2: return caption + QStringLiteral(" [km]");
        case 3: return caption + QStringLiteral(" [1/10 hPa]");
        case 5: return caption;
        default: return caption + QStringLiteral(" [°C]");
        }
    case ElementGroup::Sea:
        return caption + (index == 2 ? QStringLiteral(" [m]") : QStringLiteral(" [m][s]"));
    case ElementGroup::Current: return caption + QStringLiteral(" [kt]");
    case ElementGroup::Names: return caption;
    }
    return caption;
}

ElementChoice ChooseElement(ElementGroup group, int index, int windUnit)
{
    ElementChoice choice;
    choice.Index = WrapElementIndex(group, index);
    choice.PlotString = QString::fromLatin1(ElementMenu(group)[choice.Index].PlotString);
    choice.Legend = ElementLegend(group, choice.Index, ElementCaption(group, choice.Index), windUnit);
    // Set only for the station-name group.
    choice.NamesPass = group == ElementGroup::Names;
    return choice;
}

std::optional<ElementGroup> KeyboardGroupOf(const QString& plotString)
{
    // Only the first three groups are searched and the first exact match wins: "N" gives Weather,
    // "s" gives no group.
    for (ElementGroup g : {ElementGroup::Wind, ElementGroup::Weather, ElementGroup::Sea})
        for (const ElementMenuItem& item : ElementMenu(g))
            if (plotString == QLatin1String(item.PlotString)) return g;
    return std::nullopt;
}

ElementGroup NextKeyboardGroup(ElementGroup group)
{
    // Cycles Wind, Weather, Sea; any other group moves to Wind in both directions.
    switch (group) {
    case ElementGroup::Wind: return ElementGroup::Weather;
    case ElementGroup::Weather: return ElementGroup::Sea;
    default: return ElementGroup::Wind;
    }
}

ElementGroup PreviousKeyboardGroup(ElementGroup group)
{
    switch (group) {
    case ElementGroup::Wind: return ElementGroup::Sea;
    case ElementGroup::Sea: return ElementGroup::Weather;
    default: return ElementGroup::Wind;
    }
}

} // namespace velmar
