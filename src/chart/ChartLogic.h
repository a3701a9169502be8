#pragma once
// The chart window's arithmetic and texts, apart from its widgets: time
// stepping, the time texts, the old-data test, the print title, the frame
// export slots and the chart drawing pass itself.
#include "data/ProgramState.h"
#include "chart/Coastline.h"
#include "chart/ElementPlots.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace velmar {

enum class DataKind { Observation, Forecast, Outlook };
enum class TimeStep { First, Previous, Next, Last };

DataKind KindOf(const ProgramState& s);

// The slot after a step: next only below slotCount, previous only from 2.
int StepTime(int index, TimeStep step, int slotCount);

// Panel 3: "Vhs: Mo 14/Dez 12 UTC", "Ausblick: …", "Akt: …", or "Keine Daten"
// when the time is not above 1000 (100 while animating).
QString ShowTimeText(double t, DataKind kind, bool animating = false);

// Whether data of the text's date ("dd/mm/yy hh…") are a day or more old.
bool DataIsOld(const QString& dateText, double today);

// The slot of the current hour in UTC in hourly forecasts (clamped to the
// series), for the editions that open their forecasts at "now".
int SlotForNow(double baseTime, double nowUtc, int stepHours, int slotCount);

// The entries of the time list: "dd/mm hh:nn" of every slot 1..count (in
// observation mode only the loaded ones); the slot each entry stands for.
struct TimeListEntry {
    QString text;
    int slot;
};
std::vector<TimeListEntry> TimeListEntries(const StationRecord& r, int count, bool observation,
                                           const std::array<bool, 72>& loaded);
// The first slot whose time equals t; the last slot when none does.
int SlotOfTime(const StationRecord& r, int count, double t);

// The title line of a printed chart.
QString ChartPrintTitle(EditionKind edition, DataKind kind, const QString& forecastTimeText, double shownTime,
                        const QString& legend);

// The slots written by the frame export: all when fewer than 31, else the even ones.
std::vector<int> ExportSlots(int slotCount);
// Top left of the date box of a frame ("Legende": 0 top right, 1 top left,
// 2 bottom right, 3 bottom left).
QPoint LegendPosition(int legende, QSize image, QSize text);

// Everything one chart picture shows besides the base map.
struct ChartScene {
    const StationList* list = nullptr;
    const std::vector<int>* selection = nullptr;
    int onlyPoint = -1; // >= 0: draw this point only
    int timeIndex = 1;
    QString plotString = QStringLiteral("F");
    PlotStyle style;
    const PortList* ports = nullptr; // shown when set
    // Overlays drawn after the ports and before the plots (sea areas and routes).
    std::function<void(QPainter&, const MapProjection&)> overlays;
    GeoBox mapWindow;
    std::array<Colour, 12> colours = DefaultPlotColours;
};

// The paint box's font: bold "Arial", 12 pixels.
QFont ChartFont();

// One drawing pass: the base map (from the cache, or drawn directly when
// cache is null, as for printing), the ports, then the plots of every
// selected point. Throws RangeError / CoastFileError; the caller ends the
// pass and reports it.
void DrawChartPass(QPainter& painter, QSize size, const MapProjection& p, BaseMapCache* cache,
                   const BaseMapInput& base, const ChartScene& scene);

} // namespace velmar
