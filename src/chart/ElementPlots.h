#pragma once
// Station plots on the chart: the wind barb, the flow arrow for waves and
// currents, the markers, the element letters of a plot string drawn around
// one point, and the element menus with their status-bar legends.
//
// Everything here draws on a QPainter with explicit inputs, so the same call
// paints the chart window, a printer page or a QImage.
#include "data/ProgramState.h"
#include "data/RecordFile.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

class QPainter;

namespace velmar {

// What a plot needs besides the painter and the record.
struct PlotStyle {
    double SymbolScale = 0.88;       // 0.55 x main window width / 640
    int WindUnit = 0;                // "FF Unit": 0 knots, 1 m/s, 2 Beaufort, others no speed text
    std::array<Colour, 12> Colours = DefaultPlotColours;
    bool SequenceBold = false;       // automatic sequence with field display: doubled barbs
    bool PrintScaling = false;       // the voyage chart drawing at printer resolution ...
    int WaypointCount = 0;           // ... and its waypoint count
    bool ForecastMode = false;       // "W" only at sea points in forecast mode
    bool RouteMode = false;          // "S" draws a marker instead of the name
    bool PeriodShown = true;         // false in the editions without wave periods (Dravona, Quessel)
    int FontHeight = -13;            // the paint box's font height for "S" (negative: character height)
    Colour FontColour = 0;           // the canvas font colour, used by "V", "A" and "X"
};

// One plot unit: Round(SymbolScale x 10) pixels.
int PlotUnit(double symbolScale);

// Wind speed (knots) in the wind unit, rounded; nothing for other units.
std::optional<int> WindSpeedIn(double knots, int windUnit);
// " [kt]", " [m/s]", " [bft]"; empty for other units.
QString WindUnitSuffix(int windUnit);

// ---- wind barb ----

// Barb units: Round(speed / 5) in knots whatever the wind unit (0 for units
// other than 0..2), raised to 1 when 0, at most MaxBarbUnits.
inline constexpr int MaxBarbUnits = 100;
int BarbUnits(double speed, int windUnit);
// Colour index of a barb coloured by speed, by min(units, 10).
int BarbColourIndex(int units);

// Wind barb at (x, y) for a wind from `direction` (degrees) of `speed` knots.
// k: size factor (1 on the chart); single: the shaft starts at the point,
// else the barb is centred on it and set off sideways. Draws nothing unless
// direction > 0 and speed > 0.5. Feathers sit on the side a northern-
// hemisphere chart puts them; the shaft points to where the wind comes from.
// Half barb 5 kt, full barb 10 kt, pennant 50 kt.
//
// Above 20 units (more than 100 kt) the pennant rule goes on: one pennant per
// 10 units, then full and half barbs as usual. When the feathers of such a
// wind would reach the station end of the shaft, the shaft is lengthened at
// its tip so that one spacing of bare shaft stays; speeds beyond MaxBarbUnits
// units (500 kt, certainly bad data) are drawn as MaxBarbUnits.
//
// Leaves the pen in colour 0 with the width it came with.
void DrawWindBarb(QPainter& painter, int x, int y, int k, bool single, bool colourBySpeed,
                  double speed, double direction, const PlotStyle& style);
// The bold barb of the chart: drawn at (x, y) and (x + 1, y) with pen width 1
// (50 when print scaled) in copy mode; the pen width is 1 afterwards.
void DrawWindBarbBold(QPainter& painter, int x, int y, int k, bool single, bool colourBySpeed,
                      double speed, double direction, const PlotStyle& style);

// ---- flow arrow ----

enum FlowArrowKind : int { PlainArrow = 1, TenthsArrow = 2 };

// Arrow for a wave train (kind 1: value in decimetres, labelled in half
// metres) or a current (kind 2: value in tenths, labelled with one decimal),
// pointing away from `direction` (degrees, where it comes from). `second`
// (the wave period) is written in blue when above 0. Draws nothing unless
// direction > 0 and value > 0.5; print scaling draws no texts. Leaves the pen
// in colour 0.
void DrawFlowArrow(QPainter& painter, int x, int y, int kind, bool single, double second,
                   double value, double direction, const PlotStyle& style);
void DrawFlowArrowBold(QPainter& painter, int x, int y, int kind, bool single, double second,
                       double value, double direction, const PlotStyle& style);

// Whether a barb or an arrow at (x, y) is print scaled (print scaling on and
// x or y beyond 1000), and by which factor.
bool PrintScaled(int x, int y, const PlotStyle& style);
int BarbPrintFactor(int k, int waypointCount);
int ArrowPrintFactor(int k, int waypointCount);

// ---- markers ----

enum MarkerKind : int { TriangleMarker = 3, SquareMarker = 4, DotMarker = 99 };

// Small marker in `colour` (pen and brush, copy mode). Afterwards the pen is
// black with its previous composition mode, the brush white and clear.
void DrawMarker(QPainter& painter, int x, int y, int kind, Colour colour);

// ---- one point ----

// Draws the letters of plotString for the record at time slot `slot` around
// (x, y), in order. A slot outside 1..72 throws RangeError; so does a screen
// position that does not fit 32 bits. Missing values are skipped element by
// element. The painter's pen is restored after each text.
void DrawPointPlot(QPainter& painter, int x, int y, const StationRecord& record, int slot,
                   const QString& plotString, const PlotStyle& style);

// ---- element menus ----

enum class ElementGroup { Wind, Weather, Sea, Current, Names };

struct ElementMenuItem {
    const char* ItemName;   // the menu item (caption id "Karte.<ItemName>.Caption")
    const char* PlotString;
};

// The items of a group's menu in menu order (Current: the button, Names: the
// single menu item).
std::span<const ElementMenuItem> ElementMenu(ElementGroup group);
// Below 0: the last item; above the last: 0.
int WrapElementIndex(ElementGroup group, int index);
// The item's caption in the active language; for Current the button's hint.
QString ElementCaption(ElementGroup group, int index);
// The legend of the second status-bar panel. `caption` is the item's current
// caption (for Current the button's hint); units other than 0..2 give no
// speed unit ("Windpfeil": no legend at all).
QString ElementLegend(ElementGroup group, int index, const QString& caption, int windUnit);

struct ElementChoice {
    int Index;            // the wrapped index, to be remembered
    QString PlotString;
    QString Legend;
    bool NamesPass;       // plot with point density 1, then rebuild with the user's density
};
// What choosing item `index` of `group` sets (captions in the active language).
ElementChoice ChooseElement(ElementGroup group, int index, int windUnit);

// Keyboard groups: Wind ("F", "M", "R", "B"), Weather ("NFTPw", "N", "V",
// "ad", "w", "W", "T"), Sea ("H", "D", "A"); others have none.
std::optional<ElementGroup> KeyboardGroupOf(const QString& plotString);
// Page Up: Wind -> Weather -> Sea -> Wind; Page Down the other way.
ElementGroup NextKeyboardGroup(ElementGroup group);
ElementGroup PreviousKeyboardGroup(ElementGroup group);

} // namespace velmar
