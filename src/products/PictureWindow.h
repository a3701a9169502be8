#pragma once
// The picture window: weather charts, satellite pictures and the satellite
// film of the data packages, chosen by a row of section buttons, shown fitted
// or at natural size (dragged to scroll), cross-faded and printed.
#include "products/PictureFiles.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

class QButtonGroup;
class QPushButton;
class QToolBar;
class QToolButton;

namespace velmar {

struct ProgramState;

// A picture in a box: fitted (stretched into the box less 40 pixels a side)
// or at natural size 40 pixels from the corner, scrolled by dragging with the
// left button.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    void Clear();
    const QImage& Picture() const { return picture_; }
    // The two views; `centred` places a picture smaller than the box in its middle.
    void Fit();
    void Scroll(bool centred);
    bool Fitted() const { return fitted_; }
    QPoint ScrollPosition() const { return scroll_; }
    QSize ScrollRange() const;
    // Where the picture is drawn now.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ClampScroll();
    QImage picture_;
    bool fitted_ = true, centred_ = true;
    QPoint scroll_, grab_;
};

// Cross-fades from one picture to the next in steps of 40 ms, each picture
// as large as it fits in its own shape, on a silver ground.
class FadeView : public QWidget {
    Q_OBJECT
public:
    explicit FadeView(QWidget* parent = nullptr);
    static constexpr int StepMs = 40;
    static constexpr int Steps = 25; // a fade of one second
    void Start(const QImage& from, const QImage& to);
    // A picture shown still, without a fade.
    void ShowStill(const QImage& picture);
    // Fewer steps make quicker fades (tests).
    void SetSteps(int steps) { steps_ = std::max(1, steps); }
    // Ends a fade at once, on its end picture.
    void Stop();
    bool Running() const { return timer_.isActive(); }
    const QImage& EndPicture() const { return to_; }
    int Step() const { return step_; }

signals:
    void finished();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void tick();
    QImage from_, to_;
    int step_ = 0, steps_ = Steps;
    QTimer timer_;
};

class PictureWindow : public QDialog {
    Q_OBJECT

public:
    // Opens on the analysis when the state's PictureMode is set, else on the
    // forecast charts. `size`: the main window's size.
    PictureWindow(ProgramState& state, QSize size, QWidget* parent = nullptr);

    std::function<void(const QString& topic)> ShowHelp;

    // Handlers and operations under the window's own names.
    void activated();
    void ShowSection(int section);
    void filmClicked();
    void stopClicked();
    void nextClicked();
    void sizeClicked();
    void printClicked();
    void returnClicked();
    void Retranslate();

    int Section() const { return section_; }
    PictureKind ShownKind() const { return shownKind_; }
    QString ShownPath() const { return shownPath_; }
    bool ImageTooTall() const { return imageTooTall_; }
    bool NaturalSize() const { return naturalSize_; }
    bool FilmRunning() const { return filmRunning_; }
    int FrameIndex() const { return frameIndex_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    QStringList FrameNames() const { return frameNames_; }
    const QImage& PrintCopy() const { return printCopy_; }
    PictureView* View() const { return view_; }
    FadeView* Fade() const { return fade_; }
    QToolButton* Button(const QString& name) const;
    QPushButton* SectionButton(int section) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

public:
    // Escape: refused while the film runs.
    void reject() override;

private:
    void BuildSectionButtons();
    bool ShowFound(const FoundPicture& found, int section);
    void ShowPicture(const QImage& picture, bool scroll, bool centred);
    void NotAvailable(const QString& key, bool information = false);
    void PlayFilm();
    void FadeFrame(int index);
    void fadeFinished();
    bool LoadFrames();
    void SetFilmButtons();
    void StopFilm();
    QSize FitSize() const;

    ProgramState& s_;
    QToolBar* toolBar_ = nullptr;
    QWidget* header_ = nullptr;
    QButtonGroup* sections_ = nullptr;
    PictureView* view_ = nullptr;
    FadeView* fade_ = nullptr;
    int section_ = -1;
    PictureKind shownKind_ = PictureKind::None;
    QString shownPath_;
    QImage printCopy_;
    bool imageTooTall_ = false, naturalSize_ = true;
    bool filmRunning_ = false, singleStep_ = false, activating_ = false;
    int frameIndex_ = 1;
    std::vector<QImage> frames_;
    QStringList frameNames_;
    QString helpTopic_ = QStringLiteral("600");
};

} // namespace velmar
