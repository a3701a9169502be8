#pragma once
// Synoptic symbols: present weather (WMO ww 0..99), total cloud cover
// (octas) and the characteristic of the pressure tendency (WMO a 0..8).
//
// Every symbol is drawn on a grid of 20 x 20 units centred on (x, y): unit
// (u, v) lands on pixel (Round(u * scale + X0), Round(v * scale + Y0)) with
// X0 = x - Round(10 * scale), Y0 = y - Round(10 * scale). Rectangles and
// ellipses are given by two corner units and cover the pixels from the first
// corner up to, not including, the second one, so at scale 1.0 the cloud
// circle covers exactly 20 x 20 pixels. Strokes are aliased, one (or two)
// pixels wide, and cover both of their end points.
#include "data/ProgramState.h"

#include <QColor>
#include <array>
#include <vector>

class QPainter;

namespace velmar {

// 0x00BBGGRR to a Qt colour.
QColor ToQColor(Colour colour);

// The glyphs the present-weather symbols are built of.
enum class WeatherGlyph { Rise, Fall, Level, Recent, Thunder, Hail, Shower, Fog2, Fog3, Dot, Comma, Star };

// The glyphs drawn for ww, in drawing order; empty for codes without a symbol.
std::vector<WeatherGlyph> WeatherGlyphs(int code);

// Present weather. Draws with a solid brush and pen width 1 ("Recent" takes
// the pen colour the painter comes with); afterwards the brush is solid in the
// colour it had before and the pen is black, width 1.
void DrawWeatherSymbol(QPainter& painter, int code, int x, int y, double symbolScale,
                       const std::array<Colour, 12>& colours);

// Total cloud cover: the circle in the painter's pen colour, filled by octas
// (9: sky obscured, 10: not observed; 0 and every other value: empty). The
// pen is left as it came (octas 9 leaves width 1); the brush is solid in the
// colour it had before.
void DrawCloudCover(QPainter& painter, int octas, int x, int y, double symbolScale,
                    const std::array<Colour, 12>& colours);

// Characteristic of the pressure tendency, a = 0..8 (others draw nothing).
// Leaves the pen black, width 1; the brush is not touched.
void DrawPressureTendency(QPainter& painter, int code, int x, int y, double symbolScale,
                          const std::array<Colour, 12>& colours);

} // namespace velmar
