/*
 * Builds the main menu window. Thirteen MenuLabel entries feed their enter and leave signals into
 * a MenuHover, and ApplyHover copies its colours and visibility onto the labels. Clicks open
 * product windows through optional callbacks such as ShowPictures or ShowChart, or show a "not
 * available" message when a callback is empty. The constructor reads edition, language and screen
 * size from the shared ProgramState, and lays out every widget relative to a screen of at most
 * 1024 x 768. Each activation reloads ports and, for Quessel, the sea overlays. Quitting writes
 * the configuration first.
 */
#include "app/MainMenuWindow.h"

#include "data/ProgramState.h"
#include "app/Configuration.h"
#include "data/Messages.h"
#include "app/AboutBox.h"
#include "data/DataFiles.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/TextFiles.h"
#include "data/Ports.h"
#include "ui/HelpViewer.h"
#include "data/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace velmar {

void MenuLabel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    // entered fires only for enabled labels, while left always fires; MenuHover then decides what
    // a leave on a disabled entry means.
    if (isEnabled()) emit entered();
}

void MenuLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    emit left();
}

void MenuLabel::mousePressEvent(QMouseEvent* e)
{
    // A press on an entry is the entry's: it must not reach the window,
    // whose right button opens the About box.
    e->accept();
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // The click fires only on a left release inside the label, so dragging off the entry before
    // releasing cancels it.
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint())) emit clicked();
}

namespace {
// Looks up a string of the "Mainform" section by key.
QString Str(const char* key) { return Text("Mainform", QString::fromLatin1(key)); }
const QString version = QStringLiteral(VELMAR_VERSION);
} // namespace

MainMenuWindow::MainMenuWindow(ProgramState& state, QSize screen) : s_(state), info_(InfoFor(state.Edition)), hover_(state.Edition)
{
    setObjectName(QStringLiteral("Mainform"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMouseTracking(true);

    titleLabel_ = new QLabel(this);
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setScaledContents(true);
    // labels_ uses slots 1 to 13 and leaves slot 0 empty, matching the indices of MenuHover's
    // arrays.
    for (int n = 1; n <= 13; ++n) {
        auto* l = new MenuLabel(this);
        l->setObjectName(QStringLiteral("MMlabel%1").arg(n));
        l->setCursor(Qt::PointingHandCursor); // screen cursor 3, the hand
        l->setMouseTracking(true);
        labels_[std::size_t(n)] = l;
        // Entries 1 to 5 are the main column; entries 6 to 13 are the sub-entries that MenuHover
        // shows and hides.
        if (n <= 5) {
            connect(l, &MenuLabel::entered, this, [this, n] { hover_.EnterMain(n, Label(n)->isEnabled()); ApplyHover(); });
            connect(l, &MenuLabel::left, this, [this, n] { hover_.LeaveMain(n, Label(n)->isEnabled()); ApplyHover(); });
        } else {
            connect(l, &MenuLabel::entered, this, [this, n] { hover_.EnterSub(n); ApplyHover(); });
            // LeaveMain returns early while the menu is locked, so entry 10 stays red on leaving
            // during a lock, unlike the other sub-entries, whose LeaveSub also ends the lock.
            if (n == 10) // leaving this one goes through the main entries' handler
                connect(l, &MenuLabel::left, this, [this] { hover_.LeaveMain(10, true); ApplyHover(); });
            else
                connect(l, &MenuLabel::left, this, [this, n] { hover_.LeaveSub(n); ApplyHover(); });
        }
    }
    // Slots 0 and 9 hold nullptr, so entry 9, which is always hidden, gets no click handler.
    const std::array<void (MainMenuWindow::*)(), 14> clicks = {
        nullptr, &MainMenuWindow::currentInformationClicked, &MainMenuWindow::forecastsClicked, &MainMenuWindow::openDataAccess,
        &MainMenuWindow::quitProgram, &MainMenuWindow::helpClicked, &MainMenuWindow::openCurrentPictures, &MainMenuWindow::openCurrentTexts,
        &MainMenuWindow::openObservationChart, nullptr, &MainMenuWindow::openForecastPictures, &MainMenuWindow::openStationForecasts,
        &MainMenuWindow::openRoutePlanning, &MainMenuWindow::openForecastTexts};
    for (int n = 1; n <= 13; ++n)
        if (clicks[std::size_t(n)]) connect(labels_[std::size_t(n)], &MenuLabel::clicked, this, clicks[std::size_t(n)]);

    sequenceButton_ = new QToolButton(this);
    sequenceButton_->setObjectName(QStringLiteral("SpeedButton1"));
    sequenceButton_->setIcon(QIcon::fromTheme(QStringLiteral("media-playback-start")));
    sequenceButton_->setText(QStringLiteral("▶"));
    sequenceButton_->resize(40, 32);
    connect(sequenceButton_, &QToolButton::clicked, this, &MainMenuWindow::startSequence);

    backgroundMenu_ = new QMenu(this);
    backgroundMenu_->addAction(QString(), this, &MainMenuWindow::showAbout)->setObjectName(QStringLiteral("About1"));
    backgroundMenu_->addAction(QString(), this, &MainMenuWindow::showHelpContents)->setObjectName(QStringLiteral("Hilfe1"));
    // Only entry 5 opens the About/Help menu on a right click; a right click on the bare window
    // opens the About box through mousePressEvent.
    Label(5)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Label(5), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { backgroundMenu_->popup(Label(5)->mapToGlobal(at)); });
    // Single-shot: each firing runs the sequence once through sequenceTimerFired.
    sequenceTimer_ = new QTimer(this);
    sequenceTimer_->setSingleShot(true);
    connect(sequenceTimer_, &QTimer::timeout, this, &MainMenuWindow::sequenceTimerFired);

    aversion_ = new QLabel(QStringLiteral("Version ") + version, this);
    aversion_->hide();

    // 1. Presentation mode: no route planning.
    if (s_.PresentationMode) Label(12)->setEnabled(false);
    // 2. Edition: help file, title, picture, caption; help files waiting in the update directory.
    helpFile_ = HelpFileFor(s_.Edition, s_.settings.Language);
    // Only these four editions take help files out of the update directory, and only names not
    // already found by ProgramFile.
    if (s_.Edition == EditionKind::Tolvek || s_.Edition == EditionKind::Lindsor ||
        s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Velmar) {
        // An installed program's folder is read-only: help files an update
        // brings go to the user's folder, where ProgramFile finds them first.
        for (const QString& file : {info_.helpGerman, info_.helpEnglish})
            for (const QString& help : HelpFileNames(file))
                if (!QFileInfo::exists(s_.ProgramFile(help)) && QFileInfo::exists(s_.UpdateDir + help))
                    MoveFile(s_.UpdateDir + help, s_.UserDir + help);
    }
    s_.ApplicationTitle = info_.title;
    // Message boxes carry the edition's title, not the launcher's name.
    QGuiApplication::setApplicationDisplayName(info_.title);
    // A missing picture leaves picture_ null, and LayOut then skips placing the picture label.
    picture_.load(s_.ProgramDir + info_.picture); // a missing picture is no error
    pictureLabel_->setPixmap(picture_);
    // ApplyHover disables entry 12 again for Tolvek, so no later refresh re-enables it.
    if (s_.Edition == EditionKind::Tolvek) Label(12)->setEnabled(false);
    // 3. Screen size, limited to 1024 x 768.
    const QSize scr = screen.isValid() ? screen : QGuiApplication::primaryScreen()->size();
    // A 1920 x 1080 screen yields 1024 x 768; an 800 x 600 screen stays 800 x 600.
    screenH_ = std::min(scr.height(), 768);
    screenW_ = std::min(scr.width(), 1024);
    savedTitle_ = s_.ApplicationTitle;
    // 4. Language.
    ApplyLanguage();
    // 6.-7. Button and scales.
    scale_ = screenW_ / 640.0;
    s_.SymbolScale = scale_ * 0.55;
    PlaceSpeedButton();
    // 10. Window size and layout.
    resize(screenW_, screenH_);
    LayOut();
    // 11. Region letter.
    s_.RegionLetter = s_.Edition == EditionKind::Tolvek || s_.settings.Last.isEmpty() ? QLatin1Char('n')
                                                                                     : s_.settings.Last[0];
    // 14. The sequence button, unless the sequence starts by itself.
    sequenceButton_->setEnabled(!s_.settings.Automatisch);
    // MenuHover starts with every sub-entry hidden and every entry navy, and this call applies
    // that.
    ApplyHover();
}

MainMenuWindow::~MainMenuWindow() = default;

void MainMenuWindow::ApplyLanguage()
{
    SetLanguage(LanguageForCode(s_.settings.Language));
    Retranslate();
}

void MainMenuWindow::Retranslate()
{
    titleLabel_->setText(Caption("Mainform", "Label15"));
    for (int n = 1; n <= 13; ++n) {
        // Keys are "MMlabel1" to "MMlabel13"; only sub-entries get hints.
        const QByteArray name = "MMlabel" + QByteArray::number(n);
        Label(n)->setText(Caption("Mainform", name.constData()));
        if (n >= 6) Label(n)->setToolTip(Caption("Mainform", name.constData(), "Hint"));
    }
    // Edition captions of three entries, kept across language changes.
    if (s_.Edition == EditionKind::Tolvek || s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Lindsor)
        Label(6)->setText(Str("STR19"));
    else if (s_.Edition == EditionKind::Dravona || s_.Edition == EditionKind::Quessel)
        Label(6)->setText(Str("STR16"));
    else if (s_.Edition == EditionKind::Ostrevan)
        Label(6)->setText(Str("STR22"));
    // Velmar keeps the translated caption of entry 13; every other edition uses STR18.
    if (s_.Edition != EditionKind::Velmar) Label(13)->setText(Str("STR18"));
    if (s_.Edition == EditionKind::Tolvek)
        Label(13)->setToolTip(
            QStringLiteral("Hinweise des Seemeteorologen zur Wetterentwicklung & Wasserstandsvorhersagen"));
    // Dravona also has entry 13 hidden by MenuHover, and it is disabled here.
    if (s_.Edition == EditionKind::Dravona) {
        Label(7)->setText(Str("STR23"));
        Label(13)->setEnabled(false);
    }
    sequenceButton_->setToolTip(Caption("Mainform", "SpeedButton1", "Hint"));
    backgroundMenu_->actions().at(0)->setText(Caption("Mainform", "About1"));
    backgroundMenu_->actions().at(1)->setText(Caption("Mainform", "Hilfe1"));
    // With a prefix, the caption is e.g. "Halvren TOLVEK Informationsystem  " plus the version;
    // Velmar has none and gets its translated caption, two spaces and the version.
    setWindowTitle(info_.captionPrefix.isEmpty() ? Caption("Mainform", "Mainform") + QStringLiteral("  ") + version
                                                 : info_.captionPrefix + version);
    // Sizes must follow the new texts before LayOut, which centres and right-aligns by width.
    for (QLabel* l : findChildren<QLabel*>()) l->adjustSize();
    LayOut();
}

void MainMenuWindow::PlaceSpeedButton()
{
    // A 40 x 32 button on a 768-pixel-high window lands at x 20, y 768 − 96 = 672.
    sequenceButton_->move(static_cast<int>(Round(sequenceButton_->width() / 2.0)),
                        screenH_ - 3 * sequenceButton_->height());
}

void MainMenuWindow::LayOut()
{
    const int H = screenH_, W = screenW_;
    // adjustSize right after setFont makes the width that the move below reads fit the new font;
    // the point size never drops below 1.
    auto font = [](QLabel* l, int points, bool bold) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(std::max(1, points));
        f.setBold(bold);
        l->setFont(f);
        l->adjustSize();
    };
    // At scale 1.6 the main entries use about 24 points, the sub-entries about 12.8, and the
    // column step is about 38.4 pixels.
    const int big = static_cast<int>(Round(scale_ * 15));
    const int small = static_cast<int>(Round(scale_ * 8));
    const int gap = static_cast<int>(Round(scale_ * 24));
    // Main entries: a centred column; "Hilfe" above the others.
    for (int n = 1; n <= 5; ++n) {
        font(Label(n), big, true);
        // With H 768 (H/10 = 76): entry 5 sits at 308, and entries 1 to 4 at 384, 460, 536 and
        // 612.
        const int top = n == 5 ? H / 2 - H / 10 : H / 2 + (H / 10) * (n - 1);
        Label(n)->move(W / 2 - Label(n)->width() / 2, top);
    }
    font(titleLabel_, big, true);
    QPalette navy = titleLabel_->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    titleLabel_->setPalette(navy);
    // The title's bottom edge sits three steps above the centre: 384 − 228 = 156.
    titleLabel_->move(W / 2 - titleLabel_->width() / 2, H / 2 - 3 * (H / 10) - titleLabel_->height());
    // Sub-entries at the right, each one step above the next; 13 and 9 anchor the columns.
    for (int n = 6; n <= 13; ++n) font(Label(n), small, false);
    // Entry 13 sits below entry 2's row, entry 9 level with entry 1; the loop then stacks 12, 11,
    // 10 above 13 and 8, 7, 6 above 9, each using the entry just placed, so this order matters.
    Label(13)->move(W - Label(13)->width() - W / 10, H / 2 + H / 10 + gap);
    Label(9)->move(W - Label(9)->width() - W / 10, Label(1)->y());
    for (int n : {12, 11, 10, 8, 7, 6})
        Label(n)->move(W - Label(n)->width() - W / 10, Label(n + 1)->y() - gap);
    // The picture to the left of the entries, clear of the widest one.
    if (!picture_.isNull()) {
        int widest = 0;
        for (int n = 1; n <= 5; ++n) widest = std::max(widest, Label(n)->width());
        // W 1024, widest entry 200: room = 512 − 100 − 51 − 25 = 336; 30% of W is 307, so the
        // picture is at most 307 wide, its height kept in proportion.
        const int room = W / 2 - widest / 2 - W / 20 - W / 40;
        const int w = std::max(0, std::min({room, W * 3 / 10, picture_.width() * 2}));
        const int h = w * picture_.height() / std::max(1, picture_.width());
        pictureLabel_->setGeometry(W / 20, H / 2 + H / 20 - h / 2, w, h);
    }
    // SubMenuArea: around the forecast column.
    subMenuArea_ = QRect(QPoint(Label(11)->x(), Label(10)->y() - 30),
                         QPoint(Label(13)->x() + Label(13)->width(), Label(13)->y()));
}

void MainMenuWindow::ApplyHover()
{
    for (int n = 1; n <= 13; ++n) {
        QPalette p = Label(n)->palette();
        const bool red = hover_.ColourOf(n) == MenuHover::Colour::Red;
        const QColor colour = red ? QColor(0xFF, 0, 0) : QColor(0, 0, 0x80);
        p.setColor(QPalette::Active, QPalette::WindowText, colour);
        p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
        // A disabled entry looks disabled.
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
        Label(n)->setPalette(p);
        // Main entries stay visible; only sub-entries follow MenuHover.
        if (n >= 6) Label(n)->setVisible(hover_.Visible(n));
    }
    if (s_.Edition == EditionKind::Tolvek) Label(12)->setEnabled(false);
}

bool MainMenuWindow::event(QEvent* e)
{
    // Shown, or active again after a product window closed.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) activated();
    return QWidget::event(e);
}

void MainMenuWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(e);
}

void MainMenuWindow::activated()
{
    // The sequence button shows only in presentation mode.
    sequenceButton_->setVisible(s_.PresentationMode);
    if (LanguageChanged) {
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
    if (s_.settings.Staedte && s_.PortsUnavailable) s_.settings.Staedte = false;
    if (s_.Edition == EditionKind::Quessel) {
        // Sea areas store the negated result and sea routes the result itself, matching the sense
        // of each field.
        s_.SeaAreasUnavailable = !LoadOverlayReportingOnce(QStringLiteral("RegionIV.txt"), [this](MessageSink& sink) {
            return LoadSeaAreaLines(s_.ProgramDir, s_.Overlays, sink);
        });
        s_.SeaRoutesAvailable = LoadOverlayReportingOnce(QStringLiteral("SeewegN.txt"), [this](MessageSink& sink) {
            return LoadSeaRoutes(s_.ProgramDir, s_.Overlays, sink);
        });
    }
}

bool MainMenuWindow::LoadOverlayReportingOnce(const QString& name, const std::function<bool(MessageSink&)>& load)
{
    // The lists are read again at every activation; a damaged file is told
    // once, and again only after the file has changed.
    CapturingSink captured;
    // Messages go into the capturing sink instead of straight to the user, so they can be held
    // back.
    const bool ok = load(captured);
    const QString path = FindFileNoCase(s_.ProgramDir, name);
    const QFileInfo fi(path.isEmpty() ? s_.ProgramDir + name : path);
    // The stamp is "size/milliseconds of last change"; a rewritten file gives a new stamp.
    const QString stamp = QString::number(fi.size()) + QLatin1Char('/') +
                          QString::number(fi.lastModified().toMSecsSinceEpoch());
    if (captured.entries.empty()) {
        // Once a load is clean, its stamp is forgotten, so the next damage is reported even with
        // an old stamp.
        reportedOverlays_.erase(name);
        return ok;
    }
    // operator[] yields an empty string on the first damage, and a stamp always contains '/', so
    // the first report always shows.
    if (reportedOverlays_[name] != stamp) {
        reportedOverlays_[name] = stamp;
        for (const auto& e : captured.entries) {
            if (e.kind == CapturingSink::Kind::Error) Messages().Error(e.text);
            else if (e.kind == CapturingSink::Kind::Information) Messages().Information(e.text);
            else Messages().Warning(e.text);
        }
    }
    return ok;
}

void MainMenuWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Unlike the constructor, a resize takes the real size without the 1024 x 768 limit.
    screenH_ = height();
    screenW_ = width();
    PlaceSpeedButton();
    scale_ = screenW_ / 640.0;
    s_.SymbolScale = scale_ * 0.55;
    LayOut();
}

void MainMenuWindow::mouseMoveEvent(QMouseEvent* e)
{
    hover_.Move(subMenuArea_.contains(e->position().toPoint()));
    ApplyHover();
    QWidget::mouseMoveEvent(e);
}

void MainMenuWindow::mousePressEvent(QMouseEvent* e)
{
    // The event still reaches the base class after the About box closes.
    if (e->button() == Qt::RightButton) showAbout();
    QWidget::mousePressEvent(e);
}

void MainMenuWindow::closeEvent(QCloseEvent* e)
{
    CloseAllHelpWindows();
    QWidget::closeEvent(e);
}

void MainMenuWindow::NotAvailable() { Messages().Information(Str("NotAvailable")); }

// Product windows opened from route planning pass false, so the menu lock outlives them.
void MainMenuWindow::AfterProduct(bool unlock)
{
    if (unlock) hover_.Unlock();
    ApplyHover();
}

bool MainMenuWindow::LoadStationData() { return LoadNewestData(s_, Messages()); }

void MainMenuWindow::currentInformationClicked() { hover_.ClickMain(1); ApplyHover(); }
void MainMenuWindow::forecastsClicked() { hover_.ClickMain(2); ApplyHover(); }

void MainMenuWindow::openDataAccess()
{
    // An empty callback shows the "not available" message instead.
    ShowDataAccess ? ShowDataAccess() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::quitProgram()
{
    // The configuration is written before old data files are deleted and the help windows are
    // closed.
    WriteConfiguration(s_);
    if (s_.settings.LoeschAutom) DeleteOldDataFiles(s_.DataDir, s_.settings.LoeschTag);
    CloseAllHelpWindows();
    QApplication::quit();
}

QString MainMenuWindow::HelpPath() const { return HelpFilePath(s_, helpFile_); }

void MainMenuWindow::helpClicked() { OpenHelp(HelpPath()); }

void MainMenuWindow::openCurrentPictures()
{
    // PictureMode true means current pictures and false forecast pictures; both go through
    // ShowPictures.
    s_.PictureMode = true;
    ShowPictures ? ShowPictures() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openForecastPictures()
{
    s_.PictureMode = false;
    ShowPictures ? ShowPictures() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openCurrentTexts()
{
    s_.TextMode = true;
    ShowTexts ? ShowTexts() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openForecastTexts()
{
    s_.TextMode = false;
    ShowTexts ? ShowTexts() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openObservationChart()
{
    // These two editions load forecast data first, without checking the result; the chart shows
    // only if the observation load that follows succeeds.
    if (s_.Edition == EditionKind::Marvindo || s_.Edition == EditionKind::Lindsor) {
        s_.ForecastMode = true;
        LoadStationData();
    }
    s_.ForecastMode = false;
    if (LoadStationData()) ShowChart ? ShowChart(false) : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openStationForecasts()
{
    s_.ForecastMode = true;
    s_.OutlookMode = false;
    s_.RouteMode = false;
    if (LoadStationData()) ShowChart ? ShowChart(true) : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::openRoutePlanning()
{
    s_.ForecastMode = true;
    s_.OutlookMode = false;
    // RoutePlanningRequested and RouteMode tell the chart to start route planning.
    s_.RoutePlanningRequested = true;
    s_.RouteMode = true;
    if (LoadStationData()) ShowChart ? ShowChart(true) : NotAvailable();
    AfterProduct(false);
}

void MainMenuWindow::startSequence()
{
    ShowSequence ? ShowSequence() : NotAvailable();
    AfterProduct();
}

void MainMenuWindow::sequenceTimerFired()
{
    // The timer is single-shot already; stopping it again is harmless.
    sequenceTimer_->stop();
    startSequence();
}

void MainMenuWindow::showAbout()
{
    // The About box gets the title saved at construction, not the current ApplicationTitle.
    AboutBox box(savedTitle_, s_, this);
    box.exec();
}

// Opens the help file at its "inhalt" topic.
void MainMenuWindow::showHelpContents() { OpenHelp(HelpPath(), QStringLiteral("inhalt")); }

} // namespace velmar
