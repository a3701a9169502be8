// The check of a zip entry's stored name: whatever it accepts stays inside
// the target directory when joined to it, with plain "/" separators.
#include "FuzzSupport.h"
#include "access/PackageArchive.h"

#include <QDir>
#include <cstdlib>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray name(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool folder = false;
    const QString path = SafeEntryPath(name, &folder);
    if (path.isEmpty()) return 0;
    const QString root = QStringLiteral("/srv/velmar/Daten");
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + path);
    if (!joined.startsWith(root + QLatin1Char('/'))) std::abort();
    if (joined != root + QLatin1Char('/') + path) std::abort(); // nothing left for the system to resolve
    if (path.contains(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')))
        std::abort();
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) std::abort();
    if (path.toUtf8().size() > 1024) std::abort();
    return 0;
}
