// What a program update and a data package bring from the server: the
// update manifest, a whole update package checked against a key, and the
// operator's information file.
#include "FuzzSupport.h"
#include "access/ProgramUpdate.h"
#include "access/UpdateProcedure.h"

#include <QTemporaryFile>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    UpdateManifest m;
    QString why;
    if (ParseUpdateManifest(bytes, m, &why)) {
        // What was read is written back the same and holds only plain names.
        UpdateManifest again;
        if (!ParseUpdateManifest(FormatUpdateManifest(m), again) || again.files.size() != m.files.size()) std::abort();
        for (const UpdateFileEntry& e : m.files)
            if (e.name.contains(QLatin1Char('/')) || e.name == QLatin1String("..") || e.name == QLatin1String(".") || e.sha256.size() != 32 ||
                e.size < 0)
                std::abort();
    } else if (why.isEmpty()) {
        std::abort();
    }
    // The same bytes as a downloaded update package: never accepted without the signing key.
    QTemporaryFile f;
    if (f.open()) {
        f.write(bytes);
        f.flush();
        static const QByteArray key = [] {
            QByteArray pub, secret;
            MakeUpdateKeyPair(pub, secret);
            return pub;
        }();
        if (CheckUpdatePackage(f.fileName(), key, QStringLiteral("1.0.0")).ok()) std::abort();
    }
    // The information file as the dialog shows it.
    const QString info = InfoText(bytes);
    for (QChar c : info)
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t')) std::abort();
    return 0;
}
