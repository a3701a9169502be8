/*
 * Writes, reads and restores the backup archive, a little-endian stream: a title length and title,
 * a 32-bit total size and a file count, then per file a name length, the absolute path, a packed
 * DOS time and a 4-byte block type followed by its data, and a zero name length at the end.
 * WriteBackupArchive stores the files found for the masks as "EC2" blocks of chunks, each deflated
 * or stored raw, through a ReplacingFile. ReadBackupArchive parses either "EC2" chunks or older
 * "ECS" records and hands each entry, its decoded bytes and the running byte count to a
 * BackupVisitor. RestoreBackupArchive pairs it with Restorer, which writes only entries whose
 * stored path lies inside the data directory.
 */
#include "access/BackupArchive.h"

#include "data/Messages.h"
#include "data/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <memory>
#include <zlib.h>

namespace velmar {
namespace {

// Upper limits for lengths read from an archive, checked before a buffer of that size is
// allocated.
constexpr qint32 kMaxNameLength = 4096;
constexpr qint32 kMaxTitleLength = 4096;
constexpr qint32 kMaxOldRecord = 65536;
// The size argument keeps the trailing zero byte, so each tag is 4 bytes as in the archive.
const QByteArray kBlockEc2("EC2\0", 4);
const QByteArray kBlockEcs("ECS\0", 4);

QByteArray Int32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

bool ReadExactly(QIODevice& in, char* data, qint64 size)
{
    while (size > 0) {
        const qint64 n = in.read(data, size);
        // A read of 0 (end of input) or −1 (error) fails; the bytes read so far stay in data.
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool ReadInt32(QIODevice& in, qint32& v)
{
    char b[4];
    if (!ReadExactly(in, b, 4)) return false;
    v = qFromLittleEndian<qint32>(b);
    return true;
}

// A deflate stream reused for every chunk: each chunk is one complete zlib
// stream of its own, written at level 1.
class ChunkCompressor {
public:
    ChunkCompressor() { ok_ = deflateInit(&z_, 1) == Z_OK; }
    ~ChunkCompressor()
    {
        if (ok_) deflateEnd(&z_);
    }
    bool ok() const { return ok_; }
    // Compresses into out (16384 bytes); the compressed length, 0 when it
    // does not fit (store the chunk), -1 on failure.
    int Compress(const char* data, int size, char* out)
    {
        // Resetting before each chunk makes every chunk an independent stream, so the reader can
        // inflate it alone.
        if (deflateReset(&z_) != Z_OK) return -1;
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z_.avail_in = uInt(size);
        z_.next_out = reinterpret_cast<Bytef*>(out);
        z_.avail_out = BackupChunkSize;
        const int rc = deflate(&z_, Z_FINISH);
        if (rc == Z_STREAM_END) return BackupChunkSize - int(z_.avail_out);
        // Output that does not fit into one chunk leaves deflate unfinished with Z_OK or
        // Z_BUF_ERROR; a 16384-byte chunk of random bytes usually does not shrink and is then
        // stored raw.
        if (rc == Z_OK || rc == Z_BUF_ERROR) return 0;
        return -1;
    }

private:
    z_stream z_{};
    bool ok_ = false;
};

class ChunkInflater {
public:
    ChunkInflater() { ok_ = inflateInit(&z_) == Z_OK; }
    ~ChunkInflater()
    {
        if (ok_) inflateEnd(&z_);
    }
    // Inflates one complete zlib stream into out (16384 bytes); the length,
    // or -1 when the stream is damaged, longer, or followed by other bytes.
    int Inflate(const char* data, int size, char* out)
    {
        if (!ok_ || inflateReset(&z_) != Z_OK) return -1;
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z_.avail_in = uInt(size);
        z_.next_out = reinterpret_cast<Bytef*>(out);
        z_.avail_out = BackupChunkSize;
        const int rc = inflate(&z_, Z_FINISH);
        // Output that fills the buffer before the stream ends, and input left over after the
        // stream end, both count as damage.
        if (rc != Z_STREAM_END || z_.avail_in != 0) return -1;
        return BackupChunkSize - int(z_.avail_out);
    }

private:
    z_stream z_{};
    bool ok_ = false;
};

// Writes the files of an archive back into the data directory.
class Restorer : public BackupVisitor {
public:
    // header_ refers to the caller's header, which ReadBackupArchive fills before the first entry,
    // so Progress sees the archive's total size.
    Restorer(const QString& dataDir, const BackupHeader& header, const ArchiveProgress& progress)
        : root_(QDir::cleanPath(QDir(dataDir).absolutePath())), header_(header), reporter_(progress)
    {
    }

    bool BeginEntry(const BackupEntry& entry) override
    {
        name_ = QFile::decodeName(entry.storedName);
        time_ = entry.dosTime;
        const QString relative = RestorePathInside(name_, root_);
        // A name with no folder gives ".", which becomes an empty folder list so only the root is
        // made.
        const QString folder = QFileInfo(relative).path();
        // An entry whose path is outside the data directory, or whose folders cannot be made
        // there, is counted as skipped and returns true, so reading goes on and Data drops its
        // bytes.
        if (relative.isEmpty() || !MakeFoldersInside(root_, folder == QLatin1String(".") ? QString() : folder)) {
            ++skipped_;
            file_.reset();
            return true;
        }
        file_ = std::make_unique<ReplacingFile>(root_ + QLatin1Char('/') + relative);
        // A failed Open ends the whole read, reported by ReadBackupArchive as ReadFile.
        return file_->Open();
    }

    bool Data(const char* data, qsizetype size) override { return !file_ || file_->Write(data, size); }

    bool EndEntry() override
    {
        if (!file_) return true;
        // An invalid packed time gives an invalid QDateTime, and Commit then sets no time, so the
        // file keeps the time of its writing.
        const bool ok = file_->Commit(UnpackDosTime(time_));
        file_.reset();
        if (ok) ++restored_;
        return ok;
    }

    bool Progress(qint64 decodedBytes) override
    {
        // The per cent counts decoded bytes of all entries so far against the total size from the
        // header.
        return reporter_.Report(name_, Percent(decodedBytes, header_.totalSize));
    }

    int skipped() const { return skipped_; }
    int restored() const { return restored_; }
    ProgressReporter& reporter() { return reporter_; }

private:
    QString root_;
    const BackupHeader& header_;
    ProgressReporter reporter_;
    std::unique_ptr<ReplacingFile> file_;
    QString name_;
    quint32 time_ = 0;
    int skipped_ = 0, restored_ = 0;
};

// Name matching with the system's file search rules on lower-cased text:
// "?" matches one character other than "." or, in a run of question marks
// that ends the pattern or stands before a ".", nothing; "*" matches any run;
// a final "." followed only by stars also matches the end of the name.
bool Match(const QString& name, qsizetype i, const QString& pattern, qsizetype j)
{
    const qsizetype n = name.size(), p = pattern.size();
    if (j == p) return i == n;
    const QChar c = pattern[j];
    // A star tries every length from none to the rest of the name.
    if (c == QLatin1Char('*')) {
        for (qsizetype k = i; k <= n; ++k)
            if (Match(name, k, pattern, j + 1)) return true;
        return false;
    }
    if (c == QLatin1Char('?')) {
        // First "?" consumes one character; failing that, an empty match is allowed only for a run
        // of question marks at the end or before a dot: "*.vh?" matches both "a.vhn" and "a.vh",
        // but "a?b" does not match "ab".
        if (i < n && name[i] != QLatin1Char('.') && Match(name, i + 1, pattern, j + 1)) return true;
        qsizetype k = j;
        while (k < p && pattern[k] == QLatin1Char('?')) ++k;
        const bool mayBeEmpty = k == p || pattern[k] == QLatin1Char('.');
        return mayBeEmpty && Match(name, i, pattern, j + 1);
    }
    // A dot at the end of the name matches when only stars follow it, so "*.*" also matches a name
    // without a dot like "readme".
    if (c == QLatin1Char('.') && i == n) {
        for (qsizetype k = j + 1; k < p; ++k)
            if (pattern[k] != QLatin1Char('*')) return false;
        return true;
    }
    return i < n && name[i] == c && Match(name, i + 1, pattern, j + 1);
}

} // namespace

QString RestorePathInside(const QString& storedPath, const QString& dataDir)
{
    // Only absolute stored paths qualify. The root prefix is compared without regard to case and
    // must be followed by more characters: with the data directory /home/u/Daten, the stored path
    // /HOME/u/Daten/x/a.vhn gives x/a.vhn.
    if (!storedPath.startsWith(QLatin1Char('/'))) return {};
    const QString root = QDir::cleanPath(QDir(dataDir).absolutePath());
    const QString path = QDir::cleanPath(storedPath);
    // A root of "/" already ends in a slash and gets no second one.
    const QString prefix = root == QLatin1String("/") ? root : root + QLatin1Char('/');
    if (!path.startsWith(prefix, Qt::CaseInsensitive) || path.size() <= prefix.size()) return {};
    const QString relative = path.mid(prefix.size());
    // Any empty, "." or ".." part left in the relative path makes the result empty, meaning
    // refusal.
    for (const QString& part : relative.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String(".")) return {};
    return relative;
}

QStringList BackupMasks(const Settings& settings, const QString& dataDir)
{
    QStringList masks;
    // dataDir is joined to the pattern directly, so it must end with a separator.
    if (settings.Bmp_bk) masks << dataDir + QStringLiteral("*.bmp");
    if (settings.Sat_bk) masks << dataDir + QStringLiteral("*.jpg");
    if (settings.Vh_bk) masks << dataDir + QStringLiteral("*.vh?");
    if (settings.Akt_bk) masks << dataDir + QStringLiteral("*.ao?");
    if (settings.XX_bk) masks << dataDir + QStringLiteral("*.xx?");
    return masks;
}

bool MatchesFileMask(const QString& fileName, const QString& pattern)
{
    // Both sides are lower-cased first, so "*.BMP" and "a.bmp" match.
    return Match(fileName.toLower(), 0, pattern.toLower(), 0);
}

QStringList CollectBackupFiles(const QStringList& masks, const QString& archivePath)
{
    QStringList files;
    QSet<QString> seen;
    const QString archive = QFileInfo(archivePath).absoluteFilePath();
    for (const QString& mask : masks) {
        const QFileInfo m(mask);
        const QDir dir(m.path());
        const QString pattern = m.fileName();
        // Each directory is listed sorted by name, hidden and system entries included; the list
        // follows the masks' order.
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (info.isSymLink() || !info.isFile() || !MatchesFileMask(info.fileName(), pattern)) continue;
            const QString path = info.absoluteFilePath();
            // The archive itself is left out when it lies in a listed folder, and a path found by
            // two overlapping masks is kept once.
            if (path == archive || seen.contains(path)) continue;
            seen.insert(path);
            files << path;
        }
    }
    return files;
}

QString BackupErrorText(BackupError error)
{
    switch (error) {
    case BackupError::ReadFile: return QStringLiteral("Cannot read file");
    case BackupError::ReadArchive: return QStringLiteral("Cannot read archive");
    case BackupError::WriteArchive: return QStringLiteral("Cannot write to archive");
    case BackupError::InvalidType: return QStringLiteral("Invalid archive type");
    case BackupError::Compression: return QStringLiteral("Compression error");
    // None and Cancelled have no text; the callers here show no error for a cancel.
    case BackupError::None:
    case BackupError::Cancelled: break;
    }
    return {};
}

bool WriteBackupArchive(const QStringList& masks, const QString& archivePath, const ArchiveProgress& progress)
{
    ProgressReporter reporter(progress);
    const QStringList files = CollectBackupFiles(masks, archivePath);
    qint64 total = 0;
    for (const QString& f : files) total += QFileInfo(f).size();
    // A cancel in the first report returns false with no message, before any file is touched.
    if (!reporter.Report(QString(), 0, true)) return false;
    if (files.isEmpty()) {
        // Nothing to save: an empty archive would only replace the last good one.
        reporter.Report(QString(), 100, true);
        return true;
    }

    // Every failure posts its message and returns; the ReplacingFile then discards the temporary
    // file, so the previous archive stays.
    auto fail = [](BackupError e) {
        Messages().Error(BackupErrorText(e));
        return false;
    };
    QDir().mkpath(QFileInfo(archivePath).absolutePath());
    ReplacingFile out(QFileInfo(archivePath).absoluteFilePath());
    if (!out.Open()) return fail(BackupError::WriteArchive);
    // The size field holds 32 bits; it only serves progress reports.
    const qint32 storedTotal = total > std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max()
                                                                          : qint32(total);
    // Header: a title length of 0 and no title, the total size, and the collected file count,
    // which is overwritten at offset 8 once the entries are written.
    if (!out.Write(Int32(0)) || !out.Write(Int32(storedTotal)) || !out.Write(Int32(qint32(files.size()))))
        return fail(BackupError::WriteArchive);

    ChunkCompressor compressor;
    if (!compressor.ok()) return fail(BackupError::Compression);
    QByteArray in(BackupChunkSize, '\0'), packed(BackupChunkSize, '\0');
    qint64 done = 0;
    qint32 written = 0;
    for (const QString& path : files) {
        QFile source(path);
        if (!source.exists()) continue; // gone since it was collected
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return fail(BackupError::ReadFile);
        const QByteArray name = QFile::encodeName(path);
        // The absolute path is stored as the entry name, which is what RestorePathInside expects
        // when restoring.
        const quint32 time = PackDosTime(QFileInfo(source).lastModified());
        QByteArray head = Int32(qint32(name.size())) + name;
        head.resize(head.size() + 4);
        qToLittleEndian(time, head.data() + head.size() - 4);
        // Entry head: name length, name, packed time and the EC2 tag.
        head += kBlockEc2;
        if (!out.Write(head)) return fail(BackupError::WriteArchive);
        for (;;) {
            // Full chunks, also from pipes and slow file systems.
            qint64 n = 0;
            while (n < BackupChunkSize) {
                const qint64 got = source.read(in.data() + n, BackupChunkSize - n);
                if (got < 0) return fail(BackupError::ReadFile);
                if (got == 0) break;
                n += got;
            }
            if (n == 0) break;
            const int length = compressor.Compress(in.constData(), int(n), packed.data());
            if (length < 0) return fail(BackupError::Compression);
            // A positive length precedes deflated bytes, a negative one raw bytes: a 16384-byte
            // chunk that does not shrink is written as −16384 and then the chunk itself.
            const bool ok = length > 0 ? out.Write(Int32(length)) && out.Write(packed.constData(), length)
                                       : out.Write(Int32(-qint32(n))) && out.Write(in.constData(), n);
            if (!ok) return fail(BackupError::WriteArchive);
            done += n;
            if (!reporter.Report(path, Percent(done, total))) return false;
            // A short chunk ends the file; a file whose size is an exact multiple of the chunk
            // size ends at the next read of 0 bytes instead.
            if (n < BackupChunkSize) break;
        }
        // A zero chunk length ends the entry, and a zero name length after the last entry ends the
        // archive.
        if (!out.Write(Int32(0))) return fail(BackupError::WriteArchive);
        ++written;
    }
    if (!out.Write(Int32(0))) return fail(BackupError::WriteArchive);
    // The count of the entries really written (a file may have gone meanwhile).
    const QByteArray count = Int32(written);
    // Offset 8 skips the title length and the total size; Commit without a time leaves the archive
    // with the time of its writing.
    if (!out.WriteAt(8, count.constData(), 4) || !out.Commit()) return fail(BackupError::WriteArchive);
    reporter.Report(QString(), 100, true);
    return true;
}

BackupError ReadBackupArchive(QIODevice& in, BackupVisitor& visitor, BackupHeader* header)
{
    BackupHeader h;
    qint32 titleLength = 0;
    // The title length must lie in 0..4096; the total size and file count are then taken as they
    // stand.
    if (!ReadInt32(in, titleLength) || titleLength < 0 || titleLength > kMaxTitleLength)
        return BackupError::ReadArchive;
    h.title.resize(titleLength);
    if (!ReadExactly(in, h.title.data(), titleLength) || !ReadInt32(in, h.totalSize) || !ReadInt32(in, h.fileCount))
        return BackupError::ReadArchive;
    if (header) *header = h;

    ChunkInflater inflater;
    QByteArray data(BackupChunkSize, '\0'), out(BackupChunkSize, '\0'), oldOut;
    qint64 decoded = 0;
    for (;;) {
        qint32 nameLength = 0;
        if (!ReadInt32(in, nameLength)) return BackupError::ReadArchive;
        if (nameLength == 0) break;
        // A negative name length has nothing after it; the next 32-bit value is read as another
        // name length.
        if (nameLength < 0) continue;
        if (nameLength > kMaxNameLength) return BackupError::ReadArchive;
        BackupEntry entry;
        entry.storedName.resize(nameLength);
        char time[4];
        if (!ReadExactly(in, entry.storedName.data(), nameLength) || !ReadExactly(in, time, 4))
            return BackupError::ReadArchive;
        entry.dosTime = qFromLittleEndian<quint32>(time);
        // A FILE:LIST entry is dropped after its time, without reading a block type, and the
        // visitor never sees it.
        if (entry.storedName == "FILE:LIST") continue;
        if (entry.storedName.startsWith("NEXT:DISK")) return BackupError::ReadArchive; // other volumes: not supported
        // A visitor that refuses an entry stops the read with ReadFile.
        if (!visitor.BeginEntry(entry)) return BackupError::ReadFile;

        QByteArray type(4, '\0');
        if (!ReadExactly(in, type.data(), 4)) return BackupError::ReadArchive;
        if (type == kBlockEc2) {
            for (;;) {
                qint32 length = 0;
                if (!ReadInt32(in, length)) return BackupError::ReadArchive;
                if (length == 0) break;
                // Chunk lengths beyond ±chunk size are refused before reading, so the chunk-sized
                // buffers suffice.
                if (length < -BackupChunkSize || length > BackupChunkSize) return BackupError::ReadArchive;
                const int stored = length < 0 ? -length : length;
                if (!ReadExactly(in, data.data(), stored)) return BackupError::ReadArchive;
                if (length > 0) {
                    const int n = inflater.Inflate(data.constData(), stored, out.data());
                    if (n < 0) return BackupError::Compression;
                    if (!visitor.Data(out.constData(), n)) return BackupError::ReadFile;
                    decoded += n;
                } else {
                    if (!visitor.Data(data.constData(), stored)) return BackupError::ReadFile;
                    decoded += stored;
                }
                // Progress comes after every chunk; a false return ends the read as Cancelled.
                if (!visitor.Progress(decoded)) return BackupError::Cancelled;
            }
        } else if (type == kBlockEcs) {
            qint32 remainingField = 0;
            if (!ReadInt32(in, remainingField)) return BackupError::ReadArchive;
            // The remaining count covers every record together with its 4-byte length field: 20
            // bytes hold a record of 8 (8 + 4 = 12) and one of 4 (4 + 4 = 8).
            qint64 remaining = remainingField;
            QByteArray record;
            while (remaining > 0) {
                qint32 length = 0;
                if (!ReadInt32(in, length) || length < 0 || length > kMaxOldRecord) return BackupError::ReadArchive;
                record.resize(length);
                if (!ReadExactly(in, record.data(), length)) return BackupError::ReadArchive;
                // An empty record only advances the count by its length field.
                if (length > 0) {
                    if (!DecodeLzrw1kh(record.constData(), length, oldOut)) return BackupError::Compression;
                    if (!visitor.Data(oldOut.constData(), oldOut.size())) return BackupError::ReadFile;
                    decoded += oldOut.size();
                    if (!visitor.Progress(decoded)) return BackupError::Cancelled;
                }
                remaining -= qint64(length) + 4;
            }
        } else {
            return BackupError::InvalidType;
        }
        if (!visitor.EndEntry()) return BackupError::ReadFile;
    }
    return BackupError::None;
}

bool RestoreBackupArchive(const QString& archivePath, const QString& dataDir, const ArchiveProgress& progress)
{
    QFile file(archivePath);
    // A missing archive returns false with no message; one that cannot be opened reports
    // ReadArchive.
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) {
        Messages().Error(BackupErrorText(BackupError::ReadArchive));
        return false;
    }
    BackupHeader header;
    Restorer restorer(dataDir, header, progress);
    if (!restorer.reporter().Report(QFileInfo(archivePath).fileName(), 0, true)) return false;
    QDir().mkpath(dataDir);
    const BackupError error = ReadBackupArchive(file, restorer, &header);
    // Entries skipped as outside the data directory are reported even when the read then failed.
    if (restorer.skipped() > 0)
        Messages().Warning(Text("Archive", QStringLiteral("Outside")).arg(restorer.skipped()).arg(QDir::toNativeSeparators(dataDir)));
    if (error != BackupError::None) {
        if (error != BackupError::Cancelled) Messages().Error(BackupErrorText(error));
        return false;
    }
    restorer.reporter().Report(QFileInfo(archivePath).fileName(), 100, true);
    return true;
}

bool DecodeLzrw1kh(const char* in, qsizetype size, QByteArray& out, qsizetype maxOut)
{
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(in);
    if (size < 1) return false;
    // A first byte of 0x80 marks a record stored as is: the rest is copied, within maxOut.
    if (s[0] == 0x80) {
        if (size - 1 > maxOut) return false;
        out = QByteArray(in + 1, size - 1);
        return true;
    }
    if (size < 3) return false;
    out.reserve(std::min<qsizetype>(maxOut, 32768));
    // Otherwise bytes 1 and 2 form a 16-bit command word read high byte first; each of its bits,
    // from the top, says whether the next item is a literal byte (0) or a copy (1), and after 16
    // items a new word follows.
    unsigned command = unsigned(s[1]) << 8 | s[2];
    int bits = 16;
    qsizetype x = 3;
    while (x < size) {
        if (bits == 0) {
            if (x + 1 >= size) return false;
            command = unsigned(s[x]) << 8 | s[x + 1];
            x += 2;
            bits = 16;
            // A command word at the very end of the input, with no item after it, ends the
            // decoding.
            if (x >= size) break;
        }
        if (command & 0x8000) {
            if (x + 1 >= size) return false;
            // A copy item takes a 12-bit offset from the first byte and the high half of the
            // second, and a length of 3 to 18 from the low half: bytes 01 25 give offset 18 and
            // length 8.
            const qsizetype offset = qsizetype(s[x]) << 4 | s[x + 1] >> 4;
            if (offset != 0) {
                const qsizetype length = (s[x + 1] & 0x0f) + 3;
                x += 2;
                // The offset must reach back into output already produced: offset 1 with length 5
                // repeats the last byte five times.
                if (offset > out.size() || out.size() + length > maxOut) return false;
                // The copy may overlap what it writes: byte by byte.
                for (qsizetype k = 0; k < length; ++k) out.append(out.at(out.size() - offset));
            } else {
                if (x + 3 >= size) return false;
                // Offset 0 marks a run instead: a 16-bit length plus 16 (16 to 65551) copies of
                // the fourth byte.
                const qsizetype length = (qsizetype(s[x + 1]) << 8 | s[x + 2]) + 16;
                const char byte = char(s[x + 3]);
                x += 4;
                if (out.size() + length > maxOut) return false;
                out.append(length, byte);
            }
        } else {
            if (out.size() + 1 > maxOut) return false;
            out.append(char(s[x]));
            ++x;
        }
        // Shifting brings the next item's bit to the top.
        command = (command << 1) & 0xffff;
        --bits;
    }
    return true;
}

} // namespace velmar
