// The sun and moon window as a user meets it: opened from the chart for the
// marked point and the shown step, in German and English, at 70 N in June,
// closed by a click.
#include "data/DateTime.h"
#include "data/Translation.h"
#include "point/Astronomy.h"
#include "point/SunMoonWindow.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

using namespace velmar;
using velmar::test::Installation;

namespace {
// Hour and minute default to 0, so At(y, m, d) is midnight UTC.
double At(int y, int m, int d, int h = 0, int n = 0) { return EncodeDateTime(y, m, d, h, n); }

// Fills eight times, a quarter day apart from firstTime, at indices 1 to 8. Index 8 is firstTime +
// 1.75 days, that is 18:00 on the following day.
std::unique_ptr<StationRecord> Station(const QString& name, double latitude, double longitude, double firstTime)
{
    auto r = std::make_unique<StationRecord>();
    r->StationName = name;
    r->Latitude = latitude;
    r->Longitude = longitude;
    for (int i = 1; i <= 8; ++i) r->Times[i] = firstTime + (i - 1) / 4.0;
    return r;
}

// Reads the text of the window's label with this object name.
QString Value(const SunMoonWindow& w, const char* name) { return w.Label(QString::fromLatin1(name))->text(); }

// Sends only a press, with no release, at the centre of the widget. The close test shows that the
// press alone is enough.
void Click(QWidget* target)
{
    const QPointF p(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, target->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}
} // namespace

TEST(SunMoonWindow, ShowsTheTimesOfThePlaceAndDay)
{
    // The window takes latitude, longitude and a date-time in days, and computes everything from
    // these.
    SunMoonWindow w({54.3, 10.1, At(2025, 6, 21, 12)});
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sonne Mond"));
    // The window is at least 451 by 234 pixels and has no frame, so closing goes by click or
    // button.
    EXPECT_GE(w.width(), 451);
    EXPECT_GE(w.height(), 234);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Value(w, "Label11"), QStringLiteral("Alle Zeiten in UTC"));
    EXPECT_EQ(Value(w, "LbDatPos"), QStringLiteral("21/JUN 12:00 Lat:  54.3°  Lon:  10.1°"));
    // The ephemeris: sunrise 02:45:01, sunset 19:57:51, civil 01:49:23 and 20:53:29.
    EXPECT_EQ(Value(w, "LBSRise"), QStringLiteral("02:45"));
    EXPECT_EQ(Value(w, "LBSSet"), QStringLiteral("19:57"));
    EXPECT_EQ(Value(w, "LBTStart"), QStringLiteral("01:49"));
    EXPECT_EQ(Value(w, "LBTEnde"), QStringLiteral("20:53"));
    // The day length is sunset minus sunrise, 19:57:51 - 02:45:01 = 17:12:50. All times are cut to
    // the minute, not rounded, as 19:57:51 shows as 19:57.
    EXPECT_EQ(Value(w, "LBAmount"), QStringLiteral("17:12"));
    EXPECT_EQ(Value(w, "LBMRise"), QStringLiteral("23:59"));
    EXPECT_EQ(Value(w, "LBMSet"), QStringLiteral("15:21"));
    EXPECT_EQ(Value(w, "LbMPhase"), QStringLiteral("Mondphase: abnehmend  21 %"));
    // Full moon 2025-06-11 07:44 and 2025-07-10 20:37; new moon 2025-06-25 10:32, 2025-07-24 19:11.
    EXPECT_TRUE(Value(w, "LBFull").startsWith(QStringLiteral("11/JUN 07:4"))) << Value(w, "LBFull").toStdString();
    EXPECT_TRUE(Value(w, "LbFullnext").startsWith(QStringLiteral("10/JUL 20:3")));
    EXPECT_TRUE(Value(w, "LBNew").startsWith(QStringLiteral("25/JUN 10:3")));
    // Both new moon rows are expected to show the same event here.
    EXPECT_TRUE(Value(w, "LbNewNext").startsWith(QStringLiteral("25/JUN 10:3")));
    for (const char* caption : {"LbSunrise", "LbSunset", "LbTwilight", "LbTwilightEnd", "LbDaylight", "LbMoonrise",
                                "LbMoonset", "LbFullmoon", "LbNewmoon", "LbFullNextCaption", "LbNewNextCaption"})
        EXPECT_FALSE(Value(w, caption).isEmpty()) << caption;
    // No caption or value is cut.
    for (QLabel* l : w.findChildren<QLabel*>())
        EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->objectName().toStdString();
}

TEST(SunMoonWindow, PolarDayNightAndADayWithoutMoonriseHaveTheirTexts)
{
    // A null text leaves that label unchecked for the case.
    struct Case {
        double latitude;
        double when;
        const char* rise;
        const char* twilight;
        const char* daylight;
        const char* moonrise;
    };
    // The cases cover polar day and polar night at 70 N, where the moon is also below the horizon.
    // At 62 N in June there is no night. At 54.3 N the moon does not rise that day and shows
    // "--:--".
    for (const Case c : {Case{70.0, At(2025, 6, 25), "Polartag", "Polartag", "24:00", nullptr},
                         Case{70.0, At(2025, 12, 21), "Polarnacht", nullptr, "00:00", "unter dem Horizont"},
                         Case{62.0, At(2025, 6, 21), nullptr, "keine Nacht", nullptr, nullptr},
                         Case{54.3, At(2025, 6, 22), nullptr, nullptr, nullptr, "--:--"}}) {
        // The 54.3 case keeps the longitude of the first test, while the far-north cases use 20 E.
        SunMoonWindow w({c.latitude, c.latitude == 54.3 ? 10.1 : 20.0, c.when});
        w.show();
        auto expect = [&](const char* label, const char* text) {
            if (text) {
                EXPECT_EQ(Value(w, label), QString::fromUtf8(text)) << c.latitude << " " << label;
            }
        };
        expect("LBSRise", c.rise);
        // Sunset is checked against the rise text, since polar day and night fill both the same
        // way.
        expect("LBSSet", c.rise);
        expect("LBTEnde", c.twilight);
        expect("LBAmount", c.daylight);
        expect("LBMRise", c.moonrise);
        // VELMAR_PICTURES_DIR keeps the pictures for a look.
        const QString dir = qEnvironmentVariable("VELMAR_PICTURES_DIR");
        // Pictures are saved only when the variable is set. The file name joins the latitude and
        // the time in days.
        if (!dir.isEmpty())
            w.grab().save(dir + QStringLiteral("/sunmoon-%1-%2.png").arg(c.latitude).arg(c.when));
    }
}

TEST(SunMoonWindow, FollowsTheLanguage)
{
    SunMoonWindow w({70.0, 20.0, At(2025, 6, 25, 6)});
    w.show();
    // processEvents lets the window take in the language change before its texts are read.
    ASSERT_TRUE(SetLanguage(Language::English));
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sunrise Sunset Moon"));
    EXPECT_EQ(Value(w, "Label11"), QStringLiteral("All times Greenwich Time (UTC)"));
    EXPECT_EQ(Value(w, "LbSunrise"), QStringLiteral("Sunrise"));
    EXPECT_EQ(Value(w, "LBSRise"), QStringLiteral("Polar day"));
    // Only the waning text is compared, not the percentage after it.
    EXPECT_TRUE(Value(w, "LbMPhase").startsWith(QStringLiteral("moon is waning:  "))) << Value(w, "LbMPhase").toStdString();
    EXPECT_TRUE(Value(w, "LbDatPos").startsWith(QStringLiteral("25/JUN 06:00")));
    ASSERT_TRUE(SetLanguage(Language::German));
    QApplication::processEvents();
    EXPECT_EQ(Value(w, "LBSRise"), QStringLiteral("Polartag"));
    EXPECT_EQ(Value(w, "LbFullmoon"), QStringLiteral("Vollmond"));
}

TEST(SunMoonWindow, AMonthWithoutFullMoonLeavesItsRowBlank)
{
    // A month with no full moon leaves the full moon row empty. The next full moon then falls in
    // the following month, with a German month abbreviation.
    SunMoonWindow w({53.5, 8.1, At(2018, 2, 14)});
    w.show();
    EXPECT_EQ(Value(w, "LBFull"), QString());
    EXPECT_TRUE(Value(w, "LbFullnext").startsWith(QStringLiteral("02/MÄR 00:5"))) << Value(w, "LbFullnext").toStdString();
    EXPECT_TRUE(Value(w, "LBNew").startsWith(QStringLiteral("15/FEB 21:0"))) << Value(w, "LBNew").toStdString();
}

TEST(SunMoonWindow, AClickClosesAndTheHeadingRecomputes)
{
    SunMoonWindow w({54.3, 10.1, At(2025, 6, 21, 12)});
    w.show();
    // After a value is blanked, a click on the heading label keeps the window open and computes
    // all the values again, bringing back 02:45.
    w.Label("LBSRise")->setText(QString());
    Click(w.Label("Label11"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Value(w, "LBSRise"), QStringLiteral("02:45"));
    // A click on the window itself closes it as accepted.
    Click(&w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);

    SunMoonWindow again({54.3, 10.1, At(2025, 6, 21, 12)});
    again.show();
    // The close button closes the window as well.
    again.closeButton()->click();
    EXPECT_FALSE(again.isVisible());
}

TEST(SunMoonWindow, OpensForTheMarkedPointAndTheShownStep)
{
    Installation inst;
    ProgramState& s = inst.state();
    s.ForecastMode = true;
    s.ForecastList.Add(Station("Kiel", 54.3, 10.1, At(2025, 6, 21)));
    s.ForecastList.Add(Station("Tromsø", 69.7, 19.0, At(2025, 6, 21)));
    s.TimeIndex = 3;
    s.ShownTime = At(2025, 6, 21, 12);
    s.MarkedPoint = 1;
    // The marked point picks record 1 and makes it the current record. The time is the chart's
    // shown time, not a record time.
    SunMoonPlace p = SunMoonPlaceFor(s);
    EXPECT_EQ(s.CurrentRecord, &s.ForecastList.At(1));
    EXPECT_DOUBLE_EQ(p.latitude, 69.7);
    EXPECT_DOUBLE_EQ(p.dateTime, At(2025, 6, 21, 12));
    {
        SunMoonWindow w(p);
        w.show();
        EXPECT_EQ(Value(w, "LbDatPos"), QStringLiteral("21/JUN 12:00 Lat:  69.7°  Lon:  19.0°"));
        EXPECT_EQ(Value(w, "LBAmount"), QStringLiteral("24:00"));
    }
    // The chart steps on (which unmarks the point): the same station, the new step.
    s.MarkedPoint = -1;
    s.TimeIndex = 8;
    s.ShownTime = s.ForecastList.At(1).Times[8];
    p = SunMoonPlaceFor(s);
    EXPECT_DOUBLE_EQ(p.latitude, 69.7);
    SunMoonWindow w(p);
    w.show();
    EXPECT_TRUE(Value(w, "LbDatPos").startsWith(QStringLiteral("22/JUN 18:00"))) << Value(w, "LbDatPos").toStdString();

    // Without a current record: the chart's working record and its shown time.
    s.CurrentRecord = nullptr;
    p = SunMoonPlaceFor(s);
    EXPECT_DOUBLE_EQ(p.latitude, 54.3);
    EXPECT_DOUBLE_EQ(p.dateTime, s.ShownTime);
}

TEST(SunMoonWindow, WithoutDataTheMiddleOfTheChartAndTheCurrentTime)
{
    Installation inst;
    ProgramState& s = inst.state();
    // The centre is taken as the midpoints of the box: (60 + 50) / 2 = 55 for latitude and (20 +
    // 0) / 2 = 10 for longitude.
    s.MapWindow = GeoBox{60, 50, 20, 0};
    // A shown time of 0 stands for no time, and the place then takes the present UTC time, checked
    // here to within one hour.
    s.ShownTime = 0;
    const SunMoonPlace p = SunMoonPlaceFor(s);
    EXPECT_DOUBLE_EQ(p.latitude, 55);
    EXPECT_DOUBLE_EQ(p.longitude, 10);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const double expected = DateTimeOf(DayNumberOfDate(now.date().year(), now.date().month(), now.date().day()),
                                       now.time().msecsSinceStartOfDay() / 1000);
    EXPECT_NEAR(p.dateTime, expected, 1.0 / 24);
    SunMoonWindow w(p);
    w.show();
    EXPECT_FALSE(Value(w, "LBSRise").isEmpty());
}
