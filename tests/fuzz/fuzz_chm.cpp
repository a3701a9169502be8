// Compiled help files as an update package may bring them: the archive as
// chmlib opens it, and our reading of its "#SYSTEM", "#IVB" and "#STRINGS".
#include "ui/ChmArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    DefaultTopicFromSystem(bytes);
    const qsizetype half = bytes.size() / 2;
    ContextPagesFrom(bytes.left(half), bytes.mid(half));
    PlausibleChmHeaders(bytes, bytes.size());

    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/input.chm");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(bytes);
    f.close();
    ChmArchive chm;
    if (chm.Open(path)) {
        chm.Read(chm.DefaultTopic());
        chm.TopicPage(QStringLiteral("200"));
    }
    return 0;
}
