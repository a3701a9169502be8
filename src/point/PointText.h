#pragma once
// The point forecast as text: a fixed-width table of one station's series
// (wind, temperatures, pressure, cloud and weather words, gusts) and, for sea
// points, a second table of the sea state; and the printed pages of it.
#include "data/ProgramState.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

class QPainter;

namespace velmar {

struct PointTextInput {
    bool forecastMode = true;
    double baseTime = 0;        // ForecastBaseTime, or ObservationTime
    int slotCount = 12;
    std::array<bool, 72> obsSlotLoaded{};
    int ffUnit = 0;
    bool gradMin = false;
    EditionKind edition = EditionKind::Velmar;

    static PointTextInput From(const ProgramState& s);
};

// right(s, w): s right-aligned in w characters (a longer s stays whole);
// the text "-99" counts as three blanks.
QString RightAligned(const QString& s, int width);

// The lines of the table for one station.
QStringList BuildPointText(const StationRecord& r, const PointTextInput& in);

// Printed pages: lines from y = 3500 down, 1.5 font heights apart (0.01 mm);
// a page ends before a line would pass 26000, and the next page starts with
// the line printed last. Every page's [first, last] line, inclusive.
std::vector<std::pair<int, int>> PointTextPages(int lineCount, int fontHeight);

// One page in 0.01 mm: the heading "HVN " + title in bold 14 points at
// (3000, 2000), then lines [first, last] at x = 1000 in the given font.
void DrawPointTextPage(QPainter& painter, const QStringList& lines, int first, int last, const QString& title,
                       const QString& fontName, int fontPoints);

} // namespace velmar
