#pragma once
// The point text window: the chosen stations in a side bar, the table of the
// one clicked, printing of it or, after ALT-clicks, of up to six marked ones.
#include "point/PointText.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace velmar {

inline constexpr int PointTextMarks = 6;
inline constexpr int PointTextStations = 20;

class PointTextWindow : public QDialog {
    Q_OBJECT
public:
    // stations: positions in the current list (at most 20 are shown; a
    // negative entry ends the list).
    PointTextWindow(ProgramState& state, std::vector<int> stations, QWidget* parent = nullptr);

    std::function<void(const QString& topic)> ShowHelp;
    std::function<void()> ShowGraphics; // "Grafik": back to the meteogram

    void activated();
    void stationClicked(int index, bool alt);
    void printClicked();
    void Retranslate();

    QListWidget* stationBar() const { return stationBar_; }
    QPlainTextEdit* memo() const { return memo_; }
    QLabel* titlePanel() const { return panel_; }
    QStatusBar* statusBar() const { return statusBar_; }
    QToolButton* Button(const QString& name) const;
    bool Marked(int index) const;
    bool SinglePrint() const { return singlePrint_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FillStationBar();
    void ShowStation(int index);
    const StationRecord* RecordAt(int index) const;
    StationList& List() const;

    ProgramState& s_;
    std::vector<int> stations_; // the side bar's entries: list positions
    QToolBar* toolBar_ = nullptr;
    QListWidget* stationBar_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* panel_ = nullptr;
    std::array<QLabel*, PointTextMarks> markImages_{};
    QStatusBar* statusBar_ = nullptr;
    std::array<bool, PointTextMarks> marks_{};
    bool singlePrint_ = true;
    int shown_ = -1;
};

} // namespace velmar
