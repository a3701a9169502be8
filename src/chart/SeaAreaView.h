#pragma once
// The sea areas and sea routes on the chart (one edition): the area menu of
// the chart's tool bar, the boundary lines and routes in every drawing pass
// and the hint with the area's forecast under the mouse.
#include "chart/SeaAreas.h"

#include <QObject>

class QActionGroup;
class QLabel;
class QPainter;

namespace velmar {

class ChartWindow;
struct ProgramState;

class SeaAreaView : public QObject {
    Q_OBJECT
public:
    SeaAreaView(ProgramState& state, ChartWindow& chart);

    // A menu item of the area menu: 0 clear, 1/2 North Sea until midnight /
    // until tomorrow noon, 3/4 the Baltic.
    void Choose(int tag);
    // Activation, frame export and closing switch the areas off.
    void SwitchOff();
    // In the drawing pass, after the ports and before the plots.
    void Paint(QPainter& painter, const MapProjection& p);
    // A mouse move over the map; true when the areas took it (the point hint
    // is not shown then).
    bool mapMoved(QPoint pos);

    bool On() const { return on_; }
    int Tag() const { return tag_; }
    bool UntilNoon() const { return tag_ == 0 || tag_ == 2 || tag_ == 4; }
    const SeaAreaTable& Table() const { return table_; }
    QLabel* hint() const { return flexInf_; }

private:
    ProgramState& s_;
    ChartWindow& chart_;
    SeaAreaTable table_;
    QActionGroup* group_ = nullptr;
    QLabel* flexInf_ = nullptr;
    bool on_ = false;
    int tag_ = 0;
};

} // namespace velmar
