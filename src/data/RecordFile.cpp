/*
 * Decodes and encodes binary station record files. Each station is a header followed by one group
 * per time step, and a group is block A plus blocks B and C as the header's block set chooses;
 * integers are 32-bit little-endian and reals are Real48. ReadRecordBytes walks the bytes with a
 * bounds-checked Reader and either rebuilds a StationList or fills one slot of its records in
 * order. RecordFileWriter appends the same layout station by station.
 */
#include "data/RecordFile.h"

#include "data/Messages.h"
#include "data/DateTime.h"
#include "data/Real48.h"

#include <QFile>
#include <QFileInfo>
#include "data/TextFiles.h"
#include <cstring>
#include <stdexcept>

namespace velmar {

StationRecord::StationRecord() { SetMissing(); }

// Times become 0 and every other slot takes the missing marker of its type, so slots a file does
// not fill read as absent.
void StationRecord::SetMissing()
{
    Times.fill(0.0);
    for (RealSlots* a : {&WindDirection, &WindSpeed, &Pressure, &AirTemperature, &DewPoint,
                         &WaterTemperature, &CurrentSpeed, &CurrentDirection})
        a->fill(MissingValue);
    for (IntSlots* a : {&Visibility, &PastWeather, &SpareB8, &TotalCloud, &LowCloud, &MediumCloud,
                        &HighCloud, &TendencyCode, &TendencyAmount, &Precipitation, &SpareB52,
                        &Gusts, &StationValueX, &TotalWaveHeight, &WindSeaHeight,
                        &WindSeaDirection, &WindSeaPeriod, &SwellHeight, &SwellDirection,
                        &SwellPeriod, &WindSeaExtra, &SwellExtra})
        a->fill(MissingInt);
}

bool StationRecord::IsSeaPoint() const
{
    if (StationId.isEmpty()) return false;
    // A station counts as a sea point when its identifier starts with D, E, S or W, upper case
    // only.
    const QChar c = StationId[0];
    return c == QLatin1Char('D') || c == QLatin1Char('E') || c == QLatin1Char('S') ||
           c == QLatin1Char('W');
}

int StationList::IndexOf(const StationRecord* record) const
{
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].get() == record) return static_cast<int>(i);
    return -1;
}

StationRecord* StationList::Get(int pos)
{
    // Positions are 0-based; anything outside 0..Count()-1 throws RangeError, which a guarded user
    // action reports as the standard range message.
    if (pos < 0 || pos >= Count()) throw RangeError();
    StationRecord* r = records_[static_cast<std::size_t>(pos)].get();
    Examine(r);
    return r;
}

StationRecord* StationList::FindFirst(const Predicate& pred)
{
    int start = 0;
    return FindNext(pred, start);
}

// start is the first index to test and, on return, the index after the match, or Count() when
// there is none. Calling again with the same variable therefore continues the search; a negative
// start is treated as 0.
StationRecord* StationList::FindNext(const Predicate& pred, int& start)
{
    for (int i = std::max(start, 0); i < Count(); ++i) {
        StationRecord* r = records_[static_cast<std::size_t>(i)].get();
        Examine(r);
        if (pred(*r)) {
            start = i + 1;
            return r;
        }
    }
    start = Count();
    return nullptr;
}

StationRecord* StationList::FindNearest(const Measure& measure)
{
    StationRecord* best = nullptr;
    int bestValue = 0;
    for (auto& p : records_) {
        Examine(p.get());
        const int m = measure(*p);
        // A negative measure excludes a record; on equal measures the earliest record stays.
        if (m >= 0 && (!best || m < bestValue)) {
            best = p.get();
            bestValue = m;
        }
    }
    return best;
}

void StationList::Add(std::unique_ptr<StationRecord> record) { records_.push_back(std::move(record)); }

void StationList::Clear()
{
    // Resets the shared current-record pointer first when it points into this list, since clearing
    // destroys every record it could point to.
    if (current_ && *current_ && IndexOf(*current_) >= 0) *current_ = nullptr;
    records_.clear();
}

// ---------------------------------------------------------------------------

namespace {

std::int32_t I32(const unsigned char* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

// string[n]: a length byte and n characters; the length is capped at n.
QString ShortString(const unsigned char* p, int capacity)
{
    // A length byte larger than the capacity is cut to it, so a string[6] field yields at most six
    // characters.
    const int len = std::min<int>(p[0], capacity);
    return QString::fromLatin1(reinterpret_cast<const char*>(p + 1), len);
}

struct ShortRead {};

class Reader {
public:
    Reader(const unsigned char* data, qint64 size) : data_(data), size_(size) {}
    const unsigned char* Take(int n)
    {
        // pos_ is left unchanged on failure, so Pos() in the warning is the start of the block
        // that did not fit.
        if (pos_ + n > size_) throw ShortRead{};
        const unsigned char* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    qint64 Pos() const { return pos_; }
    qint64 Size() const { return size_; }

private:
    const unsigned char* data_;
    qint64 size_;
    qint64 pos_ = 0;
};

void StoreA(StationRecord& r, int slot, const unsigned char* p)
{
    // Block A starts with year, month and day, then the hour at offset 12. An impossible date, or
    // an hour outside 0..23, ends the read with invalid_argument.
    const auto date = TryEncodeDate(I32(p), I32(p + 4), I32(p + 8));
    const std::int32_t hour = I32(p + 12);
    if (!date || hour < 0 || hour > 23) throw std::invalid_argument("Invalid argument to date encode");
    // The time is days plus a day fraction: hour 18 adds 0.75.
    r.Times[slot] = *date + hour / 24.0;
    r.WindDirection[slot] = DecodeReal48(p + 16);
    r.WindSpeed[slot] = DecodeReal48(p + 22);
    r.Pressure[slot] = DecodeReal48(p + 28);
    // Bytes 34 and 35 are skipped; the writer pads them with zeros after the third real.
    r.Gusts[slot] = I32(p + 36);
    r.TendencyCode[slot] = I32(p + 40);
    r.TendencyAmount[slot] = I32(p + 44);
}

void StoreB(StationRecord& r, int slot, const unsigned char* p)
{
    r.Visibility[slot] = I32(p);
    r.PastWeather[slot] = I32(p + 4);
    r.SpareB8[slot] = I32(p + 8);
    r.TotalCloud[slot] = I32(p + 12);
    r.LowCloud[slot] = I32(p + 16);
    r.MediumCloud[slot] = I32(p + 20);
    r.HighCloud[slot] = I32(p + 24);
    r.AirTemperature[slot] = DecodeReal48(p + 28);
    r.DewPoint[slot] = DecodeReal48(p + 34);
    r.WaterTemperature[slot] = DecodeReal48(p + 40);
    r.Precipitation[slot] = I32(p + 48);
    r.SpareB52[slot] = I32(p + 52);
    r.StationValueX[slot] = I32(p + 56);
}

void StoreC(StationRecord& r, int slot, const unsigned char* p)
{
    r.TotalWaveHeight[slot] = I32(p);
    r.WindSeaHeight[slot] = I32(p + 4);
    r.WindSeaDirection[slot] = I32(p + 8);
    r.WindSeaPeriod[slot] = I32(p + 12);
    r.SwellHeight[slot] = I32(p + 16);
    r.SwellDirection[slot] = I32(p + 20);
    r.SwellPeriod[slot] = I32(p + 24);
    r.WindSeaExtra[slot] = I32(p + 28);
    r.SwellExtra[slot] = I32(p + 32);
    r.CurrentSpeed[slot] = DecodeReal48(p + 36);
    r.CurrentDirection[slot] = DecodeReal48(p + 42);
}

// Reads one group (A, then B and C as the block set says) into the slot.
void ReadGroup(Reader& in, StationRecord& r, int slot, int blockSet)
{
    // Blocks lie back to back, so the order must match the writer's. Block set 1 is A+B, 2 is
    // A+B+C, 3 is A+C, and any other value is A alone.
    StoreA(r, slot, in.Take(BlockASize));
    if (blockSet == 1 || blockSet == 2) StoreB(r, slot, in.Take(BlockBSize));
    if (blockSet == 2 || blockSet == 3) StoreC(r, slot, in.Take(BlockCSize));
}

std::uint16_t Checked16(std::int32_t v)
{
    // Header counts must fit 16 bits; a negative or larger value throws RangeError.
    if (v < 0 || v > 65535) throw RangeError();
    return static_cast<std::uint16_t>(v);
}

} // namespace

void ReadRecordFile(StationList& list, const QString& fileName, int& stationCount, int slot,
                    bool forecastFile, TimeSlotInfo& info)
{
    ReadRecordFile(list, fileName, stationCount, slot, forecastFile, info, Messages());
}

void ReadRecordFile(StationList& list, const QString& fileName, int& stationCount, int slot,
                    bool forecastFile, TimeSlotInfo& info, MessageSink& sink)
{
    if (!QFileInfo(fileName).isFile()) {
        sink.Warning(forecastFile ? QStringLiteral("No forecasts found/keine Vorhersagedaten gefunden")
                                  : QStringLiteral("No actuals found/Keine Aktuellen Daten gefunden"));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        sink.Warning(QStringLiteral("Error with file /Datei defekt"));
        return;
    }
    // The whole file is mapped (or read) once and decoded in place.
    const qint64 size = file.size();
    QByteArray buffer;
    // A failed map falls back to readAll. Both buffer and file stay alive until ReadRecordBytes
    // returns, so data stays valid while it is decoded.
    const unsigned char* data = size > 0 ? file.map(0, size) : nullptr;
    if (!data && size > 0) {
        buffer = file.readAll();
        data = reinterpret_cast<const unsigned char*>(buffer.constData());
    }
    // An empty file passes null with size 0, so the loop reads nothing, but a create-mode call
    // still clears the list.
    ReadRecordBytes(list, fileName, data, data ? size : 0, stationCount, slot, forecastFile, info, sink);

}

void ReadRecordBytes(StationList& list, const QString& fileName, const unsigned char* data, qint64 size,
                     int& stationCount, int slot, bool forecastFile, TimeSlotInfo& info, MessageSink& sink)
{
    Reader in(data, size);

    stationCount = 0;
    // A forecast file, or an observation read into slot MaxSlots, rebuilds the list. Any other
    // call overlays one slot of the records already there.
    const bool createMode = forecastFile || slot == MaxSlots;
    if (createMode) list.Clear();

    std::unique_ptr<StationRecord> pending; // a create-mode station being read
    try {
        while (in.Pos() < in.Size()) {
            const unsigned char* h = in.Take(HeaderSize);
            const std::int32_t blockSet = I32(h);
            // info takes the values of each header in turn, so the last station read decides them.
            info.TimeStepHours = Checked16(I32(h + 4));
            const std::int32_t stepCount = I32(h + 8);
            info.TimeSlotCount = Checked16(stepCount);
            if (createMode) {
                if (stepCount > MaxSlots) throw RangeError();
                pending = std::make_unique<StationRecord>();
                pending->StationId = ShortString(h + 12, 6);
                pending->StationName = ShortString(h + 19, 12);
                pending->Latitude = DecodeReal48(h + 32);
                pending->Longitude = DecodeReal48(h + 38);
                // Forecast steps go to slots 1..stepCount. In observation create mode every group
                // is stored into slot MaxSlots, so the last one read remains there.
                for (int i = 1; i <= stepCount; ++i) ReadGroup(in, *pending, forecastFile ? i : slot, blockSet);
                list.Add(std::move(pending));
            } else {
                // This path reads exactly one group per station, whatever the header's step count,
                // and matches stations to records by position.
                if (stationCount >= list.Count()) break; // more stations than records: stop silently
                ReadGroup(in, list.At(stationCount), slot, blockSet);
            }
            ++stationCount;
        }
    } catch (const ShortRead&) {
        // pending is non-null only when the data ran out inside this station's groups; after Add
        // it has been moved from.
        if (pending) { // a station whose blocks ended early is kept with what was read
            list.Add(std::move(pending));
            ++stationCount;
        }
        sink.Warning(QStringLiteral("Error reading %1 at position: %2 of  %3")
                         .arg(fileName)
                         .arg(in.Pos())
                         .arg(size));
    } catch (const RangeError& e) {
        // On range or date errors the station being built is discarded with pending, but stations
        // added earlier remain.
        sink.Error(QString::fromLatin1(e.what()));
    } catch (const std::invalid_argument& e) {
        sink.Error(QString::fromLatin1(e.what()));
    }
}

// ---------------------------------------------------------------------------

namespace {

void PutI32(QByteArray& b, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    const char bytes[4] = {char(u & 0xFF), char(u >> 8 & 0xFF), char(u >> 16 & 0xFF), char(u >> 24 & 0xFF)};
    b.append(bytes, 4);
}

void PutReal(QByteArray& b, double v)
{
    unsigned char r[6];
    EncodeReal48(v, r);
    b.append(reinterpret_cast<const char*>(r), 6);
}

void PutString(QByteArray& b, const QString& s, int capacity)
{
    // The string is cut to capacity and zero-padded, so string[6] always occupies 7 bytes and
    // string[12] occupies 13.
    QByteArray l = s.toLatin1().left(capacity);
    b.append(char(l.size()));
    l.append(QByteArray(capacity - l.size(), '\0'));
    b.append(l);
}

} // namespace

// Three integers (12 bytes), the identifier (7) and the name (13) put latitude at offset 32 and
// longitude at 38, the offsets ReadRecordBytes uses.
void RecordFileWriter::Header(const RawHeader& h)
{
    PutI32(bytes_, h.blockSet);
    PutI32(bytes_, h.stepHours);
    PutI32(bytes_, h.stepCount);
    PutString(bytes_, h.stationId, 6);
    PutString(bytes_, h.stationName, 12);
    PutReal(bytes_, h.latitude);
    PutReal(bytes_, h.longitude);
}

void RecordFileWriter::BlockA(const RawBlockA& a)
{
    PutI32(bytes_, a.year);
    PutI32(bytes_, a.month);
    PutI32(bytes_, a.day);
    PutI32(bytes_, a.hour);
    PutReal(bytes_, a.windDirection);
    PutReal(bytes_, a.windSpeed);
    PutReal(bytes_, a.pressure);
    // Two zero bytes after the three reals (16 + 18 = 34) move the integers to offset 36, so the
    // block totals 48 bytes.
    bytes_.append(2, '\0');
    PutI32(bytes_, a.gusts);
    PutI32(bytes_, a.tendencyCode);
    PutI32(bytes_, a.tendencyAmount);
}

void RecordFileWriter::BlockB(const RawBlockB& b)
{
    for (std::int32_t v : {b.visibility, b.pastWeather, b.spare8, b.totalCloud, b.lowCloud,
                           b.mediumCloud, b.highCloud})
        PutI32(bytes_, v);
    PutReal(bytes_, b.airTemperature);
    PutReal(bytes_, b.dewPoint);
    PutReal(bytes_, b.waterTemperature);
    bytes_.append(2, '\0');
    PutI32(bytes_, b.precipitation);
    PutI32(bytes_, b.spare52);
    PutI32(bytes_, b.stationValueX);
}

void RecordFileWriter::BlockC(const RawBlockC& c)
{
    for (std::int32_t v : {c.totalWaveHeight, c.windSeaHeight, c.windSeaDirection, c.windSeaPeriod,
                           c.swellHeight, c.swellDirection, c.swellPeriod, c.windSeaExtra,
                           c.swellExtra})
        PutI32(bytes_, v);
    PutReal(bytes_, c.currentSpeed);
    PutReal(bytes_, c.currentDirection);
}

void RecordFileWriter::Station(const StationRecord& r, int blockSet, int stepHours, int stepCount)
{
    // Writes slots 1..stepCount with the same block-set rule as ReadGroup; slot 0 and slots above
    // stepCount are not written.
    Header({blockSet, stepHours, stepCount, r.StationId, r.StationName, r.Latitude, r.Longitude});
    for (int i = 1; i <= stepCount; ++i) {
        const DateParts d = DecodeDateTime(r.Times[i]);
        BlockA({d.year, d.month, d.day, d.hour, r.WindDirection[i], r.WindSpeed[i], r.Pressure[i],
                r.Gusts[i], r.TendencyCode[i], r.TendencyAmount[i]});
        if (blockSet == 1 || blockSet == 2)
            BlockB({r.Visibility[i], r.PastWeather[i], r.SpareB8[i], r.TotalCloud[i], r.LowCloud[i],
                    r.MediumCloud[i], r.HighCloud[i], r.AirTemperature[i], r.DewPoint[i],
                    r.WaterTemperature[i], r.Precipitation[i], r.SpareB52[i], r.StationValueX[i]});
        if (blockSet == 2 || blockSet == 3)
            BlockC({r.TotalWaveHeight[i], r.WindSeaHeight[i], r.WindSeaDirection[i],
                    r.WindSeaPeriod[i], r.SwellHeight[i], r.SwellDirection[i], r.SwellPeriod[i],
                    r.WindSeaExtra[i], r.SwellExtra[i], r.CurrentSpeed[i], r.CurrentDirection[i]});
    }
}

bool RecordFileWriter::Save(const QString& path) const
{
    // bytes_ is never cleared, so the file holds every station appended since the writer was
    // created, in call order.
    return AtomicWriteFile(path, bytes_);
}

} // namespace velmar
