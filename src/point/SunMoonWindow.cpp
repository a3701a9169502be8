/*
 * Shows a small frameless dialog with sun, twilight, moon and moon-phase times for one position
 * and moment. SunMoonPlaceFor picks that place and time from the program state, and the dialog
 * keeps its own copy. activated() recomputes every value label; it runs during construction
 * through Retranslate, again on showing, and when the heading is clicked. Labels are looked up by
 * object name at each fill, so the names in the two tables, the extra label names and the set()
 * calls must agree.
 */
#include "point/SunMoonWindow.h"

#include "data/ProgramState.h"
#include "data/Translation.h"
#include "point/Astronomy.h"
#include "point/SunMoonText.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace velmar {

namespace {
// Fixed captions: control name, row, column.
struct CaptionPlace {
    const char* name;
    int row, column;
};
// Captions get translated text in Retranslate, Values (in bold) are filled in activated; row 4
// stays free for the phase line.
constexpr CaptionPlace Captions[] = {
    {"LbSunrise", 0, 0},  {"LbSunset", 0, 2},         {"LbTwilight", 1, 0}, {"LbTwilightEnd", 1, 2},
    {"LbDaylight", 2, 0}, {"LbMoonrise", 3, 0},       {"LbMoonset", 3, 2},  {"LbFullmoon", 5, 0},
    {"LbFullNextCaption", 5, 2}, {"LbNewmoon", 6, 0}, {"LbNewNextCaption", 6, 2},
};
constexpr CaptionPlace Values[] = {
    {"LBSRise", 0, 1}, {"LBSSet", 0, 3},   {"LBTStart", 1, 1}, {"LBTEnde", 1, 3},    {"LBAmount", 2, 1},
    {"LBMRise", 3, 1}, {"LBMSet", 3, 3},   {"LBFull", 5, 1},   {"LbFullnext", 5, 3}, {"LBNew", 6, 1},
    {"LbNewNext", 6, 3},
};

// A date-time counts only if finite, beyond 1000 days and split by SplitDateTime into a
// non-negative day; anything else falls through to the next source.
bool Usable(double t) { return std::isfinite(t) && t > 1000 && SplitDateTime(t).day >= 0; }
} // namespace

SunMoonPlace SunMoonPlaceFor(ProgramState& s)
{
    SunMoonPlace place;
    StationList& list = s.CurrentList();
    // Side effect: a marked point inside the list replaces the program's current record.
    if (s.MarkedPoint >= 0 && s.MarkedPoint < list.Count()) s.CurrentRecord = &list.At(s.MarkedPoint);
    const StationRecord* record = nullptr;
    // The current record is used only while the current list still contains it; otherwise the
    // list's first entry serves.
    if (s.CurrentRecord && list.IndexOf(s.CurrentRecord) >= 0) record = s.CurrentRecord;
    else if (!list.Empty()) record = &list.At(0);
    if (record) {
        place.latitude = record->Latitude;
        place.longitude = record->Longitude;
    } else {
        // With an empty list, the middle of the map window is used; e.g. north 60 and south 40
        // give latitude 50.
        place.latitude = (s.MapWindow.north + s.MapWindow.south) / 2;
        place.longitude = (s.MapWindow.east + s.MapWindow.west) / 2;
    }
    const int slot = s.TimeIndex;
    // The record's own step time is taken only for the current record, not for the first-entry
    // fallback, and only for steps 1 to MaxSlots.
    if (record && record == s.CurrentRecord && slot >= 1 && slot <= MaxSlots &&
        Usable(record->Times[slot]))
        place.dateTime = record->Times[slot];
    else if (Usable(s.ShownTime))
        place.dateTime = s.ShownTime;
    else {
        // Last resort: the present moment in UTC, as day number plus whole seconds since midnight.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        place.dateTime = DateTimeOf(DayNumberOfDate(now.date().year(), now.date().month(), now.date().day()),
                                    now.time().msecsSinceStartOfDay() / 1000);
    }
    return place;
}

SunMoonWindow::SunMoonWindow(const SunMoonPlace& place, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), place_(place)
{
    setObjectName(QStringLiteral("SunMoon"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#SunMoon { border: 1px solid #808080; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(4);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label11"));
    heading_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    heading_->setAlignment(Qt::AlignCenter);
    // eventFilter consumes the press, so a click on the heading recomputes instead of closing the
    // window.
    heading_->installEventFilter(this); // a click recomputes
    layout->addWidget(heading_);
    auto* datePos = new QLabel(this);
    datePos->setObjectName(QStringLiteral("LbDatPos"));
    datePos->setAlignment(Qt::AlignCenter);
    // A fixed-pitch font keeps the five-character angle fields of PlaceText aligned.
    datePos->setFont(QFont(QStringLiteral("Courier New"), font().pointSize()));
    layout->addWidget(datePos);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (const CaptionPlace& c : Captions) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(c.name));
        grid->addWidget(l, c.row, c.column);
    }
    for (const CaptionPlace& v : Values) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(v.name));
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        grid->addWidget(l, v.row, v.column);
    }
    auto* phase = new QLabel(this);
    phase->setObjectName(QStringLiteral("LbMPhase"));
    // The phase line spans all four columns of row 4, between the moon rows and the phase dates.
    grid->addWidget(phase, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(1, 70);
    layout->addLayout(grid);
    layout->addStretch(1);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("SpeedButton1"));
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);

    // The designed size; FitToTexts only ever grows it.
    resize(451, 234);
    Retranslate();
}

// findChild searches all descendants by object name and gives null when none matches, which every
// caller checks.
QLabel* SunMoonWindow::Label(const QString& name) const { return findChild<QLabel*>(name); }

void SunMoonWindow::Retranslate()
{
    setWindowTitle(Caption("SunMoon", "SunMoon"));
    heading_->setText(Caption("SunMoon", "Label11"));
    for (const CaptionPlace& c : Captions)
        if (QLabel* l = Label(QString::fromLatin1(c.name))) l->setText(Caption("SunMoon", c.name));
    closeButton_->setText(Caption("SunMoon", "SpeedButton1"));
    closeButton_->setToolTip(Caption("SunMoon", "SpeedButton1", "Hint"));
    // Refilling renders the dates and the code texts again in the new language.
    activated(); // the month names and the texts for polar day and night follow the language
}

void SunMoonWindow::FitToTexts()
{
    // 451 x 234 as designed; larger only when the texts need it.
    const QSize needed = layout()->minimumSize().expandedTo(QSize(451, 234));
    setMinimumSize(needed);
    // Never shrinks a window that is already larger.
    resize(size().expandedTo(needed));
}

void SunMoonWindow::activated()
{
    const DayAndSeconds when = SplitDateTime(place_.dateTime);
    const int D = when.day, T = when.seconds;
    const double phi = place_.latitude, lambda = place_.longitude;
    auto set = [this](const char* name, const QString& text) {
        if (QLabel* l = Label(QString::fromLatin1(name))) l->setText(text);
    };
    // A date that does not split into a valid day blanks every value, the position line and the
    // phase line.
    if (D < 0) {
        for (const CaptionPlace& v : Values) set(v.name, QString());
        set("LbDatPos", QString());
        set("LbMPhase", QString());
        FitToTexts();
        return;
    }
    set("LbDatPos", PlaceText(D, T, phi, lambda));

    const EventTimes sun = SunEvents(D, lambda, phi);
    // Whether the Sun stays up all day decides the text of a twilight row that never ends.
    const bool sunUp = sun.rise == EventNeverDown;
    set("LBSRise", EventText(sun.rise, EventKind::Sun, sunUp));
    set("LBSSet", EventText(sun.set, EventKind::Sun, sunUp));
    const EventTimes civil = TwilightEvents(D, 0, lambda, phi);
    set("LBTStart", EventText(civil.rise, EventKind::Twilight, sunUp));
    set("LBTEnde", EventText(civil.set, EventKind::Twilight, sunUp));
    // Moon rows take no sunNeverSets flag; the daylight row after them shows the out-of-range text
    // when sunrise carries that code, else the DaylightSeconds length.
    const EventTimes moon = MoonEvents(D, lambda, phi);
    set("LBMRise", EventText(moon.rise, EventKind::Moon));
    set("LBMSet", EventText(moon.set, EventKind::Moon));
    set("LBAmount", sun.rise == EventOutOfRange ? EventText(EventOutOfRange, EventKind::Sun)
                                                : DaylightText(DaylightSeconds(D, lambda, phi)));
    set("LbMPhase", MoonPhaseText(MoonIllumination(D, T)));

    // Index 0 takes the first event of this phase in the month; NextPhase gives the following one,
    // and each label pair uses the same phase number.
    const PhaseEvent full = PhasesInMonth(D, 2)[0];
    set("LBFull", PhaseText(full.day, full.seconds));
    const PhaseEvent fullNext = NextPhase(D, 2, true);
    set("LbFullnext", PhaseText(fullNext.day, fullNext.seconds));
    const PhaseEvent fresh = PhasesInMonth(D, 0)[0];
    set("LBNew", PhaseText(fresh.day, fresh.seconds));
    const PhaseEvent freshNext = NextPhase(D, 0, true);
    set("LbNewNext", PhaseText(freshNext.day, freshNext.seconds));
    FitToTexts();
}

void SunMoonWindow::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on the window closes it.
    if (e->button() == Qt::LeftButton) {
        // A left click that reaches the dialog itself closes it; other buttons go on to QDialog.
        accept();
        return;
    }
    QDialog::mousePressEvent(e);
}

bool SunMoonWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == heading_ && e->type() == QEvent::MouseButtonPress) {
        activated();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void SunMoonWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void SunMoonWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres the dialog on the available area of its screen before filling.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    activated();
}

} // namespace velmar
