/*
 * Implements the picture window dialog, which shows the newest picture file of the chosen section.
 * A row of exclusive section buttons selects the section, and PictureView shows the file either
 * fitted or at natural size with drag scrolling. For the Velmar edition, section 6 is the
 * satellite film instead: frames are loaded into memory and FadeView cross-fades them one pair at
 * a time. Its finished signal drives fadeFinished to chain the next fade until the film is
 * stopped. Each show of the window runs activated, which resets the buttons and opens the analysis
 * or the 24-hour forecast. Closing is refused while the film runs.
 */
#include "products/PictureWindow.h"

#include "chart/ToolButtons.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/Translation.h"
#include "products/Printing.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velmar {
namespace {

// The window key passed to every Text and Caption lookup of this dialog.
constexpr const char* Window = "Pics";
// Sections 0 to 6; the button ids in sections_ are these same numbers.
constexpr int SectionCount = 7;

int ScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 768 is assumed when no primary screen exists; the height decides which pictures count as too
    // tall.
    return screen ? screen->size().height() : 768;
}

} // namespace

// ---- PictureView ----

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Imagescroller"));
    // paintEvent draws only the picture, so the background fill covers the margins and the empty
    // view.
    setAutoFillBackground(true);
}

void PictureView::SetPicture(const QImage& picture)
{
    // Fit or scroll state is kept; ShowPicture follows this call with Scroll or Fit.
    picture_ = picture;
    update();
}

void PictureView::Clear()
{
    picture_ = QImage();
    unsetCursor();
    update();
}

void PictureView::Fit()
{
    fitted_ = true;
    scroll_ = {};
    unsetCursor();
    update();
}

void PictureView::Scroll(bool centred)
{
    fitted_ = false;
    centred_ = centred;
    // A picture lower than the box opens scrolled to its bottom.
    scroll_ = QPoint(0, ScrollRange().height());
    setCursor(Qt::OpenHandCursor);
    update();
}

QSize PictureView::ScrollRange() const
{
    if (fitted_ || picture_.isNull()) return {0, 0};
    // The picture plus a 40-pixel margin on each side, less the view, never negative. A 600-wide
    // picture in an 800-wide view gives 600 + 80 - 800 = -120, so 0.
    return {std::max(0, picture_.width() + 80 - width()), std::max(0, picture_.height() + 80 - height())};
}

void PictureView::ClampScroll()
{
    // Needed after a drag or a resize, because either can leave the offset outside the new range.
    const QSize range = ScrollRange();
    scroll_.setX(std::clamp(scroll_.x(), 0, range.width()));
    scroll_.setY(std::clamp(scroll_.y(), 0, range.height()));
}

QRect PictureView::PictureRect() const
{
    if (picture_.isNull()) return {};
    if (fitted_) return FittedPictureRect(size(), picture_.size());
    QPoint at(40 - scroll_.x(), 40 - scroll_.y());
    // Each axis is centred only when the picture plus both margins fits. For example, a 600-wide
    // picture in an 800-wide view sits at x = 100; a taller picture keeps its scrolled y.
    if (centred_) {
        if (picture_.width() + 80 <= width()) at.setX((width() - picture_.width()) / 2);
        if (picture_.height() + 80 <= height()) at.setY((height() - picture_.height()) / 2);
    }
    return {at, picture_.size()};
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Smoothing only helps a scaled picture; at natural size it is drawn pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fitted_);
    painter.drawImage(PictureRect(), picture_);
}

void PictureView::mousePressEvent(QMouseEvent* e)
{
    if (!fitted_ && e->button() == Qt::LeftButton) {
        // The press point is stored in picture coordinates. Pressing at y = 100 with offset 380
        // stores 480, and dragging to y = 150 then gives offset 330, so the picture follows the
        // cursor down by 50.
        grab_ = e->position().toPoint() + scroll_;
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(e);
}

void PictureView::mouseMoveEvent(QMouseEvent* e)
{
    // Only a drag with the left button alone held scrolls.
    if (!fitted_ && e->buttons() == Qt::LeftButton) {
        scroll_ = grab_ - e->position().toPoint();
        ClampScroll();
        update();
    }
    QWidget::mouseMoveEvent(e);
}

void PictureView::resizeEvent(QResizeEvent* e)
{
    // A new view size changes the scroll range, so the offset is brought back inside it.
    ClampScroll();
    QWidget::resizeEvent(e);
}

// ---- FadeView ----

FadeView::FadeView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HarmFade1"));
    // Each tick advances step_ by one; a fade lasts steps_ ticks.
    timer_.setInterval(StepMs);
    connect(&timer_, &QTimer::timeout, this, &FadeView::tick);
}

void FadeView::Start(const QImage& from, const QImage& to)
{
    from_ = from;
    to_ = to;
    // A fade already running is restarted from its first step with the new pair.
    step_ = 0;
    timer_.start();
    update();
}

void FadeView::ShowStill(const QImage& picture)
{
    timer_.stop();
    from_ = to_ = picture;
    step_ = steps_;
    update();
}

void FadeView::Stop()
{
    // Jumping to the last step shows `to` fully but emits no finished, so a film waiting on
    // finished does not advance.
    if (!timer_.isActive()) return;
    timer_.stop();
    step_ = steps_;
    update();
}

void FadeView::tick()
{
    // finished is emitted once, after the last step; PictureWindow::fadeFinished starts the next
    // fade from it.
    if (++step_ >= steps_) {
        step_ = steps_;
        timer_.stop();
        update();
        emit finished();
        return;
    }
    update();
}

void FadeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // t runs from 0 (only `from`) to 1 (only `to`).
    const double t = double(step_) / steps_;
    // Each picture as large as it fits, in its own shape.
    auto place = [this](const QImage& image) {
        // Aspect ratio is kept and the picture is centred. For example, 400x300 in an 800x800 view
        // becomes 800x600 at y = 100.
        const QSize size = image.size().scaled(this->size(), Qt::KeepAspectRatio);
        return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    };
    // The two pictures are blended over the grey fill, `from` fading out as `to` fades in.
    if (!from_.isNull() && t < 1) {
        painter.setOpacity(1 - t);
        painter.drawImage(place(from_), from_);
    }
    if (!to_.isNull()) {
        painter.setOpacity(t);
        painter.drawImage(place(to_), to_);
    }
}

void FadeView::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClicked();
    QWidget::mouseDoubleClickEvent(e);
}

// ---- PictureWindow ----

PictureWindow::PictureWindow(ProgramState& state, QSize size, QWidget* parent) : QDialog(parent), s_(state)
{
    setObjectName(QStringLiteral("FPics"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    // A null handler leaves the button unconnected. Help connects its own lambda so it reads
    // helpTopic_ at click time.
    auto add = [this](const char* name, const char* icon, void (PictureWindow::*handler)()) {
        QToolButton* b = AddToolButton(toolBar_, name, icon);
        if (handler) connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    connect(add("TBHelp", "HilfeButton", nullptr), &QToolButton::clicked, this, [this] {
        if (ShowHelp) ShowHelp(helpTopic_);
    });
    add("TBPrint", "DruckButton", &PictureWindow::printClicked);
    add("TBReturn", "Returnbutton", &PictureWindow::returnClicked);
    add("TBFilm", "TBFilm", &PictureWindow::filmClicked);
    add("TBStop", "Lastbtn", &PictureWindow::stopClicked);
    add("TBNext", "FwdBtn", &PictureWindow::nextClicked);
    add("TBSize", "ZoomAnButton", &PictureWindow::sizeClicked);
    top->addWidget(toolBar_);
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("OvcBH1"));
    auto* headerLayout = new QHBoxLayout(header_);
    headerLayout->setContentsMargins(2, 2, 2, 2);
    headerLayout->setSpacing(2);
    sections_ = new QButtonGroup(this);
    sections_->setExclusive(true);
    for (int i = 0; i < SectionCount; ++i) {
        auto* b = new QPushButton(header_);
        b->setObjectName(QStringLiteral("Section%1").arg(i));
        b->setCheckable(true);
        // Without focus, key presses stay with the dialog, which handles Escape itself.
        b->setFocusPolicy(Qt::NoFocus);
        headerLayout->addWidget(b, 1);
        sections_->addButton(b, i);
    }
    connect(sections_, &QButtonGroup::idClicked, this, &PictureWindow::ShowSection);
    top->addWidget(header_, 1);
    layout->addLayout(top);

    auto* stack = new QStackedLayout;
    // View and fade view share one area; which one is seen is switched with show and hide, not by
    // the stack index.
    stack->setStackingMode(QStackedLayout::StackAll);
    view_ = new PictureView(this);
    fade_ = new FadeView(this);
    connect(fade_, &FadeView::finished, this, &PictureWindow::fadeFinished);
    stack->addWidget(view_);
    stack->addWidget(fade_);
    layout->addLayout(stack, 1);
    fade_->hide();
    resize(size);
    Retranslate();
}

// Null when no child carries that name.
QToolButton* PictureWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

QPushButton* PictureWindow::SectionButton(int section) const
{
    return qobject_cast<QPushButton*>(sections_->button(section));
}

void PictureWindow::Retranslate()
{
    switch (s_.Edition) {
    case EditionKind::Marvindo:
    case EditionKind::Lindsor:
    case EditionKind::Tolvek: setWindowTitle(Text(Window, QStringLiteral("STR9"))); break;
    case EditionKind::Dravona: setWindowTitle(Text(Window, QStringLiteral("STR10"))); break;
    default: setWindowTitle(Caption(Window, "FPics")); break;
    }
    for (const char* b : {"TBHelp", "TBPrint", "TBReturn", "TBFilm", "TBStop", "TBNext", "TBSize"})
        if (QToolButton* button = Button(QString::fromLatin1(b))) button->setToolTip(Caption(Window, b, "Hint"));
    BuildSectionButtons();
}

void PictureWindow::BuildSectionButtons()
{
    for (int i = 0; i < SectionCount; ++i) {
        const QString ref = SectionCaption(s_.Edition, i, s_.DataDir);
        QPushButton* b = SectionButton(i);
        // An empty reference leaves a blank, disabled button. A leading '=' is literal text, so
        // "=Wassertemperatur" shows "Wassertemperatur"; anything else is a message key.
        b->setText(ref.isEmpty() ? QString() : ref.startsWith(QLatin1Char('=')) ? ref.mid(1) : Text(Window, ref));
        b->setEnabled(!ref.isEmpty());
    }
}

void PictureWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void PictureWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs on every show, so each opening starts from a clean state.
    activated();
}

QSize PictureWindow::FitSize() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize box = view_->size().isEmpty() ? size() : view_->size();
    // The view less its 40-pixel margins, at least 81, in device pixels. A 1000x700 view at ratio
    // 2 gives 1840x1240. Before layout the view is empty, so the dialog size stands in.
    return QSize(std::max(81, box.width() - 80), std::max(81, box.height() - 80)) * ratio;
}

void PictureWindow::activated()
{
    Retranslate();
    fade_->hide();
    view_->show();
    StopFilm();
    Button(QStringLiteral("TBFilm"))->setEnabled(false);
    Button(QStringLiteral("TBNext"))->setEnabled(false);
    Button(QStringLiteral("TBStop"))->setEnabled(false);
    // activating_ is set only around this first ShowSection. It changes which missing charts are
    // reported and lets the Marvindo analysis open at natural size.
    naturalSize_ = true;
    activating_ = true;
    ShowSection(s_.PictureMode ? 0 : 1);
    activating_ = false;
}

void PictureWindow::NotAvailable(const QString& key, bool information)
{
    // The section's text is followed by the common STR7 text.
    const QString text = Text(Window, key) + Text(Window, QStringLiteral("STR7"));
    if (information) Messages().Information(text);
    else Messages().Warning(text);
}

void PictureWindow::ShowPicture(const QImage& picture, bool scroll, bool centred)
{
    view_->SetPicture(picture);
    if (scroll) view_->Scroll(centred);
    else view_->Fit();
    view_->show();
}

// Loads and shows the picture of a section; false (after a message) when
// it cannot be read.
bool PictureWindow::ShowFound(const FoundPicture& found, int section)
{
    QString error;
    // A PDF is rendered to the current fit size; other kinds are read as they are.
    QImage picture = LoadAnyPicture(found.path, found.kind, FitSize(), &error);
    if (picture.isNull()) {
        view_->Clear();
        printCopy_ = QImage();
        shownPath_.clear();
        shownKind_ = PictureKind::None;
        if (found.kind == PictureKind::Pdf) Messages().Warning(QStringLiteral("Error while loading file: %1").arg(error));
        else Messages().Warning(Text(Window, QStringLiteral("STR11")).arg(QFileInfo(found.path).fileName()));
        return false;
    }
    shownPath_ = found.path;
    shownKind_ = found.kind;
    const bool pdf = found.kind == PictureKind::Pdf;
    // Section 4 always counts as too tall; other non-PDF pictures do when taller than the primary
    // screen.
    imageTooTall_ = section == 4 || (!pdf && picture.height() > ScreenHeight());
    bool scroll = false;
    switch (section) {
    case 0:
        // The Marvindo edition opens its analysis at natural size, whatever its height.
        scroll = (imageTooTall_ && naturalSize_) || (activating_ && s_.Edition == EditionKind::Marvindo);
        break;
    case 4: scroll = naturalSize_; break;
    default: break;
    }
    // A PDF is already rendered to fit, so it is never scrolled.
    if (pdf) scroll = false;
    // These editions and tall pictures keep the top-left 40-pixel margin instead of being centred.
    const bool ownSize = s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Dravona ||
                         s_.Edition == EditionKind::Ostrevan || imageTooTall_;
    ShowPicture(picture, scroll, !ownSize);
    // What is printed is what is shown; a PDF chart is drawn again for the page.
    printCopy_ = pdf ? RenderPdfPage(found.path, QSize(3300, 3300)) : picture;
    // When the PDF cannot be rendered again, the shown image is printed instead.
    if (printCopy_.isNull()) printCopy_ = picture;
    return true;
}

void PictureWindow::ShowSection(int section)
{
    if (section < 0 || section >= SectionCount) return;
    if (SectionCaption(s_.Edition, section, s_.DataDir).isEmpty()) return; // a blank section does nothing
    // Remembered so the size button can reload the same section.
    section_ = section;
    if (QPushButton* b = SectionButton(section)) b->setChecked(true);
    helpTopic_ = SectionHelpTopic(section);
    StopFilm();
    fade_->hide();
    view_->show();
    Button(QStringLiteral("TBFilm"))->setEnabled(false);
    Button(QStringLiteral("TBNext"))->setEnabled(false);
    Button(QStringLiteral("TBStop"))->setEnabled(false);
    // Reset so the size button stays off unless the new picture sets it again.
    imageTooTall_ = false;
    // Presentation mode silences missing-picture messages, except the analysis on opening.
    const bool quiet = s_.PresentationMode;
    bool shown = false;
    // For other editions, section 6 shows a picture file like any other section.
    if (section == 6 && s_.Edition == EditionKind::Velmar) {
        view_->Clear();
        view_->hide();
        fade_->show();
        printCopy_ = QImage();
        shownKind_ = PictureKind::None;
        shownPath_.clear();
        singleStep_ = false;
        // The film starts running before PlayFilm so the stop button is enabled at once.
        filmRunning_ = true;
        SetFilmButtons();
        Button(QStringLiteral("TBPrint"))->setEnabled(false);
        PlayFilm();
        return;
    }
    const FoundPicture found = FindNewestPicture(s_.DataDir, SectionMasks(section));
    if (found) {
        shown = ShowFound(found, section);
    } else {
        view_->Clear();
        printCopy_ = QImage();
        shownPath_.clear();
        shownKind_ = PictureKind::None;
        // Opened on the forecasts, a missing chart is not worth a message.
        switch (section) {
        // The analysis is reported on opening even when quiet; sections 1 to 3 are never reported
        // on opening; section 6 never gives a message.
        case 0: if (!quiet || activating_) NotAvailable(QStringLiteral("STR1")); break;
        case 1: case 2: case 3:
            if (!quiet && !activating_) NotAvailable(QStringLiteral("STR%1").arg(section + 1));
            break;
        case 4: if (!quiet) NotAvailable(QStringLiteral("STR8")); break;
        case 5: if (!quiet) NotAvailable(QStringLiteral("STR5")); break;
        default: break;
        }
    }
    // Print stays off when the picture failed to load or the print copy is empty.
    Button(QStringLiteral("TBPrint"))->setEnabled(shown && !printCopy_.isNull());
    Button(QStringLiteral("TBSize"))->setEnabled(shown && imageTooTall_);
}

void PictureWindow::sizeClicked()
{
    if (!imageTooTall_) return;
    naturalSize_ = !naturalSize_;
    // The file is searched and loaded again, so the newest file is shown in the new mode.
    ShowSection(section_);
}

void PictureWindow::printClicked()
{
    if (printCopy_.isNull()) return;
    auto printer = ChoosePrinter(this);
    // When no printer comes back, nothing is printed.
    if (!printer) return;
    PrintBitmapPage(*printer, printCopy_, QString(), this);
}

// ---- the satellite film ----

bool PictureWindow::LoadFrames()
{
    // Frames are read again on each call, so frames_ and frameNames_ stay parallel lists of the
    // files that loaded.
    frames_.clear();
    frameNames_.clear();
    for (const QString& name : FilmFrames(s_.DataDir)) {
        // A damaged frame is left out of the film.
        QImage frame = LoadPicture(s_.DataDir + name);
        if (frame.isNull()) continue;
        frames_.push_back(frame);
        frameNames_ << name;
    }
    return !frames_.empty();
}

void PictureWindow::SetFilmButtons()
{
    Button(QStringLiteral("TBStop"))->setEnabled(filmRunning_);
    Button(QStringLiteral("TBFilm"))->setEnabled(!filmRunning_);
    Button(QStringLiteral("TBNext"))->setEnabled(!frames_.empty() || filmRunning_);
}

void PictureWindow::PlayFilm()
{
    Button(QStringLiteral("TBFilm"))->setEnabled(false);
    if (!LoadFrames()) {
        filmRunning_ = false;
        SetFilmButtons();
        Button(QStringLiteral("TBFilm"))->setEnabled(false);
        Button(QStringLiteral("TBNext"))->setEnabled(false);
        // The true argument shows this as information rather than a warning.
        NotAvailable(QStringLiteral("STR6"), true);
        return;
    }
    // A single-step position is kept; a full run starts at 1. The clamp keeps the index valid when
    // the reloaded film has fewer frames.
    if (!singleStep_) frameIndex_ = 1;
    frameIndex_ = std::clamp(frameIndex_, 1, FrameCount());
    SetFilmButtons();
    FadeFrame(frameIndex_);
}

void PictureWindow::FadeFrame(int index)
{
    const int n = FrameCount();
    if (n == 0) return;
    fade_->show();
    view_->hide();
    // Indices are 1-based: index i fades frame i-1 into frame i % n. With 3 frames, index 3 fades
    // frame 2 back into frame 0.
    fade_->Start(frames_[static_cast<std::size_t>(index - 1)], frames_[static_cast<std::size_t>(index % n)]);
}

void PictureWindow::fadeFinished()
{
    // A stopped film or a single step ends the chain here.
    if (!filmRunning_ || singleStep_ || frames_.empty()) return;
    // Wraps 1..n: with 3 frames, 3 becomes 1.
    frameIndex_ = frameIndex_ % FrameCount() + 1;
    FadeFrame(frameIndex_);
}

void PictureWindow::StopFilm()
{
    filmRunning_ = false;
    // Stop ends the fade without finished, so no further frame follows.
    fade_->Stop();
}

void PictureWindow::filmClicked()
{
    filmRunning_ = !filmRunning_;
    if (filmRunning_) {
        singleStep_ = false;
        PlayFilm();
    } else {
        fade_->Stop();
    }
    SetFilmButtons();
}

// Stop toggles just as the film button does; only one of the two is enabled at a time.
void PictureWindow::stopClicked() { filmClicked(); }

void PictureWindow::nextClicked()
{
    // Frames are loaded on demand when the film has not run yet.
    if (frames_.empty() && !LoadFrames()) {
        NotAvailable(QStringLiteral("STR6"), true);
        return;
    }
    // One step: the running film stops and shows the next fade only.
    singleStep_ = true;
    filmRunning_ = false;
    fade_->Stop();
    frameIndex_ = frameIndex_ % FrameCount() + 1;
    SetFilmButtons();
    FadeFrame(frameIndex_);
}

void PictureWindow::returnClicked()
{
    // The film is stopped first so nothing runs on after the dialog is accepted.
    StopFilm();
    accept();
}

void PictureWindow::reject()
{
    if (filmRunning_) return; // the film must be stopped first
    QDialog::reject();
}

void PictureWindow::closeEvent(QCloseEvent* e)
{
    if (filmRunning_) {
        e->ignore();
        return;
    }
    fade_->Stop();
    QDialog::closeEvent(e);
}

void PictureWindow::keyPressEvent(QKeyEvent* e)
{
    // Escape goes through reject, so a running film also blocks it.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PictureWindow::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }

} // namespace velmar
