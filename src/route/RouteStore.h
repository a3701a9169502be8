#pragma once
// Stored routes in the table "Wegpkte": listing, loading, saving and
// deleting by name (letter case ignored).
#include "ferries/TableStore.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velmar {

struct StoredRoute {
    QString name, from, to;
    std::array<double, 12> lon{}, lat{};
    int count = 0;
};

// Longest route, port and ferry-route name the table keeps.
inline constexpr int RouteNameLength = 15;

// The point count of a stored record: "Anzahl" when it is 1..12; otherwise
// the last point whose two coordinates are both set, or "Anzahl" (clamped)
// when none is.
int StoredPointCount(int anzahl, const std::array<double, 12>& lon, const std::array<double, 12>& lat);

// A coordinate as stored: rounded to two decimals.
double StoredCoordinate(double value);

class RouteStore {
public:
    RouteStore(TableStore& store, MessageSink& sink) : store_(store), sink_(sink) {}

    bool Available() const { return store_.IsOpen(); }
    bool Writable() const { return store_.IsOpen() && !store_.IsReadOnly(); }
    // Every "RouteName" in table order; empty when the table cannot be read.
    QStringList Names();
    bool Exists(const QString& name);
    std::optional<StoredRoute> Load(const QString& name);
    // Writes the route: over the record of that name when `replace` and one
    // exists, else as a new record. Points beyond the count are cleared.
    // Failures are told; false then.
    bool Save(const StoredRoute& route, bool replace);
    bool Delete(const QString& name);

    // The route read from the current record of an open cursor.
    static StoredRoute FromRecord(const Table& table);
    static void ToRecord(Table& table, const StoredRoute& route);

private:
    TableStore& store_;
    MessageSink& sink_;
};

} // namespace velmar
