/*
 * Seeds the demo installation's ferry data. It opens the table store in the output folder, adds
 * the two routes through a RouteStore, then adds the two ferries with their timetables through a
 * Table on the same store, and finally writes two warning texts into Daten/. Each store step that
 * fails ends the run with a message in error. Routes and ferries already present under their names
 * are left as they are, so a second run adds nothing. The table store's path is added to written
 * even when nothing new was stored.
 */
#include "DemoFerries.h"

#include "data/Messages.h"
#include "ferries/TableStore.h"
#include "route/RouteStore.h"

#include <QDir>
#include <QFile>

namespace velmar::demo {

namespace {

// A route as coordinate pairs in longitude, latitude order, copied point by point into a
// StoredRoute.
struct DemoRoute {
    const char* name;
    const char* from;
    const char* to;
    std::vector<std::pair<double, double>> lonLat;
};

// One ferry row. route must match a DemoRoute name, and each timetable list holds up to six
// departure times that are repeated on all seven weekdays.
struct DemoFerry {
    const char* name;
    const char* callSign;
    const char* fax;
    const char* route;
    int speed;
    double wavesH, windFf;
    std::vector<const char*> outward, homeward; // departures every day
};

// Fails when the file cannot be opened or the write comes up short; only a file that was written
// completely is added to written.
bool WriteText(const QString& path, const QByteArray& text, QStringList* written, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
        if (error) *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    if (written) *written << path;
    return true;
}

} // namespace

bool WriteDemoFerries(const DemoOptions& o, QStringList* written, QString* error)
{
    const QString dir = QDir(o.outDir).absolutePath() + QLatin1Char('/');
    const std::vector<DemoRoute> routes = {
        {"Fehmarnbelt", "Puttgarden", "Rødby", {{11.225, 54.503}, {11.345, 54.655}}},
        {"Kiel-Göteborg", "Kiel", "Göteborg",
         {{10.15, 54.37}, {10.28, 54.52}, {10.80, 54.75}, {10.95, 55.15}, {10.90, 55.55}, {11.15, 56.05},
          {11.40, 56.60}, {11.60, 57.20}, {11.85, 57.69}}},
    };
    const std::vector<DemoFerry> ferries = {
        {"Deutschland", "DCDE", "+49 4371 111", "Fehmarnbelt", 18, 3.5, 7,
         {"06:15", "08:15", "10:15", "12:15", "14:15", "16:15"},
         {"07:15", "09:15", "11:15", "13:15", "15:15", "17:15"}},
        {"Stena Germanica", "SEGE", "+46 31 8580", "Kiel-Göteborg", 20, 4.0, 8, {"18:45"}, {"18:45"}},
    };
    CapturingSink sink;
    TableStore store;
    const auto opened = store.Open(dir + TableStore::FileName(), sink);
    // ReadOnly counts as failure too, because routes and ferries must be added. The first message
    // the sink captured becomes the error, or a generic one if it captured none.
    if (opened == TableStore::OpenResult::Failed || opened == TableStore::OpenResult::ReadOnly) {
        if (error) *error = sink.entries.empty() ? QStringLiteral("table store") : sink.entries.front().text;
        return false;
    }
    RouteStore routeStore(store, sink);
    for (const DemoRoute& r : routes) {
        // Skipping by name keeps a rerun from storing a route twice.
        if (routeStore.Exists(QString::fromUtf8(r.name))) continue;
        StoredRoute s;
        s.name = QString::fromUtf8(r.name);
        s.from = QString::fromUtf8(r.from);
        s.to = QString::fromUtf8(r.to);
        // Points are appended in listed order with count as the index, so count ends at the number
        // of pairs: 2 for the Fehmarnbelt, 9 for Kiel-Göteborg.
        for (auto [lon, lat] : r.lonLat) {
            s.lon[std::size_t(s.count)] = lon;
            s.lat[std::size_t(s.count)] = lat;
            ++s.count;
        }
        if (!routeStore.Save(s, false)) {
            if (error) *error = QStringLiteral("cannot store the demo route ") + s.name;
            return false;
        }
    }
    Table ships(store, FerriesTable(), sink);
    if (!ships.Open()) {
        if (error) *error = QStringLiteral("cannot open the ferry table");
        return false;
    }
    for (const DemoFerry& f : ferries) {
        // A ferry found by name is skipped entirely, so its stored timetable is not refreshed.
        if (ships.Locate(QStringLiteral("Name"), QString::fromUtf8(f.name))) continue;
        ships.Append();
        ships.SetValue(QStringLiteral("Name"), QString::fromUtf8(f.name));
        ships.SetValue(QStringLiteral("Call_sgn"), QString::fromUtf8(f.callSign));
        ships.SetValue(QStringLiteral("FaxNr"), QString::fromUtf8(f.fax));
        ships.SetValue(QStringLiteral("RouteName"), QString::fromUtf8(f.route));
        ships.SetValue(QStringLiteral("Speed"), f.speed);
        ships.SetValue(QStringLiteral("Waves_h"), f.wavesH);
        ships.SetValue(QStringLiteral("Waves_dir"), 270.0);
        ships.SetValue(QStringLiteral("Wind_ff"), f.windFf);
        ships.SetValue(QStringLiteral("Wind_dir"), 270.0);
        // Fields 1 to 6 hold outward and 7 to 12 homeward departures for each day 1 to 7. A list
        // shorter than six, such as the single 18:45 of the Kiel route, leaves the remaining slots
        // unset.
        for (int day = 1; day <= 7; ++day)
            for (int i = 0; i < 6; ++i) {
                if (i < int(f.outward.size()))
                    ships.SetValue(TimetableField(day, i + 1), QString::fromLatin1(f.outward[std::size_t(i)]));
                if (i < int(f.homeward.size()))
                    ships.SetValue(TimetableField(day, i + 7), QString::fromLatin1(f.homeward[std::size_t(i)]));
            }
        // Post commits the appended row; the values set above are stored only through it.
        if (!ships.Post()) {
            if (error) *error = QStringLiteral("cannot store the demo ferry");
            return false;
        }
    }
    if (written) *written << dir + TableStore::FileName();

    const QString data = dir + QStringLiteral("Daten/");
    QDir().mkpath(data);
    const QByteArray navtex =
        "ZCZC NA12\r\n"
        "KIEL BALTIC NAVTEX NAV WARNING 112\r\n"
        "FEHMARNBELT. BUOY KO-7 54-35.2N 011-15.6E UNLIT.\r\n"
        "GREAT BELT. DREDGING NEAR 55-20.0N 010-58.0E, PASSING VESSELS KEEP CLEAR.\r\n"
        "KATTEGAT. GUNNERY EXERCISES AREA 56-45N 011-20E 0800-1600 UTC.\r\n"
        "NNNN\r\n";
    const QByteArray navmin = "KO-7 unbeleuchtet, Baggerarbeiten im Großen Belt, Schießübungen im Kattegat\r\n";
    // The && skips the second file if the first one fails, which leaves the first error in error.
    return WriteText(data + QStringLiteral("navtex.txt"), navtex, written, error) &&
           WriteText(data + QStringLiteral("navmin.txt"), navmin, written, error);
}

} // namespace velmar::demo
