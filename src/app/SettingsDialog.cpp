/*
 * A six-page modal dialog that edits the state's Settings and writes them to the configuration
 * file. The constructor builds the pages, hides parts by edition and fills the widgets once. Each
 * showing calls activated, which snapshots the settings, the data directory and the file bytes,
 * refills the widgets and relocks the guarded server fields. A page change takes every field over
 * (TakeOver checks all fields before copying any), writes the file and refills. OK does the same
 * and also saves the station list; Cancel puts back the snapshot and the file.
 */
#include "app/SettingsDialog.h"

#include "app/Configuration.h"
#include "access/DialUp.h"
#include "access/TransferWindow.h"
#include "app/SettingsLogic.h"
#include "chart/GpsFix.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/TextFiles.h"
#include "data/Translation.h"
#include "ui/DialogSink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace velmar {

namespace {
// Str looks up keys under this section, and every Caption call in this file passes it too.
constexpr const char* Window = "Einstel";
QString Str(const char* key) { return Text(Window, QString::fromLatin1(key)); }

// Coastline colours of the colour list, in its order.
constexpr int PenColours[] = {0, 32768, 16711680, 128, 255};

// Builds a group box holding count radio buttons with ids 0 to count-1; Check, checkedId and the
// idClicked slots all work with these ids. The button group is a child of the box and is deleted
// with it.
QGroupBox* RadioGroup(QWidget* parent, QButtonGroup*& group, int count, Qt::Orientation orientation = Qt::Vertical)
{
    auto* box = new QGroupBox(parent);
    group = new QButtonGroup(box);
    QBoxLayout* l = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                                : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(box);
        group->addButton(b, i);
        l->addWidget(b);
    }
    return box;
}

// An id with no button, such as -1, is ignored and the group keeps its earlier check.
void Check(QButtonGroup* g, int id)
{
    if (QAbstractButton* b = g->button(id)) b->setChecked(true);
}

// A 22x16 swatch: a blue frame filled in the given brush style, so each rain-style button shows
// its own pattern.
QIcon RainIcon(Qt::BrushStyle style)
{
    QPixmap pm(22, 16);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::blue);
    p.setBrush(QBrush(Qt::blue, style));
    p.drawRect(2, 2, 17, 11);
    return QIcon(pm);
}

// A small padlock for the buttons that unlock rarely changed fields.
QIcon LockIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // drawArc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half-ellipse
    // that forms the shackle.
    p.drawArc(QRect(4, 1, 8, 10), 0, 180 * 16);
    p.drawLine(4, 6, 4, 8);
    p.drawLine(12, 6, 12, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0x80, 0x20));
    p.drawRoundedRect(QRect(2, 7, 12, 8), 1.5, 1.5);
    return QIcon(pm);
}

// Default for the Ask hook. The Yes and No button texts come from the "Common" translation
// section.
bool YesNoBox(const QString& text)
{
    if (NonInteractive()) {
        // Unattended runs answer "No": nothing changes.
        std::fprintf(stderr, "[question] %s\n", text.toLocal8Bit().constData());
        return false;
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(Text("Common", QStringLiteral("Yes")));
    box.button(QMessageBox::No)->setText(Text("Common", QStringLiteral("No")));
    return box.exec() == QMessageBox::Yes;
}
} // namespace

// Sets the object name. When captioned is true, the widget and its name are also recorded as a
// translation key; Retranslate later sets each recorded widget's title or text from that key.
// Fields and lists whose text comes from data pass false.
template <class W>
W* SettingsDialog::Named(W* w, const char* name, bool captioned)
{
    w->setObjectName(QString::fromLatin1(name));
    if (captioned) captions_.emplace_back(w, QByteArray(name));
    return w;
}

SettingsDialog::SettingsDialog(ProgramState& state, QWidget* parent) : QDialog(parent), s_(state)
{
    setObjectName(QStringLiteral("FEinstel"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    Ask = YesNoBox;
    // Returns nullopt when the font dialog is cancelled or no window may be shown;
    // fontSelectClicked then keeps the preset.
    ChooseFont = [this](const QFont& preset) -> std::optional<QFont> {
        if (NonInteractive()) return std::nullopt;
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, preset, this);
        if (!ok) return std::nullopt;
        return f;
    };
    // Works on a copy of the settings that carries the dialog's current entry, which is not yet
    // taken over, so the picker starts from it. An empty result counts as cancelled.
    ChooseDialUpEntry = [this](const QStringList&) -> std::optional<QString> {
        if (NonInteractive()) return std::nullopt;
        // The file-transfer window in its phone-book mode picks (or edits) the entry.
        Settings current = s_.settings;
        current.DfueEintrag = dfueEintrag_;
        const QString chosen = ChoosePhoneBookEntry(current, this);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };
    // A missing or unavailable dial-up backend gives an empty list. connectionChosen then asks
    // before it accepts item 2 or 3.
    DialUpEntries = [] {
        const std::unique_ptr<DialUp> d = MakeDialUp();
        if (!d || !d->Available()) return QStringList();
        return d->Entries();
    };

    auto* layout = new QVBoxLayout(this);
    notebook_ = Named(new QTabWidget(this), "OvcNotebook1", false);
    layout->addWidget(notebook_);
    BuildServerPage();
    BuildGeneralPage();
    BuildPlotPage();
    BuildProxyPage();
    BuildShipPage();
    BuildSequencePage();
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(this), "BBOK");
    auto* cancel = Named(new QPushButton(this), "BBAbbruch");
    auto* help = Named(new QPushButton(this), "BBHilfe");
    ok->setDefault(true);
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // With a fixed size constraint the dialog resizes to fit whenever ApplyEdition or a handler
    // hides or shows widgets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { if (ShowHelp) ShowHelp(); });
    // currentChanged drives pageChanged's cycle of take-over, write and refill.
    connect(notebook_, &QTabWidget::currentChanged, this, &SettingsDialog::pageChanged);

    // ApplyEdition must run after every page exists, because it hides widgets and hides tabs by
    // index. Retranslate then captions everything Named recorded.
    ApplyEdition();
    Retranslate();
    // Start-up runs the initial fill once: it derives the hull speed and
    // settles the export option of the edition.
    Fill();
}

SettingsDialog::~SettingsDialog() = default;

// ---------------------------------------------------------------------------
// Pages

void SettingsDialog::BuildServerPage()
{
    auto* page = Named(new QWidget, "TabServer", false);
    auto* grid = new QGridLayout(page);
    // Each lock is a checkable padlock. Toggling it passes its tag to lockToggled, which enables
    // the guarded field: 1 is passive mode, 2 the group name, 3 the group password. activated
    // unchecks all three locks on every showing.
    auto lock = [this](const char* name, int tag) {
        auto* b = Named(new QToolButton(this), name, false);
        b->setCheckable(true);
        b->setIcon(LockIcon());
        b->setToolTip(Caption(Window, "LockHint"));
        connect(b, &QToolButton::toggled, this, [this, tag](bool down) { lockToggled(tag, down); });
        return b;
    };
    eGruppenname_ = Named(new QLineEdit(page), "EGruppenname", false);
    eGruppenpw_ = Named(new QLineEdit(page), "EGruppenpw", false);
    eGruppenpw_->setEchoMode(QLineEdit::Password);
    speedButton4_ = lock("SpeedButton4", 2);
    speedButton5_ = lock("SpeedButton5", 3);
    eFTPName_ = Named(new QLineEdit(page), "EFTPName", false);
    eFTPPW_ = Named(new QLineEdit(page), "EFTPPW", false);
    eFTPPW_->setEchoMode(QLineEdit::Password);
    eLoginNameFTP_ = Named(new QLineEdit(page), "ELoginNameFTP", false);
    // Asks input methods not to predict or keep the two passwords.
    for (QLineEdit* pw : {eGruppenpw_, eFTPPW_}) pw->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData);
    int row = 0;
    grid->addWidget(Named(new QLabel(page), "LGruppenname"), row, 0);
    grid->addWidget(eGruppenname_, row, 1);
    grid->addWidget(speedButton4_, row++, 2);
    grid->addWidget(Named(new QLabel(page), "LGruppenpw"), row, 0);
    grid->addWidget(eGruppenpw_, row, 1);
    grid->addWidget(speedButton5_, row++, 2);
    grid->addWidget(Named(new QLabel(page), "LFTPName"), row, 0);
    grid->addWidget(eFTPName_, row++, 1);
    grid->addWidget(Named(new QLabel(page), "LFTPPW"), row, 0);
    grid->addWidget(eFTPPW_, row++, 1);
    grid->addWidget(Named(new QLabel(page), "LLoginName"), row, 0);
    grid->addWidget(eLoginNameFTP_, row++, 1);

    auto* download = new QHBoxLayout;
    // These two radio buttons share a parent and have no button group, so Qt's auto-exclusivity
    // makes them an either/or pair.
    rbVoll_ = Named(new QRadioButton(page), "RBvoll");
    rbManu_ = Named(new QRadioButton(page), "RBManu");
    cbCloseAuto_ = Named(new QCheckBox(page), "CBCloseAuto");
    download->addWidget(rbVoll_);
    download->addWidget(rbManu_);
    download->addWidget(cbCloseAuto_);
    grid->addLayout(download, row++, 0, 1, 3);
    grid->addWidget(Named(new QLabel(page), "LTelefon"), row, 0);
    eTelefon_ = Named(new QLineEdit(page), "ETelefon", false);
    grid->addWidget(eTelefon_, row++, 1);
    auto* passive = new QHBoxLayout;
    cbFTPMode_ = Named(new QCheckBox(page), "CBFTPMode");
    speedButton3_ = lock("SpeedButton3", 1);
    passive->addWidget(cbFTPMode_);
    passive->addWidget(speedButton3_);
    passive->addStretch();
    grid->addLayout(passive, row++, 0, 1, 3);
    // clicked fires only on user action, not on Fill's setChecked, so only a user's click reaches
    // the confirmation in passiveModeClicked.
    connect(cbFTPMode_, &QCheckBox::clicked, this, &SettingsDialog::passiveModeClicked);

    // Ids 0 to 3 map in connectionChosen to provider, LAN/DSL, direct dial-up and picking a
    // phone-book entry.
    rgVerbindung_ = Named(RadioGroup(page, verbindung_, 4), "RGVerbindung");
    const char* items[] = {"RGVerbindung0", "RGVerbindung1", "RGVerbindung2", "RGVerbindung3"};
    for (int i = 0; i < 4; ++i) Named(verbindung_->button(i), items[i]);
    connect(verbindung_, &QButtonGroup::idClicked, this, &SettingsDialog::connectionChosen);
    grid->addWidget(rgVerbindung_, row++, 0, 1, 3);
    // RefreshStatus writes the chosen device or entry here. It checks this pointer, so it does
    // nothing if it runs before this page is built.
    statusBar_ = Named(new QLabel(page), "StatusBar1", false);
    statusBar_->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(statusBar_, row++, 0, 1, 3);
    notebook_->addTab(page, QString());
}

void SettingsDialog::BuildGeneralPage()
{
    auto* page = Named(new QWidget, "TabAllgemeines", false);
    auto* grid = new QGridLayout(page);
    auto* deletion = Named(new QGroupBox(page), "GBLoeschen");
    auto* dl = new QHBoxLayout(deletion);
    cbFileLoeschen_ = Named(new QCheckBox(deletion), "CBFileLoeschen");
    seFileLoeschen_ = Named(new QSpinBox(deletion), "SEFileLoeschen", false);
    // Old files are deleted after 2 to 30 days; setValue in Fill clamps stored values outside that
    // range.
    seFileLoeschen_->setRange(2, 30);
    dl->addWidget(cbFileLoeschen_);
    dl->addWidget(seFileLoeschen_);
    dl->addWidget(Named(new QLabel(deletion), "LTage"));
    grid->addWidget(deletion, 0, 0, 1, 2);

    auto* paths = new QFormLayout;
    prgpath_ = Named(new QLineEdit(page), "prgpath", false);
    inpath_ = Named(new QLineEdit(page), "inpath", false);
    bakpath_ = Named(new QLineEdit(page), "bakpath", false);
    // The program and backup directories follow from where the program lies.
    prgpath_->setReadOnly(true);
    bakpath_->setReadOnly(true);
    paths->addRow(Named(new QLabel(page), "Lprgpath"), prgpath_);
    paths->addRow(Named(new QLabel(page), "Linpath"), inpath_);
    paths->addRow(Named(new QLabel(page), "Lbakpath"), bakpath_);
    grid->addLayout(paths, 1, 0, 1, 2);

    // languageChosen switches the program language at once; Cancel switches it back.
    rgSprache_ = Named(RadioGroup(page, sprache_, 2), "RGSprache");
    Named(sprache_->button(0), "RGSprache0");
    Named(sprache_->button(1), "RGSprache1");
    connect(sprache_, &QButtonGroup::idClicked, this, &SettingsDialog::languageChosen);
    grid->addWidget(rgSprache_, 2, 0);

    auto* backup = Named(new QGroupBox(page), "GBBackup");
    auto* bl = new QVBoxLayout(backup);
    cbBmp_ = Named(new QCheckBox(backup), "CBbmp");
    cbJpg_ = Named(new QCheckBox(backup), "CBjpg");
    cbVh_ = Named(new QCheckBox(backup), "Cbvh");
    cbAo_ = Named(new QCheckBox(backup), "Cbao");
    cbXx_ = Named(new QCheckBox(backup), "Cbxx");
    for (QCheckBox* c : {cbBmp_, cbJpg_, cbVh_, cbAo_, cbXx_}) bl->addWidget(c);
    grid->addWidget(backup, 2, 1, 2, 1);

    rgPosition_ = Named(RadioGroup(page, position_, 2), "RGPosition");
    Named(position_->button(0), "RGPosition0");
    Named(position_->button(1), "RGPosition1");
    grid->addWidget(rgPosition_, 3, 0);
    rgUnits_ = Named(RadioGroup(page, units_, 3, Qt::Horizontal), "RGUnits");
    Named(units_->button(0), "RGUnits0");
    Named(units_->button(1), "RGUnits1");
    Named(units_->button(2), "RGUnits2");
    grid->addWidget(rgUnits_, 4, 0);
    // Fill decides this box's visibility by edition and by DatenExport.
    cbExport_ = Named(new QCheckBox(page), "CBExport");
    grid->addWidget(cbExport_, 5, 0, 1, 2);
    notebook_->addTab(page, QString());
}

void SettingsDialog::BuildPlotPage()
{
    auto* page = Named(new QWidget, "TabPlot", false);
    auto* grid = new QGridLayout(page);
    auto* elements = Named(new QGroupBox(page), "GBPlot");
    auto* el = new QVBoxLayout(elements);
    cbDDFF_ = Named(new QCheckBox(elements), "CBDDFF");
    cbTT_ = Named(new QCheckBox(elements), "CBTT");
    cbPP_ = Named(new QCheckBox(elements), "CBPP");
    cbRain_ = Named(new QCheckBox(elements), "CBRain");
    for (QCheckBox* c : {cbDDFF_, cbTT_, cbPP_, cbRain_}) {
        el->addWidget(c);
        // Each box passes itself, so plotBoxClicked can uncheck the very box that pushed the
        // diagram count over MaxDiagrams.
        connect(c, &QCheckBox::clicked, this, [this, c] { plotBoxClicked(c); });
    }
    grid->addWidget(elements, 0, 0);

    // The wind modes: the chosen mode's label white, the others silver.
    windGroup_ = Named(new QGroupBox(page), "GBWind");
    // The #GBWind selector keeps the dark background and white text on this box.
    windGroup_->setStyleSheet(QStringLiteral("QGroupBox#GBWind { background:#1f3a5f; color:white; }"));
    auto* wl = new QGridLayout(windGroup_);
    // Two pairs: the chart's arrow (without / with station circle) and the
    // meteogram's wind (lines in one picture / direction and speed apart).
    windArrow_ = new QButtonGroup(windGroup_);
    windPictures_ = new QButtonGroup(windGroup_);
    const char* buttons[] = {"SBWindPfeil", "SBWindpfeilN", "SBWind1Pic", "SBWind2Pics"};
    const char* labels[] = {"Label11", "Label12", "Label13", "Label14"};
    for (int i = 0; i < 4; ++i) {
        auto* b = Named(new QToolButton(windGroup_), buttons[i], false);
        b->setCheckable(true);
        b->setText(QString::number(i + 1));
        (i < 2 ? windArrow_ : windPictures_)->addButton(b, i);
        windLabels_[i] = Named(new QLabel(windGroup_), labels[i]);
        wl->addWidget(b, i, 0);
        wl->addWidget(windLabels_[i], i, 1);
    }
    // One slot serves both groups; only id 3, wind in two pictures, needs a check of the diagram
    // count.
    connect(windArrow_, &QButtonGroup::idClicked, this, &SettingsDialog::windModeChosen);
    connect(windPictures_, &QButtonGroup::idClicked, this, &SettingsDialog::windModeChosen);
    grid->addWidget(windGroup_, 0, 1);

    auto* rain = Named(new QGroupBox(page), "GBRainStyle");
    auto* rl = new QHBoxLayout(rain);
    rainStyle_ = new QButtonGroup(rain);
    const char* rainNames[] = {"SBSolid", "SBdiagonal", "SBcrossed", "sbclear"};
    // The order matches the stored RainStyle values 0 to 3.
    const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::BDiagPattern, Qt::DiagCrossPattern, Qt::NoBrush};
    for (int i = 0; i < 4; ++i) {
        auto* b = Named(new QToolButton(rain), rainNames[i], false);
        b->setCheckable(true);
        b->setIcon(RainIcon(styles[i]));
        rainStyle_->addButton(b, i);
        rl->addWidget(b);
    }
    grid->addWidget(rain, 1, 0);
    auto* raster = Named(new QGroupBox(page), "GBRaster");
    auto* ral = new QVBoxLayout(raster);
    cbRasterH_ = Named(new QCheckBox(raster), "CBRaster_H");
    cbRasterV_ = Named(new QCheckBox(raster), "CBRaster_v");
    ral->addWidget(cbRasterH_);
    ral->addWidget(cbRasterV_);
    grid->addWidget(raster, 1, 1);

    auto* font = Named(new QGroupBox(page), "GBFont");
    auto* fl = new QHBoxLayout(font);
    eFontName_ = Named(new QLineEdit(font), "EFontName", false);
    eFontSize_ = Named(new QLineEdit(font), "Efontsize", false);
    eFontSize_->setMaximumWidth(50);
    auto* select = Named(new QPushButton(font), "BBFontSelect");
    fl->addWidget(eFontName_);
    fl->addWidget(eFontSize_);
    fl->addWidget(select);
    connect(select, &QPushButton::clicked, this, &SettingsDialog::fontSelectClicked);
    grid->addWidget(font, 2, 0, 1, 2);

    auto* coast = Named(new QGroupBox(page), "GBKueste");
    auto* cl = new QHBoxLayout(coast);
    cbPencolor_ = Named(new QComboBox(coast), "CBPencolor", false);
    // Five empty items, one per PenColours entry; Retranslate gives them their names.
    for (int i = 0; i < 5; ++i) cbPencolor_->addItem(QString());
    cbPenwidth_ = Named(new QComboBox(coast), "CBPenwidth", false);
    // The stored coast width is the list index plus one.
    cbPenwidth_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cl->addWidget(cbPencolor_);
    cl->addWidget(cbPenwidth_);
    cbMap_ = Named(new QCheckBox(coast), "CBmap");
    cl->addWidget(cbMap_);
    grid->addWidget(coast, 3, 0, 1, 2);
    cbBigIcon_ = Named(new QCheckBox(page), "CBBigIcon");
    grid->addWidget(cbBigIcon_, 4, 0);
    auto* extra = new QHBoxLayout;
    // ApplyEdition shows the chart-name row only in the motor-only editions.
    kartenLabel_ = Named(new QLabel(page), "LKartenName");
    eKartenName_ = Named(new QLineEdit(page), "EKartenName", false);
    extra->addWidget(kartenLabel_);
    extra->addWidget(eKartenName_);
    grid->addLayout(extra, 4, 1);
    notebook_->addTab(page, QString());
}

void SettingsDialog::BuildProxyPage()
{
    auto* page = Named(new QWidget, "TabProxy", false);
    auto* grid = new QGridLayout(page);
    cbProxy_ = Named(new QCheckBox(page), "CBProxy");
    grid->addWidget(cbProxy_, 0, 0, 1, 2);
    auto* form = new QFormLayout;
    edtProxyServer_ = Named(new QLineEdit(page), "edtproxyserver", false);
    edtProxyPort_ = Named(new QLineEdit(page), "edtproxyport", false);
    edtProxyUser_ = Named(new QLineEdit(page), "edtproxyuser", false);
    edtProxyPass_ = Named(new QLineEdit(page), "edtproxypass", false);
    edtProxyPass_->setEchoMode(QLineEdit::Password);
    edtProxyPass_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData);
    proxyUserLabel_ = Named(new QLabel(page), "Lproxyuser");
    proxyPassLabel_ = Named(new QLabel(page), "Lproxypass");
    form->addRow(Named(new QLabel(page), "Lproxyserver"), edtProxyServer_);
    form->addRow(Named(new QLabel(page), "Lproxyport"), edtProxyPort_);
    form->addRow(proxyUserLabel_, edtProxyUser_);
    form->addRow(proxyPassLabel_, edtProxyPass_);
    grid->addLayout(form, 1, 0);
    rgProxy_ = Named(RadioGroup(page, proxy_, 6), "RGProxy");
    // Login formats numbered 1 to 6. The stored ProxyProtocol is the button id plus one, and
    // ShowProxyLogin shows the user and password fields only for numbers above 1.
    const char* forms[] = {"USER kunde@server", "USER proxyuser@server", "USER kunde@server proxyuser",
                           "USER proxyuser@kunde@server", "USER kunde@proxyuser@server", "USER kunde@server (Proxy-Login)"};
    for (int i = 0; i < 6; ++i) proxy_->button(i)->setText(QString::number(i + 1) + QStringLiteral(": ") + QString::fromUtf8(forms[i]));
    grid->addWidget(rgProxy_, 1, 1);
    // Not stored: a log of the proxy transfer for the support (this run only).
    cbTestLog_ = Named(new QCheckBox(page), "CBTestLog");
    grid->addWidget(cbTestLog_, 2, 0, 1, 2);
    // The proxy fields and formats can be edited only while the proxy is switched on; Fill sets
    // the same state when it loads.
    connect(cbProxy_, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : {static_cast<QWidget*>(edtProxyServer_), static_cast<QWidget*>(edtProxyPort_),
                           static_cast<QWidget*>(edtProxyUser_), static_cast<QWidget*>(edtProxyPass_),
                           static_cast<QWidget*>(rgProxy_)})
            w->setEnabled(on);
    });
    // A format change shows or hides the proxy login fields.
    connect(proxy_, &QButtonGroup::idClicked, this, [this] { ShowProxyLogin(); });

    gpsGroup_ = Named(new QGroupBox(page), "GBGPS");
    auto* gl = new QGridLayout(gpsGroup_);
    rbSerial_ = Named(new QRadioButton(gpsGroup_), "RBGpsSerial");
    rbGpsd_ = Named(new QRadioButton(gpsGroup_), "RBGpsd");
    gpsPortLabel_ = Named(new QLabel(gpsGroup_), "LGPSPort");
    cbGPS_ = Named(new QComboBox(gpsGroup_), "CBGPS", false);
    // Ports 1 to 15 sit at indices 0 to 14; Fill and TakeOver convert by one.
    for (int i = 1; i <= 15; ++i) cbGPS_->addItem(QString::number(i));
    gpsNote_ = Named(new QLabel(gpsGroup_), "LGPSNote", false);
    gpsNote_->setWordWrap(true);
    eGpsDevice_ = Named(new QLineEdit(gpsGroup_), "EGPSDevice", false);
    eGpsDevice_->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    eGpsdHost_ = Named(new QLineEdit(gpsGroup_), "EGPSDHost", false);
    eGpsdPort_ = Named(new QLineEdit(gpsGroup_), "EGPSDPort", false);
    eGpsdPort_->setMaximumWidth(70);
    cbGpsLog_ = Named(new QCheckBox(gpsGroup_), "CBGPSLog");
    gl->addWidget(rbSerial_, 0, 0);
    gl->addWidget(gpsPortLabel_, 0, 1);
    gl->addWidget(cbGPS_, 0, 2);
    gl->addWidget(Named(new QLabel(gpsGroup_), "LGPSDevice"), 1, 1);
    gl->addWidget(eGpsDevice_, 1, 2);
    gl->addWidget(gpsNote_, 2, 0, 1, 3);
    gl->addWidget(rbGpsd_, 3, 0);
    auto* hostPort = new QHBoxLayout;
    hostPort->addWidget(eGpsdHost_);
    hostPort->addWidget(eGpsdPort_);
    gl->addWidget(Named(new QLabel(gpsGroup_), "LGPSD"), 3, 1);
    gl->addLayout(hostPort, 3, 2);
    gl->addWidget(cbGpsLog_, 4, 0, 1, 3);
    // A change of port, device text or source refreshes the enabled fields and the device note.
    // rbGpsd_ needs no connection of its own, because toggling one radio also toggles the other.
    connect(cbGPS_, &QComboBox::currentIndexChanged, this, [this] { ShowGpsSource(); });
    connect(eGpsDevice_, &QLineEdit::textChanged, this, [this] { ShowGpsSource(); });
    connect(rbSerial_, &QRadioButton::toggled, this, [this] { ShowGpsSource(); });
    grid->addWidget(gpsGroup_, 3, 0, 1, 2);
    notebook_->addTab(page, QString());
}

void SettingsDialog::BuildShipPage()
{
    auto* page = Named(new QWidget, "TabSchiff", false);
    auto* outer = new QVBoxLayout(page);
    shipGroup_ = Named(new QGroupBox(page), "GBSchiff");
    auto* grid = new QGridLayout(shipGroup_);
    rbSegel_ = Named(new QRadioButton(shipGroup_), "RBsegel");
    rbMotor_ = Named(new QRadioButton(shipGroup_), "RBMotor");
    // clicked, not toggled: Fill checks these buttons itself and then calls vesselChosen directly.
    connect(rbSegel_, &QRadioButton::clicked, this, &SettingsDialog::vesselChosen);
    connect(rbMotor_, &QRadioButton::clicked, this, &SettingsDialog::vesselChosen);
    grid->addWidget(rbSegel_, 0, 0);
    grid->addWidget(rbMotor_, 0, 1);
    nameLabel_ = Named(new QLabel(shipGroup_), "LName");
    eShipname_ = Named(new QLineEdit(shipGroup_), "Eshipname", false);
    grid->addWidget(nameLabel_, 1, 0);
    grid->addWidget(eShipname_, 1, 1, 1, 2);
    lengthLabel_ = Named(new QLabel(shipGroup_), "LLaenge");
    comboBox1_ = Named(new QComboBox(shipGroup_), "ComboBox1", false);
    // The list index is the length class; Fill and lengthClassChosen treat classes outside 0-7 as
    // 0.
    comboBox1_->addItems(LengthClassItems());
    // activated fires only on user choice, so the setCurrentIndex in lengthClassChosen does not
    // call back into it.
    connect(comboBox1_, &QComboBox::activated, this, &SettingsDialog::lengthClassChosen);
    speedLabel_ = Named(new QLabel(shipGroup_), "LSpeed");
    eVmot_ = Named(new QLineEdit(shipGroup_), "Evmot", false);
    eVmot_->setMaximumWidth(60);
    grid->addWidget(lengthLabel_, 2, 0);
    grid->addWidget(comboBox1_, 2, 1);
    grid->addWidget(speedLabel_, 3, 0);
    grid->addWidget(eVmot_, 3, 1);
    cbMitMotor_ = Named(new QCheckBox(shipGroup_), "CbmitMotor");
    eVmokr_ = Named(new QLineEdit(shipGroup_), "Evmokr", false);
    eVmokr_->setMaximumWidth(60);
    ktLabel_ = Named(new QLabel(shipGroup_), "Lkt");
    grid->addWidget(cbMitMotor_, 4, 0);
    grid->addWidget(eVmokr_, 4, 1);
    grid->addWidget(ktLabel_, 4, 2);
    // The motor speed can be edited only while "with motor" is checked.
    connect(cbMitMotor_, &QCheckBox::toggled, eVmokr_, &QLineEdit::setEnabled);
    // textEdited fires only on typing, so the setText in lengthClassChosen does not overwrite
    // motor_.
    connect(eVmokr_, &QLineEdit::textEdited, this, &SettingsDialog::motorSpeedEdited);
    outer->addWidget(shipGroup_);
    auto* warn = Named(new QGroupBox(page), "GBWarnung");
    auto* wf = new QFormLayout(warn);
    edFFwarn_ = Named(new QLineEdit(warn), "edFFwarn", false);
    edWavewarn_ = Named(new QLineEdit(warn), "edwavewarn", false);
    wf->addRow(Named(new QLabel(warn), "LFFwarn"), edFFwarn_);
    wf->addRow(Named(new QLabel(warn), "Lwavewarn"), edWavewarn_);
    outer->addWidget(warn);
    outer->addStretch();
    notebook_->addTab(page, QString());
}

void SettingsDialog::BuildSequencePage()
{
    auto* page = Named(new QWidget, "TabErweitert", false);
    auto* grid = new QGridLayout(page);
    // Builds a stacked pair of auto-repeating arrow buttons that call spin with +1 or -1, with
    // children named after the spinner plus Up/Down. The widget belongs to the dialog until the
    // grid moves it onto the page.
    auto spinner = [this](const char* name, std::function<void(int)> spin) {
        auto* w = new QWidget(this);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* up = Named(new QToolButton(w), (QByteArray(name) + "Up").constData(), false);
        auto* down = Named(new QToolButton(w), (QByteArray(name) + "Down").constData(), false);
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        up->setAutoRepeat(true);
        down->setAutoRepeat(true);
        connect(up, &QToolButton::clicked, this, [spin] { spin(1); });
        connect(down, &QToolButton::clicked, this, [spin] { spin(-1); });
        l->addWidget(up);
        l->addWidget(down);
        return w;
    };
    pictureField1_ = Named(new QLineEdit(page), "OvcPictureField1", false);
    pictureField2_ = Named(new QLineEdit(page), "OvcPictureField2", false);
    for (QLineEdit* e : {pictureField1_, pictureField2_}) e->setMaximumWidth(70);
    // Leaving a field parses it, wraps it into range and rewrites it in canonical form.
    connect(pictureField1_, &QLineEdit::editingFinished, this, &SettingsDialog::chartIntervalLeft);
    connect(pictureField2_, &QLineEdit::editingFinished, this, &SettingsDialog::pictureIntervalLeft);
    grid->addWidget(Named(new QLabel(page), "LKartenIntervall"), 0, 0);
    grid->addWidget(pictureField1_, 0, 1);
    grid->addWidget(spinner("OvcSpinner1", [this](int d) { chartIntervalSpun(d); }), 0, 2);
    grid->addWidget(Named(new QLabel(page), "LBildIntervall"), 1, 0);
    grid->addWidget(pictureField2_, 1, 1);
    grid->addWidget(spinner("OvcSpinner3", [this](int d) { pictureIntervalSpun(d); }), 1, 2);
    auto* choice = Named(new QGroupBox(page), "GBAbfolge");
    auto* cl = new QVBoxLayout(choice);
    cbFeld_ = Named(new QCheckBox(choice), "CBFeld");
    cbMeteo_ = Named(new QCheckBox(choice), "CBMeteo");
    cbAnalyse_ = Named(new QCheckBox(choice), "CBanalyse");
    cb24_ = Named(new QCheckBox(choice), "CB24std");
    cb48_ = Named(new QCheckBox(choice), "CB48Std");
    cb72_ = Named(new QCheckBox(choice), "CB72Std");
    cbSat_ = Named(new QCheckBox(choice), "CBSat");
    // The satellite box only shows the stored value; it is never enabled here.
    cbSat_->setEnabled(false);
    for (QCheckBox* c : {cbFeld_, cbMeteo_, cbAnalyse_, cb24_, cb48_, cb72_, cbSat_}) cl->addWidget(c);
    grid->addWidget(choice, 2, 0, 1, 2);
    cbAuto_ = Named(new QCheckBox(page), "CBAuto");
    cbNetz_ = Named(new QCheckBox(page), "CBNetz");
    grid->addWidget(cbAuto_, 3, 0, 1, 2);
    grid->addWidget(cbNetz_, 4, 0, 1, 2);
    rgLegende_ = Named(RadioGroup(page, legende_, 4), "RGLegende");
    // Builds the names RGLegende0 to RGLegende3 for the caption keys.
    for (int i = 0; i < 4; ++i) Named(legende_->button(i), (QByteArray("RGLegende") + char('0' + i)).constData());
    grid->addWidget(rgLegende_, 2, 2);
    ovcLB_ = Named(new QListWidget(page), "OvcLB", false);
    // A double click removes that station from the list; OK writes the list back.
    connect(ovcLB_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { stationDoubleClicked(ovcLB_->row(item)); });
    grid->addWidget(Named(new QLabel(page), "LOvcLB"), 0, 3);
    grid->addWidget(ovcLB_, 1, 3, 4, 1);
    notebook_->addTab(page, QString());
}

// Creation steps that depend on the edition and the presentation mode.
void SettingsDialog::ApplyEdition()
{
    using E = EditionKind;
    const E e = s_.Edition;
    if (e == E::Tolvek) {
        gpsGroup_->hide();
        // Tab 4 is the ship page, the fifth one added. Tolvek and Dravona hide it.
        notebook_->setTabVisible(4, false);
    }
    if (e == E::Dravona) notebook_->setTabVisible(4, false);
    if (e == E::Marvindo) {
        // Marvindo always edits a sailing yacht: Schiffstyp true makes Fill check rbSegel_, and
        // the type buttons are hidden. This writes into the live settings.
        s_.settings.Schiffstyp = true;
        rbSegel_->hide();
        rbMotor_->hide();
    }
    const bool motorOnly = e == E::Ostrevan || e == E::Quessel;
    // Motor-only editions hide the sailing controls. vesselChosen then shows just the cruising
    // speed, and TakeOver treats the vessel as a motor yacht whatever the buttons say.
    if (motorOnly) {
        rbSegel_->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{rbSegel_, rbMotor_, comboBox1_, cbMitMotor_, eVmokr_,
                                                           lengthLabel_, ktLabel_})
            w->hide();
    }
    kartenLabel_->setVisible(motorOnly);
    eKartenName_->setVisible(motorOnly);
    // The sequence page, tab 5, exists only in presentation mode.
    notebook_->setTabVisible(5, s_.PresentationMode);
}

void SettingsDialog::Retranslate()
{
    setWindowTitle(Caption(Window, "FEinstel"));
    // Every widget that Named recorded with captioned set gets its text from its own object name.
    for (auto& [w, id] : captions_) {
        const QString text = Caption(Window, id.constData());
        // Group boxes are tested first because they take a title; buttons and labels take setText.
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    }
    const char* colours[] = {"Pencolor0", "Pencolor1", "Pencolor2", "Pencolor3", "Pencolor4"};
    for (int i = 0; i < 5; ++i) cbPencolor_->setItemText(i, Caption(Window, colours[i]));
    notebook_->setTabText(0, Caption(Window, "Page0"));
    notebook_->setTabText(1, Str("STR1"));
    notebook_->setTabText(2, Str("STR2"));
    // Tolvek uses its own caption for the proxy tab.
    notebook_->setTabText(3, Caption(Window, s_.Edition == EditionKind::Tolvek ? "Page3Tolvek" : "Page3"));
    notebook_->setTabText(4, Str("STR8"));
    notebook_->setTabText(5, Caption(Window, "Page5"));
    if (s_.Edition == EditionKind::Tolvek) cbExport_->setText(QStringLiteral("Export der VHS-Daten als *.csv Datei"));
    // The speed label reads knots for motor yachts and motor-only editions. For sailing,
    // vesselChosen sets the translated caption.
    if (!s_.settings.Schiffstyp || s_.Edition == EditionKind::Ostrevan || s_.Edition == EditionKind::Quessel)
        speedLabel_->setText(QStringLiteral("speed [kt]"));
    // Both build their text from translated strings, so they run again after every language
    // change.
    ShowGpsSource();
    RefreshStatus();
}

void SettingsDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

// ---------------------------------------------------------------------------
// Fill and take-over

void SettingsDialog::Fill()
{
    using E = EditionKind;
    const Settings& c = s_.settings;
    // Page 0
    eGruppenname_->setText(c.GruppenName);
    eGruppenpw_->setText(c.GruppenPw);
    eFTPName_->setText(c.FTPName);
    eFTPPW_->setText(c.FTPPw);
    eLoginNameFTP_->setText(c.LoginName);
    (c.FTPAutomatisch ? rbVoll_ : rbManu_)->setChecked(true);
    cbCloseAuto_->setChecked(c.CloseConnection);
    eTelefon_->setText(c.Dfue);
    {
        // Showing the stored passive mode must not count as the user switching it on.
        const QSignalBlocker block(cbFTPMode_);
        cbFTPMode_->setChecked(c.FTPPassiveMode);
    }
    // kind_, device_ and dfueEintrag_ are working copies; only TakeOver copies them back.
    kind_ = c.Connection;
    device_ = c.Device;
    dfueEintrag_ = c.DfueEintrag;
    // Item 0 is provider, item 2 direct dial-up, and item 1 covers everything else.
    SetConnectionItem(kind_ == ConnectionKind::DialUpProvider ? 0 : kind_ == ConnectionKind::DirectDialUp ? 2 : 1);
    // Page 1
    cbFileLoeschen_->setChecked(c.LoeschAutom);
    seFileLoeschen_->setValue(c.LoeschTag);
    prgpath_->setText(s_.ProgramDir);
    inpath_->setText(s_.DataDir);
    bakpath_->setText(s_.BackupDir);
    // Code "49" selects German (item 0); any other code shows English.
    Check(sprache_, c.Language == QLatin1String("49") ? 0 : 1);
    cbBmp_->setChecked(c.Bmp_bk);
    cbJpg_->setChecked(c.Sat_bk);
    cbVh_->setChecked(c.Vh_bk);
    cbAo_->setChecked(c.Akt_bk);
    cbXx_->setChecked(c.XX_bk);
    // In these editions the export box shows when DatenExport is non-zero, and always for Tolvek;
    // it is checked only for 2. Other editions force DatenExport to 0 in the live settings.
    if (s_.Edition == E::Marvindo || s_.Edition == E::Lindsor || s_.Edition == E::Tolvek) {
        cbExport_->setVisible(c.DatenExport != 0 || s_.Edition == E::Tolvek);
        cbExport_->setChecked(c.DatenExport == 2);
    } else {
        s_.settings.DatenExport = 0;
        cbExport_->setVisible(false);
        cbExport_->setChecked(false);
    }
    // Stored values out of range are clamped to a valid id so a button is always checked; FFUnit
    // 5, for example, shows unit 2.
    Check(position_, c.GradMin ? 1 : 0);
    Check(units_, std::clamp(c.FFUnit, 0, 2));
    // Page 2
    cbDDFF_->setChecked(c.Wind);
    cbTT_->setChecked(c.Temperatur);
    cbPP_->setChecked(c.Druck);
    cbRain_->setChecked(c.Rain);
    // NurWindPfeil selects arrow id 0, otherwise 1. Plot2 selects meteogram id 3, otherwise 2.
    Check(windArrow_, c.NurWindPfeil ? 0 : 1);
    Check(windPictures_, c.Plot2 ? 3 : 2);
    // The wind modes matter only when wind diagrams are chosen.
    windGroup_->setVisible(c.Wind);
    ShowWindModeLabels();
    Check(rainStyle_, std::clamp(c.RainStyle, 0, 3));
    cbRasterH_->setChecked(c.RasterHorizontal);
    cbRasterV_->setChecked(c.RasterVertikal);
    eFontName_->setText(c.FontName);
    eFontSize_->setText(QString::number(c.FontSize));
    int colour = 0;
    for (int i = 0; i < 5; ++i)
        if (PenColours[i] == c.FarbeKueste) colour = i;
    cbPencolor_->setCurrentIndex(colour);
    // Widths 1 to 3 map to indices 0 to 2; width 0 shows as 1 and width 5 as 3.
    cbPenwidth_->setCurrentIndex(std::clamp(c.BreiteKueste - 1, 0, 2));
    cbMap_->setChecked(c.Map);
    cbBigIcon_->setChecked(c.Icons);
    eKartenName_->setText(c.Karte);
    // Page 3
    cbProxy_->setChecked(c.Proxy);
    edtProxyServer_->setText(c.ProxyAddress);
    edtProxyPort_->setText(QString::number(c.ProxyPort));
    edtProxyUser_->setText(c.ProxyUser);
    edtProxyPass_->setText(c.ProxyPass);
    // Protocols 1 to 6 become ids 0 to 5. Protocol 0 clamps to id 0 and checks button 0, which the
    // next step undoes.
    Check(proxy_, std::clamp(c.ProxyProtocol - 1, 0, 5));
    // A protocol below 1 means none is chosen. Exclusivity is lifted briefly because an exclusive
    // group will not let its checked button be unchecked.
    if (c.ProxyProtocol < 1 && proxy_->checkedButton()) {
        proxy_->setExclusive(false);
        proxy_->checkedButton()->setChecked(false);
        proxy_->setExclusive(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(edtProxyServer_), static_cast<QWidget*>(edtProxyPort_),
                       static_cast<QWidget*>(edtProxyUser_), static_cast<QWidget*>(edtProxyPass_),
                       static_cast<QWidget*>(rgProxy_)})
        w->setEnabled(c.Proxy);
    ShowProxyLogin();
    cbTestLog_->setChecked(c.ProxyTestLog);
    cbGPS_->setCurrentIndex(std::clamp(c.GPSPort - 1, 0, 14));
    eGpsDevice_->setText(c.GPSDevice);
    (c.GPSSource == 1 ? rbGpsd_ : rbSerial_)->setChecked(true);
    eGpsdHost_->setText(c.GPSDHost);
    eGpsdPort_->setText(QString::number(c.GPSDPort));
    cbGpsLog_->setChecked(c.GPSLog);
    ShowGpsSource();
    // Page 4
    eShipname_->setText(c.ShipName);
    cbMitMotor_->setChecked(c.MitMotor);
    // Set directly because toggled, which normally drives this, fires only when the check actually
    // changes.
    eVmokr_->setEnabled(c.MitMotor);
    edFFwarn_->setText(QString::number(c.Limitff));
    edWavewarn_->setText(QString::number(c.Limitsea));
    motor_ = c.Motor;
    // Classes outside 0-7 start at class 0.
    lengthClass_ = c.Class > 7 || c.Class < 0 ? 0 : c.Class;
    (c.Schiffstyp ? rbSegel_ : rbMotor_)->setChecked(true);
    // Runs after the type radio is set. It derives the hull speed and writes HullSpeed into the
    // live settings; the constructor's first Fill relies on this.
    vesselChosen();
    // Page 5
    chartInterval_ = c.KartenIntervall;
    pictureInterval_ = c.BildIntervall;
    // Negative chart intervals are shown as 0.
    pictureField1_->setText(MinutesSeconds(std::max(0, chartInterval_)));
    pictureField2_->setText(QString::number(pictureInterval_));
    cbFeld_->setChecked(c.Felddarstellung);
    cbMeteo_->setChecked(c.Meteogramme);
    cbAnalyse_->setChecked(c.Analyse);
    cb24_->setChecked(c.Std24);
    cb48_->setChecked(c.Std48);
    cb72_->setChecked(c.Std72);
    cbSat_->setChecked(c.Satbild);
    cbAuto_->setChecked(c.Automatisch);
    cbNetz_->setChecked(c.Iniwrite);
    Check(legende_, std::clamp(c.Legende, 0, 3));
    RefreshStatus();
}

bool SettingsDialog::TakeOver()
{
    // Every field is checked before anything is copied, so a wrong value
    // never leaves the settings half taken over.
    wrongField_.clear();
    // The first failing field, its page index and the caption key that names it in the warning.
    struct Wrong {
        QWidget* field;
        int page;
        const char* label;
    };
    std::optional<Wrong> wrong;
    // Parses the field and records the first non-numeric or out-of-range field; later failures do
    // not replace it. It returns 0 on a parse failure, which is harmless because any failure stops
    // the copy. A port of "70000" marks the proxy port on page 3.
    auto integer = [&](QLineEdit* e, int page, const char* label, int low, int high) -> int {
        const auto v = FieldInteger(e->text());
        if ((!v || *v < low || *v > high) && !wrong) wrong = Wrong{e, page, label};
        return v.value_or(0);
    };
    // Fields are checked in this order, so with both a bad proxy port and an empty font name the
    // port is reported.
    const int port = integer(edtProxyPort_, 3, "Lproxyport", 0, 65535);
    const int fontSize = integer(eFontSize_, 2, "GBFont", 1, 200);
    // The gpsd port is checked only when gpsd is the source. Otherwise an unparsable value keeps
    // the stored port.
    const int gpsdPort = rbGpsd_->isChecked() ? integer(eGpsdPort_, 3, "LGPSD", 1, 65535)
                                              : FieldInteger(eGpsdPort_->text()).value_or(s_.settings.GPSDPort);
    const bool motorOnly = s_.Edition == EditionKind::Ostrevan || s_.Edition == EditionKind::Quessel;
    const bool motorYacht = motorOnly || rbMotor_->isChecked();
    // A cruising speed below 1 knot would later divide the route times by zero.
    int cruising = 0;
    if (motorYacht) {
        // With the ship page hidden the user cannot correct the field, so it falls back to at
        // least 1 instead of failing: "0" or "abc" both give 1.
        if (notebook_->isTabVisible(4)) cruising = integer(eVmot_, 4, "LSpeed", 1, 99);
        else cruising = std::max(1, FieldInteger(eVmot_->text()).value_or(1));
    }
    if (eFontName_->text().trimmed().isEmpty() && !wrong) wrong = Wrong{eFontName_, 2, "GBFont"};
    if (inpath_->text().trimmed().isEmpty() && !wrong) wrong = Wrong{inpath_, 1, "Linpath"};
    if (wrong) {
        // The caption, stripped of its accelerator & and its colon, names the field in the
        // warning.
        wrongField_ = Caption(Window, wrong->label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
        {
            // The page switch is blocked from pageChanged, which would otherwise start another
            // take-over; currentPage_ is kept in step by hand.
            const QSignalBlocker block(notebook_);
            notebook_->setCurrentIndex(wrong->page);
            currentPage_ = wrong->page;
        }
        Messages().Warning(Str("STR20").arg(wrongField_));
        wrong->field->setFocus();
        // The bad text is selected so typing replaces it.
        if (auto* e = qobject_cast<QLineEdit*>(wrong->field)) e->selectAll();
        return false;
    }

    using E = EditionKind;
    Settings& c = s_.settings;
    // For Dravona, a changed login name clears c.Last. The comparison must come before LoginName
    // is overwritten.
    if (s_.Edition == E::Dravona && eLoginNameFTP_->text() != c.LoginName) c.Last.clear();
    // Page 0
    c.GruppenName = eGruppenname_->text();
    c.GruppenPw = eGruppenpw_->text();
    c.FTPName = eFTPName_->text();
    c.FTPPw = eFTPPW_->text();
    c.LoginName = eLoginNameFTP_->text();
    c.FTPAutomatisch = rbVoll_->isChecked();
    c.CloseConnection = cbCloseAuto_->isChecked();
    c.FTPPassiveMode = cbFTPMode_->isChecked();
    c.Connection = kind_;
    c.Device = device_;
    c.DfueEintrag = dfueEintrag_;
    // The phone number is taken over only when a device is set. RefreshStatus enables the field
    // only for direct dial-up.
    if (!device_.isEmpty()) c.Dfue = eTelefon_->text();
    // Page 1
    c.LoeschAutom = cbFileLoeschen_->isChecked();
    c.LoeschTag = seFileLoeschen_->value();
    // The data directory goes into the state, not the settings, trimmed and with native separators
    // converted.
    s_.DataDir = WithSlash(QDir::fromNativeSeparators(inpath_->text().trimmed()));
    c.Language = sprache_->checkedId() == 0 ? QStringLiteral("49") : QStringLiteral("44");
    // After a Tolvek take-over the language choice stays locked for the rest of the dialog's life.
    if (s_.Edition == E::Tolvek) {
        languageLocked_ = true;
        rgSprache_->setEnabled(false);
    }
    c.Bmp_bk = cbBmp_->isChecked();
    c.Sat_bk = cbJpg_->isChecked();
    c.Vh_bk = cbVh_->isChecked();
    c.Akt_bk = cbAo_->isChecked();
    c.XX_bk = cbXx_->isChecked();
    // DatenExport changes only when the box disagrees with it. A hidden, unchecked box leaves 0 as
    // 0; ticking gives 2; unticking a 2 gives 1.
    if (cbExport_->isChecked() != (c.DatenExport == 2)) c.DatenExport = cbExport_->isChecked() ? 2 : 1;
    c.GradMin = position_->checkedId() == 1;
    // max guards against -1 when no button is checked.
    c.FFUnit = std::max(0, units_->checkedId());
    // Page 2
    c.Wind = cbDDFF_->isChecked();
    c.Temperatur = cbTT_->isChecked();
    c.Druck = cbPP_->isChecked();
    c.Rain = cbRain_->isChecked();
    // Each mode is stored as a pair of opposite flags.
    c.NurWindPfeil = windArrow_->checkedId() == 0;
    c.WindPfeiletc = !c.NurWindPfeil;
    c.Plot2 = WindInTwoPictures();
    c.Plot1 = !c.Plot2;
    c.RainStyle = std::max(0, rainStyle_->checkedId());
    c.GraphCount = DiagramCount(c.Wind, c.Temperatur, c.Druck, c.Rain, c.Plot2);
    c.RasterHorizontal = cbRasterH_->isChecked();
    c.RasterVertikal = cbRasterV_->isChecked();
    c.FontName = eFontName_->text().trimmed();
    c.FontSize = fontSize;
    // The index is clamped so an empty selection can never read outside PenColours.
    c.FarbeKueste = PenColours[std::clamp(cbPencolor_->currentIndex(), 0, 4)];
    c.BreiteKueste = cbPenwidth_->currentIndex() + 1;
    c.Map = cbMap_->isChecked();
    c.Icons = cbBigIcon_->isChecked();
    if (motorOnly) c.Karte = eKartenName_->text();
    // Page 3
    c.Proxy = cbProxy_->isChecked();
    c.ProxyAddress = edtProxyServer_->text().trimmed();
    c.ProxyPort = port;
    c.ProxyUser = edtProxyUser_->text();
    c.ProxyPass = edtProxyPass_->text();
    // With no format checked, the stored protocol is kept.
    if (proxy_->checkedId() >= 0) c.ProxyProtocol = proxy_->checkedId() + 1;
    c.ProxyTestLog = cbTestLog_->isChecked();
    c.GPSPort = cbGPS_->currentIndex() + 1;
    c.GPSDevice = eGpsDevice_->text().trimmed();
    c.GPSSource = rbGpsd_->isChecked() ? 1 : 0;
    // An empty gpsd host falls back to localhost.
    c.GPSDHost = eGpsdHost_->text().trimmed().isEmpty() ? QStringLiteral("localhost") : eGpsdHost_->text().trimmed();
    c.GPSDPort = gpsdPort;
    c.GPSLog = cbGpsLog_->isChecked();
    // Page 4
    c.ShipName = eShipname_->text();
    // For a motor yacht, Class holds the cruising speed, which also serves as hull speed. Both
    // motor branches do the same.
    if (motorOnly) {
        c.Class = cruising;
        c.Schiffstyp = false;
        hullSpeed_ = cruising;
    } else if (motorYacht) {
        c.Class = cruising;
        c.Schiffstyp = false;
        hullSpeed_ = cruising;
    } else {
        c.Class = lengthClass_;
        c.Schiffstyp = true;
        // A sailing yacht stores its length class and takes the hull speed from it.
        hullSpeed_ = HullSpeedOfClass(lengthClass_);
    }
    c.HullSpeed = hullSpeed_;
    c.Motor = motor_;
    c.MitMotor = cbMitMotor_->isChecked();
    // Unparsable warning limits fall back to 34 and 5.
    c.Limitff = FieldInteger(edFFwarn_->text()).value_or(34);
    c.Limitsea = FieldInteger(edWavewarn_->text()).value_or(5);
    // Page 5
    chartIntervalLeft();
    pictureIntervalLeft();
    c.KartenIntervall = chartInterval_;
    c.BildIntervall = pictureInterval_;
    c.Felddarstellung = cbFeld_->isChecked();
    c.Meteogramme = cbMeteo_->isChecked();
    c.Analyse = cbAnalyse_->isChecked();
    c.Std24 = cb24_->isChecked();
    c.Std48 = cb48_->isChecked();
    c.Std72 = cb72_->isChecked();
    c.Satbild = cbSat_->isChecked();
    c.Automatisch = cbAuto_->isChecked();
    c.Iniwrite = cbNetz_->isChecked();
    c.Legende = std::max(0, legende_->checkedId());
    return true;
}

bool SettingsDialog::WriteFile()
{
    // While the write lock was on at load and is still set, nothing is written and this counts as
    // success. wroteFile_ stays false, so Cancel does not restore the file.
    if (s_.settings.Iniwrite && s_.IniwriteAtLoad) return true; // the write lock: nothing is written
    if (!WriteConfiguration(s_)) {
        Messages().Error(Str("STR21") + QLatin1Char(' ') + ConfigurationPath(s_));
        return false;
    }
    // Tells reject that the file on disk now differs from the one at opening.
    wroteFile_ = true;
    return true;
}

// ---------------------------------------------------------------------------
// Showing and closing

void SettingsDialog::RememberOpening()
{
    settingsAtOpen_ = s_.settings;
    dataDirAtOpen_ = s_.DataDir;
    const QString path = ConfigurationPath(s_);
    QFile f(path);
    fileExistedAtOpen_ = f.exists();
    // The raw bytes are kept so Cancel can put back the exact file, or remove it if there was
    // none.
    fileAtOpen_ = fileExistedAtOpen_ && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    wroteFile_ = false;
    stationsChanged_ = false;
}

void SettingsDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only non-spontaneous shows, where the program opens the dialog, reset it; a window-system
    // restore such as un-minimising does not.
    if (!e->spontaneous()) activated();
}

void SettingsDialog::activated()
{
    RememberOpening();
    // The flag is off while refilling so the passive-mode confirmation cannot be asked.
    askPassive_ = false;
    Fill();
    // OK compares against this to decide whether LanguageChangedOnClose runs.
    languageAtActivation_ = s_.settings.Language;
    {
        const QSignalBlocker block(notebook_);
        // A hidden tab, for example the ship page in some editions, falls back to the first page.
        if (!notebook_->isTabVisible(notebook_->currentIndex())) notebook_->setCurrentIndex(0);
        currentPage_ = notebook_->currentIndex();
    }
    // The group name, group password and passive mode start locked at every showing.
    for (QToolButton* b : {speedButton3_, speedButton4_, speedButton5_}) b->setChecked(false);
    eGruppenname_->setEnabled(false);
    eGruppenpw_->setEnabled(false);
    cbFTPMode_->setEnabled(false);
    Retranslate();
    askPassive_ = true;
    // reject restores the snapshot only after one has been taken.
    activatedOnce_ = true;
}

void SettingsDialog::okClicked()
{
    if (!TakeOver()) return; // the wrong field is shown; the dialog stays open
    // A login format without proxy user or password gives a warning, but saving goes on.
    if (s_.settings.ProxyProtocol > 1 && (edtProxyUser_->text().isEmpty() || edtProxyPass_->text().isEmpty()))
        Messages().Warning(Str("STR9"));
    if (stationsChanged_) {
        QStringList names;
        for (int i = 0; i < ovcLB_->count(); ++i) names << ovcLB_->item(i)->text();
        // The list is written only when a station was removed: Latin-1, with CRLF after each name.
        AtomicWriteFile(s_.UserDir + QStringLiteral("Aktselect.txt"), (names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // On a write failure the error is already shown and the dialog stays open.
    if (!WriteFile()) return;
    if (s_.settings.Language != languageAtActivation_ && LanguageChangedOnClose) LanguageChangedOnClose();
    languageAtActivation_ = s_.settings.Language;
    accept();
}

void SettingsDialog::reject()
{
    // "Abbruch" keeps what the dialog opened with: the settings in memory and
    // the file, which a page change may have written meanwhile.
    const bool languageSwitched = s_.settings.Language != settingsAtOpen_.Language;
    if (activatedOnce_) {
        s_.settings = settingsAtOpen_;
        s_.DataDir = dataDirAtOpen_;
        // A page change may have written the file; it is put back byte for byte, or removed if it
        // did not exist at opening.
        if (wroteFile_) {
            const QString path = ConfigurationPath(s_);
            if (fileExistedAtOpen_) AtomicWriteFile(path, fileAtOpen_);
            else QFile::remove(path);
            wroteFile_ = false;
        }
        // Switches the program back to the language the dialog opened with.
        if (languageSwitched) {
            SetLanguage(LanguageForCode(s_.settings.Language));
            if (LanguageSwitched) LanguageSwitched();
        }
    }
    QDialog::reject();
}

void SettingsDialog::pageChanged(int page)
{
    const int previous = currentPage_;
    if (page == previous) return;
    // Before the page changes: take over, write, fill again.
    {
        const QSignalBlocker block(notebook_);
        // The tab bar has already moved. It is set back quietly so that a failed take-over leaves
        // the old page, with the bad field, showing.
        notebook_->setCurrentIndex(previous);
    }
    if (!TakeOver()) return;
    // The result is ignored; WriteFile shows its own error and the page still changes.
    WriteFile();
    askPassive_ = false;
    // Refilling shows the values as stored and normalised, with the passive-mode question held
    // off.
    Fill();
    askPassive_ = true;
    {
        const QSignalBlocker block(notebook_);
        notebook_->setCurrentIndex(page);
    }
    currentPage_ = page;
    // Entering the sequence page raises too-small intervals in the live settings: a chart interval
    // of 0 becomes 2 and a picture interval of 0 becomes 5.
    if (page == 5) {
        if (s_.settings.KartenIntervall < 2) s_.settings.KartenIntervall = 2;
        if (s_.settings.BildIntervall <= 0) s_.settings.BildIntervall = 5;
        chartInterval_ = s_.settings.KartenIntervall;
        pictureInterval_ = s_.settings.BildIntervall;
        pictureField1_->setText(MinutesSeconds(chartInterval_));
        pictureField2_->setText(QString::number(pictureInterval_));
        QStringList lines;
        ovcLB_->clear();
        // Each entry to the page reloads the list from the file, skipping blank lines, so only OK
        // keeps removals.
        if (ReadTextLines(s_.UserDir + QStringLiteral("Aktselect.txt"), lines))
            for (const QString& l : lines)
                if (!l.trimmed().isEmpty()) ovcLB_->addItem(l);
        stationsChanged_ = false;
    }
    // Entering the proxy page repeats OK's warning about a login format without login data.
    if (page == 3 && s_.settings.ProxyProtocol > 1 && (s_.settings.ProxyUser.isEmpty() || s_.settings.ProxyPass.isEmpty()))
        Messages().Warning(Str("STR9"));
}

// ---------------------------------------------------------------------------
// Connection

QStringList SettingsDialog::EntryNames() { return DialUpEntries ? DialUpEntries() : QStringList(); }

// Records the item as the one to return to and checks its button; a refused choice goes back to
// it.
void SettingsDialog::SetConnectionItem(int item)
{
    connectionItem_ = item;
    Check(verbindung_, item);
}

bool SettingsDialog::AskNoEntries() { return Ask(Str("Str6")); }

void SettingsDialog::connectionChosen(int item)
{
    switch (item) {
    case 0:
        kind_ = ConnectionKind::DialUpProvider;
        device_ = QStringLiteral("Provider");
        connectionItem_ = 0;
        break;
    case 1:
        kind_ = ConnectionKind::Lan;
        device_ = QStringLiteral("LAN/DSL");
        connectionItem_ = 1;
        break;
    case 2:
        // With no phone-book entries the user is asked whether to go on. "No" re-checks the
        // previous item, because the group has already moved to the clicked one.
        if (EntryNames().isEmpty() && !AskNoEntries()) {
            SetConnectionItem(connectionItem_); // "No": nothing changes
            break;
        }
        kind_ = ConnectionKind::DirectDialUp;
        // Item 2 opens the picker only when no entry is remembered; item 3 always opens it.
        if (dfueEintrag_.isEmpty()) RunDialUpChoice();
        device_ = dfueEintrag_;
        SetConnectionItem(2);
        break;
    case 3:
        if (EntryNames().isEmpty() && !AskNoEntries()) {
            SetConnectionItem(connectionItem_);
            break;
        }
        RunDialUpChoice();
        break;
    default: break;
    }
    RefreshStatus();
}

void SettingsDialog::RunDialUpChoice()
{
    kind_ = ConnectionKind::DirectDialUp;
    if (ChooseDialUpEntry) {
        if (const auto chosen = ChooseDialUpEntry(EntryNames())) dfueEintrag_ = *chosen;
    }
    device_ = dfueEintrag_;
    SetConnectionItem(2);
    RefreshStatus();
}

void SettingsDialog::RefreshStatus()
{
    // Skipped while the server page is not yet built.
    if (!statusBar_) return;
    // The phone number can be edited only for direct dial-up.
    if (kind_ == ConnectionKind::DirectDialUp) {
        eTelefon_->setEnabled(true);
        statusBar_->setText(Str("STR4") + (dfueEintrag_.isEmpty() ? QStringLiteral("????") : dfueEintrag_));
    } else {
        eTelefon_->setEnabled(false);
        statusBar_->setText(Str("STR4") + (device_.isEmpty() ? QStringLiteral(" ? ") : device_));
    }
}

QString SettingsDialog::StatusText() const { return statusBar_->text(); }

void SettingsDialog::lockToggled(int tag, bool down)
{
    // Tags match the lock buttons built in BuildServerPage.
    switch (tag) {
    case 1: cbFTPMode_->setEnabled(down); break;
    case 2: eGruppenname_->setEnabled(down); break;
    case 3: eGruppenpw_->setEnabled(down); break;
    default: break;
    }
}

void SettingsDialog::passiveModeClicked(bool checked)
{
    // Ignored while the dialog refills itself.
    if (!askPassive_) return;
    // Switching passive mode on needs confirmation; a refusal unchecks it again.
    if (checked && !Ask(Str("Str7"))) cbFTPMode_->setChecked(false);
    // Every click relocks the field. The lock button is unchecked with its signals blocked, so
    // lockToggled does not run again.
    cbFTPMode_->setEnabled(false);
    const QSignalBlocker block(speedButton3_);
    speedButton3_->setChecked(false);
}

// ---------------------------------------------------------------------------
// Language, plots, font

void SettingsDialog::languageChosen(int item)
{
    // The language takes effect at once, before any take-over; Cancel undoes it through the
    // snapshot.
    s_.settings.Language = item == 0 ? QStringLiteral("49") : QStringLiteral("44");
    SetLanguage(item == 0 ? Language::German : Language::English);
    if (LanguageSwitched) LanguageSwitched();
}

bool SettingsDialog::WindInTwoPictures() const { return windPictures_->checkedId() == 3; }

void SettingsDialog::plotBoxClicked(QCheckBox* box)
{
    // The count is recomputed with the new state. Over MaxDiagrams, the clicked box is unchecked
    // again and the wind group's visibility is worked out again, since the box may have been the
    // wind box.
    windGroup_->setVisible(cbDDFF_->isChecked());
    const int count = DiagramCount(cbDDFF_->isChecked(), cbTT_->isChecked(), cbPP_->isChecked(), cbRain_->isChecked(),
                                   WindInTwoPictures());
    if (count > MaxDiagrams) {
        Messages().Warning(Str("Str5"));
        box->setChecked(false);
        windGroup_->setVisible(cbDDFF_->isChecked());
    }
}

void SettingsDialog::windModeChosen(int mode)
{
    // Only switching to two pictures (id 3) can add a diagram. If that passes the limit, the
    // choice goes back to id 2.
    if (mode == 3 && DiagramCount(cbDDFF_->isChecked(), cbTT_->isChecked(), cbPP_->isChecked(), cbRain_->isChecked(),
                                  true) > MaxDiagrams) {
        Messages().Warning(Str("Str5"));
        Check(windPictures_, 2); // back to lines in one picture
    }
    ShowWindModeLabels();
}

void SettingsDialog::ShowWindModeLabels()
{
    for (int i = 0; i < 4; ++i) {
        // A label is chosen when its index matches the checked id in either group, so exactly one
        // arrow label and one picture label are white.
        const bool chosen = i == windArrow_->checkedId() || i == windPictures_->checkedId();
        windLabels_[i]->setStyleSheet(chosen ? QStringLiteral("color:white;") : QStringLiteral("color:silver;"));
    }
}

void SettingsDialog::fontSelectClicked()
{
    // The preset comes from the fields, with size 10 when unparsable and clamped to 1-200. A
    // cancelled pick writes the preset back, so a size of "abc" becomes 10.
    QFont preset(eFontName_->text());
    preset.setPointSize(std::clamp(FieldInteger(eFontSize_->text()).value_or(10), 1, 200));
    const std::optional<QFont> chosen = ChooseFont ? ChooseFont(preset) : std::nullopt;
    const QFont f = chosen.value_or(preset);
    eFontName_->setText(f.family());
    eFontSize_->setText(QString::number(f.pointSize()));
}

void SettingsDialog::ShowProxyLogin()
{
    // checkedId is -1 when nothing is checked, which gives 0 and hides the login fields; ids 1 to
    // 5 (formats 2 to 6) show them.
    const bool login = proxy_->checkedId() + 1 > 1;
    for (QWidget* w : {static_cast<QWidget*>(edtProxyUser_), static_cast<QWidget*>(edtProxyPass_),
                       static_cast<QWidget*>(proxyUserLabel_), static_cast<QWidget*>(proxyPassLabel_)})
        w->setVisible(login);
}

void SettingsDialog::ShowGpsSource()
{
    // Skipped until the GPS widgets exist.
    if (!gpsNote_) return;
    const bool serial = rbSerial_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(cbGPS_), static_cast<QWidget*>(eGpsDevice_)}) w->setEnabled(serial);
    eGpsdHost_->setEnabled(!serial);
    eGpsdPort_->setEnabled(!serial);
    // "Com n" has no meaning here: say which device the number stands for.
    Settings probe;
    probe.GPSPort = cbGPS_->currentIndex() + 1;
    probe.GPSDevice = eGpsDevice_->text();
    const QString device = GpsDevicePath(probe);
    gpsNote_->setText(Str("STR22").arg(device.isEmpty() ? QStringLiteral("—") : device));
}

// ---------------------------------------------------------------------------
// Ship

void SettingsDialog::vesselChosen()
{
    using E = EditionKind;
    const Settings& c = s_.settings;
    // In motor-only editions Class is the cruising speed; a value below 1 shows 10 knots.
    if (s_.Edition == E::Ostrevan || s_.Edition == E::Quessel) {
        const int cruising = c.Class < 1 ? 10 : c.Class;
        eVmot_->setText(QString::number(cruising));
        hullSpeed_ = cruising;
        speedLabel_->setText(QStringLiteral("speed [kt]"));
        for (QWidget* w : std::initializer_list<QWidget*>{speedLabel_, eVmot_}) w->show();
        s_.settings.HullSpeed = hullSpeed_;
        return;
    }
    const bool sailing = rbSegel_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{comboBox1_, cbMitMotor_, eVmokr_, lengthLabel_, ktLabel_})
        w->setVisible(sailing);
    speedLabel_->setVisible(!sailing);
    eVmot_->setVisible(!sailing);
    if (sailing) {
        speedLabel_->setText(Caption(Window, "LSpeed"));
        // -1 takes the class from the settings rather than from the list.
        lengthClassChosen(-1);
    } else {
        // A motor yacht's "Class" is its cruising speed.
        const int cruising = c.Schiffstyp ? 0 : c.Class;
        // A stored sailing yacht, or a speed below 1, gives 3 knots.
        hullSpeed_ = cruising < 1 ? 3.0 : cruising;
        eVmot_->setText(QString::number(static_cast<int>(std::lround(hullSpeed_))));
        speedLabel_->setText(QStringLiteral("speed [kt]"));
    }
    // HullSpeed is written into the live settings at once; Cancel's restore undoes it.
    s_.settings.HullSpeed = hullSpeed_;
}

void SettingsDialog::lengthClassChosen(int item)
{
    // item -1: not from the list, the stored class counts.
    const bool fromList = item >= 0;
    // For -1, the stored Class counts when the settings describe a sailing yacht; otherwise the
    // working lengthClass_ does.
    int cls = fromList ? item : (s_.settings.Schiffstyp ? s_.settings.Class : lengthClass_);
    if (cls > 7 || cls < 0) cls = 0;
    hullSpeed_ = HullSpeedOfClass(cls);
    lengthClass_ = cls;
    comboBox1_->setCurrentIndex(cls);
    // The motor speed defaults to 0.4 of the hull speed when the class comes from the list or no
    // motor speed is set. A hull speed of 6 kt gives 2.4, shown rounded as 2.
    if (fromList || motor_ == 0) motor_ = 0.4 * hullSpeed_;
    eVmokr_->setText(QString::number(static_cast<int>(std::lround(motor_))));
    eVmokr_->setEnabled(cbMitMotor_->isChecked());
}

void SettingsDialog::motorSpeedEdited(const QString& text)
{
    const auto v = FieldInteger(text);
    // Unparsable text falls back to 0.4 of the hull speed.
    motor_ = v ? *v : 0.4 * hullSpeed_;
}

// ---------------------------------------------------------------------------
// Sequence

void SettingsDialog::chartIntervalLeft()
{
    const auto v = ParseMinutesSeconds(pictureField1_->text());
    // An unparsable entry keeps the previous interval. The value is wrapped into range and written
    // back in canonical form.
    chartInterval_ = WrapChartInterval(v.value_or(chartInterval_));
    pictureField1_->setText(MinutesSeconds(chartInterval_));
}

void SettingsDialog::pictureIntervalLeft()
{
    const auto v = FieldInteger(pictureField2_->text());
    // An unparsable entry keeps the previous interval before wrapping.
    pictureInterval_ = WrapPictureInterval(v.value_or(pictureInterval_));
    pictureField2_->setText(QString::number(pictureInterval_));
}

void SettingsDialog::chartIntervalSpun(int delta)
{
    // The arrows step by one and wrap, just as typed values do.
    chartInterval_ = WrapChartInterval(chartInterval_ + delta);
    pictureField1_->setText(MinutesSeconds(chartInterval_));
}

void SettingsDialog::pictureIntervalSpun(int delta)
{
    pictureInterval_ = WrapPictureInterval(pictureInterval_ + delta);
    pictureField2_->setText(QString::number(pictureInterval_));
}

void SettingsDialog::stationDoubleClicked(int row)
{
    // Rows outside the list are ignored.
    if (row < 0 || row >= ovcLB_->count()) return;
    // takeItem hands the item over, so it is deleted here.
    delete ovcLB_->takeItem(row);
    // Tells OK to write the station file.
    stationsChanged_ = true;
}

} // namespace velmar
