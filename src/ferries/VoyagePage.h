#pragma once
// The voyage forecast page: one landscape sheet with a map of the route,
// the departure, arrival, distance, running time and mean speed, a table of
// the weather met at each point, warnings, trend and nautical texts. One
// routine draws it in 0.01 mm (y downwards) on any painter: the preview and
// the printer alike. Everything is worked out before drawing, so nothing is
// asked while painting.
#include "ferries/Voyage.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace velmar {

struct VoyageRow {
    QString label;           // "1", "Start", "End" ...
    bool wideLabel = false;  // "Start"/"End" begin at x 10200
    double lat = 0, lon = 0;
    double arrival = 0;      // shown time (local in the ferry edition, else UTC)
    QString note;            // instead of weather: why there is none
    bool weather = false;
    double windDirection = -1, windSpeed = -1;
    int windSeaHeight = -1, windSeaDirection = -1, windSeaPeriod = -1, windSeaExtra = -1;
    int swellHeight = -1, swellDirection = -1, swellPeriod = -1, swellExtra = -1;
    double currentSpeed = -1, currentDirection = -1;
    // The trip column of Velmar and Lindsor.
    double legSpeed = -1, legDistance = -1, legHours = -1;
};

struct VoyagePage {
    bool ferry = true;
    EditionKind edition = EditionKind::Dravona;
    QString ship, firstPort, secondPort;
    QString timeSuffix = QStringLiteral(" LT");
    double departure = 0, arrival = 0;
    bool allReached = true;
    int pointsReached = 0;
    double distanceNm = 0, hours = 0, meanSpeed = 0;
    std::vector<VoyageRow> rows;
    int rowHeight = 2000;
    int frameRows = 0;
    QString stopNote;        // the table ended early (not enough forecast steps)
    QStringList warnings, trend, navtex;
    QString navmin;
    QImage map;
    double baseTime = 0;     // UTC
    double createdUtc = 0;
    bool gradMin = false;
    int fontPoints = 10;
    double symbolScale = 0.88;
    std::array<Colour, 12> colours = DefaultPlotColours;
};

enum class VoyageProblem { None, BadDeparture, BadArrival, ArrivalBeforeDeparture, AfterForecast, MovedToForecast,
                           NoSpeed, TooFewPoints };

struct FerryVoyageInput {
    const StationList* forecasts = nullptr;
    const RouteStationList* stations = nullptr;
    RouteData route;          // points as stored (From first)
    bool forward = true;
    QString departureText, arrivalText;
    bool arrivalMode = false;
    bool printing = false;    // an arrival before the departure: the next day
    int speedKnots = 15;
    double baseTime = 0;      // UTC
    int stepHours = 6, slotCount = 12;
    OffsetFunction offsetAt;  // local minus UTC at a UTC moment
    QString ship, firstPort, secondPort;
    WeatherLimits limits;
};

struct FerryVoyage {
    VoyageProblem problem = VoyageProblem::None;
    double departure = 0;            // local, after any move
    std::vector<double> positions;   // arrival positions (steps after the base time) in travel order
    int departureSlot = 0, lastSlot = 0; // for the warnings of the ferries window
    VoyagePage page;
};

// Works the ferry's voyage out: legs, speed, slots, rows, warnings, trend.
// A problem stops it, except MovedToForecast (told, then carried on).
FerryVoyage PrepareFerryVoyage(const FerryVoyageInput& in);

// The route weather sheet of the other editions, from the computed route.
VoyagePage PrepareRouteSheet(const RouteData& route, EditionKind edition, int stepHours, double baseTime);

void DrawVoyageForecast(QPainter& painter, const VoyagePage& page);

// A route map: the coastline around the route and the route with its
// numbered points (counting down in the reverse direction), on a square
// monochrome picture of `side` pixels.
QImage DrawRouteMap(const RouteData& route, const QString& coastBase, int side, const QString& start,
                    const QString& end, bool reverse);

} // namespace velmar
