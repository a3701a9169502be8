// Values that passed the record reader but may not pass the drawing: a
// station whose every element takes values from the input (any double bit
// pattern, any integer), drawn as the user would meet it: marked on the
// chart (its values box), as element plots of every letter, and as a
// meteogram in every panel choice. The program's own errors (range,
// conversion, date) end one action and are reported by the application's
// guard; anything else here is a fault.
#include "FuzzSupport.h"
#include "chart/ElementPlots.h"
#include "chart/PointSelection.h"
#include "data/Helpers.h"
#include "data/RecordFile.h"
#include "data/Round.h"
#include "point/Meteogram.h"

#include <QImage>
#include <QPainter>
#include <cstring>
#include <stdexcept>

using namespace velmar;

namespace {

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <typename T> T Take()
    {
        T v{};
        unsigned char raw[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T); ++i) raw[i] = pos_ < size_ ? data_[pos_++] : 0;
        std::memcpy(&v, raw, sizeof(T));
        return v;
    }
    // A double that is mostly ordinary, sometimes extreme or not a number.
    double Real()
    {
        const uint8_t kind = Take<uint8_t>();
        if (kind < 160) return Take<int16_t>() / 8.0;
        if (kind < 200) return -99;
        return Take<double>();
    }
    int32_t Int()
    {
        const uint8_t kind = Take<uint8_t>();
        if (kind < 200) return Take<int16_t>();
        return Take<int32_t>();
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

template <typename F> void Guarded(F&& action)
{
    try {
        action();
    } catch (const RangeError&) {
    } catch (const ConvertError&) {
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartApplication();
    fuzz::Sink sink;
    ScopedMessageSink guard(sink);
    Bytes in(data, size);
    StationRecord r;
    r.StationId = in.Take<uint8_t>() % 2 ? QStringLiteral("D1") : QStringLiteral("10147");
    r.StationName = QStringLiteral("Punkt");
    r.Latitude = in.Real();
    r.Longitude = in.Real();
    const int steps = 1 + in.Take<uint8_t>() % 72;
    const int stepHours = std::array<int, 5>{1, 3, 6, 12, 24}[in.Take<uint8_t>() % 5];
    for (int i = 1; i <= steps; ++i) {
        r.Times[i] = in.Take<uint8_t>() % 8 ? 46371.0 + (i - 1) * stepHours / 24.0 : in.Real();
        for (RealSlots* s : {&r.WindDirection, &r.WindSpeed, &r.Pressure, &r.AirTemperature, &r.DewPoint,
                             &r.WaterTemperature, &r.CurrentSpeed, &r.CurrentDirection})
            (*s)[i] = in.Real();
        for (IntSlots* s : {&r.Visibility, &r.PastWeather, &r.TotalCloud, &r.LowCloud, &r.MediumCloud, &r.HighCloud,
                            &r.TendencyCode, &r.TendencyAmount, &r.Precipitation, &r.Gusts, &r.TotalWaveHeight,
                            &r.WindSeaHeight, &r.WindSeaDirection, &r.WindSeaPeriod, &r.SwellHeight,
                            &r.SwellDirection, &r.SwellPeriod})
            (*s)[i] = in.Int();
    }
    const int slot = 1 + in.Take<uint8_t>() % steps;
    const int unit = in.Take<uint8_t>() % 4;

    // Marking: the values box.
    Guarded([&] { MemwerteLines(r, slot, unit); });

    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    // Every element letter around a point of the chart.
    PlotStyle style;
    style.WindUnit = unit;
    for (const char* letters : {"F", "T", "P", "W", "N", "V", "A", "X", "S", "C", "G", "H", "D", "R", "Z", "Q", "B"})
        Guarded([&] { DrawPointPlot(painter, 160, 120, r, slot, QString::fromLatin1(letters), style); });
    // The meteogram in each panel choice, forecast and observation.
    for (int mode = 0; mode < 3; ++mode) {
        MeteogramInput m;
        m.record = &r;
        m.slotCount = steps;
        m.stepHours = stepHours;
        m.forecastMode = mode != 2;
        m.obsSlotLoaded.fill(true);
        m.plot1 = mode == 0;
        m.plot2 = mode == 1;
        m.ffUnit = unit;
        m.windowSize = QSize(320, 240);
        Guarded([&] { DrawMeteogram(painter, m); });
    }
    return 0;
}
