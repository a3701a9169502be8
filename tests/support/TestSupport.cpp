/*
 * Helpers shared by the test suites. Installation resets the process-wide program state and points
 * every directory at one temporary folder. The file helpers read and write whole files.
 * WriteGridForecast writes a forecast record file for a regular grid of points and fills each step
 * through a caller's callback.
 */
#include "support/TestSupport.h"

#include "data/Edition.h"
#include "data/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace velmar::test {

Installation::Installation(EditionKind edition, const QString& exeName)
{
    // The reset comes first so nothing from an earlier test survives; the paths set below then all
    // lie inside this installation's directory.
    ResetState();
    ProgramState& s = State();
    // An empty exeName falls back to the launcher name for the edition.
    const QString name = exeName.isEmpty() ? LauncherName(edition) : exeName;
    s.ExecutablePath = Dir() + name;
    s.ExecutableName = name;
    s.Edition = edition;
    s.ProgramDir = Dir();
    s.InstallDir = Dir();
    s.UserDir = Dir();
    s.DataDir = DataDir();
    s.BackupDir = Dir() + QStringLiteral("bak/");
    s.UpdateDir = Dir() + QStringLiteral("update/");
    s.ConfigDir = ConfigDir();
    s.settings.Language = QStringLiteral("49");
    QDir().mkpath(s.DataDir);
}

QString ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT in a void helper only returns from this function; the calling test goes on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QStringList CapturedMessages::Texts() const
{
    QStringList l;
    for (const auto& e : sink.entries) l << e.text;
    return l;
}

void WriteGridForecast(const QString& path, double base, int slotCount,
                       const std::function<void(StationRecord& r, int slot)>& values)
{
    RecordFileWriter w;
    int n = 0;
    // Ten rows from 50.5 to 59.5 N and fifteen columns from 0.5 to 14.5 E give 150 points. They
    // are numbered row by row, with latitude in the outer loop.
    for (double lat = 50.5; lat < 60; lat += 1.0)
        for (double lon = 0.5; lon < 15; lon += 1.0) {
            StationRecord r;
            r.StationId = QString("W%1").arg(n);
            r.StationName = QString("Punkt %1").arg(n++);
            r.Latitude = lat;
            r.Longitude = lon;
            for (int i = 1; i <= slotCount; ++i) {
                // Slots start at 1 and are 3 hours apart: slot 3 falls at base + 6/24 days.
                r.Times[i] = base + (i - 1) * 3 / 24.0;
                values(r, i);
            }
            w.Station(r, 2, 3, slotCount);
        }
    ASSERT_TRUE(w.Save(path));
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray RandomBytes(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    // Each byte is drawn from 0 to 255, and one seed always gives the same sequence.
    for (char& c : b) c = char(g.bounded(256));
    return b;
}

} // namespace velmar::test
