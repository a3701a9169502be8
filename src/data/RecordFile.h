#pragma once
// Station forecast and observation record files: one fixed-size record per
// station, every element an array over 72 time slots.
#include "data/Round.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmar {

class MessageSink;

inline constexpr int MaxSlots = 72;
inline constexpr double MissingValue = -99.0;
inline constexpr std::int32_t MissingInt = -99;

// A per-slot array indexed 1..72; any other index is a range error.
template <class T>
struct SlotArray {
    std::array<T, MaxSlots> v;
    T& operator[](int slot)
    {
        if (slot < 1 || slot > MaxSlots) throw RangeError();
        return v[static_cast<std::size_t>(slot - 1)];
    }
    const T& operator[](int slot) const
    {
        if (slot < 1 || slot > MaxSlots) throw RangeError();
        return v[static_cast<std::size_t>(slot - 1)];
    }
    void fill(T value) { v.fill(value); }
};

using RealSlots = SlotArray<double>;
using IntSlots = SlotArray<std::int32_t>;

struct StationRecord {
    QString StationId; // at most 6 characters
    RealSlots Times;   // 0 where the file gave no time
    double Latitude = 0, Longitude = 0;
    RealSlots WindDirection, WindSpeed;
    IntSlots Visibility, PastWeather, SpareB8, TotalCloud, LowCloud, MediumCloud, HighCloud;
    RealSlots Pressure;
    IntSlots TendencyCode, TendencyAmount;
    RealSlots AirTemperature, DewPoint, WaterTemperature;
    IntSlots Precipitation, SpareB52;
    IntSlots Gusts;
    IntSlots StationValueX;
    QString StationName; // at most 12 characters
    IntSlots TotalWaveHeight, WindSeaHeight, WindSeaDirection, WindSeaPeriod, SwellHeight,
        SwellDirection, SwellPeriod, WindSeaExtra, SwellExtra;
    RealSlots CurrentSpeed, CurrentDirection;

    StationRecord();
    // Every element slot to MissingValue; Times to 0.
    void SetMissing();
    // Water temperature and waves are shown only for these points.
    bool IsSeaPoint() const;
};

// Owning list of station records in file order. Lookups set the shared
// "current record" (if a sink is attached) to every record they examine.
class StationList {
public:
    using Predicate = std::function<bool(const StationRecord&)>;
    using Measure = std::function<int(const StationRecord&)>;

    int Count() const { return static_cast<int>(records_.size()); }
    bool Empty() const { return records_.empty(); }
    // Plain access for drawing loops: no side effect.
    StationRecord& At(int pos) { return *records_.at(static_cast<std::size_t>(pos)); }
    const StationRecord& At(int pos) const { return *records_.at(static_cast<std::size_t>(pos)); }
    int IndexOf(const StationRecord* record) const;

    StationRecord* Get(int pos);
    StationRecord* FindFirst(const Predicate& pred);
    StationRecord* FindNext(const Predicate& pred, int& start);
    StationRecord* FindNearest(const Measure& measure);

    void Add(std::unique_ptr<StationRecord> record);
    void Clear();

    // Where lookups report the record they examine (the process-wide CurrentRecord).
    void SetCurrentRecordSink(const StationRecord** sink) { current_ = sink; }

private:
    void Examine(const StationRecord* r)
    {
        if (current_) *current_ = r;
    }
    std::vector<std::unique_ptr<StationRecord>> records_;
    const StationRecord** current_ = nullptr;
};

// Hours between slots and slots per station of the file read last.
struct TimeSlotInfo {
    std::uint16_t TimeSlotCount = 12;
    std::uint16_t TimeStepHours = 6;
};

// Reads one record file into list. Create mode (forecastFile or slot 72)
// empties the list and appends one record per station; update mode fills slot
// `slot` of the existing records by position. Warnings and errors go to sink.
void ReadRecordFile(StationList& list, const QString& fileName, int& stationCount, int slot,
                    bool forecastFile, TimeSlotInfo& info, MessageSink& sink);
void ReadRecordFile(StationList& list, const QString& fileName, int& stationCount, int slot,
                    bool forecastFile, TimeSlotInfo& info);
// The same on the bytes of a file already in memory; fileName is for messages.
void ReadRecordBytes(StationList& list, const QString& fileName, const unsigned char* data, qint64 size,
                     int& stationCount, int slot, bool forecastFile, TimeSlotInfo& info, MessageSink& sink);

// ---- Writing, for tests and tools (the program itself never writes these) ----

inline constexpr int HeaderSize = 44, BlockASize = 48, BlockBSize = 60, BlockCSize = 48;

struct RawBlockA {
    std::int32_t year = 2000, month = 1, day = 1, hour = 0;
    double windDirection = MissingValue, windSpeed = MissingValue, pressure = MissingValue;
    std::int32_t gusts = MissingInt, tendencyCode = MissingInt, tendencyAmount = MissingInt;
};
struct RawBlockB {
    std::int32_t visibility = MissingInt, pastWeather = MissingInt, spare8 = MissingInt,
                 totalCloud = MissingInt, lowCloud = MissingInt, mediumCloud = MissingInt,
                 highCloud = MissingInt;
    double airTemperature = MissingValue, dewPoint = MissingValue, waterTemperature = MissingValue;
    std::int32_t precipitation = MissingInt, spare52 = MissingInt, stationValueX = MissingInt;
};
struct RawBlockC {
    std::int32_t totalWaveHeight = MissingInt, windSeaHeight = MissingInt,
                 windSeaDirection = MissingInt, windSeaPeriod = MissingInt, swellHeight = MissingInt,
                 swellDirection = MissingInt, swellPeriod = MissingInt, windSeaExtra = MissingInt,
                 swellExtra = MissingInt;
    double currentSpeed = MissingValue, currentDirection = MissingValue;
};
struct RawHeader {
    std::int32_t blockSet = 2, stepHours = 6, stepCount = 0;
    QString stationId, stationName;
    double latitude = 0, longitude = 0;
};

class RecordFileWriter {
public:
    void Header(const RawHeader& h);
    void BlockA(const RawBlockA& a);
    void BlockB(const RawBlockB& b);
    void BlockC(const RawBlockC& c);
    // Header plus stepCount groups taken from slots 1..stepCount of the record
    // (blocks as blockSet says); dates come from the record's Times.
    void Station(const StationRecord& r, int blockSet, int stepHours, int stepCount);
    const QByteArray& Bytes() const { return bytes_; }
    bool Save(const QString& path) const;

private:
    QByteArray bytes_;
};

} // namespace velmar
