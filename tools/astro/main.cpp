// velmar-astro: one CSV line per day with the date, sunrise, sunset, civil
// dawn and dusk, moonrise and moonset (UT, "HH:MM:SS"; empty when the event
// does not happen that day, else the text for polar day or night) and the
// Moon's illuminated per cent at 00:00 UT. Same code as the program's window.
#include "data/Translation.h"
#include "point/Astronomy.h"
#include "point/SunMoonText.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace velmar;

namespace {

// Returns 2, the same status main uses for every argument error.
int Usage()
{
    std::fprintf(stderr,
                 "usage: velmar-astro [--english] LAT LON YYYY-MM-DD [DAYS]\n"
                 "  LAT -90..90 (north positive), LON -180..180 (east positive), DAYS 1..36600 (default 1)\n"
                 "prints date,sunrise,sunset,dawn,dusk,moonrise,moonset,illumination per day (times UT)\n");
    return 2;
}

// The text is trimmed before parsing, so " 52.5 " is accepted. Anything unparsable, infinite, NaN
// or outside [low, high] fails; "91" is rejected as a latitude.
bool ParseNumber(const char* text, double low, double high, double& value)
{
    bool ok = false;
    value = QString::fromLocal8Bit(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high;
}

QString Field(int value, EventKind kind, bool sunNeverSets)
{
    // A value of EventNone becomes an empty CSV field; EventText formats every other value.
    return value == EventNone ? QString() : EventText(value, kind, sunNeverSets, true);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --english is recognised only in first position. Without it, the texts are German.
    int arg = 1;
    Language language = Language::German;
    if (arg < argc && std::strcmp(argv[arg], "--english") == 0) {
        language = Language::English;
        ++arg;
    }
    const int rest = argc - arg;
    // After the optional switch, LAT, LON and DATE are required and DAYS is optional.
    if (rest < 3 || rest > 4) return Usage();
    double latitude = 0, longitude = 0, days = 1;
    if (!ParseNumber(argv[arg], -90, 90, latitude)) {
        std::fprintf(stderr, "velmar-astro: latitude must be a number from -90 to 90: %s\n", argv[arg]);
        return 2;
    }
    if (!ParseNumber(argv[arg + 1], -180, 180, longitude)) {
        std::fprintf(stderr, "velmar-astro: longitude must be a number from -180 to 180: %s\n", argv[arg + 1]);
        return 2;
    }
    const QDate date = QDate::fromString(QString::fromLocal8Bit(argv[arg + 2]), QStringLiteral("yyyy-MM-dd"));
    // An invalid date string and a date that DayNumberOfDate rejects both end as -1, giving one
    // error path.
    const int first = date.isValid() ? DayNumberOfDate(date.year(), date.month(), date.day()) : -1;
    if (first < 0) {
        std::fprintf(stderr, "velmar-astro: not a date from 1600-01-01 to 3999-12-31 (YYYY-MM-DD): %s\n",
                     argv[arg + 2]);
        return 2;
    }
    // DAYS is parsed as a double and must be whole, so "2.5" fails even though it is in range.
    if (rest == 4 && (!ParseNumber(argv[arg + 3], 1, 36600, days) || days != std::floor(days))) {
        std::fprintf(stderr, "velmar-astro: DAYS must be a whole number from 1 to 36600: %s\n", argv[arg + 3]);
        return 2;
    }
    // The texts are loaded only after all arguments are valid. A load failure is status 1, not a
    // usage error.
    if (!SetLanguage(language)) {
        std::fprintf(stderr, "velmar-astro: the texts could not be loaded\n");
        return 1;
    }

    for (int i = 0; i < static_cast<int>(days); ++i) {
        const int day = first + i;
        // Stops at the first day number out of range, so a run near the end of the range prints
        // fewer lines than DAYS.
        if (!IsValidDayNumber(day)) break;
        const EventTimes sun = SunEvents(day, longitude, latitude);
        const EventTimes civil = TwilightEvents(day, 0, longitude, latitude);
        const EventTimes moon = MoonEvents(day, longitude, latitude);
        // A sunrise value of EventNeverDown marks polar day. The same flag goes to every field so
        // that polar texts tell day from night.
        const bool sunUp = sun.rise == EventNeverDown;
        const CalendarDate d = DateOfDayNumber(day);
        // The illumination is taken as an absolute value, scaled to per cent and printed with one
        // decimal.
        const QStringList fields{
            QString::asprintf("%04d-%02d-%02d", d.year, d.month, d.day),
            Field(sun.rise, EventKind::Sun, sunUp),
            Field(sun.set, EventKind::Sun, sunUp),
            Field(civil.rise, EventKind::Twilight, sunUp),
            Field(civil.set, EventKind::Twilight, sunUp),
            Field(moon.rise, EventKind::Moon, sunUp),
            Field(moon.set, EventKind::Moon, sunUp),
            QString::asprintf("%.1f", std::fabs(MoonIllumination(day, 0)) * 100.0),
        };
        // Lines are written as UTF-8 whatever the locale, so German polar texts keep their
        // umlauts.
        std::printf("%s\n", fields.join(QLatin1Char(',')).toUtf8().constData());
    }
    return 0;
}
