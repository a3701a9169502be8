#pragma once
// Departures compared: the current route computed for departures every 3,
// 6 or 12 hours across the forecast, one row each, the quickest and the
// calmest voyage marked; a click on a row makes it the route's departure.
// The table prints and is written as CSV.
#include "route/Prompts.h"
#include "route/RouteWeather.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QPainter;
class QTableWidget;
class QToolButton;

namespace velmar {

class DepartureWindow : public QDialog {
    Q_OBJECT
public:
    DepartureWindow(ProgramState& state, const RouteData& route, QWidget* parent = nullptr);

    Prompts prompts;
    std::function<void(double departure)> DepartureChosen;

    void SetInterval(int hours);
    void rowClicked(int row);
    void printClicked();
    void saveClicked();

    QTableWidget* table() const { return table_; }
    QComboBox* intervalBox() const { return interval_; }
    QToolButton* Button(const QString& name) const;
    const std::vector<DepartureRow>& Rows() const { return rows_; }
    // The printed table, drawn in 0.01 mm on an area of the given size;
    // returns the index of the first row that did not fit.
    int DrawTable(QPainter& painter, QSize area, int firstRow) const;

private:
    void Fill();
    QString Title() const;

    ProgramState& s_;
    const RouteData& route_;
    QComboBox* interval_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::vector<DepartureRow> rows_;
};

} // namespace velmar
