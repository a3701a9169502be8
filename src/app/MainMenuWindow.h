#pragma once
// The main menu: a white page with the edition's picture, five main entries
// and two columns of sub-entries that appear when the pointer rests on a
// main entry. Every product window is opened from here.
#include "app/MainMenuLogic.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

class QMenu;
class QTimer;
class QToolButton;

namespace velmar {

struct ProgramState;
class MessageSink;

// A hover label of the menu: reports the pointer entering and leaving and
// left clicks; shows the hand cursor.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void entered();
    void left();
    void clicked();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class MainMenuWindow : public QWidget {
    Q_OBJECT
public:
    // screen: the screen size the window is laid out for (the primary
    // screen's when empty).
    explicit MainMenuWindow(ProgramState& state, QSize screen = {});
    ~MainMenuWindow() override;

    // Product windows, filled in by the program as they are built. An empty
    // one shows a short notice instead.
    std::function<void(bool modal)> ShowChart;
    std::function<void()> ShowDataAccess, ShowPictures, ShowTexts, ShowSequence;

    // Handlers under the window's own names.
    void activated();
    void currentInformationClicked();
    void forecastsClicked();
    void openDataAccess();
    void quitProgram();
    void helpClicked();
    void openCurrentPictures();
    void openCurrentTexts();
    void openObservationChart();
    void openForecastPictures();
    void openStationForecasts();
    void openRoutePlanning();
    void openForecastTexts();
    void startSequence();
    void sequenceTimerFired();
    void showAbout();
    void showHelpContents();
    // The window's texts in the active language.
    void Retranslate();

    MenuLabel* Label(int n) const { return labels_.at(static_cast<std::size_t>(n)); }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* pictureLabel() const { return pictureLabel_; }
    QToolButton* sequenceButton() const { return sequenceButton_; }
    QTimer* sequenceTimer() const { return sequenceTimer_; }
    const MenuHover& Hover() const { return hover_; }
    QRect SubMenuArea() const { return subMenuArea_; }
    double Scale() const { return scale_; }
    QString HelpFile() const { return helpFile_; }
    // The help file's full path (a compiled help an update brought wins).
    QString HelpPath() const;
    QString SavedTitle() const { return savedTitle_; }
    // Set by the settings dialog when the language changed.
    bool LanguageChanged = false;

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void LayOut();
    void ApplyHover();
    void ApplyLanguage();
    void PlaceSpeedButton();
    void NotAvailable();
    void AfterProduct(bool unlock = true);
    bool LoadStationData();
    bool LoadOverlayReportingOnce(const QString& name, const std::function<bool(MessageSink&)>& load);

    ProgramState& s_;
    EditionInfo info_;
    MenuHover hover_;
    std::array<MenuLabel*, 14> labels_{};
    QLabel* titleLabel_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    QLabel* aversion_ = nullptr;
    QToolButton* sequenceButton_ = nullptr;
    QMenu* backgroundMenu_ = nullptr;
    QTimer* sequenceTimer_ = nullptr;
    QPixmap picture_;
    QString helpFile_, savedTitle_;
    int screenH_ = 768, screenW_ = 1024;
    double scale_ = 1.6;
    QRect subMenuArea_;
    std::map<QString, QString> reportedOverlays_; // file name -> size/time of the damage told
};

} // namespace velmar
