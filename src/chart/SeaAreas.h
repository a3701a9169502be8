#pragma once
// The marine forecast areas of the North Sea and the Baltic: their table,
// the area forecast text "lagee.xxn", the boundary lines and sea routes drawn
// over the chart, and the hint that shows an area's text.
#include "chart/Projection.h"
#include "data/Geo.h"
#include "data/Ports.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QPainter;

namespace velmar {

inline constexpr int SeaAreaCount = 22;

struct SeaAreaTable {
    double IssueDate = 0; // date of the forecast text
    std::array<double, SeaAreaCount> CornerLatitude{}, CornerLongitude{}, CentreLatitude{}, CentreLongitude{};
    std::array<QString, SeaAreaCount> Code, Name, Forecast, Outlook;
};

// The table from the built-in definitions; the texts empty.
void LoadSeaAreaTable(SeaAreaTable& table);

// The kind of a line of the forecast text: 1 date ("utc"), 2 heading
// ("areas", "situation", "forecasts"), 3 area, 4 text, 5 outlook heading,
// 6 nothing. Only lines with a colon start something; a line without one is
// text after an area or text, else nothing.
int ClassifyTextLine(const QString& line, int previousKind);

// Reads the text into the table. All texts are renewed; a date line whose
// fifth word is not a date dd.mm.yyyy is skipped (the texts stay).
void ParseSeaAreaText(const QStringList& lines, SeaAreaTable& table);
// "lagee.xxn" in dir (any letter case); false, with the texts left as they
// were, when there is none.
bool ReadSeaAreaText(const QString& dir, SeaAreaTable& table);

// Which boundary lines a menu item shows: 0..12 for the North Sea (tags 1,
// 2), 13..24 for the Baltic (tags 3, 4), all otherwise.
void DrawSeaAreaLines(QPainter& painter, const MapProjection& p, const GeoBox& window, const SeaOverlays& overlays,
                      int tag);
// The routes inside the window with their arrow heads, and the three marks.
void DrawSeaRoutes(QPainter& painter, const MapProjection& p, const GeoBox& window, const SeaOverlays& overlays);
// Arrow point of each of the 19 routes (0: none).
int SeaRouteArrowPoint(int route);

// The first area whose hint ellipse holds the point; nullopt for none. box:
// the ellipse's bounding box on the screen.
std::optional<int> SeaAreaAt(const SeaAreaTable& table, const MapProjection& p, QPoint point, QRect* box = nullptr);
// The lines of an area's hint: "NAME: til <date> 12" (or "00") and each
// comma-separated word of at least two characters; empty when the text has
// no words.
QStringList SeaAreaHintLines(const SeaAreaTable& table, int area, bool untilNoon);

} // namespace velmar
