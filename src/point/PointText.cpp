/*
 * Builds the fixed-width point forecast table from a StationRecord and a PointTextInput snapshot
 * of the state, and lays it out on printed pages. BuildPointText writes header lines, then one
 * line per slot 1..n, then a sea-state table for sea points; RightAligned pads every column.
 * PointTextPages decides each page's line range from the same start y (3500) and line advance (1.5
 * font heights) that DrawPointTextPage uses. The two must stay in step, or the pages would
 * overflow or end early.
 */
#include "point/PointText.h"

#include "chart/PointSelection.h"
#include "chart/Projection.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/Translation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace velmar {

namespace {

QString Str(const char* key) { return Text("Pkttxt", QString::fromLatin1(key)); }

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

QString Num(double v) { return QString::number(Round(v)); }

// A wind speed in the unit; blank when missing, whatever the unit.
QString Speed(double knots, int unit, int width)
{
    // The negated test also turns NaN into blanks, as well as negative values.
    if (!(knots >= 0)) return Blanks(width);
    switch (unit) {
    case 0: return RightAligned(Num(knots), width);
    // Unit 1 multiplies by 0.515, so 10 knots become 5.15 before rounding; any unit other than 0
    // and 1 gives Beaufort.
    case 1: return RightAligned(Num(knots * 0.515), width);
    default: return RightAligned(QString::number(Round(KnotsToBeaufort(knots))), width);
    }
}

QString Metres(int decimetres) { return HalfMetreText(decimetres).trimmed(); }

} // namespace

PointTextInput PointTextInput::From(const ProgramState& s)
{
    PointTextInput in;
    in.forecastMode = s.ForecastMode;
    // The base time comes from the forecast or the observation, depending on the mode.
    in.baseTime = s.ForecastMode ? s.ForecastBaseTime : s.ObservationTime;
    in.slotCount = s.Slots.TimeSlotCount;
    in.obsSlotLoaded = s.ObsSlotLoaded;
    in.ffUnit = s.settings.FFUnit;
    in.gradMin = s.settings.GradMin;
    in.edition = s.Edition;
    return in;
}

QString RightAligned(const QString& s, int width)
{
    // "-99" is replaced before padding, so RightAligned("-99", 5) gives five blanks and
    // RightAligned("7", 3) gives "  7"; a text longer than the width is not cut.
    const QString t = s == QLatin1String("-99") ? Blanks(3) : s;
    return t.size() >= width ? t : Blanks(width - int(t.size())) + t;
}

QStringList BuildPointText(const StationRecord& r, const PointTextInput& in)
{
    QStringList lines;
    // Slots are numbered from 1, so the record arrays are read at 1..n and obsSlotLoaded at
    // 0..n-1; clamping keeps n within MaxSlots.
    const int n = std::clamp(in.slotCount, 0, MaxSlots);
    lines << (in.forecastMode ? Str("STR1") : Str("STR2")) + Blanks(2) +
                 FormatDateTime(QStringLiteral("ddd dd mmm yyyy hh \"UTC\""), in.baseTime);
    lines << Blanks(60);
    lines << RightAligned(r.StationName, 10) + Blanks(2) + FormatLatitude(Coordinate::Latitude, r.Latitude, in.gradMin) +
                 Blanks(2) + FormatLatitude(Coordinate::Longitude, r.Longitude, in.gradMin);
    lines << Blanks(60) << Blanks(60);
    lines << Str("STR3");
    lines << Blanks(14) + (in.ffUnit == 0 ? Str("Str11") : in.ffUnit == 1 ? Str("STR12") : Str("STR4"));
    const bool sea = r.IsSeaPoint();
    auto time = [&](int i) { return FormatDateTime(QStringLiteral("ddd/dd hh \"UTC\""), r.Times[i]); };
    for (int i = 1; i <= n; ++i) {
        // In observation mode, a slot that was not loaded gets a dashed line in place of values.
        if (!in.forecastMode && !in.obsSlotLoaded[std::size_t(i - 1)]) {
            lines << QStringLiteral(" ---- ---- ---- --- -------- ----------- -----------");
            continue;
        }
        QString line = time(i);
        const double dir = r.WindDirection[i];
        // Marvindo shows the direction in degrees (blank when negative); the other editions show
        // its name.
        if (in.edition == EditionKind::Marvindo)
            line += RightAligned(dir >= 0 ? Num(dir) : QString(), 5);
        else
            line += RightAligned(WindDirectionName(dir), 5);
        line += Speed(r.WindSpeed[i], in.ffUnit, 5);
        const double t = r.AirTemperature[i];
        // A missing temperature leaves its column blank (the columns stay aligned).
        line += t <= -90 ? Blanks(5) : RightAligned(Num(t), 5);
        // Land points get four blanks so the following columns keep their place.
        line += sea ? RightAligned(Num(r.WaterTemperature[i]), 4) : Blanks(4);
        // A pressure of 0 or less leaves out the whole column, so the columns after it move left
        // on that line.
        if (r.Pressure[i] > 0) line += RightAligned(Num(r.Pressure[i]), 10);
        line += RightAligned(CloudText(r.TotalCloud[i]), 12);
        line += RightAligned(WeatherText(r.PastWeather[i]), 12);
        // Gusts appear only from 25 knots up, in the chosen unit.
        if (r.Gusts[i] >= 25) line += Speed(r.Gusts[i], in.ffUnit, 8);
        lines << line;
    }
    // Land points end after the first table.
    if (!sea) return lines;
    lines << Blanks(2) << Str("STR5") << Str("STR6") << Str("STR7");
    lines << QStringLiteral("                    [m]  [s]          [m]   [s]      [m] ");
    for (int i = 1; i <= n; ++i) {
        QString line = time(i);
        const int ws = r.WindSeaHeight[i];
        // A negative height dashes the whole group; a height of 0 dashes only the direction but
        // still prints height and period.
        if (ws < 0)
            line += QStringLiteral(" ---- ---- -----");
        else
            line += (ws == 0 ? QStringLiteral(" ----") : RightAligned(WindDirectionName(r.WindSeaDirection[i]), 5)) +
                    RightAligned(Metres(ws), 5) + RightAligned(QString::number(r.WindSeaPeriod[i]), 6);
        const int sw = r.SwellHeight[i];
        if (sw < 0)
            line += QStringLiteral(" ------ ---- -----");
        else
            line += (sw == 0 ? QStringLiteral(" ------")
                             : RightAligned(WindDirectionName(double(Round(r.SwellDirection[i]))), 7)) +
                    RightAligned(Metres(sw), 5) + RightAligned(QString::number(r.SwellPeriod[i]), 6);
        if (r.TotalWaveHeight[i] > 0) line += RightAligned(Metres(r.TotalWaveHeight[i]), 10);
        lines << line;
    }
    return lines;
}

std::vector<std::pair<int, int>> PointTextPages(int lineCount, int fontHeight)
{
    std::vector<std::pair<int, int>> pages;
    // fontHeight is taken as at least 1, so the advance is never 0.
    const double advance = 1.5 * std::max(1, fontHeight);
    int first = 0;
    while (first < lineCount) {
        double y = 3500;
        int last = first;
        // The first line always goes; then as long as the next fits.
        while (last + 1 < lineCount && y + advance <= 26000) {
            y += advance;
            ++last;
        }
        pages.emplace_back(first, last);
        // Stops once the last line is placed; a lineCount of 0 gives no pages.
        if (last + 1 >= lineCount) break;
        first = last; // the next page opens with the line printed last
    }
    return pages;
}

void DrawPointTextPage(QPainter& painter, const QStringList& lines, int first, int last, const QString& title,
                       const QString& fontName, int fontPoints)
{
    painter.save();
    QFont heading(QStringLiteral("Arial"));
    // A point is 1/72 inch and an inch is 2540 units of 0.01 mm, so 14 points is about 494 units.
    heading.setPixelSize(Round32(14 * 2540.0 / 72.0));
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(3000, 2000), QStringLiteral("HVN ") + title);
    QFont body(fontName.isEmpty() ? QStringLiteral("Courier New") : fontName);
    body.setStyleHint(QFont::Monospace);
    body.setFixedPitch(true);
    body.setPixelSize(Round32(std::max(1, fontPoints) * 2540.0 / 72.0));
    painter.setFont(body);
    // The advance comes from the rounded pixel size, as in PointTextPages when the caller passes
    // the same height.
    const double advance = 1.5 * body.pixelSize();
    double y = 3500;
    // The i < lines.size() test guards against a last beyond the list.
    for (int i = first; i <= last && i < lines.size(); ++i) {
        painter.drawText(QPointF(1000, y), lines[i]);
        y += advance;
    }
    // Restores the caller's font and pen.
    painter.restore();
}

} // namespace velmar
