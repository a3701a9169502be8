/*
 * Reads and writes named routes as records of a table, each record holding a route name, two port
 * names, a point count "Anzahl" and twelve Lon_n/Lat_n pairs. Each public operation opens its own
 * Table cursor on the routes table, finds the record by "RouteName" and works on it alone.
 * FromRecord and ToRecord map between record fields and StoredRoute. Counts are kept within 0..12
 * in both directions, and coordinates are rounded to two decimals when written.
 */
#include "route/RouteStore.h"

#include "data/Round.h"

#include <cmath>

namespace velmar {

// A point counts as set only when both its coordinates are nonzero. A gap does not end the scan:
// with "Anzahl" 0 and points 1, 2 and 5 set, the result is 5. With none set, "Anzahl" is clamped,
// so 20 gives 12 and -3 gives 0.
int StoredPointCount(int anzahl, const std::array<double, 12>& lon, const std::array<double, 12>& lat)
{
    // A waypoint may well lie on the meridian or the equator: the stored
    // count is trusted when it is a possible one.
    if (anzahl >= 1 && anzahl <= 12) return anzahl;
    int last = 0;
    for (int i = 0; i < 12; ++i)
        if (lon[std::size_t(i)] != 0 && lat[std::size_t(i)] != 0) last = i + 1;
    return last > 0 ? last : std::clamp(anzahl, 0, 12);
}

double StoredCoordinate(double value)
{
    // NaN or infinity is stored as 0, which StoredPointCount then treats as an unset coordinate.
    if (!std::isfinite(value)) return 0;
    // Example: 53.127 becomes 5312.7, rounds to 5313, and is stored as 53.13.
    return RoundHalfEven(value * 100.0) / 100.0;
}

StoredRoute RouteStore::FromRecord(const Table& table)
{
    StoredRoute r;
    r.name = table.Text(QStringLiteral("RouteName"));
    r.from = table.Text(QStringLiteral("From"));
    r.to = table.Text(QStringLiteral("To"));
    for (int i = 0; i < 12; ++i) {
        r.lon[std::size_t(i)] = table.Real(QStringLiteral("Lon_%1").arg(i + 1));
        r.lat[std::size_t(i)] = table.Real(QStringLiteral("Lat_%1").arg(i + 1));
    }
    // The count is derived after all coordinates are read, because its fallback scans them.
    r.count = StoredPointCount(table.Int(QStringLiteral("Anzahl")), r.lon, r.lat);
    return r;
}

void RouteStore::ToRecord(Table& table, const StoredRoute& route)
{
    // Clamping keeps the loop and "Anzahl" within the twelve columns; a count of 15 is written as
    // 12.
    const int count = std::clamp(route.count, 0, 12);
    table.SetValue(QStringLiteral("RouteName"), route.name);
    table.SetValue(QStringLiteral("From"), route.from);
    table.SetValue(QStringLiteral("To"), route.to);
    table.SetValue(QStringLiteral("Anzahl"), count);
    // The points after the last one are cleared, so that a shorter route
    // saved over a longer one keeps nothing of the old tail.
    for (int i = 0; i < 12; ++i) {
        const bool used = i < count;
        table.SetValue(QStringLiteral("Lon_%1").arg(i + 1), used ? StoredCoordinate(route.lon[std::size_t(i)]) : 0.0);
        table.SetValue(QStringLiteral("Lat_%1").arg(i + 1), used ? StoredCoordinate(route.lat[std::size_t(i)]) : 0.0);
    }
}

QStringList RouteStore::Names()
{
    QStringList names;
    Table t(store_, RoutesTable(), sink_);
    if (!t.Open()) return names;
    for (t.First(); !t.Eof(); t.Next()) names << t.Text(QStringLiteral("RouteName"));
    return names;
}

bool RouteStore::Exists(const QString& name)
{
    Table t(store_, RoutesTable(), sink_);
    return t.Open() && t.Locate(QStringLiteral("RouteName"), name);
}

std::optional<StoredRoute> RouteStore::Load(const QString& name)
{
    Table t(store_, RoutesTable(), sink_);
    // Returns nullopt both when the table cannot be opened and when no record has that name.
    if (!t.Open() || !t.Locate(QStringLiteral("RouteName"), name)) return std::nullopt;
    return FromRecord(t);
}

bool RouteStore::Save(const StoredRoute& route, bool replace)
{
    Table t(store_, RoutesTable(), sink_);
    if (!t.Open()) return false;
    // If `replace` is set but no record has that name, the route falls through to Append and is
    // written as a new record.
    if (replace && t.Locate(QStringLiteral("RouteName"), route.name)) {
        if (!t.Edit()) return false;
    } else if (!t.Append()) {
        return false;
    }
    // The fields are set between Edit or Append and Post, and the result of Post becomes the
    // result of Save.
    ToRecord(t, route);
    return t.Post();
}

bool RouteStore::Delete(const QString& name)
{
    Table t(store_, RoutesTable(), sink_);
    if (!t.Open() || !t.Locate(QStringLiteral("RouteName"), name)) return false;
    return t.Delete();
}

} // namespace velmar
