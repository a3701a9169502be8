// Writes the seed corpora of the fuzz targets with the program's own
// writers: valid files, truncated files and files with extreme counts.
//   fuzz_seeds <directory>    (makes <directory>/<target>/...)
#include "data/ProgramState.h"
#include "app/Configuration.h"
#include "app/IniFile.h"
#include "data/DateTime.h"
#include "data/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace velmar;

namespace {

// Put creates the directory path as needed. If the file cannot be opened, it is skipped without
// any message.
void Put(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Records builds one record file in which every station shares the same element values. Times
// advance by 1/8 day per step: step 1 is the base time and step 3 is base + 0.25. Steps beyond 72
// get no values, but steps is still passed to the writer unchanged.
QByteArray Records(int blockSet, int stations, int steps)
{
    RecordFileWriter w;
    StationRecord r;
    for (int i = 1; i <= std::min(steps, 72); ++i) {
        r.Times[i] = EncodeDateTime(2026, 12, 15, 0) + (i - 1) / 8.0;
        r.WindDirection[i] = 200;
        r.WindSpeed[i] = 15;
        r.Pressure[i] = 1005;
        r.AirTemperature[i] = 4;
        r.WindSeaHeight[i] = 12;
        r.CurrentSpeed[i] = 0.4;
    }
    for (int s = 0; s < stations; ++s) {
        // The one record r is reused for every station; only the id, name and position change
        // between stations.
        r.StationId = QStringLiteral("D%1").arg(s);
        r.StationName = QStringLiteral("Punkt %1").arg(s);
        r.Latitude = 54 + s * 0.1;
        r.Longitude = 10;
        w.Station(r, blockSet, 3, steps);
    }
    return w.Bytes();
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without an output directory the tool exits with 2 and writes nothing.
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);

    // Record files.
    const QString rec = out + QStringLiteral("/fuzz_recordfile");
    for (int bs : {1, 2, 3}) Put(rec, QStringLiteral("blockset%1").arg(bs), Records(bs, 3, 4));
    const QByteArray valid = Records(2, 2, 8);
    // Two seeds keep only a prefix of a valid two-station file, so the reader meets data that
    // stops short.
    Put(rec, QStringLiteral("truncated"), valid.left(valid.size() - 7));
    Put(rec, QStringLiteral("header-only"), valid.left(44));
    RecordFileWriter extreme;
    // A single header whose counts are at 65535, the largest 16-bit unsigned value, followed by an
    // empty BlockA. The file therefore promises far more data than it holds.
    extreme.Header({2, 65535, 65535, QStringLiteral("D0"), QStringLiteral("Zuviel"), 54, 10});
    extreme.BlockA({});
    Put(rec, QStringLiteral("extreme-counts"), extreme.Bytes());
    RecordFileWriter many;
    // Two hundred headers in a row, each with nothing after it.
    for (int i = 0; i < 200; ++i) many.Header({3, 1, 0, QStringLiteral("S%1").arg(i), QString(), 55, 5});
    Put(rec, QStringLiteral("many-stations"), many.Bytes());

    // Coastline pairs: the first blocks of a real file, and small cases.
    const QString coast = out + QStringLiteral("/fuzz_coastline");
    const QString base = QStringLiteral(VELMAR_SOURCE_DIR "/data/coast/seeall");
    // The coastline seed keeps the first 40 lines of the .anz index and sums the leading number of
    // each line as a point count. It then appends a NUL byte and takes 18 bytes of .blk for each
    // counted point.
    const QList<QByteArray> lines = FileBytes(base + QStringLiteral(".anz")).split('\n');
    const QByteArray blk = FileBytes(base + QStringLiteral(".blk"));
    QByteArray index;
    qint64 points = 0;
    for (int i = 0; i < std::min<qsizetype>(40, lines.size()); ++i) {
        index += lines[i] + '\n';
        points += lines[i].split(' ').value(0).toLongLong();
    }
    Put(coast, QStringLiteral("seeall-head"), index + '\0' + blk.left(points * 18));
    // "past-the-end" announces 5 points but supplies 36 bytes, which at 18 bytes per point covers
    // only 2. "too-many-points" announces 221 points and supplies bytes for all 221, as far as
    // .blk reaches.
    Put(coast, QStringLiteral("past-the-end"), QByteArray("5 54 10\n") + '\0' + blk.left(36));
    Put(coast, QStringLiteral("too-many-points"), QByteArray("221 54 10\n") + '\0' + blk.left(221 * 18));

    // Lists.
    const QString listDir = out + QStringLiteral("/fuzz_lists");
    for (const char* name : {"Haefen.txt", "RegionIV.txt", "SeewegN.txt"})
        Put(listDir, QString::fromLatin1(name), FileBytes(QStringLiteral(VELMAR_SOURCE_DIR "/data/lists/") + name));

    // Configuration files: one written by the program for every edition.
    const QString cfg = out + QStringLiteral("/fuzz_config");
    // Each configuration seed is one byte holding the edition index e, followed by the file that
    // WriteConfiguration produced for that edition.
    for (int e = 0; e < 7; ++e) {
        // The state is reset before each edition so that values set for the previous edition do
        // not carry into the next file.
        ResetState();
        ProgramState& s = State();
        s.Edition = AllEditions[e];
        ApplyFirstRunValues(s);
        s.settings.ShipName = QStringLiteral("Möwe");
        s.settings.DfueEintrag = QStringLiteral("Mobilfunk");
        IniFile ini;
        // The keys as the writer lays them out, without touching the disk.
        s.ExecutablePath = QDir::tempPath() + QStringLiteral("/velmar-seed/velmar");
        s.ExecutableName = QStringLiteral("velmar");
        s.ConfigDir = QDir::tempPath() + QStringLiteral("/velmar-seed/");
        WriteConfiguration(s);
        Put(cfg, QStringLiteral("edition%1").arg(e), QByteArray(1, char(e)) + FileBytes(ConfigurationPath(s)));
    }
    QDir(QDir::tempPath() + QStringLiteral("/velmar-seed")).removeRecursively();
    return 0;
}
