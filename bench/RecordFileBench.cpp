// Reading a forecast file of about 50 MB (4,500 stations x 72 steps with
// blocks A, B and C) against reading the same file raw with cat. Goal: at
// most twice the raw read.
#include "BenchSupport.h"
#include "data/Messages.h"
#include "data/DateTime.h"
#include "data/RecordFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

using namespace velmar;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + "/26121500.vhn";
    {
        RecordFileWriter w;
        StationRecord r;
        const double base = EncodeDateTime(2026, 12, 15, 0);
        for (int i = 1; i <= 72; ++i) {
            // Steps are 1-based and one eighth of a day apart, so step 72 lies 71 × 3 h = 213 h
            // after the base time.
            r.Times[i] = base + (i - 1) / 8.0;
            r.WindDirection[i] = 180 + i;
            r.WindSpeed[i] = 10 + i % 20;
            r.Pressure[i] = 1000 + i % 30;
            r.AirTemperature[i] = 5.5;
            r.CurrentSpeed[i] = 0.3;
        }
        for (int s = 0; s < 4500; ++s) {
            r.StationId = QString("W%1").arg(s);
            r.StationName = QString("Punkt %1").arg(s);
            // Station s lies at latitude 47 + (s mod 100) × 0.19 and longitude −15 + s / 100 with
            // integer division: station 4499 lands at 65.81 N, 29 E.
            r.Latitude = 47 + s % 100 * 0.19;
            r.Longitude = -15 + s / 100 * 1.0;
            w.Station(r, 2, 3, 72);
        }
        // A failed save ends the benchmark with 1 and no message.
        if (!w.Save(path)) return 1;
    }
    const QByteArray file = path.toLocal8Bit();
    const std::string cat = "cat '" + file.toStdString() + "' > /dev/null";
    std::system(cat.c_str()); // warm the page cache

    const double raw = bench::BestOf(7, [&] { std::system(cat.c_str()); });
    TimeSlotInfo info;
    CapturingSink sink;
    int count = 0;
    StationList list;
    const double read = bench::BestOf(7, [&] { ReadRecordFile(list, path, count, 1, true, info, sink); });
    // Anything other than 4,500 stations, or any message in the sink, fails the run, so a reader
    // that skips work cannot pass as fast.
    if (count != 4500 || !sink.entries.empty()) {
        std::fprintf(stderr, "bench_recordfile: read %d stations, %zu messages\n", count, sink.entries.size());
        return 1;
    }
    const double mb = QFileInfo(path).size() / 1e6;
    std::printf("file:             %.1f MB, %d stations x 72 steps\n", mb, count);
    std::printf("cat > /dev/null:  %.1f ms\n", raw * 1000);
    std::printf("ReadRecordFile:   %.1f ms\n", read * 1000);
    // A value of 1.5 means ReadRecordFile took one and a half times as long as cat.
    std::printf("ratio:            %.2f (goal <= 2)\n", read / raw);
    return 0;
}
