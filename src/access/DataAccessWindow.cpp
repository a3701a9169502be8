/*
 * Builds the modal data-access dialog: eight package radio buttons (number 8 kept hidden), a
 * four-arrow star with compass labels for choosing a region, a text area for the package contents,
 * two option boxes, a progress row, the action buttons and a three-panel status bar. The dialog
 * owns an UpdateProcedure and passes itself to it as the view, so the procedure calls back into
 * ShowProgress, AskOkCancel, Transfer and the other view methods while it runs. Each user action
 * hands its choice to the procedure and then calls Sync, which rereads the procedure's and program
 * state and refreshes the display. While SetRunning(true) is in force, the handlers return early
 * and the dialog refuses to close.
 */
#include "access/DataAccessWindow.h"

#include "access/TransferWindow.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/Translation.h"
#include "ui/DialogSink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace velmar {

namespace {
// Section name under which every caption and text of this window is looked up.
constexpr const char* kWindow = "DataAccess";
QString Cap(const char* control, const char* property = "Caption") { return Caption(kWindow, control, property); }
QString T(const char* key) { return Text(kWindow, QString::fromLatin1(key)); }

// Index 0 is empty so the array is indexed by package number 1..8; each name serves as the
// button's object name and as its caption key.
const char* const kButtonNames[9] = {"",      "RBMain",  "RBHaupt",  "RBSmall",        "RBVhs",
                                     "RBMap", "RBSatFi", "RBUpdate", "RBMultirequest"};

const QColor kRed(Qt::red), kNavy(0, 0, 128), kGrey(Qt::gray);

// Colour and bold weight are set through a style sheet.
void PaintLabel(QLabel* label, const QColor& c)
{
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(c.name()));
}

bool Regional(EditionKind e) { return e == EditionKind::Marvindo || e == EditionKind::Lindsor; }
} // namespace

// ---- the star ----

StarControl::StarControl(QWidget* parent) : QWidget(parent)
{
    // The object names here and below are also the keys used by Cap in Retranslate.
    setObjectName(QStringLiteral("OvcSpinner"));
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(80, 80);
}

// Hits within 28% of the half-size of the smaller side are the centre. Elsewhere the larger offset
// picks the axis. Example: on an 80x80 star, r is 40 and the centre radius 11.2; a click at
// (70,45) gives d=(30,5), so Right. y grows downwards, so a negative d.y is Up.
UpdateProcedure::StarPart StarControl::PartAt(QPointF p) const
{
    const QPointF c(width() / 2.0, height() / 2.0);
    const QPointF d = p - c;
    const double r = std::min(width(), height()) / 2.0;
    if (std::hypot(d.x(), d.y()) < r * 0.28) return UpdateProcedure::StarPart::Centre;
    if (std::abs(d.x()) > std::abs(d.y())) return d.x() < 0 ? UpdateProcedure::StarPart::Left : UpdateProcedure::StarPart::Right;
    return d.y() < 0 ? UpdateProcedure::StarPart::Up : UpdateProcedure::StarPart::Down;
}

void StarControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2.0, height() / 2.0);
    // Two pixels less than the half-size keep the arrow tips inside the widget.
    const double r = std::min(width(), height()) / 2.0 - 2;
    const QColor fill = isEnabled() ? palette().color(QPalette::Button).darker(115) : palette().color(QPalette::Window);
    p.setPen(QPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid), 1));
    // Four arrows, pointing out from the centre.
    for (int i = 0; i < 4; ++i) {
        // Angles 0, 90, 180 and 270 degrees; each tip lies at r and each base at 0.35r with
        // half-width 0.3r.
        const double a = i * M_PI / 2;
        const QPointF dir(std::cos(a), std::sin(a)), side(-std::sin(a), std::cos(a));
        QPainterPath arrow;
        arrow.moveTo(c + dir * r);
        arrow.lineTo(c + dir * (r * 0.35) + side * (r * 0.3));
        arrow.lineTo(c + dir * (r * 0.35) - side * (r * 0.3));
        arrow.closeSubpath();
        p.setBrush(fill);
        p.drawPath(arrow);
    }
    // The centre disc (0.25r) is slightly smaller than the centre hit zone in PartAt.
    p.setBrush(isEnabled() ? QColor(kRed).lighter(130) : fill);
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

void StarControl::mouseReleaseEvent(QMouseEvent* e)
{
    // Only a left-button release inside the widget counts, so dragging out of it cancels the
    // click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit partClicked(int(PartAt(e->position())));
}

// ---- the window ----

DataAccessWindow::DataAccessWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent), s_(state), procedure_(state, *this)
{
    setObjectName(QStringLiteral("Fmailer"));
    setModal(true);
#ifdef VELMAR_VERSION
    // Set only when the build defines VELMAR_VERSION.
    procedure_.runningVersion = QStringLiteral(VELMAR_VERSION);
#endif

    // Packages.
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("PackageGroup"));
    packageGrid_ = new QGridLayout(group);
    packages_ = new QButtonGroup(this);
    for (int n = 1; n <= 8; ++n) {
        buttons_[n] = new QRadioButton(group);
        buttons_[n]->setObjectName(QString::fromLatin1(kButtonNames[n]));
        packages_->addButton(buttons_[n], n);
    }
    // Number 8 ("VHS/Karten") exists but can never be chosen.
    buttons_[8]->setVisible(false);
    buttons_[8]->setEnabled(false);
    // Row and column per package number; index 0 is unused. ApplyEdition later moves some buttons
    // for particular editions.
    const int places[9][2] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}, {3, 1}};
    for (int n = 1; n <= 8; ++n) packageGrid_->addWidget(buttons_[n], places[n][0], places[n][1]);
    // Clicks arriving while Sync updates the buttons are ignored.
    connect(packages_, &QButtonGroup::idClicked, this, [this](int id) {
        if (!syncing_) packageClicked(id);
    });
    // Watched for the right click that opens the north/south chart menu (see eventFilter).
    buttons_[RBMap]->installEventFilter(this);
    mapMenu_ = new QMenu(this);
    // Action order matters: Retranslate sets the texts by index, 0 for north and 1 for south.
    mapMenu_->addAction(QString(), this, [this] { mapHalfChosen(false); })->setObjectName(QStringLiteral("N3Tage1"));
    mapMenu_->addAction(QString(), this, [this] { mapHalfChosen(true); })->setObjectName(QStringLiteral("N4Tage1"));

    // The star with its labels.
    star_ = new StarControl(this);
    connect(star_, &StarControl::partClicked, this, &DataAccessWindow::starClicked);
    lbNord_ = new QLabel(this);
    lbSued_ = new QLabel(this);
    lbWest_ = new QLabel(this);
    lbOst_ = new QLabel(this);
    for (QLabel* l : {lbNord_, lbSued_, lbWest_, lbOst_}) l->setAlignment(Qt::AlignCenter);
    auto* starGrid = new QGridLayout;
    starGrid->addWidget(lbNord_, 0, 1);
    starGrid->addWidget(lbWest_, 1, 0);
    starGrid->addWidget(star_, 1, 1, Qt::AlignCenter);
    starGrid->addWidget(lbOst_, 1, 2);
    starGrid->addWidget(lbSued_, 2, 1);

    memo_ = new QLabel(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAlignment(Qt::AlignCenter);
    memo_->setWordWrap(true);
    memo_->setFrameShape(QFrame::StyledPanel);
    memo_->setMinimumHeight(48);
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = memo_->font();
    bold.setBold(true);
    memo_->setFont(bold);

    checkBox1_ = new QCheckBox(this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox2_ = new QCheckBox(this);
    checkBox2_->setObjectName(QStringLiteral("CheckBox2"));

    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    gauge1_ = new QProgressBar(this);
    gauge1_->setObjectName(QStringLiteral("Gauge1"));
    gauge1_->setRange(0, 100);
    // The progress row stays hidden until ShowProgress.
    label3_->setVisible(false);
    gauge1_->setVisible(false);

    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("StartBtn"));
    // Enter starts; the other buttons never become the default, even when they have focus.
    start_->setDefault(true);
    config_ = new QPushButton(this);
    config_->setObjectName(QStringLiteral("KonfBtn"));
    info_ = new QPushButton(this);
    info_->setObjectName(QStringLiteral("InfotBtn"));
    help_ = new QPushButton(this);
    help_->setObjectName(QStringLiteral("HelpBtn"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Closebtn"));
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Abbruchbtn"));
    for (QPushButton* b : {config_, info_, help_, close_, cancel_}) b->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, &DataAccessWindow::startClicked);
    connect(close_, &QPushButton::clicked, this, &DataAccessWindow::closeClicked);
    connect(cancel_, &QPushButton::clicked, this, &DataAccessWindow::cancelClicked);
    connect(info_, &QPushButton::clicked, this, &DataAccessWindow::infoClicked);
    connect(config_, &QPushButton::clicked, this, &DataAccessWindow::configClicked);
    connect(help_, &QPushButton::clicked, this, [this] {
        if (ShowHelp) ShowHelp();
    });

    // The status bar: three sunken panels of at least the classic widths.
    status_ = new QWidget(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* panelRow = new QHBoxLayout(status_);
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->setSpacing(2);
    const int widths[3] = {115, 244, 115};
    const char* const panelNames[3] = {"Region", "Device", "DFUE"};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(status_);
        panels_[i]->setObjectName(QString::fromLatin1(panelNames[i]));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(widths[i]);
        // Only the middle panel stretches; the outer panels keep their minimum widths.
        panelRow->addWidget(panels_[i], i == 1 ? 1 : 0);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(group, 1);
    top->addLayout(starGrid);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(checkBox1_);
    boxes->addWidget(checkBox2_);
    boxes->addStretch(1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(label3_);
    progress->addWidget(gauge1_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {start_, config_, info_, help_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(memo_);
    layout->addLayout(boxes);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    // Retranslate ends with Sync, so the controls are filled once both the layout and the texts
    // are set.
    ApplyEdition();
    Retranslate();
    resize(620, 330);
}

DataAccessWindow::~DataAccessWindow() = default;

void DataAccessWindow::ApplyEdition()
{
    const EditionKind e = s_.Edition;
    // Only buttons 1..7 follow the edition; button 8 stays hidden as set in the constructor.
    for (int n = 1; n <= 7; ++n) buttons_[n]->setVisible(PackageButtonShown(e, n));
    // Removing and re-adding a widget is how it moves to another grid cell.
    const auto move = [this](int n, int row, int column) {
        packageGrid_->removeWidget(buttons_[n]);
        packageGrid_->addWidget(buttons_[n], row, column);
    };
    if (e == EditionKind::Tolvek) {
        move(RBSmall, 2, 1); // at the horizontal place of RBVhs
        move(RBUpdate, 1, 0); // at the vertical place of RBMap
    } else if (Regional(e)) {
        move(RBMap, 0, 1);    // at the vertical place of RBVhs
        move(RBUpdate, 2, 0); // at that of RBSatFi
    }
    // SetRunning repeats this rule when a run ends, so the star never becomes usable for these two
    // editions.
    star_->setEnabled(e != EditionKind::Tolvek && e != EditionKind::Ostrevan);
}

void DataAccessWindow::Retranslate()
{
    // Default captions first; the Tolvek caption of RBSmall and the map caption then override
    // theirs.
    for (int n = 1; n <= 8; ++n) buttons_[n]->setText(Cap(kButtonNames[n]));
    if (s_.Edition == EditionKind::Tolvek) buttons_[RBSmall]->setText(Cap("RBSmallTolvek"));
    buttons_[RBMap]->setText(MapCaption());
    // All package buttons have the group box as parent.
    static_cast<QGroupBox*>(buttons_[1]->parentWidget())->setTitle(Cap("PackageGroup"));
    mapMenu_->actions()[0]->setText(Cap("N3Tage1"));
    mapMenu_->actions()[1]->setText(Cap("N4Tage1"));
    // Marvindo and Lindsor have no hint on the star; their east and west labels have one.
    star_->setToolTip(Regional(s_.Edition) ? QString() : Cap("OvcSpinner", "Hint"));
    lbNord_->setText(Cap("LBNord"));
    lbSued_->setText(Cap("LbSued"));
    lbWest_->setText(Cap("LbWest"));
    lbOst_->setText(Cap("LbOst"));
    lbWest_->setToolTip(Regional(s_.Edition) ? Cap("LbWest", "Hint") : QString());
    lbOst_->setToolTip(Regional(s_.Edition) ? Cap("LbOst", "Hint") : QString());
    checkBox1_->setText(Cap("CheckBox1"));
    checkBox2_->setText(Cap("CheckBox2"));
    start_->setText(Cap("StartBtn"));
    config_->setText(Cap("KonfBtn"));
    info_->setText(Cap("InfotBtn"));
    info_->setToolTip(Cap("InfotBtn", "Hint"));
    help_->setText(Cap("HelpBtn"));
    close_->setText(Cap("Closebtn"));
    close_->setToolTip(Cap("Closebtn", "Hint"));
    cancel_->setText(Cap("Abbruchbtn"));
    cancel_->setToolTip(Cap("Abbruchbtn", "Hint"));
    // Retitles the information dialog only while ShowInformation has it open.
    if (infos_) infos_->setWindowTitle(Cap("infos"));
    Sync();
}

QString DataAccessWindow::MapCaption() const
{
    const QString caption = Cap("RBMap");
    // For Marvindo with the southern chart chosen, the caption's first word is kept and " Süd"
    // appended; otherwise the caption is used unchanged.
    if (s_.Edition != EditionKind::Marvindo || !procedure_.MapSouth()) return caption;
    // "Süd" names the southern chart package; its capital "S" chooses it.
    return caption.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" Süd");
}

void DataAccessWindow::Sync()
{
    // syncing_ marks the update, so a button click arriving meanwhile is not taken as a new
    // choice.
    syncing_ = true;
    const int button = procedure_.Button();
    // Values outside 1..7 leave the current check untouched.
    if (button >= 1 && button <= 7) buttons_[button]->setChecked(true);
    buttons_[RBMap]->setText(MapCaption());
    memo_->setText(procedure_.ContentText());
    // Half of Europe.
    const QChar l = s_.RegionLetter;
    // Region letters n, f and k paint north red and south navy, s does the reverse, and any other
    // letter greys both.
    if (l == QLatin1Char('n') || l == QLatin1Char('f') || l == QLatin1Char('k')) {
        PaintLabel(lbNord_, kRed);
        PaintLabel(lbSued_, kNavy);
    } else if (l == QLatin1Char('s')) {
        PaintLabel(lbNord_, kNavy);
        PaintLabel(lbSued_, kRed);
    } else {
        PaintLabel(lbNord_, kGrey);
        PaintLabel(lbSued_, kGrey);
    }
    // East or west part.
    const QString& ew = s_.RegionEastWest;
    // An empty east/west code paints both labels, navy in regional editions and red otherwise; "w"
    // paints west red, any other code paints east red.
    if (ew.isEmpty()) {
        const QColor both = Regional(s_.Edition) ? kNavy : kRed;
        PaintLabel(lbWest_, both);
        PaintLabel(lbOst_, both);
    } else {
        PaintLabel(lbWest_, ew == QLatin1String("w") ? kRed : kNavy);
        PaintLabel(lbOst_, ew == QLatin1String("w") ? kNavy : kRed);
    }
    panels_[0]->setText(RegionPanelText(s_));
    panels_[1]->setText(DevicePanelText(s_.settings));
    panels_[2]->setText(ConnectionPanelText(s_.settings));
    setWindowTitle(WindowCaptionText(Cap("Form"), s_));
    syncing_ = false;
}

QRadioButton* DataAccessWindow::PackageButton(int number) const
{
    return number >= 1 && number <= 8 ? buttons_[number] : nullptr;
}

void DataAccessWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Events sent by the window system (such as a restore from minimised) are skipped, so Activate
    // runs only when the program shows the dialog.
    if (e->spontaneous()) return;
    const bool askForArea = procedure_.Activate();
    Sync();
    // Posted for after showing, so the note appears over the visible dialog.
    if (askForArea) QTimer::singleShot(0, this, [] { Messages().Information(T("STR42")); });
}

void DataAccessWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

bool DataAccessWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Marvindo: a right click on the checked chart button chooses the chart of the north or south.
    if (watched == buttons_[RBMap] && e->type() == QEvent::MouseButtonRelease && s_.Edition == EditionKind::Marvindo &&
        !running_) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton && buttons_[RBMap]->isChecked()) {
            mapMenu_->popup(me->globalPosition().toPoint());
            // Consuming the release keeps it from reaching the button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void DataAccessWindow::packageClicked(int button)
{
    // Only buttons 1..7 can be chosen; number 8 is ignored.
    if (running_ || button < 1 || button > 7) return;
    procedure_.ChoosePackage(button);
    Sync();
    // Focus goes to Start so Enter begins the chosen package.
    start_->setFocus();
}

void DataAccessWindow::starClicked(int part)
{
    if (running_) return;
    // The int comes from partClicked, which emits int(PartAt(...)), so the cast yields a valid
    // StarPart.
    procedure_.ChooseRegion(static_cast<UpdateProcedure::StarPart>(part));
    Sync();
}

void DataAccessWindow::mapHalfChosen(bool south)
{
    if (running_) return;
    procedure_.ChooseMapHalf(south);
    Sync();
}

void DataAccessWindow::startClicked()
{
    if (running_) return;
    // The two boxes are read before Start, because Start uses them as one-shot options.
    procedure_.unpackOnly = checkBox1_->isChecked();
    procedure_.restoreOnly = checkBox2_->isChecked();
    procedure_.Start();
    // When the procedure reports it ended, the boxes and the display are left as they are.
    if (procedure_.Ended()) return;
    checkBox1_->setChecked(false);
    checkBox2_->setChecked(false);
    Sync();
}

void DataAccessWindow::closeClicked()
{
    if (running_) return;
    // accept goes through done, which closes the procedure.
    accept();
}

void DataAccessWindow::cancelClicked()
{
    if (running_) return;
    QDialog::reject();
}

void DataAccessWindow::reject()
{
    // Escape and the frame's close button; never in the middle of a run.
    if (running_) return;
    QDialog::reject();
}

void DataAccessWindow::closeEvent(QCloseEvent* e)
{
    if (running_) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void DataAccessWindow::done(int result)
{
    if (running_) return;
    // The procedure is closed only when the dialog is on screen; Start is re-enabled for the next
    // showing.
    if (isVisible()) procedure_.Close();
    start_->setEnabled(true);
    QDialog::done(result);
}

void DataAccessWindow::configClicked()
{
    if (running_) return;
    if (OpenSettings) OpenSettings();
    // The login name may have changed the package's name.
    procedure_.SettingsChanged();
    Sync();
}

void DataAccessWindow::infoClicked()
{
    if (running_) return;
    ShowInformation();
}

// ---- UpdateView ----

void DataAccessWindow::ShowProgress(const QString& label, int percent)
{
    label3_->setText(label);
    label3_->setVisible(true);
    gauge1_->setVisible(true);
    // The value is clamped, e.g. 130 shows as 100 and -5 as 0.
    gauge1_->setValue(std::clamp(percent, 0, 100));
    // Runs pending events so the label and bar repaint while the run blocks the event loop.
    QCoreApplication::processEvents();
}

void DataAccessWindow::HideProgress()
{
    label3_->setVisible(false);
    gauge1_->setVisible(false);
}

bool DataAccessWindow::AskOkCancel(const QString& text)
{
    // The Ask hook, when set, replaces the message box; otherwise only Ok counts as yes, and
    // closing the box counts as no.
    if (Ask) return Ask(text);
    return ShowMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

int DataAccessWindow::Transfer(const QStringList& downloadList, const QString& packageFile)
{
    // The RunTransfer hook, when set, replaces the transfer window.
    if (RunTransfer) return RunTransfer(downloadList, packageFile);
    return RunTransferWindow(downloadList, packageFile, this);
}

// Without a hook, no area is chosen.
bool DataAccessWindow::ChooseArea() { return OpenAreaWindow ? OpenAreaWindow() : false; }

void DataAccessWindow::ShowInformation()
{
    QString text;
    // When the info file cannot be read, STR26 is appended to whatever text was gathered.
    if (!ReadInfoFile(s_, text)) text += T("STR26");
    shownInformation_ = text;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("infos"));
    dialog.setWindowTitle(Cap("infos"));
    dialog.setSizeGripEnabled(true);
    auto* edit = new QPlainTextEdit(&dialog);
    edit->setReadOnly(true);
    edit->setPlainText(text);
    auto* ok = new QPushButton(Text("Common", QStringLiteral("OK")), &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(ok, 0, Qt::AlignRight);
    dialog.resize(400, 250);
    // infos_ points at this stack dialog only while exec runs, so Retranslate can retitle it; it
    // is cleared right after.
    infos_ = &dialog;
    // In non-interactive mode the dialog closes as soon as exec starts.
    if (NonInteractive()) QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    infos_ = nullptr;
}

// Without a hook, saving counts as done.
bool DataAccessWindow::WriteSettings() { return SaveSettings ? SaveSettings() : true; }

void DataAccessWindow::EndProgram()
{
    // Without a hook, the event loop is ended with exit code 0.
    if (QuitProgram) QuitProgram();
    else QCoreApplication::exit(0);
}

void DataAccessWindow::SetRunning(bool running)
{
    running_ = running;
    // Nothing that starts, ends or changes the run is usable while it goes on.
    for (QWidget* w : std::initializer_list<QWidget*>{start_, close_, cancel_, config_, info_, checkBox1_, checkBox2_,
                                                       buttons_[1]->parentWidget()})
        w->setEnabled(!running);
    star_->setEnabled(!running && s_.Edition != EditionKind::Tolvek && s_.Edition != EditionKind::Ostrevan);
    // Each true pushes a busy cursor and each false pops one, so calls must alternate to leave the
    // normal cursor.
    if (running) QApplication::setOverrideCursor(Qt::BusyCursor);
    else QApplication::restoreOverrideCursor();
}

} // namespace velmar
