#pragma once
// Program updates. An update package is a zip archive holding the new
// program files, a manifest that lists every one of them with its size and
// SHA-256, and a detached Ed25519 signature over the manifest:
//
//   Velmar, Velmar44.chm, ...          the files
//   velmar-update.manifest             "VELMAR-UPDATE 1"
//                                      "version 1.0.1"
//                                      "<sha256 hex> <size> <name>" per file
//   velmar-update.sig                  64 bytes, Ed25519 over the manifest
//
// The public key that updates must be signed for is compiled into the
// program (ProgramUpdateKey). Nothing is unpacked or installed unless the
// signature holds and every entry of the package is listed with its exact
// size and hash.
//
//   UpdateCheckResult check = CheckUpdatePackage(zip, ProgramUpdateKey(), version);
//   if (!check.ok()) -> UpdateCheckText(check)
//   ... unpack into the update directory ...
//   InstallResult r = InstallProgramUpdate(plan);
//
// Installing copies each file beside its target under a hidden name and
// checks it against the manifest again; only then the running program is
// renamed to "<name>.old" and the new one renamed into place with its run
// bit, then the other files. Any failure puts back what was there.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace velmar {

inline const QString UpdateManifestName = QStringLiteral("velmar-update.manifest");
inline const QString UpdateSignatureName = QStringLiteral("velmar-update.sig");
inline constexpr int UpdatePublicKeyBytes = 32, UpdateSecretKeyBytes = 64, UpdateSignatureBytes = 64;

struct UpdateFileEntry {
    QString name;      // plain file name, no folders
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};

struct UpdateManifest {
    QString version;   // "1.0.1": digits and dots
    QList<UpdateFileEntry> files;
    const UpdateFileEntry* Find(const QString& name) const;
};

// Reads a manifest. Lines end with LF (a CR before it is dropped): the first
// is "VELMAR-UPDATE 1", then "version <digits and dots>", then one line per
// file: 64 hex digits, a blank, the size in decimal, a blank, the name.
// Names are plain (letters, digits, ".", "_", "-"), at most 128 characters,
// each once (letter case ignored), never the manifest or signature itself.
// At most 256 files and 64 KiB. False with the reason for anything else.
bool ParseUpdateManifest(const QByteArray& text, UpdateManifest& out, QString* error = nullptr);
QByteArray FormatUpdateManifest(const UpdateManifest& manifest);

// Version texts compared number by number ("1.10" > "1.9"); missing parts count as 0.
int CompareVersions(const QString& a, const QString& b);

// ---- keys and signatures ----

// The public key compiled into this program (32 bytes).
QByteArray ProgramUpdateKey();
QByteArray Sha256(const QByteArray& bytes);
bool VerifyManifestSignature(const QByteArray& manifest, const QByteArray& signature, const QByteArray& publicKey);
QByteArray SignManifest(const QByteArray& manifest, const QByteArray& secretKey);
// The public half of a secret key (64 bytes as libsodium keeps it).
QByteArray PublicKeyOf(const QByteArray& secretKey);
// A fresh key pair.
void MakeUpdateKeyPair(QByteArray& publicKey, QByteArray& secretKey);

// Key files: text; lines starting with "#" are comments; the first other
// line holds the secret key as 128 hex digits. Written readable by the
// owner only.
bool ReadSecretKeyFile(const QString& path, QByteArray& secretKey, QString* error = nullptr);
bool WriteSecretKeyFile(const QString& path, const QByteArray& secretKey, QString* error = nullptr);

// ---- checking a package ----

enum class UpdateCheck {
    Ok,
    Unreadable,     // not a readable zip archive
    NoSignature,    // manifest or signature missing
    BadSignature,   // the signature does not hold for the compiled-in key
    BadManifest,    // signed, but not a manifest this program reads
    Older,          // signed for a version older than the running one
    Unlisted,       // the package holds an entry the manifest does not list
    Missing,        // a listed file is not in the package
    Mismatch,       // a file's size or SHA-256 differs from the manifest
};

struct UpdateCheckResult {
    UpdateCheck status = UpdateCheck::Ok;
    QString detail; // the entry concerned, or the reader's reason
    UpdateManifest manifest;
    bool ok() const { return status == UpdateCheck::Ok; }
};

// Checks the package in place (nothing is unpacked): signature over the
// manifest, the version against runningVersion (empty: not checked), then
// every entry's size and hash.
UpdateCheckResult CheckUpdatePackage(const QString& zipPath, const QByteArray& publicKey,
                                     const QString& runningVersion = QString());

// The user's message for a failed check, in the current language.
QString UpdateCheckText(const UpdateCheckResult& result);

// ---- signing a package (velmar-sign-update) ----

// Writes a manifest over every other entry of the package (plain file names
// only) and its signature into the package, replacing older ones.
bool SignUpdatePackage(const QString& zipPath, const QByteArray& secretKey, const QString& version,
                       QString* error = nullptr);

// ---- installing ----

// Whether a listed file is installed, and where: the program itself beside
// the running executable, help pages, documents and lists (".chm", ".pdf",
// ".txt", ".htm", ".html") into the user's program folder. Others stay in the
// update directory.
enum class UpdateTarget { None, Program, UserFile };
UpdateTarget TargetOf(const QString& fileName, const QString& executableName);

struct UpdateInstallPlan {
    QString updateDir;  // where the checked files were unpacked (ends with "/")
    QString executable; // the running program's file, links resolved
    QString userDir;    // folder for the other files (ends with "/")
    UpdateManifest manifest;
    // For tests: runs before each file is moved into place (0 = first);
    // returning false makes that move fail.
    std::function<bool(int step, const QString& target)> beforeMove;
};

struct InstallResult {
    bool ok = false;
    QString detail;        // what failed
    QStringList installed; // targets replaced
};

// Installs the files of the plan; see the top of this file. On failure
// every target is as it was and no staged file is left.
InstallResult InstallProgramUpdate(const UpdateInstallPlan& plan);

// "<program>.old" beside the program ("Velmar" -> "Velmar.old", "Velmar.exe" -> "Velmar.old").
QString OldProgramPath(const QString& executable);

} // namespace velmar
