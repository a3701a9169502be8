#pragma once
// Zip archives laid out byte by byte, for entries no well-behaved zip tool
// writes: names leading out of the target, links, false sizes, zip64 sizes.
#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <zlib.h>

namespace velmar::test {

struct CraftedEntry {
    QByteArray name;
    QByteArray data;
    bool deflate = false;
    quint32 unixMode = 0;        // 0: made on MS-DOS, no mode stored
    qint64 claimedSize = -1;     // uncompressed size to write instead of the real one
    quint32 crcXor = 0;          // spoils the stored CRC
    bool zip64 = false;          // sizes in a zip64 extra field
};

inline void Put16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

inline void Put32(QByteArray& b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

inline void Put64(QByteArray& b, quint64 v)
{
    char x[8];
    qToLittleEndian(v, x);
    b.append(x, 8);
}

inline QByteArray RawDeflate(const QByteArray& data)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

inline QByteArray CraftZip(const QList<CraftedEntry>& entries)
{
    QByteArray zip, central;
    const quint16 time = 0x6000, date = 0x5B8F; // 15 December 2025, 12:00
    for (const CraftedEntry& e : entries) {
        const QByteArray packed = e.deflate ? RawDeflate(e.data) : e.data;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size()))) ^ e.crcXor;
        const quint64 size = e.claimedSize >= 0 ? quint64(e.claimedSize) : quint64(e.data.size());
        const quint32 offset = quint32(zip.size());
        QByteArray extra;
        if (e.zip64) {
            Put16(extra, 1);
            Put16(extra, 16);
            Put64(extra, size);
            Put64(extra, quint64(packed.size()));
        }
        auto common = [&](QByteArray& b) {
            Put16(b, e.zip64 ? 45 : 20);   // version needed
            Put16(b, 0);                   // flags
            Put16(b, e.deflate ? 8 : 0);   // method
            Put16(b, time);
            Put16(b, date);
            Put32(b, crc);
            Put32(b, e.zip64 ? 0xffffffffu : quint32(packed.size()));
            Put32(b, e.zip64 ? 0xffffffffu : quint32(size));
            Put16(b, quint16(e.name.size()));
            Put16(b, quint16(extra.size()));
        };
        Put32(zip, 0x04034b50);
        common(zip);
        zip += e.name + extra + packed;

        Put32(central, 0x02014b50);
        Put16(central, e.unixMode ? quint16(3 << 8 | 20) : 20); // made by: Unix or MS-DOS
        common(central);
        Put16(central, 0);  // comment length
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, e.unixMode ? e.unixMode << 16 : 0);
        Put32(central, offset);
        central += e.name + extra;
    }
    const quint32 centralOffset = quint32(zip.size());
    zip += central;
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, quint16(entries.size()));
    Put16(zip, quint16(entries.size()));
    Put32(zip, quint32(central.size()));
    Put32(zip, centralOffset);
    Put16(zip, 0);
    return zip;
}

} // namespace velmar::test
