#pragma once
// What the package and backup archives share: progress reports, packed DOS
// file times, writing a file that replaces its target only when complete,
// and keeping writes inside one directory.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace velmar {

// Progress of a long archive operation: the file being worked on and the
// share done so far in per cent (0..100). The callback may let the user
// interface process pending events; returning false asks the operation to
// stop (Cancel). Reports come at least at every change of file or per cent
// and every 100 ms of work, not for every block.
using ArchiveProgress = std::function<bool(const QString& fileName, int percent)>;

// done × 100 / total, limited to 0..100; 0 while the total is 0 or less.
int Percent(qint64 done, qint64 total);

// Throttles progress reports: forwards a report when the file or the per cent
// changed or 100 ms passed since the last one, and remembers a refusal.
class ProgressReporter {
public:
    explicit ProgressReporter(const ArchiveProgress& callback) : callback_(callback) {}
    // False once the callback asked to stop.
    bool Report(const QString& fileName, int percent, bool force = false);
    bool Cancelled() const { return cancelled_; }

private:
    const ArchiveProgress& callback_;
    QString lastFile_;
    int lastPercent_ = -1;
    qint64 lastTime_ = 0;
    bool cancelled_ = false;
};

// The packed DOS form of a time as local time: date in the high 16 bits
// (year − 1980, month, day), time of day in the low 16 bits (hour, minute,
// seconds / 2). Times before 1980 or after 2107 are clamped to those years.
quint32 PackDosTime(const QDateTime& time);
// The local time of a packed DOS time; invalid when a field is out of range.
QDateTime UnpackDosTime(quint32 packed);

// A file written under a hidden temporary name in the target's directory; on
// Commit() it gets its modification time and replaces the target in one
// rename. Dropped (removed) when not committed, so a failed or cancelled
// write leaves the old file as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(QString target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool Open();
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Overwrites bytes already written (a header filled in at the end).
    bool WriteAt(qint64 offset, const char* data, qint64 size);
    bool Commit(const QDateTime& modified = QDateTime());
    void Discard();
    const QString& Target() const { return target_; }
    QString ErrorString() const { return error_; }

private:
    bool Flush();
    QString target_, temp_, error_;
    int fd_ = -1;
    QByteArray buffer_;
};

// Sets a file's modification time (and access time) without following links.
bool SetFileTime(const QString& path, const QDateTime& modified);

// Creates the folders of relativeDir below root, one by one. Refuses (false)
// when a part that exists is a link or not a folder, so nothing can be
// steered outside root. root itself is created when missing.
bool MakeFoldersInside(const QString& root, const QString& relativeDir);

// Free bytes for an unprivileged user on the file system holding path (or
// its nearest existing parent); -1 when unknown.
qint64 FreeBytes(const QString& path);

} // namespace velmar
