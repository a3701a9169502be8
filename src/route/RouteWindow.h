#pragma once
// The route window: the stations near the route (or of the user's own
// choice) as rows of weather diagrams over slots 2 to 12, printable, with
// the point text of the same stations a click away.
#include "route/RouteDiagrams.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QToolBar;
class QToolButton;

namespace velmar {

class RouteWindow : public QDialog {
    Q_OBJECT
public:
    // size: the limited screen size the picture is drawn for.
    RouteWindow(ProgramState& state, const RouteStationList& stations, QSize size, QWidget* parent = nullptr);

    std::function<void(const QString& topic)> ShowHelp;

    void activated();
    void printClicked();
    void textClicked();

    const QImage& Picture() const { return picture_; }
    const std::vector<int>& Rows() const { return rows_; }
    QToolButton* Button(const QString& name) const;
    QString PrintTitle() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    ProgramState& s_;
    const RouteStationList& stations_;
    QSize size_;
    QToolBar* toolBar_ = nullptr;
    QLabel* image_ = nullptr;
    QImage picture_;
    std::vector<int> rows_;
};

} // namespace velmar
