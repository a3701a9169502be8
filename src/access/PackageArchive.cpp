/*
 * Unpacks a zip package with libzip in three passes. The plan pass stats every entry, vets its
 * stored name with SafeEntryPath and its stored type with KindOf, and sums the announced sizes.
 * The staging pass copies each file into a QTemporaryDir inside the target, under a name made from
 * its index, and checks that it read without error and to its exact size. The move pass creates
 * folders and renames the staged files over their targets. Any failure before the move pass
 * returns with nothing replaced, and the staging folder goes with its QTemporaryDir. The
 * film-frame helpers and ListPackage stand apart.
 */
#include "access/PackageArchive.h"

#include "data/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace velmar {
namespace {

// These are the bounds enforced by SafeEntryPath and ExtractPackage: parts per path, bytes per
// path and per part, entries per archive, and the copy block size.
constexpr int kMaxParts = 32;
constexpr int kMaxPathBytes = 1024;
constexpr int kMaxPartBytes = 255;
constexpr zip_int64_t kMaxEntries = 1 << 20;
constexpr qsizetype kReadBlock = 256 * 1024;

struct ZipCloser {
    // zip_discard closes without writing anything back, which fits archives that are only read
    // here.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

QString ZipErrorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

ZipHandle OpenZip(const QString& path, ExtractResult& r)
{
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        // The status is Missing only when libzip reported an open or read failure and there is no
        // regular file at the path. An existing file that cannot be opened counts as Damaged.
        // Either way the handle is null, and r carries the status and the detail.
        r.status = (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ) && !QFileInfo(path).isFile()
                       ? ExtractStatus::Missing
                       : ExtractStatus::Damaged;
        r.detail = ZipErrorText(code);
    }
    return ZipHandle(z);
}

enum class EntryKind { File, Folder, Other };

EntryKind KindOf(zip_t* z, zip_uint64_t index, bool folderByName)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // In a Unix-made archive the file mode sits in the upper 16 bits of the external attributes.
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
        const mode_t mode = attributes >> 16;
        switch (mode & S_IFMT) {
        case 0: break; // no type stored
        // A regular-file mode on a name ending in a separator still counts as a folder: the name
        // decides between file and folder, and the mode only rules out special files.
        case S_IFREG: return folderByName ? EntryKind::Folder : EntryKind::File;
        case S_IFDIR: return EntryKind::Folder;
        default: return EntryKind::Other; // links, devices, pipes, sockets
        }
    }
    // Archives from other systems, and entries with no stored type, are judged by the trailing
    // separator alone.
    return folderByName ? EntryKind::Folder : EntryKind::File;
}

// Each Planned is one entry of the plan. staged is set during the staging pass and stays empty for
// folders.
struct Planned {
    zip_uint64_t index = 0;
    QString name;     // as stored, for progress and listings
    QString relative; // checked path below the target
    EntryKind kind = EntryKind::File;
    quint64 size = 0;
    QDateTime modified;
    QString staged;
};

// Loops until all n bytes are out, since write may take fewer. EINTR retries, and any other error
// returns false with errno left for the caller's message.
bool WriteAll(int fd, const char* p, qint64 n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

} // namespace

QString SafeEntryPath(const QByteArray& storedName, bool* isFolder)
{
    if (isFolder) *isFolder = false;
    if (storedName.isEmpty() || storedName.size() > kMaxPathBytes) return {};
    // Works on bytes so that every check sees the name exactly as stored: "./docs\a.txt" becomes
    // "docs/a.txt", while "docs/../../x" and "C:x" are refused.
    QByteArray name = storedName;
    // Backslashes become separators before the absolute and ".." checks, so "\x" is caught as
    // absolute and "a\..\b" as holding "..".
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return {};
        if (c == '\\') c = '/';
    }
    if (name.startsWith('/')) return {};
    if (name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        return {};
    // Taken before splitting, because the empty last part of "dir/" is dropped below.
    const bool folder = name.endsWith('/');
    QList<QByteArray> kept;
    for (const QByteArray& part : name.split('/')) {
        if (part.isEmpty() || part == ".") continue;
        if (part == ".." || part.size() > kMaxPartBytes) return {};
        kept.append(part);
    }
    // A name made only of separators and "." parts, such as "./" or "//", leaves nothing and is
    // refused.
    if (kept.isEmpty() || kept.size() > kMaxParts) return {};
    const QByteArray joined = kept.join('/');
    const QString path = QString::fromUtf8(joined);
    // Invalid UTF-8 would turn into replacement characters: names are kept
    // exactly or not at all.
    if (path.toUtf8() != joined) return {};
    // isFolder was reset on entry and is set only here, so a refused name always reports false.
    if (isFolder) *isFolder = folder;
    return path;
}

ExtractResult ExtractPackage(const QString& zipPath, const QString& targetDir, const ArchiveProgress& progress,
                             const ExtractOptions& options)
{
    ExtractResult r;
    ProgressReporter reporter(progress);
    const QFileInfo info(zipPath);
    if (info.isFile() && info.size() == 0) {
        // libzip takes an empty file for an empty archive; a package never is.
        r.status = ExtractStatus::Damaged;
        r.detail = QStringLiteral("empty file");
        return r;
    }
    ZipHandle zip = OpenZip(zipPath, r);
    if (!zip) return r;
    zip_t* z = zip.get();

    // A negative count means libzip could not count the entries; kMaxEntries bounds the plan
    // before anything is built.
    const zip_int64_t count = zip_get_num_entries(z, 0);
    if (count < 0 || count > kMaxEntries) {
        r.status = ExtractStatus::Damaged;
        r.detail = QStringLiteral("too many entries");
        return r;
    }

    // The plan: what each entry is and where it goes; unsafe ones are left out.
    std::vector<Planned> plan;
    quint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a readable name marks the whole archive Damaged instead of being
        // skipped.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            r.status = ExtractStatus::Damaged;
            r.detail = QString::fromUtf8(zip_strerror(z));
            return r;
        }
        const QByteArray stored(st.name);
        Planned p;
        p.index = zip_uint64_t(i);
        p.name = QString::fromUtf8(stored);
        bool folderByName = false;
        p.relative = SafeEntryPath(stored, &folderByName);
        p.kind = KindOf(z, p.index, folderByName);
        // Unsafe names and special files are recorded by their stored name and skipped without
        // failing the extraction.
        if (p.relative.isEmpty() || p.kind == EntryKind::Other) {
            r.skipped.append(p.name);
            continue;
        }
        if (p.kind == EntryKind::File) {
            // A file's size must be known, because the staging pass rejects any entry that unpacks
            // to more or fewer bytes than announced.
            if (!(st.valid & ZIP_STAT_SIZE)) {
                r.status = ExtractStatus::Damaged;
                r.detail = p.name;
                return r;
            }
            p.size = st.size;
            // The sum saturates: on wrap-around, total stays at the largest value, which any
            // finite free-space figure then fails.
            total = total + p.size < total ? ~quint64(0) : total + p.size;
            if (st.valid & ZIP_STAT_MTIME) p.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        }
        plan.push_back(std::move(p));
    }

    if (!MakeFoldersInside(targetDir, QString())) {
        r.status = ExtractStatus::WriteFailed;
        r.detail = targetDir;
        return r;
    }
    const qint64 free = FreeBytes(targetDir);
    // A negative free-space figure is taken as unknown and skips the check.
    if (free >= 0 && total > quint64(free)) {
        r.status = ExtractStatus::NoSpace;
        // The needed size is rounded up by adding one, so exactly 5 MiB shows as 6. The free size
        // is rounded down.
        r.detail = QStringLiteral("%1 MB / %2 MB").arg((total >> 20) + 1).arg(free >> 20);
        return r;
    }
    // Percent takes a signed total, so an oversized sum is clamped rather than turned negative.
    const qint64 totalBytes = total > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                                   : qint64(total);

    // Stage every file in a hidden folder of the target (same file system, so
    // moving them into place later is a rename) and check it on the way.
    QTemporaryDir staging(QDir(targetDir).absoluteFilePath(QStringLiteral(".unpack-XXXXXX")));
    if (!staging.isValid()) {
        r.status = ExtractStatus::WriteFailed;
        r.detail = staging.errorString();
        return r;
    }
    std::vector<char> buffer(kReadBlock);
    qint64 done = 0;
    if (!reporter.Report(QFileInfo(zipPath).fileName(), 0, true)) {
        r.status = ExtractStatus::Cancelled;
        return r;
    }
    for (Planned& p : plan) {
        if (p.kind != EntryKind::File) continue;
        // The staged name comes from the entry index, not the stored name, so staged paths are
        // unique and no archive text reaches the file system here. O_EXCL refuses an existing
        // file.
        p.staged = staging.path() + QLatin1Char('/') + QString::number(p.index);
        zip_file_t* f = zip_fopen_index(z, p.index, 0);
        if (!f) {
            r.status = ExtractStatus::Damaged;
            r.detail = p.name + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(z));
            return r;
        }
        const int fd = ::open(QFile::encodeName(p.staged).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            zip_fclose(f);
            r.status = ExtractStatus::WriteFailed;
            r.detail = QString::fromLocal8Bit(std::strerror(errno));
            return r;
        }
        quint64 got = 0;
        bool failed = false, tooLong = false, writeFailed = false;
        for (;;) {
            const zip_int64_t n = zip_fread(f, buffer.data(), buffer.size());
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0) break;
            got += quint64(n);
            // Reading stops at the first block that goes past the announced size, so an entry
            // cannot write more than its planned share.
            if (got > p.size) {
                tooLong = true;
                break;
            }
            if (!WriteAll(fd, buffer.data(), n)) {
                writeFailed = true;
                break;
            }
            done += n;
            // A false return from the reporter stops the copy. The cancellation is acted on only
            // after both the zip file and the descriptor are closed.
            if (!reporter.Report(p.name, Percent(done, totalBytes))) break;
        }
        QString readError;
        if (failed) readError = QString::fromUtf8(zip_error_strerror(zip_file_get_error(f)));
        const int closeError = zip_fclose(f);
        // The stored time is set through the still-open descriptor, and only on a fully written
        // file.
        if (!failed && !tooLong && !writeFailed && !reporter.Cancelled() && p.modified.isValid()) {
            const timespec t{static_cast<time_t>(p.modified.toSecsSinceEpoch()), 0};
            const timespec times[2] = {t, t};
            ::futimens(fd, times);
        }
        // A close failure counts as a write failure, since delayed write errors can surface there.
        if (::close(fd) != 0) writeFailed = true;
        if (reporter.Cancelled()) {
            r.status = ExtractStatus::Cancelled;
            return r;
        }
        // The checks run in this order: cancellation, then write errors (errno still from the
        // failing call), then read errors, libzip's close error and a byte count that differs from
        // the announced size.
        if (writeFailed) {
            r.status = ExtractStatus::WriteFailed;
            r.detail = p.name + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return r;
        }
        if (failed || tooLong || closeError != 0 || got != p.size) {
            r.status = ExtractStatus::Damaged;
            r.detail = p.name + QStringLiteral(": ") +
                       (failed ? readError : closeError != 0 ? ZipErrorText(closeError) : QStringLiteral("wrong size"));
            return r;
        }
    }
    // The archive is closed before anything in the target is replaced; libzip is not used after
    // this.
    zip.reset();

    // Every entry is sound: now replace the old files.
    if (options.beforeReplace) options.beforeReplace();
    // root is absolute and cleaned, so every target path is built from one fixed prefix.
    const QString root = QDir::cleanPath(QDir(targetDir).absolutePath());
    for (const Planned& p : plan) {
        // A top-level file has the QFileInfo path ".", which is passed on as an empty folder,
        // meaning the root itself.
        const QString folder = p.kind == EntryKind::Folder ? p.relative : QFileInfo(p.relative).path();
        if (!MakeFoldersInside(root, folder == QLatin1String(".") ? QString() : folder)) {
            // A folder that cannot be made skips only this entry. Its staged copy stays in the
            // staging folder and is removed with it.
            r.skipped.append(p.name);
            continue;
        }
        if (p.kind == EntryKind::Folder) continue;
        const QString target = root + QLatin1Char('/') + p.relative;
        // rename replaces an existing target in one step. A failure records WriteFailed, but the
        // remaining files are still moved, so the result can be partly written.
        if (::rename(QFile::encodeName(p.staged).constData(), QFile::encodeName(target).constData()) != 0) {
            r.status = ExtractStatus::WriteFailed;
            r.detail = p.name + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        // filesWritten counts successful renames only, never folders.
        ++r.filesWritten;
    }
    reporter.Report(QFileInfo(zipPath).fileName(), 100, true);
    return r;
}

QString ExtractFailureText(const ExtractResult& result, const QString& packageName)
{
    // Only NoSpace and WriteFailed get their own translated text, filled in with the package name
    // and the detail. Every other status, Missing and Cancelled included, yields the
    // corrupt-archive text.
    switch (result.status) {
    case ExtractStatus::NoSpace:
        return Text("Archive", QStringLiteral("NoSpace")).arg(packageName, result.detail);
    case ExtractStatus::WriteFailed:
        return Text("Archive", QStringLiteral("WriteFailed")).arg(packageName, result.detail);
    default:
        return QStringLiteral("zip-archiv ") + packageName + QStringLiteral(" corrupt");
    }
}

bool IsFilmFrameName(const QString& fileName)
{
    // Examples: "a1.JPG" and "12345678.jpg" match, while "123456789.jpg", "a.b.jpg", ".jpg" and
    // "AKT.jpg" do not.
    if (!fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) return false;
    const qsizetype stem = fileName.size() - 4;
    if (stem < 1 || stem > 8 || fileName.left(stem).contains(QLatin1Char('.'))) return false;
    return fileName.compare(QLatin1String("akt.jpg"), Qt::CaseInsensitive) != 0;
}

int RemoveOldFilmFrames(const QString& dir)
{
    int removed = 0;
    const QDir d(dir);
    // Hidden and system files are included. Symbolic links are skipped, so a link is never removed
    // in place of a frame.
    for (const QFileInfo& info : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isSymLink() || !IsFilmFrameName(info.fileName())) continue;
        // Only files actually removed are counted; a failed removal is passed over silently.
        if (QFile::remove(info.absoluteFilePath())) ++removed;
    }
    return removed;
}

bool ListPackage(const QString& zipPath, QList<PackageEntry>& entries, QString* error)
{
    ExtractResult r;
    // The ExtractResult only receives OpenZip's status and detail text.
    ZipHandle zip = OpenZip(zipPath, r);
    if (!zip) {
        if (error) *error = r.detail;
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    // Entries past kMaxEntries are left out without error, and a negative count lists nothing.
    // Entries are appended to whatever the list already holds.
    for (zip_int64_t i = 0; i < count && i < kMaxEntries; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0) {
            if (error) *error = QString::fromUtf8(zip_strerror(zip.get()));
            return false;
        }
        PackageEntry e;
        // Names are not vetted here because nothing is written. A missing name shows as empty, and
        // a missing size as 0.
        e.name = QString::fromUtf8(st.name ? st.name : "");
        e.size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        if (st.valid & ZIP_STAT_MTIME) e.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        entries.append(e);
    }
    return true;
}

} // namespace velmar
