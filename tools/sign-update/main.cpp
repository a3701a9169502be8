// velmar-sign-update KEYFILE PACKAGE [--version X.Y.Z]
//     Adds the manifest (size and SHA-256 of every file of the zip package)
//     and its Ed25519 signature to PACKAGE, replacing older ones.
// velmar-sign-update --new-key KEYFILE
//     Makes a key pair: the secret key goes into KEYFILE (owner only), the
//     public key is printed for -DVELMAR_UPDATE_PUBLIC_KEY=... of a release build.
// velmar-sign-update --public KEYFILE
//     Prints the public key of KEYFILE.
// velmar-sign-update --check PACKAGE [--key PUBLICHEX]
//     Checks a package as the program does (by default against the key this
//     tool was built with).
#include "access/ProgramUpdate.h"
#include "data/Translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

using namespace velmar;

namespace {

int Usage(const char* why)
{
    if (why) std::fprintf(stderr, "velmar-sign-update: %s\n", why);
    std::fprintf(stderr,
                 "usage: velmar-sign-update KEYFILE PACKAGE [--version X.Y.Z]\n"
                 "       velmar-sign-update --new-key KEYFILE\n"
                 "       velmar-sign-update --public KEYFILE\n"
                 "       velmar-sign-update --check PACKAGE [--key PUBLICHEX]\n"
                 "The key file of this build tree: %s\n",
                 VELMAR_BUILD_KEY_FILE);
    return 2;
}

int Fail(const QString& why)
{
    std::fprintf(stderr, "velmar-sign-update: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetLanguage(Language::English);
    const QStringList a = app.arguments().mid(1);
    if (a.size() == 2 && a[0] == QLatin1String("--new-key")) {
        if (QFileInfo::exists(a[1])) return Fail(a[1] + QStringLiteral(" exists; a key is never overwritten"));
        QByteArray pub, secret;
        MakeUpdateKeyPair(pub, secret);
        QString error;
        if (!WriteSecretKeyFile(a[1], secret, &error)) return Fail(error);
        std::printf("%s\n", pub.toHex().constData());
        return 0;
    }
    if (a.size() == 2 && a[0] == QLatin1String("--public")) {
        QByteArray secret;
        QString error;
        if (!ReadSecretKeyFile(a[1], secret, &error)) return Fail(error);
        std::printf("%s\n", PublicKeyOf(secret).toHex().constData());
        return 0;
    }
    if ((a.size() == 2 || a.size() == 4) && a[0] == QLatin1String("--check")) {
        QByteArray key = ProgramUpdateKey();
        if (a.size() == 4) {
            if (a[2] != QLatin1String("--key")) return Usage("unknown argument");
            key = QByteArray::fromHex(a[3].toLatin1());
            if (key.size() != UpdatePublicKeyBytes) return Usage("--key needs 64 hex digits");
        }
        const UpdateCheckResult r = CheckUpdatePackage(a[1], key);
        if (!r.ok()) return Fail(UpdateCheckText(r));
        std::printf("%s: version %s, %lld files, signature good\n", qPrintable(a[1]), qPrintable(r.manifest.version),
                    static_cast<long long>(r.manifest.files.size()));
        return 0;
    }
    if (a.size() != 2 && a.size() != 4) return Usage(a.isEmpty() ? nullptr : "wrong arguments");
    QString version = QStringLiteral(VELMAR_VERSION);
    if (a.size() == 4) {
        if (a[2] != QLatin1String("--version")) return Usage("unknown argument");
        version = a[3];
    }
    QByteArray secret;
    QString error;
    if (!ReadSecretKeyFile(a[0], secret, &error)) return Fail(error);
    if (!SignUpdatePackage(a[1], secret, version, &error)) return Fail(error);
    const UpdateCheckResult r = CheckUpdatePackage(a[1], PublicKeyOf(secret));
    if (!r.ok()) return Fail(UpdateCheckText(r));
    std::printf("%s: version %s, %lld files signed\n", qPrintable(a[1]), qPrintable(version),
                static_cast<long long>(r.manifest.files.size()));
    return 0;
}
