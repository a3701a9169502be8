/*
 * Checks, signs and installs program updates that come as zip packages. A package holds a text
 * manifest (a header, a version line, then one line per file with its SHA-256, size and name) and
 * a detached libsodium signature over the manifest's bytes. CheckUpdatePackage verifies the
 * signature before parsing, then matches every other entry against the manifest. SignUpdatePackage
 * builds the manifest from the entries and adds both files. InstallProgramUpdate stages a copy of
 * each listed file beside its target and rehashes it. It then renames the copies into place one by
 * one, moving old files aside so that completed moves can be rolled back.
 */
#include "access/ProgramUpdate.h"

#include "access/FtpReplies.h"
#include "data/TextFiles.h"
#include "data/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace velmar {

// The key data lives in a file made by the build (velmar-update-key).
extern const unsigned char kProgramUpdateKey[32];

namespace {

// These are the limits for manifest bytes and files per manifest, and the block size used for
// hashing and copying.
constexpr qsizetype kMaxManifest = 64 * 1024;
constexpr int kMaxFiles = 256;
constexpr qsizetype kBlock = 256 * 1024;
// Must match a manifest's first line byte for byte once a trailing CR is removed.
const QByteArray kHeader = QByteArrayLiteral("VELMAR-UPDATE 1");

// sodium_init runs once, on first use, and its result is kept for every later call; a negative
// return means the library could not be set up.
bool SodiumReady()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}

QString T(const char* key) { return Text("DataAccess", QString::fromLatin1(key)); }

// Accepts ASCII digits with single dots between them, such as "2.10.3". "2..1", ".2", "2." and
// anything over 32 characters fail.
bool IsVersion(const QString& v)
{
    if (v.isEmpty() || v.size() > 32 || v.startsWith(QLatin1Char('.')) || v.endsWith(QLatin1Char('.'))) return false;
    for (QChar c : v)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.')) return false;
    return !v.contains(QLatin1String(".."));
}

// Sets the optional error text and returns false, so callers can write return Fail(...).
bool Fail(QString* error, const QString& why)
{
    if (error) *error = why;
    return false;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Reads a whole entry of at most `limit` bytes.
bool ReadEntry(zip_t* z, zip_uint64_t index, qsizetype limit, QByteArray& out)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(z, index, 0));
    if (!f) return false;
    out.clear();
    char buffer[16384];
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) return true;
        // The limit is checked before each append, so an oversized entry fails without out growing
        // past limit bytes. An empty entry gives an empty out and true.
        if (out.size() + n > limit) return false;
        out.append(buffer, qsizetype(n));
    }
}

// Size and SHA-256 of an entry as it unpacks.
bool HashEntry(zip_t* z, zip_uint64_t index, qint64& size, QByteArray& digest)
{
    std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_fopen_index(z, index, 0));
    if (!f) return false;
    crypto_hash_sha256_state st;
    crypto_hash_sha256_init(&st);
    QByteArray buffer(kBlock, Qt::Uninitialized);
    // size counts unpacked bytes, matching what the manifest lists, not the compressed length.
    size = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) return false;
        if (n == 0) break;
        crypto_hash_sha256_update(&st, reinterpret_cast<const unsigned char*>(buffer.constData()),
                                  static_cast<unsigned long long>(n));
        size += n;
    }
    digest.resize(crypto_hash_sha256_BYTES);
    crypto_hash_sha256_final(&st, reinterpret_cast<unsigned char*>(digest.data()));
    return true;
}

bool HashFile(const QString& path, qint64& size, QByteArray& digest)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    crypto_hash_sha256_state st;
    crypto_hash_sha256_init(&st);
    size = 0;
    // Produces the same kind of digest as HashEntry, but over a file on disk; it is used to
    // recheck staged copies.
    while (!f.atEnd()) {
        const QByteArray block = f.read(kBlock);
        if (block.isEmpty()) return f.error() == QFileDevice::NoError;
        crypto_hash_sha256_update(&st, reinterpret_cast<const unsigned char*>(block.constData()),
                                  static_cast<unsigned long long>(block.size()));
        size += block.size();
    }
    if (f.error() != QFileDevice::NoError) return false;
    digest.resize(crypto_hash_sha256_BYTES);
    crypto_hash_sha256_final(&st, reinterpret_cast<unsigned char*>(digest.data()));
    return true;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Uses POSIX rename, which replaces an existing target in one step within one file system.
bool Rename(const QString& from, const QString& to) { return ::rename(Native(from).constData(), Native(to).constData()) == 0; }

// A copy of source beside the target under a hidden, unused name, flushed
// to disk with the given mode; empty on failure.
QString Stage(const QString& source, const QString& target, int mode)
{
    const QFileInfo t(target);
    // The copy gets a hidden, unique name in the target's own folder, so the later rename stays on
    // one file system.
    QTemporaryFile out(t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".new-XXXXXX"));
    if (!out.open()) return {};
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return {};
    while (!in.atEnd()) {
        const QByteArray block = in.read(kBlock);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) return {};
        if (out.write(block) != block.size()) return {};
    }
    // The data is flushed and synced before a rename can make it live. Every failing return leaves
    // auto-removal on, so QTemporaryFile deletes the partial copy.
    if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(out.handle()) != 0) return {};
    if (::fchmod(out.handle(), mode_t(mode)) != 0) return {};
    out.setAutoRemove(false);
    return out.fileName();
}

// An unused hidden name beside the target for its old copy.
QString AsideName(const QString& target)
{
    const QFileInfo t(target);
    // The probe reserves an unused name and is then removed, so only the name is returned; the
    // later rename creates that file.
    QTemporaryFile probe(t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".old-XXXXXX"));
    if (!probe.open()) return {};
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

} // namespace

const UpdateFileEntry* UpdateManifest::Find(const QString& name) const
{
    // The search is linear and case-sensitive.
    for (const UpdateFileEntry& e : files)
        if (e.name == name) return &e;
    return nullptr;
}

bool ParseUpdateManifest(const QByteArray& text, UpdateManifest& out, QString* error)
{
    out = UpdateManifest();
    if (text.size() > kMaxManifest) return Fail(error, QStringLiteral("manifest too large"));
    // An accepted manifest looks like this: the header, "version 3.2", then lines such as 64 hex
    // digits, a space, "1024", a space and "readme.txt".
    QList<QByteArray> lines = text.split('\n');
    // Only one trailing empty line, the one left by the final newline, is dropped. Any other empty
    // line fails as not a file line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (lines.size() < 2 || lines[0] != kHeader) return Fail(error, QStringLiteral("not an update manifest"));
    if (!lines[1].startsWith("version ")) return Fail(error, QStringLiteral("no version line"));
    const QString version = QString::fromLatin1(lines[1].mid(8));
    if (!IsVersion(version)) return Fail(error, QStringLiteral("bad version"));
    out.version = version;
    QSet<QString> seen;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray& l = lines[i];
        const QList<QByteArray> words = l.split(' ');
        if (words.size() != 3 || words[0].size() != 64 || words[1].isEmpty() || words[1].size() > 15)
            return Fail(error, QStringLiteral("line %1 is not a file line").arg(i + 1));
        UpdateFileEntry e;
        e.sha256 = QByteArray::fromHex(words[0]);
        // fromHex skips characters that are not hex digits, so the round trip through toHex
        // rejects them. Upper-case digits pass because both sides are compared in lower case.
        if (e.sha256.size() != 32 || e.sha256.toHex() != words[0].toLower())
            return Fail(error, QStringLiteral("line %1: bad hash").arg(i + 1));
        // Sizes allow digits only, at most 15 of them, so toLongLong cannot overflow and no sign
        // gets through.
        for (char c : words[1])
            if (c < '0' || c > '9') return Fail(error, QStringLiteral("line %1: bad size").arg(i + 1));
        e.size = words[1].toLongLong();
        e.name = QString::fromLatin1(words[2]);
        // Names must pass IsSafePackageName, so they hold no separators, and they may not reuse
        // the manifest or signature entry names.
        if (!IsSafePackageName(e.name) || e.name == UpdateManifestName || e.name == UpdateSignatureName)
            return Fail(error, QStringLiteral("line %1: bad name").arg(i + 1));
        // Duplicates are found without regard to case: "A.txt" and "a.txt" clash.
        if (seen.contains(e.name.toLower())) return Fail(error, QStringLiteral("line %1: name twice").arg(i + 1));
        seen.insert(e.name.toLower());
        out.files.append(e);
        // The count is checked after appending, so 256 files pass and a 257th fails.
        if (out.files.size() > kMaxFiles) return Fail(error, QStringLiteral("too many files"));
    }
    if (out.files.isEmpty()) return Fail(error, QStringLiteral("no files"));
    return true;
}

QByteArray FormatUpdateManifest(const UpdateManifest& manifest)
{
    // Writes the layout ParseUpdateManifest reads: hashes in lower-case hex, and every line ending
    // in "\n".
    QByteArray text = kHeader + '\n';
    text += "version " + manifest.version.toLatin1() + '\n';
    for (const UpdateFileEntry& e : manifest.files)
        text += e.sha256.toHex() + ' ' + QByteArray::number(e.size) + ' ' + e.name.toLatin1() + '\n';
    return text;
}

int CompareVersions(const QString& a, const QString& b)
{
    // Dot-separated parts are compared as numbers, and a missing part counts as 0: "1.10" is newer
    // than "1.9", and "1.2" equals "1.2.0".
    const QStringList pa = a.split(QLatin1Char('.')), pb = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const qlonglong x = i < pa.size() ? pa[i].toLongLong() : 0;
        const qlonglong y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// ---- keys and signatures ----

QByteArray ProgramUpdateKey() { return QByteArray(reinterpret_cast<const char*>(kProgramUpdateKey), 32); }

QByteArray Sha256(const QByteArray& bytes)
{
    // Called only so that libsodium is set up; the result is not checked here.
    SodiumReady();
    QByteArray d(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(d.data()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()));
    return d;
}

bool VerifyManifestSignature(const QByteArray& manifest, const QByteArray& signature, const QByteArray& publicKey)
{
    // Wrong signature or key lengths fail before libsodium is called. The signature covers the
    // exact manifest bytes.
    if (!SodiumReady() || signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(manifest.constData()),
                                       static_cast<unsigned long long>(manifest.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

QByteArray SignManifest(const QByteArray& manifest, const QByteArray& secretKey)
{
    // Returns an empty array when libsodium is unavailable or the key has the wrong length.
    if (!SodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES) return {};
    QByteArray sig(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(manifest.constData()),
                         static_cast<unsigned long long>(manifest.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return sig;
}

QByteArray PublicKeyOf(const QByteArray& secretKey)
{
    // Derives the matching public key from the secret key.
    if (!SodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES) return {};
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(pk.data()),
                                 reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return pk;
}

void MakeUpdateKeyPair(QByteArray& publicKey, QByteArray& secretKey)
{
    // Makes a fresh random key pair after resizing both arrays to libsodium's lengths.
    SodiumReady();
    publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
}

bool ReadSecretKeyFile(const QString& path, QByteArray& secretKey, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return Fail(error, QStringLiteral("cannot read %1").arg(path));
    // Reads at most 64 KiB. Blank lines and "#" lines are skipped, and the first other line
    // decides: it must be exactly 128 hex digits, in either case, that decode to a secret key.
    const QByteArray text = f.read(64 * 1024);
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QByteArray key = QByteArray::fromHex(line);
        if (line.size() != 128 || key.size() != crypto_sign_SECRETKEYBYTES || key.toHex() != line.toLower())
            return Fail(error, QStringLiteral("%1 holds no secret key").arg(path));
        secretKey = key;
        return true;
    }
    return Fail(error, QStringLiteral("%1 holds no secret key").arg(path));
}

bool WriteSecretKeyFile(const QString& path, const QByteArray& secretKey, QString* error)
{
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES) return Fail(error, QStringLiteral("not a secret key"));
    // Writes a comment line naming the matching public key, then the secret key in hex, which is
    // the form ReadSecretKeyFile accepts; 0600 limits the file to its owner.
    const QByteArray text = "# VELMAR update signing key (secret). Public key: " + PublicKeyOf(secretKey).toHex() +
                            "\n" + secretKey.toHex() + "\n";
    if (!AtomicWriteFile(path, text, 0600)) return Fail(error, QStringLiteral("cannot write %1").arg(path));
    return true;
}

// ---- checking ----

UpdateCheckResult CheckUpdatePackage(const QString& zipPath, const QByteArray& publicKey, const QString& runningVersion)
{
    UpdateCheckResult r;
    int code = 0;
    // The archive is opened read-only with consistency checks. Any failure to open is reported as
    // Unreadable, with only the file name as detail.
    ZipHandle z(zip_open(Native(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!z) {
        r.status = UpdateCheck::Unreadable;
        r.detail = QFileInfo(zipPath).fileName();
        return r;
    }
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    const zip_int64_t mi = zip_name_locate(z.get(), UpdateManifestName.toLatin1().constData(), 0);
    const zip_int64_t si = zip_name_locate(z.get(), UpdateSignatureName.toLatin1().constData(), 0);
    // A package lacking either the manifest entry or the signature entry counts as unsigned.
    if (mi < 0 || si < 0) {
        r.status = UpdateCheck::NoSignature;
        return r;
    }
    QByteArray manifest, signature;
    // Both reads are size-limited, so an entry that is too long also counts as unsigned.
    if (!ReadEntry(z.get(), zip_uint64_t(mi), kMaxManifest, manifest) ||
        !ReadEntry(z.get(), zip_uint64_t(si), UpdateSignatureBytes, signature)) {
        r.status = UpdateCheck::NoSignature;
        return r;
    }
    // The signature is verified on the raw bytes before parsing, so the parser only ever sees
    // signed text.
    if (!VerifyManifestSignature(manifest, signature, publicKey)) {
        r.status = UpdateCheck::BadSignature;
        return r;
    }
    if (!ParseUpdateManifest(manifest, r.manifest, &r.detail)) {
        r.status = UpdateCheck::BadManifest;
        return r;
    }
    // An empty runningVersion skips the age check, and an equal version passes.
    if (!runningVersion.isEmpty() && CompareVersions(r.manifest.version, runningVersion) < 0) {
        r.status = UpdateCheck::Older;
        r.detail = r.manifest.version;
        return r;
    }
    QSet<QString> found;
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw names are read as Latin-1, as ParseUpdateManifest reads names, so names compare
        // equal only when their bytes do.
        const char* raw = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QString name = QString::fromLatin1(raw ? raw : "");
        if (i == mi || i == si) continue;
        const UpdateFileEntry* e = r.manifest.Find(name);
        // An entry not in the manifest, or a second entry with the same name, fails the whole
        // package.
        if (!e || found.contains(name)) {
            r.status = UpdateCheck::Unlisted;
            r.detail = name;
            return r;
        }
        found.insert(name);
        qint64 size = 0;
        QByteArray digest;
        // Every other entry is unpacked and hashed, and both its size and its digest must match
        // the manifest.
        if (!HashEntry(z.get(), zip_uint64_t(i), size, digest) || size != e->size || digest != e->sha256) {
            r.status = UpdateCheck::Mismatch;
            r.detail = name;
            return r;
        }
    }
    // This is the reverse check: a listed file with no entry in the archive fails as Missing. A
    // package that gets past it returns r with the status it was created with.
    for (const UpdateFileEntry& e : r.manifest.files)
        if (!found.contains(e.name)) {
            r.status = UpdateCheck::Missing;
            r.detail = e.name;
            return r;
        }
    return r;
}

QString UpdateCheckText(const UpdateCheckResult& result)
{
    // Each failure status maps to a translated text of the DataAccess group; those with a
    // placeholder get detail filled in. Ok gives an empty string.
    switch (result.status) {
    case UpdateCheck::Ok: return {};
    case UpdateCheck::Unreadable: return T("UpdateUnreadable");
    case UpdateCheck::NoSignature: return T("UpdateUnsigned");
    case UpdateCheck::BadSignature: return T("UpdateBadSignature");
    case UpdateCheck::BadManifest: return T("UpdateBadManifest").arg(result.detail);
    case UpdateCheck::Older: return T("UpdateOlder").arg(result.detail);
    case UpdateCheck::Unlisted: return T("UpdateUnlisted").arg(result.detail);
    case UpdateCheck::Missing: return T("UpdateMissing").arg(result.detail);
    case UpdateCheck::Mismatch: return T("UpdateMismatch").arg(result.detail);
    }
    return {};
}

// ---- signing ----

bool SignUpdatePackage(const QString& zipPath, const QByteArray& secretKey, const QString& version, QString* error)
{
    // Version and key are checked before the archive is opened. The archive is opened without
    // ZIP_RDONLY because entries are deleted and added.
    if (!IsVersion(version)) return Fail(error, QStringLiteral("bad version \"%1\"").arg(version));
    if (secretKey.size() != UpdateSecretKeyBytes) return Fail(error, QStringLiteral("not a secret key"));
    int code = 0;
    zip_t* raw = zip_open(Native(zipPath).constData(), ZIP_CHECKCONS, &code);
    if (!raw) return Fail(error, QStringLiteral("%1 is not a readable zip archive").arg(zipPath));
    ZipHandle z(raw);
    UpdateManifest m;
    m.version = version;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* n = zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        const QString name = QString::fromLatin1(n ? n : "");
        // An old manifest or signature is deleted and left out of the new manifest, so signing
        // again lists the same files.
        if (name == UpdateManifestName || name == UpdateSignatureName) {
            zip_delete(z.get(), zip_uint64_t(i));
            continue;
        }
        // Only plain names are allowed, so an entry inside a folder fails at signing.
        if (!IsSafePackageName(name))
            return Fail(error, QStringLiteral("entry \"%1\" is not a plain file name").arg(name));
        UpdateFileEntry e;
        e.name = name;
        if (!HashEntry(z.get(), zip_uint64_t(i), e.size, e.sha256))
            return Fail(error, QStringLiteral("cannot read entry %1").arg(name));
        m.files.append(e);
    }
    const QByteArray text = FormatUpdateManifest(m);
    UpdateManifest check;
    QString why;
    // The new text is parsed once as a check. A package the parser would reject, for example one
    // with names that clash ignoring case, more than 256 files or no files, stops here, unsigned.
    if (!ParseUpdateManifest(text, check, &why)) return Fail(error, why);
    const QByteArray sig = SignManifest(text, secretKey);
    // libzip reads the buffers when the archive is written.
    const QByteArray textCopy = text, sigCopy = sig;
    zip_source_t* ms = zip_source_buffer(z.get(), textCopy.constData(), zip_uint64_t(textCopy.size()), 0);
    // After a failed add the source must be freed here; after a successful add libzip owns it.
    if (!ms || zip_file_add(z.get(), UpdateManifestName.toLatin1().constData(), ms, ZIP_FL_OVERWRITE) < 0) {
        if (ms) zip_source_free(ms);
        return Fail(error, QStringLiteral("cannot add the manifest"));
    }
    zip_source_t* ss = zip_source_buffer(z.get(), sigCopy.constData(), zip_uint64_t(sigCopy.size()), 0);
    if (!ss || zip_file_add(z.get(), UpdateSignatureName.toLatin1().constData(), ss, ZIP_FL_OVERWRITE) < 0) {
        if (ss) zip_source_free(ss);
        return Fail(error, QStringLiteral("cannot add the signature"));
    }
    // zip_close writes the archive and frees the handle on success, so the pointer is released
    // rather than discarded. On failure the unique_ptr still discards it.
    if (zip_close(z.get()) != 0) return Fail(error, QString::fromUtf8(zip_strerror(z.get())));
    (void)z.release();
    return true;
}

// ---- installing ----

UpdateTarget TargetOf(const QString& fileName, const QString& executableName)
{
    // Only the exact name of the running executable is the program. Document types, by
    // case-insensitive extension, go to the user folder, and any other file is listed but not
    // installed.
    if (fileName == executableName) return UpdateTarget::Program;
    static const char* const kinds[] = {".chm", ".pdf", ".txt", ".htm", ".html"};
    for (const char* k : kinds)
        if (fileName.endsWith(QLatin1String(k), Qt::CaseInsensitive)) return UpdateTarget::UserFile;
    return UpdateTarget::None;
}

QString OldProgramPath(const QString& executable)
{
    QString base = executable;
    // "prog.exe" and "prog" both give "prog.old". The ".exe" test ignores case and looks only at
    // the file name.
    if (QFileInfo(base).fileName().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) base.chop(4);
    return base + QStringLiteral(".old");
}

InstallResult InstallProgramUpdate(const UpdateInstallPlan& plan)
{
    InstallResult r;
    // Each Move is one file to replace: its source, its target, its staged copy and the aside name
    // for the old file. done marks a finished rename.
    struct Move {
        QString source, target, staged, aside;
        bool program = false, hadOld = false, done = false;
    };
    std::vector<Move> moves;
    const QFileInfo exe(plan.executable);
    // Used before any rename takes place: removes the staged copies that were not moved into
    // place.
    const auto cleanUp = [&] {
        for (const Move& m : moves)
            if (!m.staged.isEmpty() && !m.done) QFile::remove(m.staged);
    };
    // Program first: it is the file that must never be left half replaced.
    for (int pass = 0; pass < 2; ++pass)
        for (const UpdateFileEntry& e : plan.manifest.files) {
            const UpdateTarget t = TargetOf(e.name, exe.fileName());
            // Pass 0 admits only the program and pass 1 only user files, so the program always
            // comes first in moves.
            if ((pass == 0) != (t == UpdateTarget::Program) || t == UpdateTarget::None) continue;
            Move m;
            m.program = t == UpdateTarget::Program;
            m.source = plan.updateDir + e.name;
            m.target = m.program ? exe.absoluteFilePath() : plan.userDir + e.name;
            const QFileInfo old(m.target);
            // An existing target that is a folder, a link or any other non-regular file stops the
            // install.
            if (old.exists() && (!old.isFile() || old.isSymLink())) {
                r.detail = m.target;
                cleanUp();
                return r;
            }
            m.hadOld = old.exists();
            int mode = 0644;
            if (m.program) {
                struct stat st {};
                // The program keeps its permission bits with execute added for everyone, or gets
                // 0755 when its mode cannot be read. User files get 0644.
                mode = ::stat(Native(m.target).constData(), &st) == 0 ? int(st.st_mode & 0777) | 0111 : 0755;
            }
            m.staged = Stage(m.source, m.target, mode);
            qint64 size = 0;
            QByteArray digest;
            // The staged copy itself is hashed, so what gets renamed into place is what the
            // manifest lists.
            if (m.staged.isEmpty() || !HashFile(m.staged, size, digest) || size != e.size || digest != e.sha256) {
                r.detail = e.name;
                // Pushed so that cleanUp removes this copy too.
                moves.push_back(m);
                cleanUp();
                return r;
            }
            // The program's old copy goes to the fixed "<name>.old", and every other file gets a
            // unique hidden name.
            m.aside = m.program ? OldProgramPath(m.target) : AsideName(m.target);
            moves.push_back(m);
        }
    // An update with nothing to install returns as a failure with detail "-".
    if (moves.empty()) {
        r.detail = QStringLiteral("-");
        return r;
    }
    // The previous "<program>.old" makes way for this one.
    for (const Move& m : moves)
        if (m.program && QFileInfo::exists(m.aside) && !QFile::remove(m.aside)) {
            r.detail = m.aside;
            cleanUp();
            return r;
        }
    // Undoes completed moves newest first, putting the old file back from its aside name or
    // removing a newly added one. It then deletes any staged copies left.
    const auto rollBack = [&] {
        for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
            if (!it->done) continue;
            if (it->hadOld) Rename(it->aside, it->target);
            else QFile::remove(it->target);
            it->done = false;
        }
        for (Move& m : moves)
            if (!m.staged.isEmpty()) QFile::remove(m.staged);
    };
    for (size_t i = 0; i < moves.size(); ++i) {
        Move& m = moves[i];
        // The old target is moved aside first so that its name is free for the staged copy and it
        // can be restored.
        if (m.hadOld && !Rename(m.target, m.aside)) {
            r.detail = m.target;
            rollBack();
            return r;
        }
        // beforeMove can veto each move by index and target, and a veto is handled like a failed
        // rename.
        const bool allowed = !plan.beforeMove || plan.beforeMove(int(i), m.target);
        if (!allowed || !Rename(m.staged, m.target)) {
            // This move is not marked done, so rollBack would not touch it; its old file is put
            // back here.
            if (m.hadOld) Rename(m.aside, m.target);
            r.detail = m.target;
            rollBack();
            return r;
        }
        // Cleared so that neither rollBack nor cleanUp deletes the file that now carries the
        // target's name.
        m.staged.clear();
        m.done = true;
    }
    for (const Move& m : moves) {
        // Old user files are deleted only after every move has succeeded, while the program's
        // ".old" copy is kept. Only this path sets ok.
        if (!m.program && m.hadOld) QFile::remove(m.aside);
        r.installed << m.target;
    }
    r.ok = true;
    return r;
}

} // namespace velmar
