// velmar-demo --out <dir> [--date yyyy-mm-dd] [--seed n]
// Writes the demo data set into <dir>/Daten/ and the configuration files of
// the editions beside the launchers in <dir>.
#include "DemoData.h"
#include "DemoFerries.h"
#include "DemoReports.h"
#include "DemoSeaAreas.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cstdio>

namespace {

// Prints the optional reason and the usage line, and returns 2, the status for a wrong command
// line; --help uses it too but exits with 0.
int Usage(const char* why)
{
    if (why) std::fprintf(stderr, "velmar-demo: %s\n", why);
    std::fprintf(stderr, "usage: velmar-demo --out <dir> [--date yyyy-mm-dd] [--seed n]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace velmar::demo;
    DemoOptions o;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Defaults to today's UTC date; dateGiven stays false unless --date was parsed, so later code
    // can tell a chosen date from the default one.
    QDate date = now.date();
    o.dateGiven = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // A flag in last place has no value, fails its own test and falls through to the
        // unknown-argument branch.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--out") && hasValue) {
            o.outDir = args[++i];
        } else if (a == QLatin1String("--date") && hasValue) {
            date = QDate::fromString(args[++i], QStringLiteral("yyyy-MM-dd"));
            // Only dates that parse and fall in the years 2000 to 2099 are accepted.
            if (!date.isValid() || date.year() < 2000 || date.year() > 2099) return Usage("bad date");
            o.dateGiven = true;
        } else if (a == QLatin1String("--seed") && hasValue) {
            bool ok = false;
            o.seed = args[++i].toULongLong(&ok);
            if (!ok) return Usage("bad seed");
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return Usage(nullptr), 0;
        } else {
            return Usage(("unknown argument " + a.toStdString()).c_str());
        }
    }
    if (o.outDir.isEmpty()) return Usage("--out is missing");
    o.year = date.year();
    o.month = date.month();
    o.day = date.day();
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    // nowUtc counts days, with a fraction, from that epoch to now: 36 hours past it gives 1.5.
    o.nowUtc = static_cast<double>(epoch.msecsTo(now)) / 86400000.0;

    QStringList written;
    QString error;
    // The writers run in this order and the chain stops at the first one that fails, leaving its
    // message in error for the report below.
    if (!WriteDemo(o, &written, &error) || !WriteDemoReports(o, &written, &error) ||
        !WriteDemoSeaAreaText(o, &written, &error) || !WriteDemoFerries(o, &written, &error)) {
        std::fprintf(stderr, "velmar-demo: %s\n", qPrintable(error));
        return 1;
    }
    // The observation hour is shown modulo 24, so a value of 30 prints as 06.
    std::printf("velmar-demo: %lld files for %s (observations %02d UTC), seed %llu\n",
                static_cast<long long>(written.size()), qPrintable(date.toString(Qt::ISODate)),
                ObservationHour(o) % 24, static_cast<unsigned long long>(o.seed));
    return 0;
}
