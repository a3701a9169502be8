/*
 * Provides the low-level file work shared by the package and backup archives: throttled progress
 * reports, DOS time packing, folder creation that cannot leave a root, and a free-space query.
 * ReplacingFile writes through a 1 MiB buffer into a hidden temporary file beside its target; Open
 * must come first, then any Write and WriteAt calls, then Commit, which flushes, stamps the time,
 * closes and renames over the target. Any failure in Commit, an explicit Discard, or destruction
 * without Commit closes and unlinks the temporary file, leaving the target untouched. Failures of
 * the POSIX calls keep their strerror text for ErrorString.
 */
#include "access/ArchiveFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velmar {
namespace {

constexpr qsizetype kWriteBuffer = 1 << 20;

// The static timer starts on the first call, so the values only count from then; Report uses only
// their differences.
qint64 NowMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Before 1970 the remainder is negative and is borrowed from the seconds: −1500 ms gives −1 s and
// −500,000,000 ns, corrected to −2 s and 500,000,000 ns.
timespec ToTimespec(const QDateTime& t)
{
    const qint64 ms = t.toMSecsSinceEpoch();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1000000000;
        --ts.tv_sec;
    }
    return ts;
}

} // namespace

int Percent(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0) return 0;
    if (done >= total) return 100;
    // The 128-bit product keeps done × 100 from overflowing; the division truncates, so 2 of 3
    // gives 66.
    return static_cast<int>(static_cast<__int128>(done) * 100 / total);
}

bool ProgressReporter::Report(const QString& fileName, int percent, bool force)
{
    if (cancelled_) return false;
    if (!callback_) return true;
    const qint64 now = NowMs();
    // A report with the same file and per cent within 100 ms of the last forwarded one is dropped
    // but still returns true.
    if (!force && percent == lastPercent_ && fileName == lastFile_ && now - lastTime_ < 100) return true;
    lastFile_ = fileName;
    lastPercent_ = percent;
    lastTime_ = now;
    if (!callback_(fileName, percent)) cancelled_ = true;
    return !cancelled_;
}

quint32 PackDosTime(const QDateTime& time)
{
    QDateTime t = time.toLocalTime();
    const QDate date = t.date();
    // The returned value packs year offset 0, month 1 and day 1 with a zero time of day.
    if (date.year() < 1980) return (1u << 5 | 1u) << 16; // 1 January 1980, 00:00
    if (date.year() > 2107) t = QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58));
    const QDate d = t.date();
    const QTime c = t.time();
    const quint32 packedDate = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    // Seconds are stored halved, so 23:59:59 packs as field 29 and unpacks as 23:59:58.
    const quint32 packedTime = quint32(c.hour()) << 11 | quint32(c.minute()) << 5 | quint32(c.second() / 2);
    return packedDate << 16 | packedTime;
}

QDateTime UnpackDosTime(quint32 packed)
{
    const int year = 1980 + int(packed >> 25);
    const int month = int(packed >> 21 & 15), day = int(packed >> 16 & 31);
    const int hour = int(packed >> 11 & 31), minute = int(packed >> 5 & 63), second = int(packed & 31) * 2;
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    // A zero month or day, a day past the month's end or an hour above 23 makes the result an
    // invalid QDateTime.
    if (!d.isValid() || !t.isValid()) return {};
    return QDateTime(d, t);
}

ReplacingFile::ReplacingFile(QString target) : target_(std::move(target)) {}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open()
{
    Discard();
    const QFileInfo info(target_);
    const QString dir = info.absolutePath() + QLatin1Char('/');
    // Hidden, and no mask of the program ("*.bmp", "*.vh?") matches it.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate = dir + QLatin1Char('.') + info.fileName().left(100) + QStringLiteral(".part-") +
                                  QString::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL makes open fail instead of reusing an existing file; only a name clash (EEXIST)
        // tries another random name, up to 16 times.
        fd_ = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = candidate;
            buffer_.reserve(kWriteBuffer);
            return true;
        }
        if (errno != EEXIST) break;
    }
    error_ = ErrnoText();
    return false;
}

bool ReplacingFile::Flush()
{
    const char* p = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = ErrnoText();
            return false;
        }
        p += n;
        left -= n;
    }
    // The buffer is emptied only after every byte was written, looping over short writes and
    // EINTR.
    buffer_.clear();
    return true;
}

bool ReplacingFile::Write(const char* data, qint64 size)
{
    if (fd_ < 0) return false;
    // Buffered bytes are flushed before a block that would overflow the buffer, which also keeps
    // them ahead of a large block written directly below.
    if (buffer_.size() + size > kWriteBuffer && !Flush()) return false;
    if (size >= kWriteBuffer) {
        // Large blocks go straight to the file.
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size_t(size));
            if (n < 0) {
                if (errno == EINTR) continue;
                error_ = ErrnoText();
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }
    buffer_.append(data, qsizetype(size));
    return true;
}

bool ReplacingFile::WriteAt(qint64 offset, const char* data, qint64 size)
{
    if (fd_ < 0 || !Flush()) return false;
    while (size > 0) {
        // pwrite leaves the file offset where it was, so later Write calls still append at the
        // end.
        const ssize_t n = ::pwrite(fd_, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = ErrnoText();
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

bool ReplacingFile::Commit(const QDateTime& modified)
{
    if (fd_ < 0 || !Flush()) {
        Discard();
        return false;
    }
    if (modified.isValid()) {
        const timespec times[2] = {ToTimespec(modified), ToTimespec(modified)};
        ::futimens(fd_, times);
    }
    const int fd = fd_;
    // fd_ is cleared before close so a later Discard never closes the descriptor a second time.
    fd_ = -1;
    if (::close(fd) != 0) {
        error_ = ErrnoText();
        Discard();
        return false;
    }
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = ErrnoText();
        Discard();
        return false;
    }
    // Clearing temp_ keeps the destructor's Discard from unlinking the file that now bears the
    // target's name.
    temp_.clear();
    return true;
}

void ReplacingFile::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
    temp_.clear();
    buffer_.clear();
}

bool SetFileTime(const QString& path, const QDateTime& modified)
{
    if (!modified.isValid()) return false;
    const timespec times[2] = {ToTimespec(modified), ToTimespec(modified)};
    // With AT_SYMLINK_NOFOLLOW a link gets the new times itself instead of the file it points to.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool MakeFoldersInside(const QString& root, const QString& relativeDir)
{
    if (!QDir().mkpath(root)) return false;
    QString path = QDir::cleanPath(root);
    for (const QString& part : relativeDir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..") || part == QLatin1String(".")) return false;
        path += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        // lstat does not follow links, so a link to a folder elsewhere counts as not a folder and
        // stops the walk.
        if (::lstat(native.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false; // a file or a link
            continue;
        }
        if (errno != ENOENT) return false;
        if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST) return false;
        // After mkdir, also when another process created the name first (EEXIST), a second lstat
        // checks that a real folder stands there.
        if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

qint64 FreeBytes(const QString& path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    // Missing parts are stripped one level at a time until an existing path or the file system
    // root is reached.
    while (!p.isEmpty() && !QFileInfo::exists(p)) {
        const QString parent = QFileInfo(p).absolutePath();
        if (parent == p) break;
        p = parent;
    }
    struct statvfs vfs {};
    if (::statvfs(QFile::encodeName(p).constData(), &vfs) != 0) return -1;
    // f_bavail counts blocks available to unprivileged users, in units of f_frsize.
    return qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
}

} // namespace velmar
