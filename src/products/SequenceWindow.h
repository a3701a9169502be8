#pragma once
// The unattended picture sequence: cross-fades over and over through the
// chosen weather pictures, the chart frames and the meteograms of the chosen
// stations until the user double-clicks, rebuilding its frames when an
// outside process drops the marker file.
#include "products/PictureSequence.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <vector>

class QLabel;

namespace velmar {

class FadeView;
struct ProgramState;

class SequenceWindow : public QDialog {
    Q_OBJECT

public:
    // `size`: the main window's size.
    SequenceWindow(ProgramState& state, QSize size, QWidget* parent = nullptr);

    // Supplied by the program: the main window's loading of the newest
    // forecasts; the chart's export of its frames into a directory (their
    // number); the wait notice; the main window's sequence button again.
    std::function<bool()> LoadData;
    std::function<int(const QString& dir)> ExportChartFrames;
    std::function<void(bool shown)> ShowWaitNotice;
    std::function<void()> AfterStop;

    // Handlers and operations under the window's own names.
    void activated();
    void BuildFrames();
    void RunSequence();
    void doubleClicked();

    QString FramesDir() const { return framesDir_; }
    bool SequenceRunning() const { return running_; }
    bool FirstRun() const { return firstRun_; }
    int ChartFrameCount() const { return chartFrameCount_; }
    int FrameCount() const { return frameCount_; }
    int BuildCount() const { return builds_; }
    int StepsShown() const { return stepsShown_; }
    const std::vector<SequencePicture>& Pictures() const { return pictures_; }
    QString CaptionText() const;
    FadeView* Fade() const { return fade_; }
    // Quicker fades (tests).
    void SetFadeSteps(int steps);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

public:
    // Escape ends the show as a double click does.
    void reject() override;

private:
    void SetCaption(const QString& text);
    SequencePlan Plan() const;
    QImage Load(const SequenceSource& source) const;
    void NextStep();
    void StartFade();
    void FadeDone();
    void EndShow();

    ProgramState& s_;
    QString framesDir_;
    QLabel* captionLabel_ = nullptr;
    FadeView* fade_ = nullptr;
    QTimer wait_;
    bool firstRun_ = true, running_ = false, ended_ = false;
    int chartFrameCount_ = 0, frameCount_ = 0, builds_ = 0;
    std::vector<SequencePicture> pictures_;
    std::vector<SequenceStep> pass_;
    std::size_t next_ = 0;
    int stepsShown_ = 0, shownThisPass_ = 0;
    QImage to_;
    QString captionAfter_;
};

} // namespace velmar
