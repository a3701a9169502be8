/*
 * Runs an endless cross-fade slideshow in a dialog. On show it collects the configured pictures,
 * may rebuild chart and meteogram frames into the frames directory, and turns the plan into a pass
 * of steps that it walks one at a time. Each step shows a still, waits on the single-shot timer,
 * then asks the FadeView to fade to the next picture. FadeView's finished signal leads back to the
 * next step, and the end of a pass starts a new one, which first rebuilds frames if the marker
 * file is present. running_ gates every callback, and EndShow, guarded by ended_, stops the timer
 * and the fade and accepts the dialog only once.
 */
#include "products/SequenceWindow.h"

#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/TextFiles.h"
#include "data/Translation.h"
#include "point/Meteogram.h"
#include "products/PictureFiles.h"
#include "products/PictureWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace velmar {
namespace {

constexpr const char* Window = "Abfolge";

// True when Aktselect.txt, found in the user directory regardless of case, can be read and has at
// least one non-blank line; a missing or unreadable file counts as empty.
bool StationListHasEntries(const QString& userDir)
{
    QStringList lines;
    const QString path = FindFileNoCase(userDir, QStringLiteral("Aktselect.txt"));
    if (path.isEmpty() || !ReadTextLines(path, lines)) return false;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty()) return true;
    return false;
}

} // namespace

SequenceWindow::SequenceWindow(ProgramState& state, QSize size, QWidget* parent)
    : QDialog(parent), s_(state), framesDir_(SequenceFramesDir(state.UserDir))
{
    setObjectName(QStringLiteral("FAbfolge"));
    setWindowTitle(QStringLiteral("Abfolge"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    captionLabel_ = new QLabel(this);
    captionLabel_->setObjectName(QStringLiteral("Caption"));
    QFont font = captionLabel_->font();
    font.setPixelSize(24);
    font.setBold(true);
    captionLabel_->setFont(font);
    captionLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(captionLabel_);
    fade_ = new FadeView(this);
    // Stretch 1 gives the fade view all the height the caption does not use.
    layout->addWidget(fade_, 1);
    connect(fade_, &FadeView::finished, this, &SequenceWindow::FadeDone);
    connect(fade_, &FadeView::doubleClicked, this, &SequenceWindow::doubleClicked);
    // Each start gives one timeout, and the slot it calls is reconnected before every start.
    wait_.setSingleShot(true);
    resize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SequenceWindow::SetFadeSteps(int steps) { fade_->SetSteps(steps); }

QString SequenceWindow::CaptionText() const { return captionLabel_->text(); }

void SequenceWindow::SetCaption(const QString& text)
{
    captionLabel_->setText(text);
    // A blank caption still leaves the dialog with a window title.
    setWindowTitle(text.trimmed().isEmpty() ? QStringLiteral("Abfolge") : text);
}

void SequenceWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The show runs from the event loop, so the window is on the screen first.
    QTimer::singleShot(0, this, &SequenceWindow::activated);
}

void SequenceWindow::activated()
{
    // This runs on every show, so the picture list is refreshed each time, but the show itself
    // starts only on a first run that has not yet ended.
    s_.ForecastMode = true;
    pictures_ = SequencePictures(s_.settings, s_.DataDir);
    if (!firstRun_ || ended_) return;
    // There is something to show when there are pictures, chosen stations or field display is on;
    // otherwise the show ends at once.
    running_ = !pictures_.empty() || StationListHasEntries(s_.UserDir) || s_.settings.Felddarstellung;
    if (!running_) {
        EndShow();
        return;
    }
    BuildFrames();
    RunSequence();
}

void SequenceWindow::BuildFrames()
{
    const bool frames = s_.settings.Felddarstellung || s_.settings.Meteogramme;
    // With neither field display nor meteograms on, only the marker is removed.
    if (!frames) {
        // Nothing to rebuild; the marker has been seen.
        RemoveSequenceMarker(framesDir_);
        return;
    }
    SetCaption(SequenceLoadingCaption);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ShowWaitNotice) ShowWaitNotice(true);
    // Lets the caption, cursor and notice paint before the blocking load, without accepting user
    // input in the meantime.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Frames are replaced only when LoadData exists and succeeds; otherwise the old files and
    // counts stay as they are.
    if (LoadData && LoadData()) {
        QDir().mkpath(framesDir_);
        DeleteSequenceFrames(framesDir_);
        chartFrameCount_ = 0;
        if (s_.settings.Felddarstellung && ExportChartFrames)
            chartFrameCount_ = std::clamp(ExportChartFrames(framesDir_), 0, 100);
        frameCount_ = chartFrameCount_;
        if (s_.settings.Meteogramme) {
            const QString list = FindFileNoCase(s_.UserDir, QStringLiteral("Aktselect.txt"));
            if (!list.isEmpty()) frameCount_ = std::min(100, ExportMeteograms(s_, frameCount_, list, framesDir_, size()));
        }
        NormaliseFrameNames(framesDir_, frameCount_);
    }
    // Runs whether or not loading worked, so the marker cannot trigger another rebuild on the next
    // pass.
    ++builds_;
    firstRun_ = false;
    RemoveSequenceMarker(framesDir_);
    if (ShowWaitNotice) ShowWaitNotice(false);
    QApplication::restoreOverrideCursor();
}

SequencePlan SequenceWindow::Plan() const
{
    SequencePlan plan;
    for (const SequencePicture& p : pictures_) plan.titles << p.title;
    plan.chartFrameCount = chartFrameCount_;
    plan.frameCount = frameCount_;
    plan.fields = s_.settings.Felddarstellung;
    plan.meteograms = s_.settings.Meteogramme;
    plan.chartSeconds = s_.settings.KartenIntervall;
    plan.frameTenths = s_.settings.BildIntervall;
    return plan;
}

QImage SequenceWindow::Load(const SequenceSource& source) const
{
    // Frame sources are numbered files in the frames directory. Picture sources index pictures_,
    // and an out-of-range index, empty path or unknown kind gives a null image, which NextStep
    // skips.
    if (source.kind == SequenceSource::Frame) return LoadPicture(SequenceFramePath(framesDir_, source.index));
    if (source.index < 0 || source.index >= static_cast<int>(pictures_.size())) return {};
    const QString& path = pictures_[static_cast<std::size_t>(source.index)].path;
    if (path.isEmpty()) return {};
    const auto kind = PictureKindOf(path);
    return kind ? LoadAnyPicture(path, *kind, fade_->size()) : QImage();
}

void SequenceWindow::RunSequence()
{
    if (!running_) {
        EndShow();
        return;
    }
    // Frames are rebuilt here, at the start of a pass, and the picture list is reread so changed
    // settings take effect.
    if (SequenceMarkerPresent(framesDir_)) BuildFrames();
    pictures_ = SequencePictures(s_.settings, s_.DataDir);
    pass_ = SequencePass(Plan());
    next_ = 0;
    shownThisPass_ = 0;
    SetCaption(SequenceCaption);
    if (pass_.empty()) {
        Messages().Information(Text(Window, QStringLiteral("STR1")));
        running_ = false;
        EndShow();
        return;
    }
    NextStep();
}

void SequenceWindow::NextStep()
{
    if (!running_) {
        EndShow();
        return;
    }
    if (next_ >= pass_.size()) {
        // Ends the show rather than repeating a pass in which no step had a readable pair of
        // pictures.
        if (shownThisPass_ == 0) {
            // A whole pass without one picture that could be read.
            Messages().Information(Text(Window, QStringLiteral("STR1")));
            running_ = false;
            EndShow();
            return;
        }
        RunSequence();
        return;
    }
    const SequenceStep step = pass_[next_++];
    const QImage from = Load(step.from);
    // The target is loaded only when the source could be read.
    to_ = from.isNull() ? QImage() : Load(step.to);
    if (from.isNull() || to_.isNull()) {
        // A picture that cannot be read is passed over, after the same wait.
        wait_.disconnect();
        connect(&wait_, &QTimer::timeout, this, &SequenceWindow::NextStep);
        wait_.start(step.delayMs);
        return;
    }
    ++shownThisPass_;
    fade_->ShowStill(from);
    SetCaption(step.captionDuring);
    // Kept for FadeDone, which shows it once the fade completes.
    captionAfter_ = step.captionAfter;
    wait_.disconnect();
    connect(&wait_, &QTimer::timeout, this, &SequenceWindow::StartFade);
    wait_.start(step.delayMs);
}

void SequenceWindow::StartFade()
{
    if (!running_) {
        EndShow();
        return;
    }
    // Fades from whatever the view shows now to the target that NextStep loaded.
    fade_->Start(fade_->EndPicture(), to_);
}

void SequenceWindow::FadeDone()
{
    // A finish arriving after a stop must not advance the show.
    if (!running_) return;
    SetCaption(captionAfter_);
    ++stepsShown_;
    NextStep();
}

void SequenceWindow::doubleClicked()
{
    // Stops the fade and the timer first so that no pending callback moves the show on before
    // AfterStop and EndShow.
    fade_->Stop();
    wait_.stop();
    firstRun_ = false;
    running_ = false;
    if (AfterStop) AfterStop();
    EndShow();
}

void SequenceWindow::EndShow()
{
    // Reached from several paths; the guard makes the end message and accept happen once.
    if (ended_) return;
    ended_ = true;
    running_ = false;
    wait_.stop();
    fade_->Stop();
    SetCaption(SequenceEndCaption);
    Messages().Information(SequenceEndCaption);
    accept();
}

void SequenceWindow::reject()
{
    // After EndShow has accepted, a later reject goes to QDialog as usual.
    if (ended_) QDialog::reject();
    else doubleClicked();
}

void SequenceWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    doubleClicked();
    QDialog::mouseDoubleClickEvent(e);
}

void SequenceWindow::closeEvent(QCloseEvent* e)
{
    // Closing stops playback without EndShow, so no end caption or message appears.
    running_ = false;
    wait_.stop();
    fade_->Stop();
    QDialog::closeEvent(e);
}

} // namespace velmar
