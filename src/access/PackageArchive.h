#pragma once
// Unpacking a downloaded data package (a zip archive) into a directory.
//
//   ExtractResult r = ExtractPackage(dataDir + "XRMainN.zip", dataDir,
//       [&](const QString& file, int percent) { gauge->setValue(percent);
//                                              qApp->processEvents();
//                                              return !cancelRequested; });
//   if (!r.ok() && r.status != ExtractStatus::Cancelled)
//       Messages().Warning(ExtractFailureText(r, "XRMainN.zip"));
//
// The whole archive is read and checked (sizes, CRC of every entry) into a
// hidden folder inside the target first; only when every entry is sound are
// the files moved into place, each replacing the old file in one rename. A
// damaged, truncated or cancelled package therefore writes nothing and keeps
// the files that were there. Entries that would land outside the target
// (absolute names, "..", "\" separators leading out) and links, devices and
// pipes are never written; they are listed in ExtractResult::skipped.
#include "access/ArchiveFiles.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace velmar {

enum class ExtractStatus {
    Ok,
    Cancelled,   // the progress callback returned false; nothing written
    Missing,     // the archive does not exist or cannot be opened
    Damaged,     // not a zip archive, truncated, a CRC or size mismatch
    NoSpace,     // the unpacked size exceeds the free space of the target
    WriteFailed, // a file could not be written or moved into place
};

struct ExtractResult {
    ExtractStatus status = ExtractStatus::Ok;
    int filesWritten = 0;
    QStringList skipped; // stored names of entries that were not written
    QString detail;      // the reason, for a message or a log
    bool ok() const { return status == ExtractStatus::Ok; }
};

struct ExtractOptions {
    // Runs once after every entry was checked and before the first file is
    // replaced (for example: delete the old satellite film frames).
    std::function<void()> beforeReplace;
};

// Extracts every entry of the zip archive into targetDir (created when
// missing), recreating the folders stored in the package below it and giving
// each file the time stored for it. Progress reports the entry being
// unpacked and the share of all unpacked bytes in per cent.
ExtractResult ExtractPackage(const QString& zipPath, const QString& targetDir, const ArchiveProgress& progress = {},
                             const ExtractOptions& options = {});

// The warning the data access window shows for a failed extraction:
// "zip-archiv " + name + " corrupt" for a damaged or missing archive, a
// plain text for a lack of space or a failed write.
QString ExtractFailureText(const ExtractResult& result, const QString& packageName);

// The path below the target directory that a stored zip entry name may be
// written to ("sub/file.txt"), or an empty string when the entry must not be
// written: empty names, absolute names ("/x", "\x", "C:x"), any ".."
// part, control characters, parts longer than 255 bytes, more than 32 parts
// or 1024 bytes. "\" counts as a folder separator; "." and empty parts are
// dropped. isFolder tells whether the name ends with a separator.
QString SafeEntryPath(const QByteArray& storedName, bool* isFolder = nullptr);

// The old satellite film frames: files in dir whose name matches
// "????????.jpg" (one to eight characters before ".jpg", any letter case)
// except "akt.jpg" in any letter case. RemoveOldFilmFrames deletes them and
// returns how many it deleted.
bool IsFilmFrameName(const QString& fileName);
int RemoveOldFilmFrames(const QString& dir);

// The entries of a zip archive for a listing: stored name, unpacked size and
// modification time. False when the archive cannot be read.
struct PackageEntry {
    QString name;
    qint64 size = 0;
    QDateTime modified;
};
bool ListPackage(const QString& zipPath, QList<PackageEntry>& entries, QString* error = nullptr);

} // namespace velmar
