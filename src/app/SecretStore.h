#pragma once
// Passwords in the configuration file are stored encrypted under a per-user
// key kept in a file only its owner may read.
#include <QString>
#include <optional>

namespace velmar {

class SecretStore {
public:
    explicit SecretStore(QString keyFile) : keyFile_(std::move(keyFile)) {}
    // The protected text for a clear password (empty stays empty). Creates the
    // key file on first use; an empty result with a non-empty input means the
    // key could not be created.
    QString Protect(const QString& clear) const;
    // Whether stored is in the protected form at all.
    static bool IsProtected(const QString& stored);
    // The clear text of a protected value; nullopt when it cannot be opened
    // with this user's key.
    std::optional<QString> Unprotect(const QString& stored) const;

private:
    bool LoadKey(unsigned char* key, bool create) const;
    QString keyFile_;
};

// The older scrambled form: every character XOR-ed with one byte.
QString ScrambleXor(const QString& text, int byte);

} // namespace velmar
