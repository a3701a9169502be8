#pragma once
// The backup archive "Velmar32.bck" in the backup directory: selected kinds
// of data files, saved before a download and restored on request.
//
//   // before a download
//   const QStringList masks = BackupMasks(s.settings, s.DataDir);
//   if (!masks.isEmpty())
//       WriteBackupArchive(masks, s.BackupDir + BackupArchiveName, progress);
//   // "Backup laden"
//   if (!QFileInfo::exists(s.BackupDir + BackupArchiveName)) -> "Str1"
//   else RestoreBackupArchive(s.BackupDir + BackupArchiveName, s.DataDir, progress);
//
// Layout (integers 32-bit signed little-endian, texts without terminator):
//   title length (0), title, total size of the files, file count,
//   per file: name length, name (full path), DOS file time, "EC2\0",
//             chunks of up to 16384 bytes (length L, then L bytes of one
//             zlib stream, or -L stored bytes), 0;
//   end marker 0.
// The reader also takes the older "ECS\0" blocks (LZRW1-KH records) and
// skips "FILE:LIST" entries; continuation volumes ("NEXT:DISK") are refused.
//
// Errors are told through Messages().Error with one of the texts "Cannot
// read file", "Cannot read archive", "Cannot write to archive", "Invalid
// archive type", "Compression error", and end the operation. The archive is
// written under a temporary name and replaces the old one only when
// complete; each restored file likewise replaces its old copy only when its
// data decoded cleanly, so a failure keeps what was there.
#include "access/ArchiveFiles.h"
#include "data/Settings.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace velmar {

inline const QString BackupArchiveName = QStringLiteral("Velmar32.bck");
inline constexpr int BackupChunkSize = 16384;

// The masks of the kinds whose backup flag is set, in the fixed order
// "*.bmp" (Bmp_bk), "*.jpg" (Sat_bk), "*.vh?" (Vh_bk), "*.ao?" (Akt_bk),
// "*.xx?" (XX_bk), each prefixed with dataDir. Empty when no flag is set.
QStringList BackupMasks(const Settings& settings, const QString& dataDir);

// Whether a file name matches a mask pattern as the system's file search
// does: letter case ignored, "*" any run of characters, "?" one character,
// or none where it stands before a "." or at the end.
bool MatchesFileMask(const QString& fileName, const QString& pattern);

// The files the masks select, each mask a directory and a pattern: regular
// files only (no links, no folders), in mask order and then by name, each
// file once, never the archive itself.
QStringList CollectBackupFiles(const QStringList& masks, const QString& archivePath);

// Writes the archive from the files the masks select. False after an error
// (told as a message) or when the progress callback cancelled (no message);
// the previous archive is then kept. When the masks select no file at all,
// the previous archive is kept too (true).
bool WriteBackupArchive(const QStringList& masks, const QString& archivePath, const ArchiveProgress& progress = {});

// Writes every file stored in the archive back to its stored path, creating
// folders as needed and giving it its stored time, when that path lies
// inside dataDir (created when missing). Entries naming other places are
// left out and reported in one warning. False when the archive is missing
// (no message), after an error (told as a message) or when cancelled.
bool RestoreBackupArchive(const QString& archivePath, const QString& dataDir, const ArchiveProgress& progress = {});

// The path below dataDir that a stored full path names, or an empty string
// when it lies elsewhere (or is not absolute, or is dataDir itself). Names
// written lower-cased by older versions match dataDir in any letter case.
QString RestorePathInside(const QString& storedPath, const QString& dataDir);

// ---- reading, shared by the restore, the listing and the checks ----

enum class BackupError { None, ReadFile, ReadArchive, WriteArchive, InvalidType, Compression, Cancelled };
// The message text of an error ("Cannot read archive", ...); empty for None
// and Cancelled.
QString BackupErrorText(BackupError error);

struct BackupHeader {
    QByteArray title;
    qint32 totalSize = 0;
    qint32 fileCount = 0;
};

struct BackupEntry {
    QByteArray storedName; // as stored (full path)
    quint32 dosTime = 0;
};

// Receives the decoded entries of an archive.
class BackupVisitor {
public:
    virtual ~BackupVisitor() = default;
    // An entry starts; false stops the reading with ReadFile.
    virtual bool BeginEntry(const BackupEntry& entry) = 0;
    // Decoded bytes of the current entry; false stops with ReadFile.
    virtual bool Data(const char* data, qsizetype size) = 0;
    // The entry's data ended cleanly; false stops with ReadFile.
    virtual bool EndEntry() = 0;
    // After each chunk: bytes decoded so far in the whole archive; false cancels.
    virtual bool Progress(qint64 decodedBytes) { return true; }
};

// Reads an archive from its start. Lengths are bounded: names 1..4096 bytes,
// chunks at most 16384 bytes each way, LZRW1-KH records at most 65536 bytes
// in and out; a chunk must inflate to at most 16384 bytes and end exactly
// with its zlib stream (checksum verified).
BackupError ReadBackupArchive(QIODevice& in, BackupVisitor& visitor, BackupHeader* header = nullptr);

// Decodes one LZRW1-KH record (first byte 128: stored after that byte).
// False for a malformed record or one that would exceed maxOut bytes.
bool DecodeLzrw1kh(const char* in, qsizetype size, QByteArray& out, qsizetype maxOut = 65536);

} // namespace velmar
