/*
 * Encrypts and decrypts stored passwords with libsodium's secretbox under a key read from a
 * per-user key file, or created there on first Protect. Protect loads or makes the key, draws a
 * random nonce and returns the prefix followed by base64 of nonce, MAC and ciphertext. Unprotect
 * checks the prefix, splits that layout back apart and opens it with an existing key only. The key
 * buffer is wiped after each use. ScrambleXor is a separate helper for the older XOR form.
 */
#include "app/SecretStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "data/TextFiles.h"
#include <sodium.h>
#include <cstring>
#include <sys/stat.h>

namespace velmar {
namespace {
// IsProtected tests for this marker, and Unprotect skips exactly its length before base64
// decoding.
const QLatin1String prefix("$vsb1$");

bool SodiumReady()
{
    // sodium_init runs once, on the first call; the static keeps its result, and a negative result
    // makes every key load fail.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

bool SecretStore::LoadKey(unsigned char* key, bool create) const
{
    if (!SodiumReady()) return false;
    QFile f(keyFile_);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        // A key file of any other length is refused, not padded or cut.
        if (k.size() != crypto_secretbox_KEYBYTES) return false;
        std::memcpy(key, k.constData(), crypto_secretbox_KEYBYTES);
        return true;
    }
    // Unprotect passes create=false, so only Protect ever makes a key file.
    if (!create) return false;
    const QString dir = QFileInfo(keyFile_).absolutePath();
    QDir().mkpath(dir);
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    crypto_secretbox_keygen(key);
    return AtomicWriteFile(keyFile_,
                           QByteArray(reinterpret_cast<const char*>(key), crypto_secretbox_KEYBYTES), 0600);
}

QString SecretStore::Protect(const QString& clear) const
{
    if (clear.isEmpty()) return {};
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!LoadKey(key, true)) return {};
    const QByteArray plain = clear.toUtf8();
    // Layout is the 24-byte nonce, then the 16-byte MAC, then the ciphertext; a 5-byte password
    // gives 24+16+5 = 45 bytes before base64.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key);
    sodium_memzero(key, sizeof key);
    return prefix + QString::fromLatin1(box.toBase64());
}

bool SecretStore::IsProtected(const QString& stored) { return stored.startsWith(prefix); }

std::optional<QString> SecretStore::Unprotect(const QString& stored) const
{
    if (!IsProtected(stored)) return std::nullopt;
    const QByteArray box = QByteArray::fromBase64(stored.mid(prefix.size()).toLatin1());
    // Fewer bytes than nonce plus MAC cannot hold even an empty message; the check also keeps the
    // size of plain from going negative.
    if (box.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return std::nullopt;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!LoadKey(key, false)) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    const qsizetype cipherLen = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherLen - crypto_secretbox_MACBYTES, '\0');
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                              nonce + crypto_secretbox_NONCEBYTES,
                                              static_cast<unsigned long long>(cipherLen), nonce, key);
    sodium_memzero(key, sizeof key);
    // A failed MAC check, from the wrong key or altered text, gives nullopt and the buffer is
    // dropped.
    if (rc != 0) return std::nullopt;
    return QString::fromUtf8(plain);
}

QString ScrambleXor(const QString& text, int byte)
{
    QString out = text;
    // Only the low 8 bits of byte are used, so applying the same byte twice gives back the
    // original text.
    for (QChar& c : out) c = QChar(static_cast<char16_t>(c.unicode() ^ (byte & 0xFF)));
    return out;
}

} // namespace velmar
