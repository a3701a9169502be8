/*
 * A modal dialog for ferry voyages. On the left, a tool box holds three folders: ferries, hints
 * and editors. On the right, a stack holds four panels (timetable, hint text, ferry editor, route
 * editor) and a navigation bar that works on whichever table Current() returns. The route name in
 * s_.settings.Strecke links the ship records, the route records and the editor's RouteData:
 * choosing a ferry runs LoadRoute, ComputeVoyage, ShowTimetable and ProposeDepartureNow in turn.
 * Preview and print go through PrepareVoyage, which fills page_ and stores the warnings, the trend
 * and the slots that hintChosen uses later. OpenRouteSheet is the entry point and either runs the
 * dialog or prints a route sheet directly.
 */
#include "ferries/FerriesWindow.h"

#include "chart/ChartWindow.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Messages.h"
#include "data/Round.h"
#include "data/TextFiles.h"
#include "data/Translation.h"
#include "products/PagePreview.h"
#include "products/Printing.h"
#include "route/RouteEditor.h"
#include "route/RouteStore.h"
#include "route/RouteWeather.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {

// These names serve as object names, as caption keys and as the strings that navigate() and
// SetNavigationState compare against, so renaming one means changing all of those uses.
const char* const NavButtons[] = {"Erster", "Vorwaerts", "Zurueck", "Letzter", "Neu", "Speichern", "Rueckgaengig",
                                  "Loeschen"};
// Browse enables only the four moving buttons. BrowseEditing enables all but save and undo.
// Editing enables only save and undo. Locked enables none and also disables the write-protection
// box.
enum NavState { Browse, BrowseEditing, Editing, Locked };

// Day digits in the order the rows show them: Monday ... Sunday.
const int DayRows[] = {2, 3, 4, 5, 6, 7, 1};

QString Cap(const char* control) { return Caption("Ferries", control); }

} // namespace

// Text normalises the key's letter case, so "Str18" and "STR18" name the same message.
QString FerriesWindow::Str(const char* key) const { return Text("Ferries", QString::fromLatin1(key)); }

// Two Table objects share one store, one per table definition. BuildUi must run before
// Retranslate, because Retranslate writes into the widgets that BuildUi creates.
FerriesWindow::FerriesWindow(ProgramState& state, RouteEditor& editor, TableStore& store, QWidget* parent)
    : QDialog(parent), s_(state), editor_(editor), store_(store)
{
    setObjectName(QStringLiteral("Ferries"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    prompts = DefaultPrompts(this);
    // The member Now hides the free function of the same name, so the qualified call is needed
    // inside the lambda.
    Now = [] { return velmar::Now(); };
    OffsetAt = LocalOffsetAt;
    ships_ = std::make_unique<Table>(store_, FerriesTable(), Messages());
    routes_ = std::make_unique<Table>(store_, RoutesTable(), Messages());
    BuildUi();
    Retranslate();
    // The dialog takes the size of the parent's top-level window.
    if (parent) resize(parent->window()->size());
}

FerriesWindow::~FerriesWindow() = default;

const RouteData& FerriesWindow::Route() const { return editor_.Route(); }

// Navigation, record display, storing, deleting and write protection all act on this table:
// routes_ when routesCurrent_ is set, ships_ otherwise.
Table& FerriesWindow::Current() { return routesCurrent_ ? *routes_ : *ships_; }

void FerriesWindow::BuildUi()
{
    auto* layout = new QHBoxLayout(this);
    folders_ = new QToolBox(this);
    folders_->setObjectName(QStringLiteral("LOB1"));
    folders_->setFixedWidth(190);
    ferryList_ = new QListWidget(folders_);
    hintList_ = new QListWidget(folders_);
    editList_ = new QListWidget(folders_);
    folders_->addItem(ferryList_, QString());
    folders_->addItem(hintList_, QString());
    folders_->addItem(editList_, QString());
    // The hint folder has three fixed rows (warnings, trend, navtex, as hintChosen reads them).
    // The editor folder has two (route editor at row 0, ferry editor at row 1). Retranslate fills
    // in their texts.
    for (int i = 0; i < 3; ++i) hintList_->addItem(QString());
    for (int i = 0; i < 2; ++i) editList_->addItem(QString());
    for (QListWidget* l : {ferryList_, hintList_, editList_}) {
        l->setMouseTracking(true);
        // Hovering an item copies its tooltip into the yellow description label, which is hidden
        // while the tooltip is empty.
        connect(l, &QListWidget::itemEntered, this, [this](QListWidgetItem* it) {
            description_->setText(it->toolTip());
            description_->setVisible(!it->toolTip().isEmpty());
        });
    }
    connect(ferryList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { ferryChosen(it->text()); });
    // The hint and editor folders pass the row number, because hintChosen and editorChosen choose
    // what to do by index.
    connect(hintList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { hintChosen(hintList_->row(it)); });
    connect(editList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { editorChosen(editList_->row(it)); });
    connect(folders_, &QToolBox::currentChanged, this, [this](int folder) {
        description_->hide();
        const bool route = !editor_.Route().count ? false : true;
        Button(QStringLiteral("Vorschau"))->setEnabled(folder == 0 && route);
        Button(QStringLiteral("Drucken"))->setEnabled(folder == 0 && route);
        Button(QStringLiteral("Schliessen"))->setEnabled(true);
        ShowPanel(1);
    });
    layout->addWidget(folders_);

    auto* right = new QVBoxLayout;
    infoPanel_ = new QLabel(this);
    infoPanel_->setObjectName(QStringLiteral("InfoPanel"));
    QFont big = infoPanel_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    infoPanel_->setFont(big);
    right->addWidget(infoPanel_);
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Label22"));
    description_->setStyleSheet(QStringLiteral("background:#FFFFE1; border:1px solid #808080; padding:2px;"));
    description_->hide();
    right->addWidget(description_);
    stack_ = new QStackedWidget(this);

    // Panel 1: the timetable.
    auto* p1 = new QWidget(stack_);
    auto* p1l = new QVBoxLayout(p1);
    auto* ports = new QHBoxLayout;
    aLabel_ = new QLabel(p1);
    aLabel_->setObjectName(QStringLiteral("ALabel"));
    bLabel_ = new QLabel(p1);
    bLabel_->setObjectName(QStringLiteral("BLabel"));
    for (QLabel* l : {aLabel_, bLabel_}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
    }
    ports->addWidget(aLabel_);
    ports->addWidget(new QLabel(QStringLiteral("→"), p1));
    ports->addWidget(bLabel_);
    ports->addStretch(1);
    p1l->addLayout(ports);
    auto* times = new QHBoxLayout;
    departureEdit_ = new QLineEdit(p1);
    departureEdit_->setObjectName(QStringLiteral("EAbfahrt"));
    // The mask enforces day/month hour:minute digits. ParseDeparture reads this text, and
    // PrepareVoyage writes corrected times back as "dd/mm hh:nn".
    departureEdit_->setInputMask(QStringLiteral("99/99 99:99"));
    departureEdit_->setFixedWidth(120);
    arrivalEdit_ = new QLineEdit(p1);
    arrivalEdit_->setObjectName(QStringLiteral("EAnkunft"));
    arrivalEdit_->setInputMask(QStringLiteral("99/99 99:99"));
    arrivalEdit_->setFixedWidth(120);
    arrivalLabel_ = new QLabel(p1);
    arrivalLabel_->setObjectName(QStringLiteral("Lankunft"));
    // The arrival edit and its label stay hidden until arrivalClicked turns arrival mode on.
    arrivalEdit_->hide();
    arrivalLabel_->hide();
    times->addWidget(departureEdit_);
    times->addWidget(arrivalLabel_);
    times->addWidget(arrivalEdit_);
    auto* tb = new QToolBar(p1);
    // These buttons are later found by object name through Button(), so the names must stay as
    // they are.
    for (const char* name : {"Fahrtrichtung", "Ankunftzeit", "sichern"}) {
        auto* b = new QToolButton(tb);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tb->addWidget(b);
    }
    connect(Button(QStringLiteral("Fahrtrichtung")), &QToolButton::clicked, this, &FerriesWindow::directionClicked);
    connect(Button(QStringLiteral("Ankunftzeit")), &QToolButton::clicked, this, &FerriesWindow::arrivalClicked);
    connect(Button(QStringLiteral("sichern")), &QToolButton::clicked, this, &FerriesWindow::storeTimetableClicked);
    // Storing the timetable is possible only while timetableClicked has switched the fields to
    // editing.
    Button(QStringLiteral("sichern"))->setEnabled(false);
    times->addWidget(tb);
    times->addStretch(1);
    p1l->addLayout(times);
    auto* grid = new QGridLayout;
    // Accepts an empty field or H:MM/HH:MM from 00:00 to 23:59: "7:05" passes, "24:00" does not.
    // One validator, owned by the dialog, serves all 84 fields.
    const auto* timeValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^$|^([01]?\\d|2[0-3]):[0-5]\\d$")), this);
    // Rows follow DayRows, so row 0 holds day digit 2 (Monday) and the last row holds digit 1
    // (Sunday). The arrays are indexed by day digit, which leaves index 0 unused.
    for (int row = 0; row < 7; ++row) {
        const int day = DayRows[row];
        dayLabels_[std::size_t(day)] = new QLabel(p1);
        dayLabels_[std::size_t(day)]->setObjectName(QStringLiteral("Ldow%1").arg(day));
        grid->addWidget(dayLabels_[std::size_t(day)], row, 0);
        // There are twelve slots per day. ShowTimetable shows slots 1 to 6 when forward_ is set
        // and slots 7 to 12 otherwise, so only six fields per row are visible at a time.
        for (int slot = 1; slot <= 12; ++slot) {
            auto* f = new QLineEdit(p1);
            f->setObjectName(QStringLiteral("DBF%1%2").arg(day).arg(slot));
            f->setValidator(timeValidator);
            f->setMaxLength(5);
            f->setFixedWidth(60);
            // The fields stay read-only until timetableClicked. Meanwhile the event filter turns a
            // click on a field into a proposed departure.
            f->setReadOnly(true);
            f->installEventFilter(this);
            fields_[std::size_t(day)][std::size_t(slot)] = f;
            // Slots 7 to 12 lie over slots 1 to 6.
            grid->addWidget(f, row, 1 + (slot - 1) % 6);
        }
    }
    grid->setColumnStretch(7, 1); // the fields stay next to their day
    p1l->addLayout(grid);
    p1l->addStretch(1);
    stack_->addWidget(p1);

    // Panel 2: the hint texts.
    auto* p2 = new QWidget(stack_);
    auto* p2l = new QVBoxLayout(p2);
    shipLabel_ = new QLabel(p2);
    p2l->addWidget(shipLabel_);
    hintsMemo_ = new QPlainTextEdit(p2);
    hintsMemo_->setReadOnly(true);
    hintsMemo_->setStyleSheet(QStringLiteral("QPlainTextEdit { padding-left: 10px; }"));
    p2l->addWidget(hintsMemo_, 1);
    stack_->addWidget(p2);

    // Every edit is registered in editorFields_ by name, which Field, ShowRecord, StoreRecord and
    // ApplyWriteProtection all use. A maxLength of 0 leaves Qt's default limit in place.
    auto field = [this](QWidget* parent, QFormLayout* form, const QString& name, const QString& label, int maxLength) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        if (maxLength > 0) e->setMaxLength(maxLength);
        editorFields_[name] = e;
        form->addRow(label, e);
        return e;
    };
    // Panel 3: the ferry editor.
    auto* p3 = new QWidget(stack_);
    auto* p3l = new QFormLayout(p3);
    // Fields are taken in table order until the first name of at most five characters that ends in
    // a digit; only the fields before it get edits. Text fields are limited to their stored size.
    // RouteName gets the combo box below instead.
    for (const FieldDef& f : FerriesTable().fields) {
        if (f.name.size() <= 5 && f.name.at(f.name.size() - 1).isDigit() && f.name != QLatin1String("Speed")) break;
        if (f.name == QLatin1String("RouteName")) continue;
        field(p3, p3l, f.name, f.name, f.type == FieldType::Text ? f.size : 0);
    }
    routeChoice_ = new QComboBox(p3);
    routeChoice_->setObjectName(QStringLiteral("StreckeCB"));
    // FillRouteList fills the combo with route names, and StoreRecord writes the chosen text into
    // the ship's RouteName.
    p3l->addRow(QStringLiteral("RouteName"), routeChoice_);
    auto* timetable = new QToolButton(p3);
    timetable->setObjectName(QStringLiteral("Fahrplan"));
    p3l->addRow(QString(), timetable);
    connect(timetable, &QToolButton::clicked, this, &FerriesWindow::timetableClicked);
    stack_->addWidget(p3);

    // Panel 4: the route editor.
    auto* p4 = new QWidget(stack_);
    auto* p4l = new QFormLayout(p4);
    // The route editor holds the name, the two ports and up to twelve Lat_i/Lon_i pairs, which
    // StoreRecord validates and counts.
    field(p4, p4l, QStringLiteral("RouteName"), QStringLiteral("RouteName"), RouteNameLength);
    field(p4, p4l, QStringLiteral("From"), QStringLiteral("From"), RouteNameLength);
    field(p4, p4l, QStringLiteral("To"), QStringLiteral("To"), RouteNameLength);
    for (int i = 1; i <= 12; ++i) {
        auto* row = new QHBoxLayout;
        for (const char* c : {"Lat_", "Lon_"}) {
            auto* e = new QLineEdit(p4);
            const QString name = QString::fromLatin1(c) + QString::number(i);
            e->setObjectName(name);
            editorFields_[name] = e;
            row->addWidget(e);
        }
        p4l->addRow(QStringLiteral("%1").arg(i), row);
    }
    stack_->addWidget(p4);
    right->addWidget(stack_, 1);

    // Navigation over the current table.
    auto* nav = new QToolBar(this);
    nav->setObjectName(QStringLiteral("ToolBar1"));
    // Each button calls navigate with its own name. The name points into the static array, so the
    // captured pointer stays valid for the dialog's lifetime.
    for (const char* name : NavButtons) {
        auto* b = new QToolButton(nav);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        nav->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, name] { navigate(QString::fromLatin1(name)); });
    }
    recordLabel_ = new QLabel(nav);
    recordLabel_->setObjectName(QStringLiteral("Label2"));
    nav->addWidget(recordLabel_);
    // Checked means write-protected. The box starts checked, so no record can be changed until the
    // user unchecks it.
    writeBox_ = new QCheckBox(nav);
    writeBox_->setObjectName(QStringLiteral("CBWrite"));
    writeBox_->setChecked(true);
    connect(writeBox_, &QCheckBox::toggled, this, &FerriesWindow::writeProtectionToggled);
    nav->addWidget(writeBox_);
    right->addWidget(nav);
    auto* bottom = new QToolBar(this);
    bottom->setObjectName(QStringLiteral("ToolBar2"));
    for (const char* name : {"Schliessen", "Vorschau", "Drucken"}) {
        auto* b = new QToolButton(bottom);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bottom->addWidget(b);
    }
    connect(Button(QStringLiteral("Schliessen")), &QToolButton::clicked, this, &QDialog::close);
    connect(Button(QStringLiteral("Vorschau")), &QToolButton::clicked, this, &FerriesWindow::previewClicked);
    connect(Button(QStringLiteral("Drucken")), &QToolButton::clicked, this, &FerriesWindow::printClicked);
    right->addWidget(bottom);
    layout->addLayout(right, 1);
    // The dialog starts Locked: navigation stays off until an editor folder applies write
    // protection.
    SetNavigationState(Locked);
}

// Searches all children by object name and returns null when none matches. Most callers use the
// result directly.
QToolButton* FerriesWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

QLineEdit* FerriesWindow::Field(const QString& name) const
{
    const auto it = editorFields_.find(name);
    return it == editorFields_.end() ? nullptr : it->second;
}

// Out-of-range arguments give null rather than an index error; timetableFieldClicked depends on
// this.
QLineEdit* FerriesWindow::TimetableField(int dayDigit, int slot) const
{
    if (dayDigit < 1 || dayDigit > 7 || slot < 1 || slot > 12) return nullptr;
    return fields_[std::size_t(dayDigit)][std::size_t(slot)];
}

// 1-based, to match ShowPanel's numbering.
int FerriesWindow::Panel() const { return stack_->currentIndex() + 1; }

QString FerriesWindow::DepartureText() const { return departureEdit_->text(); }
void FerriesWindow::SetDepartureText(const QString& text) { departureEdit_->setText(text); }
void FerriesWindow::SetArrivalText(const QString& text) { arrivalEdit_->setText(text); }

void FerriesWindow::Retranslate()
{
    setWindowTitle(Cap("Ferries"));
    folders_->setItemText(0, Str("STR1"));
    folders_->setItemText(1, Str("STR2"));
    folders_->setItemText(2, Str("STR3"));
    const char* hints[][2] = {{"STR4", "STR10"}, {"STR5", "STR11"}, {"STR6", "STR12"}};
    for (int i = 0; i < 3; ++i) {
        hintList_->item(i)->setText(Str(hints[i][0]));
        hintList_->item(i)->setToolTip(Str(hints[i][1]));
    }
    // Once activated has read navmin.txt, its first line replaces the default tooltip of the third
    // hint.
    if (!navmin_.isEmpty()) hintList_->item(2)->setToolTip(navmin_);
    editList_->item(0)->setText(Str("STR8"));
    editList_->item(0)->setToolTip(Str("STR14"));
    editList_->item(1)->setText(Str("STR7"));
    editList_->item(1)->setToolTip(Str("STR13"));
    for (const char* name : {"Fahrtrichtung", "Ankunftzeit", "sichern", "Fahrplan", "Schliessen", "Vorschau", "Drucken"})
        if (QToolButton* b = Button(QString::fromLatin1(name))) b->setText(Cap(name));
    for (const char* name : NavButtons) Button(QString::fromLatin1(name))->setText(Cap(name));
    writeBox_->setText(Cap("CBWrite"));
    arrivalLabel_->setText(Cap("Lankunft"));
    static const char* const days[] = {"", "Ldow1", "Ldow2", "Ldow3", "Ldow4", "Ldow5", "Ldow6", "Ldow7"};
    for (int d = 1; d <= 7; ++d) dayLabels_[std::size_t(d)]->setText(Cap(days[d]));
    // The port labels keep the route's port names; the caption is used only while a label is still
    // empty.
    if (aLabel_->text().isEmpty()) aLabel_->setText(Cap("ALabel"));
    if (bLabel_->text().isEmpty()) bLabel_->setText(Cap("BLabel"));
}

// ---------------------------------------------------------------------------
// Activation

void FerriesWindow::activated()
{
    // Does nothing unless OpenRouteSheet has set RouteMode. referenceTime_ is fixed here and later
    // gives the weekday, the proposed departure and the departures picked by clicking.
    if (!s_.RouteMode) return;
    referenceTime_ = Now();
    Retranslate();
    navtex_.clear();
    navmin_.clear();
    warnings_.clear();
    trend_.clear();
    QStringList lines;
    // A missing navtex.txt leaves navtex_ empty.
    if (ReadTextLines(s_.DataDir + QStringLiteral("navtex.txt"), lines)) navtex_ = lines;
    QStringList mini;
    // navmin_ stays empty when the file is absent. If it exists, navmin_ takes its first line, cut
    // to 255 characters, or the STR12 text when the file is unreadable or empty.
    if (QFileInfo::exists(s_.DataDir + QStringLiteral("navmin.txt")))
        navmin_ = ReadTextLines(s_.DataDir + QStringLiteral("navmin.txt"), mini) && !mini.isEmpty()
                      ? mini.first().left(255)
                      : Str("STR12");
    hintList_->item(2)->setToolTip(navmin_.isEmpty() ? Str("STR12") : navmin_);
    description_->hide();
    // While the dialog is open, the chart's return and print buttons are off; closeEvent turns
    // them back on.
    if (ChartButtons) ChartButtons(false);
    Button(QStringLiteral("Vorschau"))->setEnabled(false);
    Button(QStringLiteral("Drucken"))->setEnabled(false);
    currentWeekday_ = Weekday(referenceTime_);
    // Forces RouteMap to draw both maps again instead of loading the cached PNGs.
    mapsStale_ = true;
    FillFerryList();
    FillRouteList();
    folders_->setCurrentIndex(0);
    arrivalMode_ = false;
    SelectCurrentFerryAndRoute();
}

void FerriesWindow::FillFerryList()
{
    // An empty ship table is seeded with one record: the login name, its first three characters as
    // call sign, a placeholder fax number, the current route, speed 15, a wave limit of 4.0 and a
    // wind limit of 7. That wind value is later converted with BeaufortToKnots. The record is
    // posted only if both Open and Append succeed.
    if (ships_->IsEmpty()) {
        // The first ship: the customer's.
        if (ships_->Open() && ships_->Append()) {
            const QString login = s_.settings.LoginName;
            ships_->SetValue(QStringLiteral("Name"), login);
            ships_->SetValue(QStringLiteral("Call_sgn"), login.left(3));
            ships_->SetValue(QStringLiteral("FaxNr"), QStringLiteral("12345"));
            ships_->SetValue(QStringLiteral("RouteName"), s_.settings.Strecke);
            ships_->SetValue(QStringLiteral("Speed"), 15);
            ships_->SetValue(QStringLiteral("Waves_h"), 4.0);
            ships_->SetValue(QStringLiteral("Waves_dir"), 270.0);
            ships_->SetValue(QStringLiteral("Wind_ff"), 7.0);
            ships_->SetValue(QStringLiteral("Wind_dir"), 270.0);
            ships_->Post();
        }
    }
    ferryList_->clear();
    ships_->Close();
    // If the reopen fails, the ferry list stays empty.
    if (!ships_->Open()) return;
    for (ships_->First(); !ships_->Eof(); ships_->Next()) {
        auto* it = new QListWidgetItem(ships_->Text(QStringLiteral("Name")), ferryList_);
        it->setToolTip(ships_->Text(QStringLiteral("Name")) + QStringLiteral(" in ") + ships_->Text(QStringLiteral("RouteName")));
    }
}

// The combo follows table order: First for the first record, Next for each later one.
void FerriesWindow::FillRouteList()
{
    routes_->Close();
    routeChoice_->clear();
    if (!routes_->Open() || routes_->RecordCount() == 0) return;
    for (int i = 0; i < routes_->RecordCount(); ++i) {
        i == 0 ? routes_->First() : routes_->Next();
        routeChoice_->addItem(routes_->Text(QStringLiteral("RouteName")));
    }
    routeChoice_->setCurrentIndex(0);
}

// With no routes, only the voyage labels are refreshed. With a route name, the route table is
// positioned on it, and the ship serving it becomes current, falling back to the first listed
// ship. Without a name, the first ship is taken and its route becomes the current one.
void FerriesWindow::SelectCurrentFerryAndRoute()
{
    if (routes_->IsEmpty()) {
        ComputeVoyage();
        ShowPanel(1);
        return;
    }
    routesCurrent_ = false;
    ApplyWriteProtection();
    // This is a reference, so the assignment in the no-name branch changes the stored setting
    // itself.
    QString& name = s_.settings.Strecke;
    if (!name.isEmpty()) {
        routes_->Locate(QStringLiteral("RouteName"), name);
        if (ships_->Locate(QStringLiteral("RouteName"), name)) currentShip_ = ships_->Text(QStringLiteral("Name"));
        else if (ferryList_->count() > 0) currentShip_ = ferryList_->item(0)->text();
    } else if (ferryList_->count() > 0) {
        currentShip_ = ferryList_->item(0)->text();
        ships_->Locate(QStringLiteral("Name"), currentShip_);
        name = ships_->Text(QStringLiteral("RouteName"));
    }
    LoadRoute();
    ComputeVoyage();
    ProposeDepartureNow();
    ShowTimetable();
    ShowPanel(1);
}

// Returns false when there are no routes. A saved route name that is not found falls back to the
// first route and replaces the setting.
bool FerriesWindow::LoadRoute()
{
    routes_->Close();
    if (!routes_->Open() || routes_->RecordCount() == 0) return false;
    if (!routes_->Locate(QStringLiteral("RouteName"), s_.settings.Strecke)) {
        routes_->First();
        s_.settings.Strecke = routes_->Text(QStringLiteral("RouteName"));
    }
    const StoredRoute r = RouteStore::FromRecord(*routes_);
    firstPort_ = r.from;
    secondPort_ = r.to;
    routeFrom_ = r.from;
    // The chart shows the route and finds the forecast points along it.
    editor_.LoadRoute(r.name);
    RouteData& route = editor_.Route();
    if (route.count != r.count) { // not drawable on the chart: take the points as stored
        // Clear drops whatever the editor loaded before the stored points and port names are
        // copied in.
        route.Clear();
        route.count = r.count;
        route.lon = r.lon;
        route.lat = r.lat;
        route.from = r.from;
        route.to = r.to;
    }
    mapsStale_ = true;
    return true;
}

// Uses the Speed of whichever ship record Locate leaves current. forward_ is set when the first
// port matches the route's own "from" port, compared case-insensitively.
void FerriesWindow::ComputeVoyage()
{
    RouteData& route = editor_.Route();
    ships_->Locate(QStringLiteral("Name"), currentShip_);
    const int speed = ships_->Int(QStringLiteral("Speed"));
    // Every leg, a route of two points too.
    ComputeLegs(route, speed);
    if (!ships_->Text(QStringLiteral("Name")).isEmpty()) currentShip_ = ships_->Text(QStringLiteral("Name"));
    shipLabel_->setText(currentShip_ + QStringLiteral("  /  FAX Nr: ") + ships_->Text(QStringLiteral("FaxNr")));
    // The legs have changed, so the cached warnings no longer apply.
    warningsDone_ = false;
    warnings_.clear();
    aLabel_->setText(firstPort_);
    bLabel_->setText(secondPort_);
    forward_ = SameText(firstPort_, routeFrom_);
}

// Takes today's six departures for the current direction: slots 1 to 6 forward, 7 to 12 in
// reverse. For weekday 3 in reverse that means fields (3,7) to (3,12).
void FerriesWindow::ProposeDepartureNow()
{
    std::array<QString, 6> times;
    ships_->Locate(QStringLiteral("Name"), currentShip_);
    for (int i = 0; i < 6; ++i)
        times[std::size_t(i)] = ships_->Text(velmar::TimetableField(currentWeekday_, forward_ ? i + 1 : i + 7));
    departureEdit_->setText(ProposeDeparture(times, referenceTime_));
}

// Today's label and fields are shown in red; the labels of the other days in blue.
void FerriesWindow::ShowTimetable()
{
    ships_->Locate(QStringLiteral("Name"), currentShip_);
    for (int d = 1; d <= 7; ++d) {
        const bool today = d == currentWeekday_;
        dayLabels_[std::size_t(d)]->setStyleSheet(today ? QStringLiteral("color:red;") : QStringLiteral("color:blue;"));
        for (int slot = 1; slot <= 12; ++slot) {
            QLineEdit* f = fields_[std::size_t(d)][std::size_t(slot)];
            f->setText(ships_->Text(velmar::TimetableField(d, slot)));
            f->setStyleSheet(today ? QStringLiteral("color:red;") : QString());
            f->setVisible(forward_ ? slot <= 6 : slot >= 7);
            f->setReadOnly(!timetableEditing_);
        }
    }
}

// Panel 1 always locks navigation and enables preview and print only for a route of at least two
// points.
void FerriesWindow::ShowPanel(int number)
{
    stack_->setCurrentIndex(number - 1);
    const bool route = editor_.Route().count >= 2;
    if (number == 1) {
        SetNavigationState(Locked);
        Button(QStringLiteral("Vorschau"))->setEnabled(route);
        Button(QStringLiteral("Drucken"))->setEnabled(route);
    }
}

// ---------------------------------------------------------------------------
// Folders

void FerriesWindow::ferryChosen(const QString& name)
{
    // The route setting is overwritten even when the ship has no route; LoadRoute and
    // ComputeVoyage run only for a non-empty route.
    infoPanel_->setText(name);
    SetNavigationState(Locked);
    if (!ships_->Locate(QStringLiteral("Name"), name)) return;
    currentShip_ = ships_->Text(QStringLiteral("Name"));
    const QString route = ships_->Text(QStringLiteral("RouteName"));
    s_.settings.Strecke = route;
    if (!route.isEmpty()) {
        LoadRoute();
        ComputeVoyage();
    }
    ShowTimetable();
    ProposeDepartureNow();
    ShowPanel(1);
}

void FerriesWindow::ComputeWarnings()
{
    // The result is cached until ComputeVoyage or hintChosen clears warningsDone_.
    if (warningsDone_) return;
    warnings_.clear();
    const RouteData& route = editor_.Route();
    WeatherLimits limits;
    ships_->Locate(QStringLiteral("Name"), currentShip_);
    limits.waveMetres = ships_->Real(QStringLiteral("Waves_h"));
    // Wind_ff is in Beaufort and is rounded half-even before conversion, so 6.5 becomes 6.
    limits.gustKnots = BeaufortToKnots(int(Round(ships_->Real(QStringLiteral("Wind_ff")))));
    warnings_ = velmar::ComputeWarnings(s_.ForecastList, route.stations, departureSlot_, arrivalSlot_,
                                        s_.Slots.TimeSlotCount, limits);
    // Only a result with real content is cached. An empty result, or a single empty line, leaves
    // the flag false, so the next call computes again.
    warningsDone_ = !warnings_.isEmpty() && !(warnings_.size() == 1 && warnings_.first().isEmpty());
}

void FerriesWindow::hintChosen(int item)
{
    infoPanel_->setText(hintList_->item(item)->text());
    // The warnings of the voyage as the last page left its slots.
    const auto dep = ParseDeparture(departureEdit_->text(), s_.ForecastBaseTime);
    // Times are in days, hence the factor 24. Warnings are recomputed only when the departure,
    // less the local offset at that moment, falls within the forecast. With 12 slots of 6 h that
    // is 72 h: a departure 80 h after the base time keeps the earlier warnings.
    if (dep && (*dep - OffsetAt(*dep) - s_.ForecastBaseTime) * 24.0 < s_.Slots.TimeSlotCount * s_.Slots.TimeStepHours) {
        warningsDone_ = false;
        ComputeWarnings();
    }
    // Row 0 shows the warnings, row 1 the trend, row 2 the navtex lines. A list of only blank
    // lines gets a placeholder text.
    const QStringList& lines = item == 0 ? warnings_ : item == 1 ? trend_ : navtex_;
    bool empty = true;
    for (const QString& l : lines) empty = empty && l.trimmed().isEmpty();
    hintsMemo_->setPlainText(empty ? QStringLiteral("no information available") : lines.join(QLatin1Char('\n')));
    stack_->setCurrentIndex(1);
    // Only the navtex text can be printed from here; printClicked recognises this case by folder
    // and row.
    Button(QStringLiteral("Drucken"))->setEnabled(item == 2);
    Button(QStringLiteral("Vorschau"))->setEnabled(false);
}

void FerriesWindow::editorChosen(int item)
{
    infoPanel_->setText(editList_->item(item)->text());
    // Row 0 opens the route editor on the first route (stack index 3). Row 1 opens the ferry
    // editor (index 2), but only while a route name is set.
    if (item == 0) {
        routesCurrent_ = true;
        routes_->Close();
        routes_->Open();
        routes_->First();
        ApplyWriteProtection();
        ShowRecord();
        stack_->setCurrentIndex(3);
        return;
    }
    if (s_.settings.Strecke.isEmpty()) {
        Messages().Warning(Str("STR20"));
        return;
    }
    routesCurrent_ = false;
    ships_->First();
    ApplyWriteProtection();
    ShowRecord();
    stack_->setCurrentIndex(2);
}

// ---------------------------------------------------------------------------
// Timetable

void FerriesWindow::directionClicked()
{
    // Swapping the ports reverses the direction. forward_ is recomputed from the new first port,
    // so the timetable switches between slots 1 to 6 and 7 to 12.
    const QString a = aLabel_->text(), b = bLabel_->text();
    aLabel_->setText(b);
    bLabel_->setText(a);
    secondPort_ = bLabel_->text();
    firstPort_ = aLabel_->text();
    forward_ = SameText(firstPort_, routeFrom_);
    mapsStale_ = true;
    ShowTimetable();
    ProposeDepartureNow();
}

void FerriesWindow::arrivalClicked()
{
    // PrepareVoyage receives both the mode and the arrival text, so this toggle alone decides
    // whether the arrival time is used.
    arrivalMode_ = !arrivalMode_;
    arrivalEdit_->setVisible(arrivalMode_);
    arrivalLabel_->setVisible(arrivalMode_);
}

void FerriesWindow::timetableFieldClicked(int dayDigit, int slot)
{
    const QLineEdit* f = TimetableField(dayDigit, slot);
    if (!f) return;
    // ClickedDeparture builds the date from the clicked day digit and the field's time, relative
    // to referenceTime_.
    departureEdit_->setText(ClickedDeparture(dayDigit, f->text(), referenceTime_));
}

bool FerriesWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Clicks pick a departure only while the timetable is not being edited. The event is still
    // passed on, so the field receives the press either way.
    if (e->type() == QEvent::MouseButtonPress && !timetableEditing_)
        for (int d = 1; d <= 7; ++d)
            for (int slot = 1; slot <= 12; ++slot)
                if (watched == fields_[std::size_t(d)][std::size_t(slot)]) timetableFieldClicked(d, slot);
    return QDialog::eventFilter(watched, e);
}

void FerriesWindow::timetableClicked()
{
    // Editing is refused while the records are write-protected. Closing is disabled until
    // storeTimetableClicked runs, so edits cannot be left unstored.
    if (writeBox_->isChecked()) {
        Messages().Warning(Str("STR21"));
        return;
    }
    Button(QStringLiteral("Schliessen"))->setEnabled(false);
    timetableEditing_ = true;
    ShowTimetable();
    stack_->setCurrentIndex(0);
    Button(QStringLiteral("sichern"))->setEnabled(true);
    SetNavigationState(Locked);
}

void FerriesWindow::storeTimetableClicked()
{
    Button(QStringLiteral("sichern"))->setEnabled(false);
    Button(QStringLiteral("Schliessen"))->setEnabled(true);
    timetableEditing_ = false;
    routesCurrent_ = false;
    // All 84 trimmed texts are written only if the ship is found and enters Edit. Protection is
    // then switched back on and the ferry editor panel is shown.
    if (ships_->Locate(QStringLiteral("Name"), currentShip_) && ships_->Edit()) {
        for (int d = 1; d <= 7; ++d)
            for (int slot = 1; slot <= 12; ++slot)
                ships_->SetValue(velmar::TimetableField(d, slot), fields_[std::size_t(d)][std::size_t(slot)]->text().trimmed());
        ships_->Post();
    }
    writeBox_->setChecked(true);
    ShowTimetable();
    stack_->setCurrentIndex(2);
}

// ---------------------------------------------------------------------------
// Navigation and editing

void FerriesWindow::SetNavigationState(int state)
{
    for (const char* name : NavButtons) {
        const QString n = QString::fromLatin1(name);
        bool on = false;
        switch (state) {
        case Browse: on = n == "Erster" || n == "Vorwaerts" || n == "Zurueck" || n == "Letzter"; break;
        case BrowseEditing: on = n != "Speichern" && n != "Rueckgaengig"; break;
        case Editing: on = n == "Speichern" || n == "Rueckgaengig"; break;
        default: on = false;
        }
        Button(n)->setEnabled(on);
    }
    // The write-protection box can be used in every state except Locked.
    writeBox_->setEnabled(state != Locked);
}

void FerriesWindow::ApplyWriteProtection()
{
    Table& t = Current();
    t.SetReadOnly(writeBox_->isChecked());
    const bool ro = writeBox_->isChecked();
    // Protection covers every registered edit, including the route-editor fields, whichever table
    // is current.
    for (auto& [name, e] : editorFields_) e->setReadOnly(ro);
    routeChoice_->setEnabled(!ro);
    Button(QStringLiteral("Fahrplan"))->setEnabled(!ro);
    SetNavigationState(ro ? Browse : BrowseEditing);
}

void FerriesWindow::writeProtectionToggled(bool) { ApplyWriteProtection(); ShowRecord(); }

void FerriesWindow::ShowRecord()
{
    Table& t = Current();
    // Shows, for example, "Record: 2 / 5".
    recordLabel_->setText(QStringLiteral("Record: ") + QString::number(t.RecNo()) + QStringLiteral(" / ") +
                          QString::number(t.RecordCount()));
    for (auto& [name, e] : editorFields_) {
        // Edits whose names are not fields of the current table keep their text. A null value
        // shows as empty.
        if (t.Def().FieldIndex(name) < 0) continue;
        const QVariant v = t.Value(name);
        e->setText(v.isNull() ? QString() : v.toString());
    }
    if (!routesCurrent_) {
        // The match ignores letter case but must cover the whole text. When none is found, index
        // -1 clears the combo's selection.
        const int i = routeChoice_->findText(t.Text(QStringLiteral("RouteName")), Qt::MatchFixedString);
        routeChoice_->setCurrentIndex(i);
    }
}

bool FerriesWindow::StoreRecord()
{
    Table& t = Current();
    // A record in Browse state is put into Edit first. A record appended by navigate is already
    // being edited.
    if (t.CurrentState() == Table::State::Browse && !t.Edit()) return false;
    if (!routesCurrent_) {
        QLineEdit* speed = Field(QStringLiteral("Speed"));
        // An empty speed defaults to 15 before validation. Zero, a negative value or non-numeric
        // text is refused.
        if (speed->text().trimmed().isEmpty()) speed->setText(QStringLiteral("15"));
        bool ok = false;
        const int knots = speed->text().trimmed().toInt(&ok);
        // A ferry that does not move has no voyage: refused.
        if (!ok || knots <= 0) {
            Messages().Warning(Str("STR29"));
            return false;
        }
        for (const FieldDef& f : FerriesTable().fields)
            if (QLineEdit* e = Field(f.name)) {
                if (f.type == FieldType::Text) t.SetValue(f.name, e->text());
                else {
                    bool num = false;
                    // A comma is accepted as decimal separator ("12,5" gives 12.5). Unparsable
                    // text stores null.
                    const double v = QLocale::c().toDouble(e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &num);
                    t.SetValue(f.name, num ? QVariant(v) : QVariant());
                }
            }
        // An empty combo keeps the current route name.
        const QString route = routeChoice_->currentText().isEmpty() ? s_.settings.Strecke : routeChoice_->currentText();
        t.SetValue(QStringLiteral("RouteName"), route);
    } else {
        StoredRoute r;
        r.name = Field(QStringLiteral("RouteName"))->text().trimmed();
        r.from = Field(QStringLiteral("From"))->text().trimmed();
        r.to = Field(QStringLiteral("To"))->text().trimmed();
        int count = 0;
        for (int i = 1; i <= 12; ++i) {
            const QString lat = Field(QStringLiteral("Lat_%1").arg(i))->text().trimmed();
            const QString lon = Field(QStringLiteral("Lon_%1").arg(i))->text().trimmed();
            // Blank pairs are skipped, and count is the highest index given. Points 1, 2 and 5
            // give a count of 5, with points 3 and 4 left at StoredRoute's defaults.
            if (lat.isEmpty() && lon.isEmpty()) continue;
            bool a = false, b = false;
            const double la = QLocale::c().toDouble(QString(lat).replace(QLatin1Char(','), QLatin1Char('.')), &a);
            const double lo = QLocale::c().toDouble(QString(lon).replace(QLatin1Char(','), QLatin1Char('.')), &b);
            // Both values must parse, latitude must lie within ±90 and longitude within ±180. The
            // warning names the point's number.
            if (!a || !b || std::fabs(la) > 90 || std::fabs(lo) > 180) {
                Messages().Warning(Str("STR30").arg(i));
                return false;
            }
            r.lat[std::size_t(i - 1)] = la;
            r.lon[std::size_t(i - 1)] = lo;
            count = i; // the last point given counts them
        }
        if (r.name.isEmpty() || count < 2) {
            Messages().Warning(Str("STR31"));
            return false;
        }
        r.count = count;
        RouteStore::ToRecord(t, r);
    }
    if (!t.Post()) return false;
    // A newly stored ship is added to the list if its name is missing. A stored route becomes the
    // current route, the combo is refilled and the maps are redrawn.
    if (!routesCurrent_) {
        const QString name = t.Text(QStringLiteral("Name"));
        bool listed = false;
        for (int i = 0; i < ferryList_->count(); ++i) listed = listed || ferryList_->item(i)->text() == name;
        if (!listed) {
            auto* it = new QListWidgetItem(name, ferryList_);
            it->setToolTip(name + QStringLiteral(" in ") + t.Text(QStringLiteral("RouteName")));
        }
    } else {
        s_.settings.Strecke = t.Text(QStringLiteral("RouteName"));
        FillRouteList();
        mapsStale_ = true;
    }
    return true;
}

bool FerriesWindow::DeleteRecord()
{
    Table& t = Current();
    // The question defaults to No, so pressing Enter keeps the record.
    if (prompts.Ask(QMessageBox::Question, Str("Str18"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;
    if (routesCurrent_) {
        // A route still served by a ferry stays.
        if (ships_->Locate(QStringLiteral("RouteName"), t.Text(QStringLiteral("RouteName")))) {
            Messages().Warning(Str("STR19"));
            return false;
        }
    } else {
        const QString name = t.Text(QStringLiteral("Name"));
        for (int i = 0; i < ferryList_->count(); ++i)
            if (ferryList_->item(i)->text() == name) {
                delete ferryList_->takeItem(i);
                break;
            }
    }
    if (!t.Delete()) return false;
    if (routesCurrent_) {
        // After the delete, the current route becomes the one on the record the table moved to.
        s_.settings.Strecke = t.Text(QStringLiteral("RouteName"));
        FillRouteList();
    }
    return true;
}

void FerriesWindow::navigate(const QString& button)
{
    Table& t = Current();
    // A closed table is reopened before any move.
    if (!t.Active()) t.Open();
    if (button == QLatin1String("Erster")) t.First();
    else if (button == QLatin1String("Letzter")) t.Last();
    else if (button == QLatin1String("Vorwaerts")) t.Next();
    else if (button == QLatin1String("Zurueck")) t.Prior();
    else if (button == QLatin1String("Neu")) {
        // A new record clears every edit and enters Editing. The early return skips the first/last
        // handling below.
        if (t.Append()) {
            for (auto& [name, e] : editorFields_) e->clear();
            SetNavigationState(Editing);
        }
        return;
    } else if (button == QLatin1String("Speichern")) {
        // On a successful store, protection is switched back on. For a ship its route is reloaded,
        // then the voyage is recomputed.
        if (StoreRecord()) {
            writeBox_->setChecked(true);
            if (!routesCurrent_) LoadRoute();
            ComputeVoyage();
        }
    } else if (button == QLatin1String("Rueckgaengig")) {
        t.Cancel();
        SetNavigationState(BrowseEditing);
    } else if (button == QLatin1String("Loeschen")) {
        const bool deleted = DeleteRecord();
        if (deleted || !routesCurrent_) writeBox_->setChecked(true);
    }
    // For example, RecNo 1 of 3 disables first and back. The state calls come first and the edge
    // buttons override them.
    const bool first = t.RecNo() <= 1, last = t.RecNo() >= t.RecordCount();
    if (t.CurrentState() == Table::State::Browse && !writeBox_->isChecked()) SetNavigationState(BrowseEditing);
    if (writeBox_->isChecked()) SetNavigationState(Browse);
    Button(QStringLiteral("Erster"))->setEnabled(!first);
    Button(QStringLiteral("Zurueck"))->setEnabled(!first);
    Button(QStringLiteral("Letzter"))->setEnabled(!last);
    Button(QStringLiteral("Vorwaerts"))->setEnabled(!last);
    ShowRecord();
    // Moving among ships makes the shown ship's route current and positions the route table on it.
    if (!routesCurrent_) {
        s_.settings.Strecke = t.Text(QStringLiteral("RouteName"));
        routes_->Locate(QStringLiteral("RouteName"), s_.settings.Strecke);
    }
}

// ---------------------------------------------------------------------------
// The voyage page

QString FerriesWindow::MapFile(bool forward) const
{
    // A folder of their own, named after the whole route name.
    return s_.UserDir + QStringLiteral("Routenkarten/") + RouteFileStem(s_.settings.Strecke) +
           (forward ? QStringLiteral("1.png") : QStringLiteral("2.png"));
}

QImage FerriesWindow::RouteMap(bool forward)
{
    QImage map;
    // A cached PNG is used only while mapsStale_ is false and the file loads.
    if (!mapsStale_ && map.load(MapFile(forward))) return map;
    const RouteData& route = editor_.Route();
    // For example, a SymbolScale of 0.55 gives 500 px and 1.1 gives 1000 px. Round32 throws
    // RangeError if the value does not fit an int.
    const int side = Round32(500.0 * s_.SymbolScale / 0.55); // 500 x main window width / 640
    QDir().mkpath(s_.UserDir + QStringLiteral("Routenkarten"));
    // Both directions are drawn and saved in one pass. The destination is whichever port is not
    // the route's own "from" port, and only the map for the requested direction is returned.
    for (const bool dir : {true, false}) {
        const QImage drawn = DrawRouteMap(route, s_.CoastlineBase, side, routeFrom_,
                                          SameText(firstPort_, routeFrom_) ? secondPort_ : firstPort_, !dir);
        drawn.save(MapFile(dir), "PNG"); // a cache: a failed write only means drawing it again
        if (dir == forward) map = drawn;
    }
    mapsStale_ = false;
    return map;
}

// Collects the current ship, route, times and forecast into the input. A departure moved into the
// forecast is written back and the voyage continues; every other problem warns and returns false.
bool FerriesWindow::PrepareVoyage(bool printing)
{
    FerryVoyageInput in;
    in.forecasts = &s_.ForecastList;
    in.stations = &editor_.Route().stations;
    in.route = editor_.Route();
    in.forward = forward_;
    in.departureText = departureEdit_->text();
    in.arrivalText = arrivalEdit_->text();
    in.arrivalMode = arrivalMode_;
    in.printing = printing;
    ships_->Locate(QStringLiteral("Name"), currentShip_);
    in.speedKnots = ships_->Int(QStringLiteral("Speed"));
    in.baseTime = s_.ForecastBaseTime;
    in.stepHours = s_.Slots.TimeStepHours;
    in.slotCount = s_.Slots.TimeSlotCount;
    in.offsetAt = OffsetAt;
    in.ship = currentShip_;
    in.firstPort = firstPort_;
    in.secondPort = secondPort_;
    in.limits.waveMetres = ships_->Real(QStringLiteral("Waves_h"));
    in.limits.gustKnots = BeaufortToKnots(int(Round(ships_->Real(QStringLiteral("Wind_ff")))));
    FerryVoyage v = PrepareFerryVoyage(in);
    switch (v.problem) {
    case VoyageProblem::None: break;
    case VoyageProblem::MovedToForecast:
        Messages().Warning(Str("STR25"));
        departureEdit_->setText(FormatDateTime(QStringLiteral("dd/mm hh:nn"), v.departure));
        break;
    case VoyageProblem::BadDeparture:
    case VoyageProblem::BadArrival: Messages().Warning(Str("STR17")); return false;
    case VoyageProblem::ArrivalBeforeDeparture: Messages().Warning(Str("STR24")); return false;
    case VoyageProblem::AfterForecast: Messages().Warning(Str("STR22")); return false;
    case VoyageProblem::NoSpeed: Messages().Warning(Str("STR29")); return false;
    case VoyageProblem::TooFewPoints: Messages().Warning(Str("STR31")); return false;
    }
    if (!v.page.stopNote.isEmpty()) Messages().Warning(Str("STR23"));
    page_ = v.page;
    page_.edition = s_.Edition;
    page_.navtex = navtex_;
    page_.navmin = navmin_;
    page_.gradMin = s_.settings.GradMin;
    page_.fontPoints = s_.settings.FontSize > 0 ? s_.settings.FontSize : 10;
    page_.symbolScale = s_.SymbolScale;
    page_.colours = s_.PlotColours;
    // The creation time is stored as UTC by adding UtcMinusLocal to local time.
    page_.createdUtc = velmar::Now() + UtcMinusLocal();
    page_.map = RouteMap(forward_);
    // The trend, the warnings and the slots are kept, so the hint folder shows what the page was
    // built from.
    trend_ = page_.trend;
    warnings_ = page_.warnings;
    warningsDone_ = !warnings_.isEmpty();
    departureSlot_ = v.departureSlot;
    arrivalSlot_ = v.lastSlot;
    return true;
}

void FerriesWindow::previewClicked()
{
    // The preview's print action calls printClicked, which prepares the voyage again with printing
    // set.
    if (!PrepareVoyage(false)) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    PagePreview preview(
        printer, [this](QPainter& p) { DrawVoyageForecast(p, page_); }, [this] { printClicked(); }, this);
    preview.exec();
}

void FerriesWindow::printClicked()
{
    // Only the navtex hint row prints plain text; every other case prints the voyage page.
    const bool navtext = folders_->currentIndex() == 1 && hintList_->currentRow() == 2;
    if (!navtext && !PrepareVoyage(true)) return;
    auto printer = ChoosePrinter(this);
    if (!printer) return;
    BusyWindow busy(this);
    if (navtext) {
        MetricDocument doc = StartMetricDocument(*printer, QStringLiteral("NavText"), QPageLayout::Portrait);
        if (!doc) return;
        QPainter& p = doc.Painter();
        QFont f(QStringLiteral("Arial"));
        // 2540 units per inch makes each unit a hundredth of a millimetre, which matches the page
        // height scaled by 100.
        SetFontPoints(f, s_.settings.FontSize > 0 ? s_.settings.FontSize : 10, 2540);
        p.setFont(f);
        const int height = int(printer->pageLayout().paintRect(QPageLayout::Millimeter).height() * 100);
        // The text starts 20 mm down, advances 5 mm per line and breaks 10 mm above the bottom,
        // repeating the heading on each new page.
        int y = 2000;
        p.drawText(2000, y, QStringLiteral("HVN KB XR DRAVONA / NavText"));
        for (const QString& line : navtex_) {
            y += 500;
            if (y > height - 1000) {
                printer->newPage();
                y = 2000;
                p.drawText(2000, y, QStringLiteral("HVN KB XR DRAVONA / Navtext"));
                y += 500;
            }
            p.drawText(2000, y, line);
        }
        doc.End();
        return;
    }
    MetricDocument doc = StartMetricDocument(*printer, QStringLiteral("Voyage Forecast"), QPageLayout::Landscape);
    if (!doc) {
        Messages().Warning(Str("STR32"));
        return;
    }
    DrawVoyageForecast(doc.Painter(), page_);
    doc.End();
    // After a voyage page is printed, the dialog closes.
    close();
}

void FerriesWindow::closeEvent(QCloseEvent* e)
{
    // Re-enables the chart buttons that activated turned off, and leaves arrival mode for the next
    // opening.
    if (ChartButtons) ChartButtons(true);
    arrivalMode_ = false;
    arrivalEdit_->hide();
    arrivalLabel_->hide();
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------------------

void OpenRouteSheet(ProgramState& s, RouteEditor& editor, TableStore* store, QWidget* owner)
{
    ChartWindow& chart = editor.Chart();
    // In this edition the dialog needs a table store; without one, a warning ends the call.
    if (s.Edition == EditionKind::Dravona) {
        if (!store) {
            Messages().Warning(Text("RouteEdit", QStringLiteral("STR2")));
            return;
        }
        s.RouteMode = true;
        {
            // The dialog lives in its own scope, so it is destroyed before the route's stations
            // are cleared and the chart returns to chart mode.
            FerriesWindow ferries(s, editor, *store, owner);
            ferries.ChartButtons = [&chart](bool on) {
                for (const char* b : {"Returnbutton", "DruckButton"})
                    if (QToolButton* t = chart.Button(QString::fromLatin1(b))) t->setEnabled(on);
            };
            ferries.activated();
            ferries.exec();
        }
        editor.Route().stations.Clear();
        chart.PrepareChartMode();
        // Reloads the route that was current when the dialog closed.
        if (!s.settings.Strecke.isEmpty()) editor.LoadRoute(s.settings.Strecke);
        return;
    }
    // The other editions print a route sheet directly and need at least two route points.
    if (editor.Route().count < 2) return;
    editor.ShowRouteWeather();
    VoyagePage page = PrepareRouteSheet(editor.Route(), s.Edition, s.Slots.TimeStepHours, s.ForecastBaseTime);
    // The route name stands in for the ship when no ship name is set.
    page.ship = s.settings.ShipName.isEmpty() ? s.settings.Strecke : s.settings.ShipName;
    page.gradMin = s.settings.GradMin;
    page.fontPoints = s.settings.FontSize > 0 ? s.settings.FontSize : 10;
    page.symbolScale = s.SymbolScale;
    page.colours = s.PlotColours;
    page.createdUtc = Now() + UtcMinusLocal();
    page.map = DrawRouteMap(editor.Route(), s.CoastlineBase, 800, editor.Route().from, editor.Route().to, false);
    // Only two editions get a trend.
    if (s.Edition == EditionKind::Quessel || s.Edition == EditionKind::Ostrevan)
        page.trend = ComputeTrend(s.ForecastList, editor.Route().stations, s.ForecastBaseTime, s.Slots.TimeStepHours,
                                  s.Slots.TimeSlotCount);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Printing from the preview asks for a printer and draws the same page onto it.
    auto print = [&] {
        auto target = ChoosePrinter(owner);
        if (!target) return;
        MetricDocument doc = StartMetricDocument(*target, QStringLiteral("Voyage Forecast"), QPageLayout::Landscape);
        if (!doc) return;
        DrawVoyageForecast(doc.Painter(), page);
        doc.End();
    };
    PagePreview preview(printer, [&](QPainter& p) { DrawVoyageForecast(p, page); }, print, owner);
    preview.exec();
    chart.canvas()->update();
    editor.ShowRouteWeather();
}

} // namespace velmar
