#pragma once
// The area window of Marvindo and Lindsor: a map with clickable areas and a
// check list of the nine packages of one part of Europe.
//
// The data access window opens it for the east/west and region letters:
//
//   s.PackageNumber = areaNumber;          // the current area (or -1)
//   if (ShowRegionWindow(s, this)) {       // modal; false: no window applies
//       areaNumber = s.PackageNumber;      // the chosen area...
//       savedName = s.PackageName;         // ...and its name
//   }
//
// Closing the window (its "Schliessen" button, the window's close button or
// Esc) stores the checked item's package number and name in the state; with
// nothing checked both stay as they were.
#include "app/RegionChoice.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QListWidget;
class QToolBar;
class QAction;

namespace velmar {

struct ProgramState;

// The map: the picture, the outlines and names of the areas and the hatched
// highlight, repainted from the choice (nothing is drawn by inversion).
class RegionMapView : public QWidget {
    Q_OBJECT
public:
    RegionMapView(RegionChoice& choice, QWidget* parent = nullptr);
    void SetNames(const QStringList& items) { names_ = items; update(); }
    QSize sizeHint() const override;

signals:
    void clicked(QPointF point);
    void doubleClicked(QPointF point);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    RegionChoice& choice_;
    QPixmap picture_;
    QStringList names_;
};

class RegionWindow : public QDialog {
    Q_OBJECT
public:
    RegionWindow(ProgramState& state, RegionFamily family, QWidget* parent = nullptr);

    RegionChoice& choice() { return choice_; }
    RegionMapView* mapView() const { return map_; }
    QListWidget* list() const { return list_; }
    QAction* closeAction() const { return close_; }
    QLabel* note() const { return note_; }

    // Stores the choice in the state, then closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void mapClicked(QPointF point);
    void mapDoubleClicked(QPointF point);
    void rowChanged(int row);
    void itemChanged();
    void rowDoubleClicked(int row);
    void Retranslate();
    // Shows the choice: checks, list cursor, caption, map.
    void Sync();

    ProgramState& state_;
    RegionChoice choice_;
    QStringList items_;
    RegionMapView* map_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    QToolBar* tools_ = nullptr;
    QAction* close_ = nullptr;
    bool activated_ = false;
    bool syncing_ = false;
};

// Shows the area window that belongs to the edition and the state's
// east/west and region letters, modally. False (and nothing shown) for
// editions without areas or an empty east/west letter.
bool ShowRegionWindow(ProgramState& state, QWidget* parent = nullptr);

} // namespace velmar
