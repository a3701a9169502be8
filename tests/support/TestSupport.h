#pragma once
// Shared test helpers: a fresh program state in a temporary installation.
#include "data/ProgramState.h"
#include "data/Messages.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace velmar::test {

// A temporary program directory with a fake executable path, and a fresh
// process-wide state pointing into it.
class Installation {
public:
    explicit Installation(EditionKind edition = EditionKind::Velmar, const QString& exeName = QString());
    QString Dir() const { return dir_.path() + QLatin1Char('/'); }
    QString ConfigDir() const { return Dir() + QStringLiteral("userconfig/"); }
    QString DataDir() const { return Dir() + QStringLiteral("Daten/"); }
    ProgramState& state() { return State(); }

private:
    QTemporaryDir dir_;
};

// A forecast file of a grid of points (50.5..59.5 N, 0.5..14.5 E, one degree
// apart, named "Punkt n"), `slotCount` steps of 3 hours from `base`; `values`
// fills each point's elements of one step.
void WriteGridForecast(const QString& path, double base, int slotCount,
                       const std::function<void(StationRecord& r, int slot)>& values);

QString ReadAll(const QString& path);
// A file's bytes (empty when it cannot be read).
QByteArray ReadBytes(const QString& path);
// n bytes that do not compress, the same for the same seed.
QByteArray RandomBytes(int n, quint32 seed);
void WriteAll(const QString& path, const QByteArray& bytes);

// Messages collected while the guard lives.
struct CapturedMessages {
    CapturingSink sink;
    ScopedMessageSink guard{sink};
    std::vector<CapturingSink::Entry>& entries() { return sink.entries; }
    QStringList Texts() const;
};

} // namespace velmar::test

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
