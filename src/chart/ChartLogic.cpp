/*
 * Window-independent helpers of the chart: deriving the data kind from the program state, stepping
 * and finding time slots (1-based, at most 72), the time and print texts, the frame export
 * choices, and the drawing pass that layers base map, ports, overlays and point plots. The
 * functions keep no state; they read their arguments and return values, except DrawChartPass,
 * which paints into the given painter.
 */
#include "chart/ChartLogic.h"

#include "chart/PointSelection.h"
#include "data/DateTime.h"
#include "data/Round.h"
#include "data/Translation.h"

#include <QFont>
#include <QPainter>

namespace velmar {

DataKind KindOf(const ProgramState& s)
{
    // OutlookMode counts only in forecast mode; with ForecastMode off the kind is Observation
    // whatever OutlookMode holds.
    if (!s.ForecastMode) return DataKind::Observation;
    return s.OutlookMode ? DataKind::Outlook : DataKind::Forecast;
}

int StepTime(int index, TimeStep step, int slotCount)
{
    switch (step) {
    case TimeStep::First: return 1;
    case TimeStep::Last: return slotCount;
    // Next stays at the last slot and Previous stays at slot 1: with 5 slots, Next from 5 gives 5.
    case TimeStep::Next: return index < slotCount ? index + 1 : index;
    case TimeStep::Previous: return index >= 2 ? index - 1 : index;
    }
    return index;
}

QString ShowTimeText(double t, DataKind kind, bool animating)
{
    // Written as !(t > limit) so a NaN time also shows "Keine Daten".
    if (!(t > (animating ? 100 : 1000))) return QStringLiteral("Keine Daten");
    const QString date = FormatDateTime(QStringLiteral("ddd dd/mmm hh"), t) + QStringLiteral(" UTC");
    switch (kind) {
    case DataKind::Forecast: return QStringLiteral("Vhs: ") + date;
    case DataKind::Outlook: return Text("Karte", QStringLiteral("Str47")) + QStringLiteral(": ") + date;
    case DataKind::Observation: return QStringLiteral("Akt: ") + date;
    }
    return {};
}

bool DataIsOld(const QString& dateText, double today)
{
    bool a = false, b = false, c = false;
    // Reads fixed positions of "dd/mm/yy": day at 0, month at 3, two-digit year at 6.
    const int day = dateText.mid(0, 2).toInt(&a);
    const int month = dateText.mid(3, 2).toInt(&b);
    const int year = dateText.mid(6, 2).toInt(&c);
    // Any field that is not a number means the data are not reported as old.
    if (!(a && b && c)) return false;
    // An impossible date such as 31/02 yields no date and so also counts as not old.
    const auto date = TryEncodeDate(2000 + year, month, day);
    return date && today - *date >= 1;
}

int SlotForNow(double baseTime, double nowUtc, int stepHours, int slotCount)
{
    if (slotCount < 1) return 1;
    const double hours = (nowUtc - baseTime) * 24.0;
    // Example: base 00 UTC, now 07:30 UTC, 3-hour step: 7.5 hours give floor(2.5) + 1 = slot 3. A
    // time before the base gives a slot below 1 and is clamped to 1; a step of 0 or less gives
    // slot 1.
    long long slot = stepHours > 0 ? Round(std::floor(hours / stepHours)) + 1 : 1;
    return static_cast<int>(std::clamp<long long>(slot, 1, std::min(slotCount, 72)));
}

std::vector<TimeListEntry> TimeListEntries(const StationRecord& r, int count, bool observation,
                                           const std::array<bool, 72>& loaded)
{
    std::vector<TimeListEntry> out;
    for (int slot = 1; slot <= std::min(count, 72); ++slot) {
        // loaded is indexed from 0, so slot n is loaded[n - 1]; Times is indexed by the slot
        // itself.
        if (observation && !loaded[std::size_t(slot - 1)]) continue;
        out.push_back({FormatDateTime(QStringLiteral("dd/mm hh:nn"), r.Times[slot]), slot});
    }
    return out;
}

int SlotOfTime(const StationRecord& r, int count, double t)
{
    const int last = std::clamp(count, 1, 72);
    for (int slot = 1; slot <= last; ++slot)
        if (std::fabs(r.Times[slot] - t) < 1.0 / 86400) return slot;
    return last;
}

QString ChartPrintTitle(EditionKind edition, DataKind kind, const QString& forecastTimeText, double shownTime,
                        const QString& legend)
{
    const QString when = FormatDateTime(QStringLiteral("ddd dd/mm/yyyy hh \" UTC\""), shownTime);
    // Observation titles start with a space and carry only the shown time; forecast titles add the
    // first 11 characters of the forecast's time text.
    QString title = kind == DataKind::Observation
                        ? QLatin1Char(' ') + Text("Karte", QStringLiteral("STR14")) + QLatin1Char(' ') + when + QLatin1Char(' ')
                        : Text("Karte", QStringLiteral("STR13")) + QLatin1Char(' ') + forecastTimeText.left(11) +
                              QLatin1Char(' ') + Text("Karte", QStringLiteral("STR15")) + QLatin1Char(' ') + when;
    const char* word = edition == EditionKind::Tolvek    ? " TOLVEK: "
                       : edition == EditionKind::Dravona  ? " DRAVONA: "
                       : edition == EditionKind::Marvindo ? " MARVINDO: "
                                                          : " VELMAR: ";
    title = Text("Karte", QStringLiteral("Str29")) + QString::fromLatin1(word) + title;
    // The legend (the panel text of the chart window) is appended in parentheses only when it is
    // not empty.
    if (!legend.isEmpty()) title += QStringLiteral(" (") + legend + QLatin1Char(')');
    return title;
}

std::vector<int> ExportSlots(int slotCount)
{
    std::vector<int> chosen;
    for (int slot = 1; slot <= slotCount; ++slot)
        if (slotCount < 31 || slot % 2 == 0) chosen.push_back(slot);
    return chosen;
}

QPoint LegendPosition(int legende, QSize image, QSize text)
{
    // 20 pixels from the right edge; the bottom position leaves room for two text lines plus 30
    // pixels.
    const int right = image.width() - text.width() - 20;
    const int bottom = image.height() - 2 * text.height() - 30;
    switch (legende) {
    case 1: return {20, 10};
    case 2: return {right, bottom};
    case 3: return {20, bottom};
    // Code 0 and any unknown code place the box top right.
    default: return {right, 10};
    }
}

QFont ChartFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

void DrawChartPass(QPainter& painter, QSize size, const MapProjection& p, BaseMapCache* cache,
                   const BaseMapInput& base, const ChartScene& scene)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The cache is used for screen passes; without one the base map is drawn directly into the
    // whole rectangle.
    if (cache)
        cache->Paint(painter, size, p, base);
    else
        DrawBaseMapContent(painter, QRect(QPoint(0, 0), size), p, base);
    // The chart font is set after the base map, so port labels and plots use it.
    painter.setFont(ChartFont());
    if (scene.ports) DrawPorts(painter, *scene.ports, p, scene.mapWindow, scene.colours);
    // Overlays are drawn before the plots, so the point plots stay on top of sea areas and routes.
    if (scene.overlays) scene.overlays(painter, p);
    // Without a station list the pass ends after the overlays.
    if (!scene.list) return;
    auto plot = [&](int index) {
        const StationRecord& r = scene.list->At(index);
        DrawPointPlot(painter, p.LonToX(r.Longitude), p.LatToY(r.Latitude), r, scene.timeIndex, scene.plotString,
                      scene.style);
    };
    // A non-negative onlyPoint replaces the whole selection with that single point.
    if (scene.onlyPoint >= 0) {
        plot(scene.onlyPoint);
    } else if (scene.selection) {
        for (int index : *scene.selection) plot(index);
    }
}

} // namespace velmar
