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

class QMenu;
class QTimer;
class QToolButton;

namespace velmar {

struct ProgramState;

// A hover label of the menu: reports the pointer entering and leaving and
// left clicks; shows the hand cursor.
class TMMLabel : public QLabel {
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
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TMainform : public QWidget {
    Q_OBJECT
public:
    // screen: the screen size the window is laid out for (the primary
    // screen's when empty).
    explicit TMainform(ProgramState& state, QSize screen = {});
    ~TMainform() override;

    // Product windows, filled in by the program as they are built. An empty
    // one shows a short notice instead.
    std::function<void(bool modal)> ShowChart;
    std::function<void()> ShowDataAccess, ShowPictures, ShowTexts, ShowSequence;

    // Handlers under the window's own names.
    void FormActivate();
    void MMlabel1Click();
    void MMlabel2Click();
    void MMlabel3Click();
    void MMlabel4Click();
    void MMlabel5Click();
    void MMlabel6Click();
    void MMlabel7Click();
    void MMlabel8Click();
    void MMlabel10Click();
    void MMlabel11Click();
    void MMlabel12Click();
    void MMlabel13Click();
    void SpeedButton1Click();
    void Timer1Timer();
    void About1Click();
    void Hilfe1Click();
    // The window's texts in the active language.
    void Retranslate();

    TMMLabel* Label(int n) const { return labels_.at(static_cast<std::size_t>(n)); }
    QLabel* Label15() const { return label15_; }
    QLabel* EinBild() const { return einBild_; }
    QToolButton* SpeedButton1() const { return speedButton1_; }
    QTimer* Timer1() const { return timer1_; }
    const MenuHover& Hover() const { return hover_; }
    QRect SubMenuArea() const { return subMenuArea_; }
    double Scale() const { return scale_; }
    QString HelpFile() const { return helpFile_; }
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

    ProgramState& s_;
    EditionInfo info_;
    MenuHover hover_;
    std::array<TMMLabel*, 14> labels_{};
    QLabel* label15_ = nullptr;
    QLabel* einBild_ = nullptr;
    QLabel* aversion_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QPixmap picture_;
    QString helpFile_, savedTitle_;
    int screenH_ = 768, screenW_ = 1024;
    double scale_ = 1.6;
    QRect subMenuArea_;
};

} // namespace velmar
