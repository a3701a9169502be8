// The backup archive reader: header, entries, "EC2" chunks (zlib or stored),
// the older "ECS" records (LZRW1-KH), reserved names. Every decoded block is
// bounded, and every stored name either maps to a path inside the data
// directory or to nothing.
#include "FuzzSupport.h"
#include "access/BackupArchive.h"

#include <QBuffer>
#include <QDir>
#include <cstdlib>

using namespace velmar;

namespace {

const QString dataDir = QStringLiteral("/home/skipper/velmar/Daten/");

class Checker : public BackupVisitor {
public:
    bool BeginEntry(const BackupEntry& entry) override
    {
        if (entry.storedName.isEmpty() || entry.storedName.size() > 4096) std::abort();
        const QString relative = RestorePathInside(QString::fromLocal8Bit(entry.storedName), dataDir);
        if (!relative.isEmpty()) {
            // Joined to the data directory it names a place inside it, with
            // nothing left for the system to resolve.
            if (QDir::cleanPath(dataDir + relative) != dataDir + relative) std::abort();
            for (const QString& part : relative.split(QLatin1Char('/')))
                if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String(".")) std::abort();
        }
        return true;
    }
    bool Data(const char*, qsizetype size) override
    {
        if (size < 0 || size > 65536) std::abort();
        total += size;
        return true;
    }
    bool EndEntry() override { return true; }
    qint64 total = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Checker checker;
    BackupHeader header;
    const BackupError e = ReadBackupArchive(buffer, checker, &header);
    if (e == BackupError::Cancelled || e == BackupError::ReadFile || e == BackupError::WriteArchive) std::abort();
    // A record on its own, as the older block type holds them.
    QByteArray out;
    if (DecodeLzrw1kh(bytes.constData(), bytes.size(), out, 65536) && out.size() > 65536) std::abort();
    return 0;
}
