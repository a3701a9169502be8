/*
 * The start window. Thirteen TMMLabel menu entries report hover, leave and click to a MenuHover
 * object, and after each change ApplyHover repaints their colours and shows or hides the
 * sub-entries 6 to 13. LayOut places every label and the picture from the window size, with scale_
 * being width divided by 640. It runs again after construction, after each retranslation, on
 * activation and on resize. Entry clicks call the optional hooks ShowPictures, ShowTexts,
 * ShowChart, ShowSequence and ShowDataAccess, showing a "not available" message when a hook is
 * empty, and then call AfterProduct. Entry 4 saves the configuration and quits.
 */
#include "app/TMainform.h"

#include "app/AppState.h"
#include "app/Configuration.h"
#include "app/Messages.h"
#include "app/TAboutBox.h"
#include "data/DataFiles.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "ui/HelpViewer.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace velmar {

void TMMLabel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    // Entering is reported only for an enabled label, while leaving is reported even for a
    // disabled one.
    if (isEnabled()) emit entered();
}

void TMMLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    emit left();
}

void TMMLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Only a left-button release inside the label counts, so pressing and then dragging off the
    // label cancels the click.
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint())) emit clicked();
}

namespace {
// Looks up a key in the "Mainform" text table.
QString Str(const char* key) { return Text("Mainform", QString::fromLatin1(key)); }
const QString version = QStringLiteral(VELMAR_VERSION);
} // namespace

TMainform::TMainform(ProgramState& state, QSize screen) : s_(state), info_(InfoFor(state.Edition)), hover_(state.Edition)
{
    setObjectName(QStringLiteral("Mainform"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMouseTracking(true);

    label15_ = new QLabel(this);
    einBild_ = new QLabel(this);
    einBild_->setScaledContents(true);
    // Each label is stored at its own number 1 to 13. Entries 1 to 5 are main entries that pass
    // their enabled state to hover_; the rest are sub-entries.
    for (int n = 1; n <= 13; ++n) {
        auto* l = new TMMLabel(this);
        l->setObjectName(QStringLiteral("MMlabel%1").arg(n));
        l->setCursor(Qt::PointingHandCursor); // screen cursor 3, the hand
        l->setMouseTracking(true);
        labels_[std::size_t(n)] = l;
        if (n <= 5) {
            connect(l, &TMMLabel::entered, this, [this, n] { hover_.EnterMain(n, Label(n)->isEnabled()); ApplyHover(); });
            connect(l, &TMMLabel::left, this, [this, n] { hover_.LeaveMain(n, Label(n)->isEnabled()); ApplyHover(); });
        } else {
            connect(l, &TMMLabel::entered, this, [this, n] { hover_.EnterSub(n); ApplyHover(); });
            if (n == 10) // leaving this one goes through the main entries' handler
                connect(l, &TMMLabel::left, this, [this] { hover_.LeaveMain(10, true); ApplyHover(); });
            else
                connect(l, &TMMLabel::left, this, [this, n] { hover_.LeaveSub(n); ApplyHover(); });
        }
    }
    // The slots are indexed by label number. Slots 0 and 9 are null, so label 9 gets no click
    // connection.
    const std::array<void (TMainform::*)(), 14> clicks = {
        nullptr, &TMainform::MMlabel1Click, &TMainform::MMlabel2Click, &TMainform::MMlabel3Click,
        &TMainform::MMlabel4Click, &TMainform::MMlabel5Click, &TMainform::MMlabel6Click, &TMainform::MMlabel7Click,
        &TMainform::MMlabel8Click, nullptr, &TMainform::MMlabel10Click, &TMainform::MMlabel11Click,
        &TMainform::MMlabel12Click, &TMainform::MMlabel13Click};
    for (int n = 1; n <= 13; ++n)
        if (clicks[std::size_t(n)]) connect(labels_[std::size_t(n)], &TMMLabel::clicked, this, clicks[std::size_t(n)]);

    speedButton1_ = new QToolButton(this);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1_->setIcon(QIcon::fromTheme(QStringLiteral("media-playback-start")));
    speedButton1_->setText(QStringLiteral("▶"));
    speedButton1_->resize(40, 32);
    connect(speedButton1_, &QToolButton::clicked, this, &TMainform::SpeedButton1Click);

    popupMenu1_ = new QMenu(this);
    popupMenu1_->addAction(QString(), this, &TMainform::About1Click)->setObjectName(QStringLiteral("About1"));
    popupMenu1_->addAction(QString(), this, &TMainform::Hilfe1Click)->setObjectName(QStringLiteral("Hilfe1"));
    // Right-clicking "Hilfe" (entry 5) opens the About/Help menu at the pointer. A right-click
    // elsewhere in the window opens the About box directly through mousePressEvent.
    Label(5)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Label(5), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu1_->popup(Label(5)->mapToGlobal(at)); });
    timer1_ = new QTimer(this);
    // Single-shot; when it fires, Timer1Timer starts the sequence exactly as the button does.
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &TMainform::Timer1Timer);

    aversion_ = new QLabel(QStringLiteral("Version ") + version, this);
    aversion_->hide();

    // 1. Presentation mode: no route planning.
    if (s_.PresentationMode) Label(12)->setEnabled(false);
    // 2. Edition: help file, title, picture, caption; help files waiting in the update directory.
    helpFile_ = HelpFileFor(s_.Edition, s_.settings.Language);
    // For these four editions, a help file missing from the program directory is moved there from
    // the update directory.
    if (s_.Edition == EditionKind::Tolvek || s_.Edition == EditionKind::Lindsor ||
        s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Velmar) {
        if (!QFileInfo::exists(s_.ProgramDir + info_.helpGerman))
            MoveFile(s_.UpdateDir + info_.helpGerman, s_.ProgramDir + info_.helpGerman);
        if (!info_.helpEnglish.isEmpty() && !QFileInfo::exists(s_.ProgramDir + info_.helpEnglish))
            MoveFile(s_.UpdateDir + info_.helpEnglish, s_.ProgramDir + info_.helpEnglish);
    }
    s_.ApplicationTitle = info_.title;
    picture_.load(s_.ProgramDir + info_.picture); // a missing picture is no error
    einBild_->setPixmap(picture_);
    if (s_.Edition == EditionKind::Tolvek) Label(12)->setEnabled(false);
    // 3. Screen size, limited to 1024 x 768.
    const QSize scr = screen.isValid() ? screen : QGuiApplication::primaryScreen()->size();
    // A 1920x1080 screen gives 1024x768.
    screenH_ = std::min(scr.height(), 768);
    screenW_ = std::min(scr.width(), 1024);
    savedTitle_ = s_.ApplicationTitle;
    // 4. Language.
    ApplyLanguage();
    // 6.-7. Button and scales.
    scale_ = screenW_ / 640.0;
    // At width 1024, scale_ is 1.6 and SymbolScale is 0.88.
    s_.SymbolScale = scale_ * 0.55;
    PlaceSpeedButton();
    // 10. Window size and layout.
    resize(screenW_, screenH_);
    LayOut();
    // 11. Region letter.
    s_.RegionLetter = s_.Edition == EditionKind::Tolvek || s_.settings.Last.isEmpty() ? QLatin1Char('n')
                                                                                     : s_.settings.Last[0];
    // 14. The sequence button, unless the sequence starts by itself.
    speedButton1_->setEnabled(!s_.settings.Automatisch);
    // Sets the initial colours and the visibility of the sub-entries before the first hover.
    ApplyHover();
}

TMainform::~TMainform() = default;

void TMainform::ApplyLanguage()
{
    // The language code selects the language; Retranslate then re-captions and lays out the
    // window.
    SetLanguage(LanguageForCode(s_.settings.Language));
    Retranslate();
}

void TMainform::Retranslate()
{
    label15_->setText(Caption("Mainform", "Label15"));
    for (int n = 1; n <= 13; ++n) {
        const QByteArray name = "MMlabel" + QByteArray::number(n);
        Label(n)->setText(Caption("Mainform", name.constData()));
        // Only sub-entries get tooltips.
        if (n >= 6) Label(n)->setToolTip(Caption("Mainform", name.constData(), "Hint"));
    }
    // Edition captions of three entries, kept across language changes.
    if (s_.Edition == EditionKind::Tolvek || s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Lindsor)
        Label(6)->setText(Str("STR19"));
    else if (s_.Edition == EditionKind::Dravona || s_.Edition == EditionKind::Quessel)
        Label(6)->setText(Str("STR16"));
    else if (s_.Edition == EditionKind::Ostrevan)
        Label(6)->setText(Str("STR22"));
    // Every edition except Velmar shows its own caption on entry 13; the edition-specific captions
    // are reapplied on each retranslation, so a language change cannot undo them.
    if (s_.Edition != EditionKind::Velmar) Label(13)->setText(Str("STR18"));
    if (s_.Edition == EditionKind::Tolvek)
        Label(13)->setToolTip(
            QStringLiteral("Hinweise des Seemeteorologen zur Wetterentwicklung & Wasserstandsvorhersagen"));
    if (s_.Edition == EditionKind::Dravona) {
        Label(7)->setText(Str("STR23"));
        // Entry 13 is disabled again on each retranslation for this edition.
        Label(13)->setEnabled(false);
    }
    speedButton1_->setToolTip(Caption("Mainform", "SpeedButton1", "Hint"));
    popupMenu1_->actions().at(0)->setText(Caption("Mainform", "About1"));
    popupMenu1_->actions().at(1)->setText(Caption("Mainform", "Hilfe1"));
    // Without an edition prefix, the title is the translated caption, two spaces and the version;
    // otherwise it is the prefix followed directly by the version.
    setWindowTitle(info_.captionPrefix.isEmpty() ? Caption("Mainform", "Mainform") + QStringLiteral("  ") + version
                                                 : info_.captionPrefix + version);
    // Sizes must be fitted to the new text first, because LayOut centres each label by its width.
    for (QLabel* l : findChildren<QLabel*>()) l->adjustSize();
    LayOut();
}

void TMainform::PlaceSpeedButton()
{
    // A 40x32 button in a window 768 high lands at (20, 672): half its width in from the left and
    // three of its heights above the bottom.
    speedButton1_->move(static_cast<int>(Round(speedButton1_->width() / 2.0)),
                        screenH_ - 3 * speedButton1_->height());
}

void TMainform::LayOut()
{
    const int H = screenH_, W = screenW_;
    auto font = [](QLabel* l, int points, bool bold) {
        QFont f(QStringLiteral("Arial"));
        // Keeps the point size at least 1 even when the window is very small.
        f.setPointSize(std::max(1, points));
        f.setBold(bold);
        l->setFont(f);
        l->adjustSize();
    };
    // With scale_ 1.6, big is 24, small is 13 and gap is 38.
    const int big = static_cast<int>(Round(scale_ * 15));
    const int small = static_cast<int>(Round(scale_ * 8));
    const int gap = static_cast<int>(Round(scale_ * 24));
    // Main entries: a centred column; "Hilfe" above the others.
    for (int n = 1; n <= 5; ++n) {
        font(Label(n), big, true);
        // With H = 768, "Hilfe" (entry 5) goes to 308, and entries 1 to 4 go to 384, 460, 536 and
        // 612.
        const int top = n == 5 ? H / 2 - H / 10 : H / 2 + (H / 10) * (n - 1);
        Label(n)->move(W / 2 - Label(n)->width() / 2, top);
    }
    font(label15_, big, true);
    QPalette navy = label15_->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    label15_->setPalette(navy);
    // Places the heading with its bottom three tenths of the height above the centre; with H = 768
    // that is 156.
    label15_->move(W / 2 - label15_->width() / 2, H / 2 - 3 * (H / 10) - label15_->height());
    // Sub-entries at the right, each one step above the next; 13 and 9 anchor the columns.
    for (int n = 6; n <= 13; ++n) font(Label(n), small, false);
    // Entry 13 fixes the bottom of the forecast column and entry 9 sits level with entry 1. The
    // loop then stacks 12, 11 and 10 above 13, and 8, 7 and 6 above 9. Each label is placed from
    // its lower neighbour, so the loop's order matters.
    Label(13)->move(W - Label(13)->width() - W / 10, H / 2 + H / 10 + gap);
    Label(9)->move(W - Label(9)->width() - W / 10, Label(1)->y());
    for (int n : {12, 11, 10, 8, 7, 6})
        Label(n)->move(W - Label(n)->width() - W / 10, Label(n + 1)->y() - gap);
    // The picture to the left of the entries, clear of the widest one.
    if (!picture_.isNull()) {
        int widest = 0;
        for (int n = 1; n <= 5; ++n) widest = std::max(widest, Label(n)->width());
        const int room = W / 2 - widest / 2 - W / 20 - W / 40;
        // The picture width is the smallest of the room left of the entries, three tenths of the
        // window and twice the picture's own width, and never negative. The height keeps the
        // aspect ratio, and max(1) avoids dividing by zero.
        const int w = std::max(0, std::min({room, W * 3 / 10, picture_.width() * 2}));
        const int h = w * picture_.height() / std::max(1, picture_.width());
        einBild_->setGeometry(W / 20, H / 2 + H / 20 - h / 2, w, h);
    }
    // SubMenuArea: around the forecast column.
    subMenuArea_ = QRect(QPoint(Label(11)->x(), Label(10)->y() - 30),
                         QPoint(Label(13)->x() + Label(13)->width(), Label(13)->y()));
}

void TMainform::ApplyHover()
{
    for (int n = 1; n <= 13; ++n) {
        QPalette p = Label(n)->palette();
        const bool red = hover_.ColourOf(n) == MenuHover::Colour::Red;
        // Red marks the hovered entry; all others are navy.
        p.setColor(QPalette::WindowText, red ? QColor(0xFF, 0, 0) : QColor(0, 0, 0x80));
        Label(n)->setPalette(p);
        if (n >= 6) Label(n)->setVisible(hover_.Visible(n));
    }
    // Entry 12 stays disabled for this edition whatever the hover state says.
    if (s_.Edition == EditionKind::Tolvek) Label(12)->setEnabled(false);
}

bool TMainform::event(QEvent* e)
{
    // Shown, or active again after a product window closed.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) FormActivate();
    return QWidget::event(e);
}

void TMainform::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(e);
}

void TMainform::FormActivate()
{
    speedButton1_->setVisible(s_.PresentationMode);
    if (LanguageChanged) {
        // The flag is cleared before the language is applied, so the language is applied once per
        // change.
        LanguageChanged = false;
        ApplyLanguage();
    }
    LayOut();
    if (s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Lindsor)
        Label(8)->setEnabled(!MatchingFiles(s_.DataDir, QStringLiteral("????????.ao") + s_.RegionLetter).isEmpty());
    else
        Label(8)->setEnabled(true);
    // The ports and, for one edition, the sea areas and routes.
    s_.PortsUnavailable = LoadPorts(s_.CityList, s_.ProgramDir + QStringLiteral("Haefen.txt"));
    // The cities option is switched off whenever the ports cannot be loaded.
    if (s_.settings.Staedte && s_.PortsUnavailable) s_.settings.Staedte = false;
    if (s_.Edition == EditionKind::Quessel) {
        s_.SeaAreasUnavailable = !LoadSeaAreaLines(s_.ProgramDir, s_.Overlays, Messages());
        s_.SeaRoutesAvailable = LoadSeaRoutes(s_.ProgramDir, s_.Overlays, Messages());
    }
}

void TMainform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // From here on, the actual window size counts, with no longer any 1024x768 limit.
    screenH_ = height();
    screenW_ = width();
    PlaceSpeedButton();
    scale_ = screenW_ / 640.0;
    s_.SymbolScale = scale_ * 0.55;
    LayOut();
}

void TMainform::mouseMoveEvent(QMouseEvent* e)
{
    // MenuHover only learns whether the pointer is inside the area around the forecast column.
    hover_.Move(subMenuArea_.contains(e->position().toPoint()));
    ApplyHover();
    QWidget::mouseMoveEvent(e);
}

void TMainform::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) About1Click();
    QWidget::mousePressEvent(e);
}

void TMainform::closeEvent(QCloseEvent* e)
{
    CloseAllHelpWindows();
    QWidget::closeEvent(e);
}

void TMainform::NotAvailable() { Messages().Information(Str("NotAvailable")); }

void TMainform::AfterProduct(bool unlock)
{
    if (unlock) hover_.Unlock();
    ApplyHover();
}

bool TMainform::LoadStationData() { return LoadNewestData(s_, Messages()); }

void TMainform::MMlabel1Click() { hover_.ClickMain(1); ApplyHover(); }
void TMainform::MMlabel2Click() { hover_.ClickMain(2); ApplyHover(); }

void TMainform::MMlabel3Click()
{
    // An empty hook shows the "not available" message instead.
    ShowDataAccess ? ShowDataAccess() : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel4Click()
{
    // Saves the configuration, deletes data files by the LoeschTag setting when automatic deletion
    // is on, and closes help windows before quitting.
    WriteConfiguration(s_);
    if (s_.settings.LoeschAutom) DeleteOldDataFiles(s_.DataDir, s_.settings.LoeschTag);
    CloseAllHelpWindows();
    QApplication::quit();
}

void TMainform::MMlabel5Click() { OpenHelp(s_.ProgramDir + helpFile_); }

void TMainform::MMlabel6Click()
{
    s_.PictureMode = true;
    ShowPictures ? ShowPictures() : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel10Click()
{
    s_.PictureMode = false;
    ShowPictures ? ShowPictures() : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel7Click()
{
    s_.TextMode = true;
    ShowTexts ? ShowTexts() : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel13Click()
{
    s_.TextMode = false;
    ShowTexts ? ShowTexts() : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel8Click()
{
    // For these editions, data are loaded once in forecast mode and then again in observation
    // mode, and the chart is shown with the observation data.
    if (s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Lindsor) {
        s_.ForecastMode = true;
        LoadStationData();
    }
    s_.ForecastMode = false;
    if (LoadStationData()) ShowChart ? ShowChart(false) : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel11Click()
{
    s_.ForecastMode = true;
    s_.OutlookMode = false;
    s_.RouteMode = false;
    if (LoadStationData()) ShowChart ? ShowChart(true) : NotAvailable();
    AfterProduct();
}

void TMainform::MMlabel12Click()
{
    s_.ForecastMode = true;
    s_.OutlookMode = false;
    s_.RoutePlanningRequested = true;
    s_.RouteMode = true;
    if (LoadStationData()) ShowChart ? ShowChart(true) : NotAvailable();
    // Passes false, so hover_ is not unlocked after route planning.
    AfterProduct(false);
}

void TMainform::SpeedButton1Click()
{
    ShowSequence ? ShowSequence() : NotAvailable();
    AfterProduct();
}

void TMainform::Timer1Timer()
{
    // Stops the single-shot timer and starts the sequence the same way as the button.
    timer1_->stop();
    SpeedButton1Click();
}

void TMainform::About1Click()
{
    // A modal About box showing the title saved when the window was built.
    TAboutBox box(savedTitle_, this);
    box.exec();
}

// Opens the help file at its "inhalt" entry.
void TMainform::Hilfe1Click() { OpenHelp(s_.ProgramDir + helpFile_, QStringLiteral("inhalt")); }

} // namespace velmar
