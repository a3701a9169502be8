/*
 * Builds a demo installation: record files of forecasts and observations for each edition's
 * products, and one ini configuration per edition. DemoProducts derives the products from each
 * edition's file masks, one product per file extension. ProductPoints chooses the named stations
 * and sea-mask grid nodes inside a product's area and part. WriteDemo removes older files of those
 * extensions, writes every product's files under Daten/ from one seeded scenario, and then writes
 * any configuration that does not exist yet. Forecast weather goes through a WeatherCache shared
 * by all products, while observation weather is computed afresh for each hour.
 */
#include "DemoData.h"

#include "app/IniFile.h"
#include "app/SecretStore.h"
#include "data/DataFiles.h"
#include "data/RecordFile.h"
#include "data/TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace velmar::demo {
namespace {

// ---- Areas ----

constexpr Area NorthRegion{47.5, 66, -15, 30.5};  // North Sea, Baltic, Channel, Biscay's north
constexpr Area SouthRegion{30, 47.4, -15, 37};    // Iberia, the Mediterranean, the Black Sea's west
// InArea counts the edges of these areas as inside, and the areas bound both the named stations
// and the grid nodes of the products built on them.
constexpr Area TolvekArea{52, 59, 0, 16};         // North Sea and western Baltic
constexpr Area PackageArea{53.5, 56, 9.5, 13.5};  // package 1: Lübeck Bay and Kiel Bay with the Belts
constexpr Area DravonaArea{53.5, 60, 7, 21};      // the ferry waters: Skagerrak to the southern Baltic
constexpr Area QuesselArea{53, 59.5, 3, 21};      // the German sea areas
constexpr Area OstrevanArea{53.5, 66, 9.5, 30.5}; // the Baltic

// ---- Named stations ----

struct NamedStation {
    // The first letter decides DemoPoint::seaPoint, and with it whether the files carry sea
    // blocks; the id is read as Latin-1.
    const char* id;
    // Escaped names are split into two adjacent literals so a hex escape cannot swallow a
    // following letter that is itself a hex digit, such as the 'e' in "er".
    const char* name; // Latin-1, at most 12 characters
    double lat, lon;
    // Part of the WeatherCache key; grid nodes always use Open.
    Exposure exposure;
};

// Identifiers starting with D (German waters), E (other coasts) and S
// (platforms, buoys, light vessels) mark sea points; land stations carry
// their WMO numbers.
constexpr NamedStation Stations[] = {
    {"DLIST", "List/Sylt", 55.02, 8.41, Exposure::Coastal},
    {"DHELGO", "Helgoland", 54.18, 7.89, Exposure::Coastal},
    {"DUFSDB", "UFS Dt.Bucht", 54.17, 7.45, Exposure::Open},
    {"DFINO1", "FINO 1", 54.01, 6.59, Exposure::Open},
    {"DNORDE", "Norderney", 53.71, 7.15, Exposure::Coastal},
    {"DCUXHA", "Cuxhaven", 53.87, 8.71, Exposure::Coastal},
    {"DKIELL", "Kiel LT", 54.50, 10.27, Exposure::Open},
    {"DFEHBE", "Fehmarnbelt", 54.60, 11.15, Exposure::Open},
    {"DFEHMA", "Fehmarn", 54.53, 11.06, Exposure::Coastal},
    {"DWARNE", "Warnem\xfc" "nde", 54.18, 12.08, Exposure::Coastal},
    {"DDARSS", "Dar\xdf" "er Schw.", 54.70, 12.70, Exposure::Open},
    {"DARKON", "Arkona", 54.68, 13.43, Exposure::Coastal},
    {"DGROIE", "Greifsw.Oie", 54.24, 13.91, Exposure::Coastal},
    {"EDHELD", "Den Helder", 52.96, 4.76, Exposure::Coastal},
    {"EIJMUI", "IJmuiden", 52.46, 4.56, Exposure::Coastal},
    {"EHOEKV", "Hoek v.Holl.", 51.98, 4.12, Exposure::Coastal},
    {"EDOVER", "Dover", 51.12, 1.32, Exposure::Coastal},
    {"ECHERB", "Cherbourg", 49.65, -1.63, Exposure::Coastal},
    {"EOUESS", "Ouessant", 48.47, -5.10, Exposure::Coastal},
    {"ESCILL", "Scilly", 49.92, -6.30, Exposure::Coastal},
    {"EVALEN", "Valentia", 51.94, -10.24, Exposure::Coastal},
    {"EMALIN", "Malin Head", 55.37, -7.34, Exposure::Coastal},
    {"ESTORN", "Stornoway", 58.21, -6.32, Exposure::Coastal},
    {"ELERWI", "Lerwick", 60.14, -1.18, Exposure::Coastal},
    {"EABERD", "Aberdeen", 57.14, -2.07, Exposure::Coastal},
    {"EBLAAV", "Bl\xe5vandshuk", 55.56, 8.08, Exposure::Coastal},
    {"EHANST", "Hanstholm", 57.12, 8.60, Exposure::Coastal},
    {"ESKAGE", "Skagen", 57.73, 10.64, Exposure::Coastal},
    {"ELISTA", "Lista", 58.11, 6.57, Exposure::Coastal},
    {"EUTSIR", "Utsira", 59.31, 4.88, Exposure::Coastal},
    {"EFAERD", "F\xe6rder", 59.03, 10.53, Exposure::Coastal},
    {"EVINGA", "Vinga", 57.63, 11.60, Exposure::Coastal},
    {"EANHOL", "Anholt", 56.72, 11.51, Exposure::Coastal},
    {"EDROGD", "Drogden", 55.54, 12.71, Exposure::Open},
    {"EHAMMO", "Hammer Odde", 55.30, 14.78, Exposure::Coastal},
    {"EOLAND", "\xd6land S", 56.20, 16.40, Exposure::Coastal},
    {"EHEL", "Hel", 54.60, 18.81, Exposure::Coastal},
    {"EKLAIP", "Klaipeda", 55.73, 21.08, Exposure::Coastal},
    {"EHOBUR", "Hoburg", 56.92, 18.15, Exposure::Coastal},
    {"EVISBY", "Visby", 57.64, 18.29, Exposure::Coastal},
    {"EGOTSA", "Gotska Sand.", 58.39, 19.19, Exposure::Coastal},
    {"ESOEDE", "S\xf6" "derarm", 59.75, 19.41, Exposure::Coastal},
    {"EUTOE", "Ut\xf6", 59.78, 21.37, Exposure::Coastal},
    {"EHARMA", "Harmaja", 60.10, 24.98, Exposure::Coastal},
    {"EHOLMO", "Holm\xf6gadd", 63.60, 20.75, Exposure::Coastal},
    {"EFINIS", "Finisterre", 42.88, -9.27, Exposure::Coastal},
    {"EVICEN", "C.S.Vicente", 37.02, -8.99, Exposure::Coastal},
    {"ETARIF", "Tarifa", 36.01, -5.60, Exposure::Coastal},
    {"EGIBRA", "Gibraltar", 36.14, -5.35, Exposure::Coastal},
    {"EPALOS", "C. de Palos", 37.63, -0.69, Exposure::Coastal},
    {"EPALMA", "Palma", 39.55, 2.63, Exposure::Coastal},
    {"EBEAR", "Cap B\xe9" "ar", 42.52, 3.13, Exposure::Coastal},
    {"EPLANI", "Planier", 43.20, 5.23, Exposure::Coastal},
    {"ECORSE", "Cap Corse", 43.00, 9.36, Exposure::Coastal},
    {"EGENOV", "Genova", 44.40, 8.93, Exposure::Coastal},
    {"ECARBO", "C.Carbonara", 39.10, 9.52, Exposure::Coastal},
    {"EPONZA", "Ponza", 40.91, 12.95, Exposure::Coastal},
    {"EMESSI", "Messina", 38.20, 15.55, Exposure::Coastal},
    {"EMALTA", "Malta", 35.90, 14.52, Exposure::Coastal},
    {"ETRIES", "Trieste", 45.65, 13.75, Exposure::Coastal},
    {"ESPLIT", "Split", 43.51, 16.44, Exposure::Coastal},
    {"EDUBRO", "Dubrovnik", 42.64, 18.11, Exposure::Coastal},
    {"EBRIND", "Brindisi", 40.64, 17.95, Exposure::Coastal},
    {"EKERKY", "Kerkyra", 39.62, 19.92, Exposure::Coastal},
    {"EKYTHI", "Kythira", 36.14, 22.99, Exposure::Coastal},
    {"EPIRAE", "Piraeus", 37.94, 23.64, Exposure::Coastal},
    {"EIRAKL", "Iraklion", 35.34, 25.14, Exposure::Coastal},
    {"ERHODO", "Rhodos", 36.44, 28.22, Exposure::Coastal},
    {"ELIMAS", "Limassol", 34.67, 33.04, Exposure::Coastal},
    {"EALEXA", "Alexandria", 31.20, 29.92, Exposure::Coastal},
    {"EALGER", "Alger", 36.77, 3.06, Exposure::Coastal},
    {"ETUNIS", "La Goulette", 36.82, 10.31, Exposure::Coastal},
    {"SEKOFI", "Ekofisk", 56.54, 3.22, Exposure::Open},
    {"SK13", "K13 Platform", 53.22, 3.22, Exposure::Open},
    {"SEUROP", "Europlatform", 52.00, 3.28, Exposure::Open},
    {"SSANDE", "Sandettie", 51.10, 1.80, Exposure::Open},
    {"SCHANN", "Channel LV", 49.90, -2.90, Exposure::Open},
    {"SFORTI", "Forties", 57.73, 0.97, Exposure::Open},
    {"STROLL", "Troll A", 60.64, 3.72, Exposure::Open},
    {"SGULLF", "Gullfaks", 61.20, 2.27, Exposure::Open},
    {"SGOTLA", "Gotland Deep", 57.32, 20.05, Exposure::Open},
    {"SBISCA", "Gascogne", 45.20, -5.00, Exposure::Open},
    {"SLION", "Bou\xe9" "e Lion", 42.06, 4.64, Exposure::Open},
    {"SAZUR", "Bou\xe9" "e Azur", 43.38, 7.83, Exposure::Open},
    {"10147", "Hamburg", 53.63, 9.99, Exposure::Land},
    {"10384", "Berlin", 52.47, 13.40, Exposure::Land},
    {"06180", "K\xf8" "benhavn", 55.62, 12.65, Exposure::Land},
    {"02485", "Stockholm", 59.34, 18.05, Exposure::Land},
    {"01492", "Oslo", 59.94, 10.72, Exposure::Land},
    {"02974", "Helsinki", 60.32, 24.96, Exposure::Land},
    {"06260", "De Bilt", 52.10, 5.18, Exposure::Land},
    {"03772", "London", 51.48, -0.45, Exposure::Land},
    {"07150", "Paris", 48.97, 2.45, Exposure::Land},
    {"12375", "Warszawa", 52.16, 20.96, Exposure::Land},
    {"11035", "Wien", 48.25, 16.36, Exposure::Land},
    {"08221", "Madrid", 40.47, -3.56, Exposure::Land},
    {"08181", "Barcelona", 41.29, 2.07, Exposure::Land},
    {"07650", "Marseille", 43.44, 5.22, Exposure::Land},
    {"16080", "Milano", 45.43, 9.28, Exposure::Land},
    {"16242", "Roma", 41.80, 12.23, Exposure::Land},
    {"16716", "Athen", 37.90, 23.73, Exposure::Land},
};

// All four bounds are inclusive, so a point on a shared edge lies in both areas.
bool InArea(const Area& a, double lat, double lon)
{
    return lat >= a.south && lat <= a.north && lon >= a.west && lon <= a.east;
}

// "e" keeps longitudes from the middle eastward and "w" those strictly west of it, so a point
// exactly on the middle goes to the east part only. Any other part, the empty one included, keeps
// everything.
bool InPart(const Area& a, const QString& part, double lon)
{
    if (part == QLatin1String("e")) return lon >= a.MiddleLongitude();
    if (part == QLatin1String("w")) return lon < a.MiddleLongitude();
    return true;
}

// "54.5N 7.0E"; the blank goes when the name would pass 12 characters.
QString GridName(double lat, double lon, double step)
{
    // Steps under 0.5 need two decimals. At step 0.25, "54.25N 10.75E" is 13 characters, so
    // "54.25N10.75E" is returned; at step 0.5, "54.5N 7.0E" keeps its blank.
    const int decimals = step < 0.5 ? 2 : 1;
    const QString la = QString::number(std::fabs(lat), 'f', decimals) + (lat >= 0 ? u'N' : u'S');
    const QString lo = QString::number(std::fabs(lon), 'f', decimals) + (lon >= 0 ? u'E' : u'W');
    const QString name = la + u' ' + lo;
    return name.size() <= 12 ? name : la + lo;
}

// "W" and the number of the mask node: unique, and the same in every file.
QString GridId(double lat, double lon)
{
    // Rounding to the nearest mask row and column lets a coordinate such as i * step that comes
    // out a hair off still find its node. The index counts row by row across the whole mask and is
    // padded to five digits. Because it depends only on position, a node gets the same id in every
    // product.
    const int row = static_cast<int>(std::lround((lat - SeaMask::South) / SeaMask::Step));
    const int col = static_cast<int>(std::lround((lon - SeaMask::West) / SeaMask::Step));
    const int cols = static_cast<int>(std::lround((SeaMask::East - SeaMask::West) / SeaMask::Step)) + 1;
    return QStringLiteral("W%1").arg(row * cols + col, 5, 10, QLatin1Char('0'));
}

// ---- Time ----

QDateTime BaseTime(const DemoOptions& o)
{
    // Midnight UTC of the chosen day; every time written is an offset in hours from it.
    return QDateTime(QDate(o.year, o.month, o.day), QTime(0, 0), Qt::UTC);
}

// Two digits each of year, month, day and hour make eight characters, which the cleanup pattern in
// WriteDemo matches.
QString Stamp(const QDateTime& t) { return t.toString(QStringLiteral("yyMMddhh")); }

// ---- Writing ----

std::uint64_t StationKey(const QString& id)
{
    // Hashes the id one UTF-16 code unit at a time, xor then multiply, and passes the result
    // through Mix. The key depends on the id alone, so a station gets the same key in every file
    // and run.
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (QChar c : id) h = (h ^ c.unicode()) * 0x100000001B3ull;
    return Mix(h);
}

// Each step becomes block A (date, hour, wind, pressure, tendency) and block B (visibility,
// weather, cloud, temperatures, precipitation). Only sea points also get block C with waves, swell
// and current.
void PutStep(RecordFileWriter& out, const QDateTime& time, const Weather& w, bool sea)
{
    const QDate d = time.date();
    RawBlockA a;
    a.year = d.year();
    a.month = d.month();
    a.day = d.day();
    a.hour = time.time().hour();
    a.windDirection = w.windDirection;
    a.windSpeed = w.windSpeed;
    a.pressure = w.pressure;
    a.gusts = w.gusts;
    a.tendencyCode = w.tendencyCode;
    a.tendencyAmount = w.tendencyAmount;
    out.BlockA(a);
    RawBlockB b;
    b.visibility = w.visibility;
    b.pastWeather = w.weatherCode;
    b.totalCloud = w.totalCloud;
    b.lowCloud = w.lowCloud;
    b.mediumCloud = w.mediumCloud;
    b.highCloud = w.highCloud;
    b.airTemperature = w.airTemperature;
    b.dewPoint = w.dewPoint;
    // Land points get no water temperature.
    b.waterTemperature = sea ? w.waterTemperature : MissingValue;
    b.precipitation = w.precipitation;
    out.BlockB(b);
    if (!sea) return;
    RawBlockC c;
    c.totalWaveHeight = w.waveHeight;
    c.windSeaHeight = w.windSeaHeight;
    c.windSeaDirection = w.windSeaDirection;
    c.windSeaPeriod = w.windSeaPeriod;
    c.swellHeight = w.swellHeight;
    c.swellDirection = w.swellDirection;
    c.swellPeriod = w.swellPeriod;
    c.windSeaExtra = w.windSeaLength;
    c.swellExtra = w.swellLength;
    c.currentSpeed = w.currentSpeed;
    c.currentDirection = w.currentDirection;
    out.BlockC(c);
}

RawHeader HeaderOf(const DemoPoint& p, int stepHours, int stepCount)
{
    // The first field is 2 for sea points and 1 otherwise, from the same test PutStep uses to
    // decide on block C.
    return {p.seaPoint() ? 2 : 1, stepHours, stepCount, p.id, p.name, p.site.lat, p.site.lon};
}

// The east and west parts repeat the points of the whole area: each point
// and time is worked out once.
class WeatherCache {
public:
    // WeatherAt is evaluated once per key. At returns a reference into the map, and std::map never
    // moves its nodes, so references handed out earlier stay valid as more points are added.
    explicit WeatherCache(const Scenario& s) : s_(s) {}
    const Weather& At(const Site& site, int hours, int stepHours)
    {
        // The key holds every argument WeatherAt gets besides the scenario. Exact double
        // comparison works because the same station or grid node yields the same coordinates each
        // time.
        const Key key{site.lat, site.lon, static_cast<int>(site.exposure), hours, stepHours};
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, WeatherAt(s_, site, hours, stepHours)).first;
        return it->second;
    }

private:
    using Key = std::tuple<double, double, int, int, int>;
    // Held by reference, so the scenario must outlive the cache, as it does in WriteDemo.
    const Scenario& s_;
    std::map<Key, Weather> cache_;
};

QByteArray ForecastFile(WeatherCache& cache, const Product& p, const std::vector<DemoPoint>& points,
                        const QDateTime& base)
{
    // Each point gets one header followed by stepCount steps, step i lying i * stepHours after
    // base. With 3-hour steps and 40 steps the last is at +117 hours.
    RecordFileWriter out;
    for (const DemoPoint& pt : points) {
        out.Header(HeaderOf(pt, p.stepHours, p.stepCount));
        for (int i = 0; i < p.stepCount; ++i) {
            const int hours = i * p.stepHours;
            PutStep(out, base.addSecs(3600LL * hours), cache.At(pt.site, hours, p.stepHours), pt.seaPoint());
        }
    }
    return out.Bytes();
}

QByteArray ObservationFile(const Scenario& s, const Product& p, const std::vector<DemoPoint>& points,
                           const QDateTime& base, int hours)
{
    RecordFileWriter out;
    for (const DemoPoint& pt : points) {
        out.Header(HeaderOf(pt, p.stepHours, 1));
        // Observations bypass the cache. Each point is evaluated at the one hour asked for and
        // passed through Observed together with its station key.
        const Weather w = Observed(s, WeatherAt(s, pt.site, hours, p.stepHours), StationKey(pt.id), hours);
        PutStep(out, base.addSecs(3600LL * hours), w, pt.seaPoint());
    }
    return out.Bytes();
}

// ---- Configuration files ----

bool WriteConfiguration(const QString& dir, EditionKind e, QStringList* written, QString* error)
{
    const QString path = dir + LauncherName(e) + QStringLiteral(".ini");
    // An existing file is left untouched, so a rerun keeps any changed settings, and its path is
    // not reported in written.
    if (QFileInfo::exists(path)) return true;
    IniFile ini;
    ini.SetValue(QStringLiteral("Allgemeines"), QStringLiteral("Programm Pfad"), dir);
    ini.SetValue(QStringLiteral("Allgemeines"), QStringLiteral("Daten Pfad"), dir + QStringLiteral("Daten/"));
    ini.SetValue(QStringLiteral("Allgemeines"), QStringLiteral("Language"), QStringLiteral("49"));
    ini.SetValue(QStringLiteral("Region"), QStringLiteral("Last"), QStringLiteral("n"));
    const QString login = DemoLoginName(e);
    // Editions without a demo login get no LoginName entry.
    if (!login.isEmpty()) ini.SetValue(QStringLiteral("Server"), QStringLiteral("LoginName"), login);
    ini.SetValue(QStringLiteral("Server"), QStringLiteral("Gruppen Name"), QStringLiteral("velmar"));
    // The group password as an installation delivers it: in the older scrambled form.
    ini.SetValue(QStringLiteral("Server"), QStringLiteral("Gruppen Pw"), ScrambleXor(QStringLiteral("demo"), 0x5A));
    // "Neue Daten/Konfig" fetches from the demo data server (tools/demo-server) over the LAN.
    ini.SetValue(QStringLiteral("Modem/ISDN"), QStringLiteral("Device"), QStringLiteral("LAN/DSL"));
    ini.SetValue(QStringLiteral("Modem/ISDN"), QStringLiteral("Devicenr"), QStringLiteral("2"));
    ini.SetValue(QStringLiteral("Server"), QStringLiteral("FTP Host"), QStringLiteral("127.0.0.1:2121"));
    ini.SetValue(QStringLiteral("Server"), QStringLiteral("FTP Name"), QStringLiteral("demo"));
    ini.SetValue(QStringLiteral("Server"), QStringLiteral("FTP Pw"), ScrambleXor(QStringLiteral("demo"), 0x5A));
    ini.SetValue(QStringLiteral("Plotoptions"), QStringLiteral("Staedte"), QStringLiteral("1"));
    // Crosses every 5 degrees, as on a first run.
    ini.SetValue(QStringLiteral("Allgemeines"), QStringLiteral("Grid"), QStringLiteral("50"));
    // Only Quessel turns on these two plot options.
    if (e == EditionKind::Quessel) {
        ini.SetValue(QStringLiteral("Plotoptions"), QStringLiteral("Seewege"), QStringLiteral("1"));
        ini.SetValue(QStringLiteral("Plotoptions"), QStringLiteral("RegionIV"), QStringLiteral("1"));
    }
    // error is dereferenced here, and WriteDemo always passes a valid pointer.
    if (!ini.Save(path)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    if (written) *written << path;
    return true;
}

} // namespace

QString DemoLoginName(EditionKind edition)
{
    // Their last two letters name the files; they must differ from each other
    // and from every other extension in the one data directory. The second
    // letter from the end picks Ostrevan's observation file (neither "s" nor
    // "m": ".aop", apart from the ".aos" and ".aon" of the other editions).
    switch (edition) {
    case EditionKind::Dravona: return QStringLiteral("demodr");
    case EditionKind::Quessel: return QStringLiteral("demoqu");
    case EditionKind::Ostrevan: return QStringLiteral("demotr");
    // Other editions have no demo login; the empty string means none.
    default: return {};
    }
}

bool DemoPoint::seaPoint() const
{
    if (id.isEmpty()) return false;
    const QChar c = id[0];
    // 'W' joins the station letters because GridId starts every grid node's id with it. An empty
    // id is never a sea point.
    return c == u'D' || c == u'E' || c == u'S' || c == u'W';
}

std::vector<Product> DemoProducts()
{
    std::vector<Product> products;
    // The extension is the text after the last '.' of the mask. A later product with the same
    // extension is dropped if it equals the earlier one and throws if it does not. Masks that
    // coincide thus share one file, while masks of different products that collide are caught.
    auto add = [&](const QString& mask, Product p) {
        p.extension = mask.mid(mask.lastIndexOf(u'.') + 1);
        for (const Product& q : products) {
            if (q.extension != p.extension) continue;
            if (!(q == p)) throw std::logic_error(("two products named ." + p.extension).toStdString());
            return;
        }
        products.push_back(p);
    };
    const QStringList parts = {QString(), QStringLiteral("e"), QStringLiteral("w")};
    auto forecast = [](Area a, const QString& part, double step, int stepHours, int stepCount) {
        return Product{{}, ProductKind::Forecast, a, part, step, stepHours, stepCount, 0};
    };
    // Outlooks run 14 steps of 12 hours.
    auto outlook = [](Area a, const QString& part, double step) {
        return Product{{}, ProductKind::Outlook, a, part, step, 12, 14, 0};
    };
    // A grid step of 0 makes ProductPoints return named stations only; pastHours sets how far back
    // WriteDemo writes files.
    auto observation = [](Area a, int pastHours) {
        return Product{{}, ProductKind::Observation, a, {}, 0, 3, 1, pastHours};
    };
    // Products are added in this order, so a later edition's product with a clashing extension is
    // compared against the earlier one.
    const EditionKind order[] = {EditionKind::Velmar,  EditionKind::Tolvek,  EditionKind::Marvindo,
                                 EditionKind::Lindsor, EditionKind::Dravona, EditionKind::Quessel,
                                 EditionKind::Ostrevan};
    for (EditionKind e : order) {
        const QString login = DemoLoginName(e);
        switch (e) {
        case EditionKind::Velmar:
            // The outlook mask of this edition is the forecast mask: one file serves both.
            for (const auto& [letter, area] : {std::pair{u'n', NorthRegion}, std::pair{u's', SouthRegion}}) {
                for (const QString& part : parts) {
                    add(ForecastMask(e, false, letter, part, DemoPackage, login), forecast(area, part, 1.0, 3, 40));
                    add(ForecastMask(e, true, letter, part, DemoPackage, login), forecast(area, part, 1.0, 3, 40));
                }
                add(ObservationMask(e, letter, login), observation(area, 0));
            }
            break;
        case EditionKind::Tolvek:
            for (const QString& part : parts) {
                // A half-degree hourly forecast for 72 hours; every outlook mask gets the whole
                // area.
                add(ForecastMask(e, false, u'n', part, DemoPackage, login), forecast(TolvekArea, part, 0.5, 1, 72));
                add(ForecastMask(e, true, u'n', part, DemoPackage, login), outlook(TolvekArea, QString(), 1.0));
            }
            // The newest observations and the past three days every three hours.
            add(ObservationMask(e, u'n', login), observation(TolvekArea, 72));
            break;
        case EditionKind::Marvindo:
        case EditionKind::Lindsor:
            // Both editions add the same definitions, so any extension their masks share is
            // written once.
            add(ForecastMask(e, false, u'n', QString(), DemoPackage, login), forecast(PackageArea, {}, 0.25, 3, 40));
            add(ForecastMask(e, true, u'n', QString(), DemoPackage, login), outlook(PackageArea, {}, 0.5));
            add(ObservationMask(e, u'n', login), observation(NorthRegion, 0));
            add(ObservationMask(e, u's', login), observation(SouthRegion, 0));
            break;
        case EditionKind::Dravona:
        case EditionKind::Quessel:
        case EditionKind::Ostrevan: {
            const Area area = e == EditionKind::Dravona   ? DravonaArea
                              : e == EditionKind::Quessel ? QuesselArea
                                                          : OstrevanArea;
            // Dravona and Quessel forecast hourly, Ostrevan every three hours.
            const bool hourly = e != EditionKind::Ostrevan;
            for (const QString& part : parts) {
                add(ForecastMask(e, false, u'n', part, DemoPackage, login),
                    hourly ? forecast(area, part, 0.5, 1, 72) : forecast(area, part, 0.5, 3, 40));
                add(ForecastMask(e, true, u'n', part, DemoPackage, login), outlook(area, part, 1.0));
            }
            // Only Ostrevan observes over its own area; Dravona and Quessel use the North region.
            add(ObservationMask(e, u'n', login), observation(e == EditionKind::Ostrevan ? area : NorthRegion, 0));
            break;
        }
        }
    }
    return products;
}

std::vector<DemoPoint> ProductPoints(const Product& p)
{
    std::vector<DemoPoint> points;
    // Named stations come first, in table order.
    for (const NamedStation& n : Stations) {
        if (!InArea(p.area, n.lat, n.lon) || !InPart(p.area, p.part, n.lon)) continue;
        points.push_back({QString::fromLatin1(n.id), QString::fromLatin1(n.name), {n.lat, n.lon, n.exposure}});
    }
    // A product without a grid step, such as an observation, has only named stations.
    if (p.gridStep <= 0) return points;
    const SeaMask& mask = SeaMask::Get();
    // Indices of the grid lines within the area, edges included. The 1e-9 keeps a quotient such as
    // 53.5 / 0.5 at index 107 whether it comes out a hair above or below. At step 0.5, south 53.5
    // and north 60 give 14 rows, from 60.0 down to 53.5.
    const auto first = [&](double v) { return static_cast<int>(std::ceil(v / p.gridStep - 1e-9)); };
    const auto last = [&](double v) { return static_cast<int>(std::floor(v / p.gridStep + 1e-9)); };
    // Rows run north to south and columns west to east, so the nodes follow the stations in
    // reading order.
    for (int i = last(p.area.north); i >= first(p.area.south); --i) {
        const double lat = i * p.gridStep;
        for (int j = first(p.area.west); j <= last(p.area.east); ++j) {
            const double lon = j * p.gridStep;
            if (!mask.IsSea(lat, lon) || !InPart(p.area, p.part, lon)) continue;
            points.push_back({GridId(lat, lon), GridName(lat, lon, p.gridStep), {lat, lon, Exposure::Open}});
        }
    }
    return points;
}

int ObservationHour(const DemoOptions& o)
{
    // A given date fixes the observations at 12 UTC.
    if (o.dateGiven) return 12;
    // Subtracting the Julian day of 1899-12-30 turns base's Julian day into the same day count as
    // nowUtc, and multiplying by 24 gives hours since base midnight. For example, 0.6 days is 14.4
    // h.
    const double hours = (o.nowUtc - BaseTime(o).date().toJulianDay() + QDate(1899, 12, 30).toJulianDay()) * 24;
    // The hour is rounded down to a multiple of three, so 14.4 h gives 12. The epsilon keeps
    // exactly 15 h, computed as 14.9999999, at 15.
    return static_cast<int>(std::floor(hours / 3 + 1e-9)) * 3;
}

bool WriteDemo(const DemoOptions& o, QStringList* written, QString* error)
{
    QString dummy;
    // error is optional for the caller, but the code below always writes through a valid pointer.
    if (!error) error = &dummy;
    if (!QDate(o.year, o.month, o.day).isValid()) {
        *error = QStringLiteral("invalid date");
        return false;
    }
    // A trailing slash, because every path below is built by concatenation.
    const QString dir = QDir(o.outDir).absolutePath() + u'/';
    const QString dataDir = dir + QStringLiteral("Daten/");
    if (!QDir().mkpath(dataDir)) {
        *error = QStringLiteral("cannot create %1").arg(dataDir);
        return false;
    }
    std::vector<Product> products;
    try {
        products = DemoProducts();
    } catch (const std::logic_error& e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    // Older demo files of the same products first, so runs do not pile up.
    for (const Product& p : products)
        for (const QString& name : MatchingFiles(dataDir, QStringLiteral("????????.") + p.extension))
            QFile::remove(dataDir + name);

    const Scenario scenario = MakeScenario(o.year, o.month, o.day, o.seed);
    const QDateTime base = BaseTime(o);
    // Computed once, so every observation product uses the same hour.
    const int obsHour = ObservationHour(o);
    WeatherCache cache(scenario);
    auto save = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dataDir + name;
        if (!AtomicWriteFile(path, bytes)) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        if (written) *written << path;
        return true;
    };
    for (const Product& p : products) {
        const std::vector<DemoPoint> points = ProductPoints(p);
        if (p.kind == ProductKind::Observation) {
            // One file is written per step back from the observation hour. Tolvek's 72 past hours
            // at 3-hour steps give 25 files; the others give one. Negative hours stamp the file
            // with the previous day.
            for (int back = 0; back <= p.pastHours; back += p.stepHours) {
                const int hours = obsHour - back;
                if (!save(Stamp(base.addSecs(3600LL * hours)) + u'.' + p.extension,
                          ObservationFile(scenario, p, points, base, hours)))
                    return false;
            }
        } else if (!save(Stamp(base) + u'.' + p.extension, ForecastFile(cache, p, points, base))) {
            return false;
        }
    }
    // Configuration is written only after every data file has been written; the first failure
    // stops the run.
    for (EditionKind e : AllEditions) {
        // These two keep their configuration in the user's directory.
        if (e == EditionKind::Marvindo || e == EditionKind::Lindsor) continue;
        if (!WriteConfiguration(dir, e, written, error)) return false;
    }
    return true;
}

} // namespace velmar::demo
