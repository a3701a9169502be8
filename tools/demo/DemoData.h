#pragma once
// The demo data set: forecast, outlook and observation files of every edition
// in <dir>/Daten/, named as the program looks for them, and a configuration
// file per edition beside the launchers.
#include "DemoWeather.h"

#include "data/Edition.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace velmar::demo {

inline constexpr std::uint64_t DefaultSeed = 1214;

struct DemoOptions {
    QString outDir;
    int year = 0, month = 0, day = 0; // the date of the forecasts (UTC)
    // Observations at 12 UTC of the date; without, at the last full three
    // hours before `nowUtc` (days since 1899-12-30).
    bool dateGiven = true;
    double nowUtc = 0;
    std::uint64_t seed = DefaultSeed;
};

// The customer name a demo installation of the edition logs in with; empty
// for editions that do not take their file names from it.
QString DemoLoginName(EditionKind edition);
// The package the demo has data for (the program's first run picks package 1).
inline constexpr int DemoPackage = 1;

struct Area {
    double south, north, west, east;
    double MiddleLongitude() const { return (west + east) / 2; }
    bool operator==(const Area&) const = default;
};

enum class ProductKind { Forecast, Outlook, Observation };

struct Product {
    QString extension;      // without the dot, as the file masks give it
    ProductKind kind = ProductKind::Forecast;
    Area area{};
    QString part;           // "", "e" or "w": the east or west half of the area
    double gridStep = 0;    // degrees between grid points; 0: named stations only
    int stepHours = 0, stepCount = 0;
    int pastHours = 0;      // observations: files every stepHours back this far
    bool operator==(const Product&) const = default;
};

// Every product the demo writes, once per extension; the extensions come
// from the program's own file masks for each edition.
std::vector<Product> DemoProducts();

// A point of a file: a grid point or a named station.
struct DemoPoint {
    QString id, name;
    Site site;
    bool seaPoint() const;
};
std::vector<DemoPoint> ProductPoints(const Product& p);

// Hours after 00 UTC of the date at which the newest observations are taken.
int ObservationHour(const DemoOptions& o);

// Writes the data files (after removing older ones of the same products) and
// the configuration files that do not exist yet. False with a message in
// `error` when something could not be written.
bool WriteDemo(const DemoOptions& o, QStringList* written, QString* error);

} // namespace velmar::demo
