#pragma once
// The meteogram: the whole series of one point as stacked diagrams (weather
// row, wind, temperature, pressure, precipitation or sea state), drawn on any
// QPainter from explicit inputs.
#include "data/ProgramState.h"
#include "chart/ElementPlots.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

namespace velmar {

// The state the panel routines share during one drawing (target pixels).
struct MeteogramLayout {
    int LeftEdge = 10;
    int RightEdge = 0;
    int FirstStep = 1;
    double ColumnWidth = 1;
    int FirstColumnX = 0;
    int ThirdColumn = 0, HalfColumn = 0;
    int PanelTop = 0, PanelBase = 0, PlotHeight = 0;
    // x of step i.
    int X(int step) const;
};

// Everything a meteogram is drawn from.
struct MeteogramInput {
    const StationRecord* record = nullptr;
    int slotCount = 12;      // TimeSlotCount
    int stepHours = 6;       // TimeStepHours
    bool forecastMode = true;
    std::array<bool, 72> obsSlotLoaded{};
    EditionKind edition = EditionKind::Velmar;
    // Plot settings.
    bool wind = true, plot1 = true, plot2 = false, windPfeiletc = true;
    bool temperatur = true, druck = true, rain = true;
    int rainStyle = 0;
    bool rasterHorizontal = false, rasterVertikal = false;
    bool gradMin = false;
    int ffUnit = 0;
    int panelCount = 0; // from the settings dialog; 0 is taken as 4
    std::array<Colour, 12> colours = DefaultPlotColours;
    double symbolScale = 0.88;
    QSize windowSize{1024, 768}; // the window's outer size the layout follows
    QFont font;                  // "Arial", 8 points unless set otherwise
    int screenDpi = 96;          // the font's points become pixels at this resolution
};

// Fills the layout's horizontal fields for the window and the series.
MeteogramLayout MeteogramLayoutFor(const MeteogramInput& in);

// The smallest and largest entry above -99 of values[0..last] widened to
// multiples of 5 (12 -> 5..20; 10 -> 0..; 15 -> ..25).
struct AxisBounds {
    double min = 0, max = 0;
};
AxisBounds AxisRange(const double* values, int last);

// The heading: name and position, preceded by 20 blanks (15 for names of
// 11 characters and more).
QString MeteogramHeading(const StationRecord& r, bool gradMin);

// Whether the record has any value worth a meteogram.
bool HasUsableSeries(const StationRecord& r, int slotCount);

// Draws every enabled panel; returns the heading text.
QString DrawMeteogram(QPainter& painter, const MeteogramInput& in);

// Panel frame shapes: 1/11 bottom line, 2/12 left side and bottom, 3/13 left,
// bottom and right, 4/14 a closed box; labels above (shapes up to 10) or at
// the bottom left (above 10).
void DrawPanelFrame(int shape, int x, int top, QPainter& painter, const QString& label1, const QString& label2,
                    const QColor& colour1, const QColor& colour2, int bottom, int right);
// A legend text with a short line after it in the same colour.
void DrawLegendLabel(int x, int y, const QString& text, QPainter& painter, const QColor& colour);

} // namespace velmar

namespace velmar {

// The inputs as the program's state and settings give them.
MeteogramInput MeteogramInputFrom(const ProgramState& s, const StationRecord* record, QSize windowSize);

// The title line of a printed meteogram.
QString MeteogramPrintTitle(EditionKind edition, bool forecastMode, const QString& forecastTimeText,
                            const QString& stationName);

// The pictures of the automatic sequence: one per line of the selection
// file whose first 12 characters a forecast point's name contains, saved as
// "Pic<counter>.bmp" in `directory`; returns the advanced counter. Nothing
// happens when the file does not exist.
int ExportMeteograms(const ProgramState& s, int counter, const QString& selectionFile, const QString& directory,
                     QSize windowSize);

} // namespace velmar
