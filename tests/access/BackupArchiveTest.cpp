/*
 * Exercises the backup archive code: writing, restoring, file masks, older LZRW1-KH records, DOS
 * times and per cents. The helpers lay archives out byte by byte. A header holds the title length,
 * total size and file count. Each entry then gives its name length and name, a DOS time and a
 * four-byte block type. Chunks follow, each after a little-endian length: positive for zlib data,
 * negative for raw bytes, 0 at the end. A name length of 0 closes the archive. Fixture gives each
 * test fresh data and backup directories, and CapturedMessages collects whatever the code reports.
 */
#include "access/BackupArchive.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::WriteAll;

namespace {

using velmar::test::RandomBytes;
using velmar::test::ReadBytes;

// Four bytes, little-endian: the form of every length, count and size in the archive.
QByteArray I32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The caller keeps offset + 4 within the array.
qint32 At(const QByteArray& b, qsizetype offset) { return qFromLittleEndian<qint32>(b.constData() + offset); }

QByteArray Zlib(const QByteArray& data)
{
    // compressBound gives the largest possible output; the buffer is shrunk to the real size after
    // compressing at level 1.
    uLongf n = compressBound(uLong(data.size()));
    QByteArray out(int(n), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 1);
    out.resize(int(n));
    return out;
}

QByteArray Inflate(const QByteArray& stream)
{
    // The buffer holds only BackupChunkSize bytes, so a stream that inflates to more than one
    // chunk fails. Any failure returns a marker that no expected content equals.
    QByteArray out(BackupChunkSize, '\0');
    uLongf n = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK)
        return "<damaged>";
    out.resize(int(n));
    return out;
}

// The DOS form written out from the format: date high, time low.
quint32 Dos(int y, int mo, int d, int h, int mi, int s)
{
    // For 2026-12-15 18:44:07, the high word holds year 46, month 12 and day 15. The low word
    // holds hours 18, minutes 44 and 7 / 2 = 3 two-second units, so the time reads back as
    // 18:44:06.
    return quint32((y - 1980) << 9 | mo << 5 | d) << 16 | quint32(h << 11 | mi << 5 | s / 2);
}

// Title length 0, so no title bytes follow; then the total size and the file count.
QByteArray Header(qint32 total, qint32 count) { return I32(0) + I32(total) + I32(count); }

// The name is in the local 8-bit encoding, as the reader compares it; the block type defaults to
// EC2.
QByteArray EntryHead(const QString& path, quint32 time, const QByteArray& type = QByteArray("EC2\0", 4))
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray t(4, '\0');
    qToLittleEndian(time, t.data());
    return I32(qint32(name.size())) + name + t + type;
}

// Packed gives a positive length and zlib data; Stored gives the negated length and raw bytes.
QByteArray Packed(const QByteArray& data) { return I32(qint32(Zlib(data).size())) + Zlib(data); }
QByteArray Stored(const QByteArray& data) { return I32(-qint32(data.size())) + data; }

void SetTime(const QString& path, const QDateTime& t)
{
    QFile f(path);
    // setFileTime needs an open file; a failed open ends the calling test here.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(t, QFileDevice::FileModificationTime);
}

struct Fixture {
    QTemporaryDir tmp;
    // Both paths end in a slash, so masks and file names are made by plain concatenation.
    QString data = tmp.path() + "/Daten/";
    QString backup = tmp.path() + "/bak/";
    QString archive = backup + BackupArchiveName;
    Fixture()
    {
        QDir().mkpath(data);
        QDir().mkpath(backup);
    }
    QStringList AllMasks() const
    {
        Settings s;
        // All five kinds are switched on, so every file of the round trip except liste.txt is
        // selected.
        s.Bmp_bk = s.Sat_bk = s.Vh_bk = s.Akt_bk = s.XX_bk = true;
        return BackupMasks(s, data);
    }
};

} // namespace

TEST(BackupArchive, RoundTripKeepsBytesAndTimes)
{
    Fixture f;
    // The files cover an empty one, one byte past a 16384-byte chunk, random bytes that do not
    // compress, an upper-case extension and CR LF text.
    const std::pair<const char*, QByteArray> files[] = {
        {"leer.vhn", {}},
        {"genau.vhn", QByteArray("0123456789abcdef").repeated(1024) + "x"},
        {"zufall.jpg", RandomBytes(40000, 5)},
        {"Karte.BMP", QByteArray("Bodenkarte ").repeated(9000)},
        {"26121512.aon", RandomBytes(100, 6)},
        {"seewetter.xxn", QByteArray("Deutsche Bucht Nordwest 5 bis 6.\r\n").repeated(700)},
    };
    QDateTime when(QDate(2025, 6, 1), QTime(10, 20, 31));
    for (const auto& [name, bytes] : files) {
        WriteAll(f.data + name, bytes);
        // Each file is 3607 seconds newer than the last: 11:20:38, 12:20:45, 13:20:52 and on. Even
        // and odd seconds alternate to test the two-second rounding.
        SetTime(f.data + name, when = when.addSecs(3607));
    }
    WriteAll(f.data + "liste.txt", "not a backed-up kind");

    std::vector<int> percents;
    CapturedMessages messages;
    // Returning true goes on; the collected per cents must rise from 0 to 100.
    ASSERT_TRUE(WriteBackupArchive(f.AllMasks(), f.archive, [&](const QString&, int p) {
        percents.push_back(p);
        return true;
    }));
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // Six files: liste.txt matches no mask.
    EXPECT_EQ(At(ReadBytes(f.archive), 8), 6); // file count

    ASSERT_TRUE(QDir(f.data).removeRecursively());
    ASSERT_TRUE(RestoreBackupArchive(f.archive, f.data));
    EXPECT_TRUE(messages.entries().empty()) << messages.Texts().join("; ").toStdString();
    when = QDateTime(QDate(2025, 6, 1), QTime(10, 20, 31));
    for (const auto& [name, bytes] : files) {
        when = when.addSecs(3607);
        EXPECT_EQ(ReadBytes(f.data + name), bytes) << name;
        // A restored time lies 0 or 1 second before the written one; 12:20:45, for example, comes
        // back as 12:20:44.
        const qint64 off = QFileInfo(f.data + name).lastModified().secsTo(when);
        EXPECT_TRUE(off >= 0 && off < 2) << name << " off by " << off;
    }
    EXPECT_FALSE(QFileInfo::exists(f.data + "liste.txt"));
    EXPECT_EQ(QDir(f.data).entryList(QDir::Files | QDir::Hidden).size(), 6); // no leftovers
}

// The writer's output read at the offsets of the format.
TEST(BackupArchive, WriterLaysOutTheFormat)
{
    Fixture f;
    // 12 bytes × 1366 cut to 16385: one full chunk of 16384 plus one byte, and repetitive enough
    // to compress.
    const QByteArray text = QByteArray("Wind West 5 ").repeated(1366).left(16385);
    WriteAll(f.data + "a.vhn", text);
    SetTime(f.data + "a.vhn", QDateTime(QDate(2026, 12, 15), QTime(18, 44, 7)));
    WriteAll(f.data + "b.vhn", RandomBytes(16384, 9));
    WriteAll(f.data + "c.vhn", {});
    // The expectations below assume the files come in the order a, b, c.
    ASSERT_TRUE(WriteBackupArchive({f.data + "*.vh?"}, f.archive));
    const QByteArray a = ReadBytes(f.archive);

    EXPECT_EQ(At(a, 0), 0);                   // title length, no title
    // The total counts uncompressed bytes; the empty c.vhn adds nothing.
    EXPECT_EQ(At(a, 4), 16385 + 16384);       // total size
    EXPECT_EQ(At(a, 8), 3);                   // file count
    // Entries start after the 12-byte header; at moves past each field once it is checked.
    qsizetype at = 12;
    auto name = [&](const QString& file) {
        const QByteArray n = QFile::encodeName(f.data + file);
        EXPECT_EQ(At(a, at), n.size());
        EXPECT_EQ(a.mid(at + 4, n.size()), n);
        at += 4 + n.size();
    };
    // a.vhn: its time, two compressed chunks (16384 bytes and 1 byte), the end.
    name("a.vhn");
    // The odd second 7 is stored as 6.
    EXPECT_EQ(quint32(At(a, at)), Dos(2026, 12, 15, 18, 44, 6));
    EXPECT_EQ(a.mid(at + 4, 4), QByteArray("EC2\0", 4));
    at += 8;
    const qint32 first = At(a, at);
    ASSERT_GT(first, 0);
    EXPECT_EQ(Inflate(a.mid(at + 4, first)), text.left(16384));
    at += 4 + first;
    const qint32 second = At(a, at);
    ASSERT_GT(second, 0);
    EXPECT_EQ(Inflate(a.mid(at + 4, second)), text.mid(16384));
    at += 4 + second;
    EXPECT_EQ(At(a, at), 0);
    at += 4;
    // b.vhn: random bytes do not fit compressed into 16384 bytes: stored.
    name("b.vhn");
    // b.vhn's time is skipped: it is whenever WriteAll ran.
    at += 4;
    EXPECT_EQ(a.mid(at, 4), QByteArray("EC2\0", 4));
    at += 4;
    // -16384 marks a stored chunk: exactly the file's raw bytes follow.
    EXPECT_EQ(At(a, at), -16384);
    EXPECT_EQ(a.mid(at + 4, 16384), ReadBytes(f.data + "b.vhn"));
    at += 4 + 16384;
    EXPECT_EQ(At(a, at), 0);
    at += 4;
    // c.vhn: empty, the chunk end right after the block type; then the end marker.
    name("c.vhn");
    // After the time, the type EC2 is followed at once by the 0 that ends the chunks.
    EXPECT_EQ(a.mid(at + 4, 8), QByteArray("EC2\0\0\0\0\0", 8));
    at += 12;
    EXPECT_EQ(At(a, at), 0);
    // Nothing may follow the archive's closing 0.
    EXPECT_EQ(a.size(), at + 4);
}

// An archive laid out by hand: compressed and stored chunks, an older ECS
// block with LZRW1-KH records, a FILE:LIST entry and a negative name length.
TEST(BackupArchive, ReadsAHandMadeArchive)
{
    Fixture f;
    // The same record is decoded alone in DecodesLzrw1kh.
    const QByteArray lzrw = QByteArray::fromHex("40 1800 616263 0033 00000458 21");
    const QByteArray copied = QByteArray("\x80tail", 5);
    // The ECS block: its whole length, then each record after its own length.
    const QByteArray ecs = I32(qint32(lzrw.size() + 4 + copied.size() + 4)) + I32(qint32(lzrw.size())) + lzrw +
                           I32(qint32(copied.size())) + copied;
    const QByteArray bytes = Header(0, 3)                                                      //
                             + I32(-5)                                                         // passed over
                             + EntryHead(f.data + "hand.txt", Dos(2025, 12, 15, 12, 0, 0))      //
                             + Packed("Hallo ") + Stored("Welt") + I32(0)                       //
                             + I32(9) + "FILE:LIST" + I32(0)                                   // name and time only
                             + EntryHead(f.data + "sub/alt.txt", Dos(1999, 1, 2, 3, 4, 6), QByteArray("ECS\0", 4)) + ecs //
                             + I32(0);
    WriteAll(f.archive, bytes);
    std::vector<int> percents;
    CapturedMessages messages;
    ASSERT_TRUE(RestoreBackupArchive(f.archive, f.data, [&](const QString&, int p) {
        percents.push_back(p);
        return true;
    }));
    EXPECT_TRUE(messages.entries().empty()) << messages.Texts().join("; ").toStdString();
    // The packed and the stored chunk are joined in order.
    EXPECT_EQ(ReadBytes(f.data + "hand.txt"), "Hallo Welt");
    // 12:00:00 has even seconds, so the time comes back exactly.
    EXPECT_EQ(QFileInfo(f.data + "hand.txt").lastModified(), QDateTime(QDate(2025, 12, 15), QTime(12, 0)));
    // sub/ did not exist; the restore creates it. The two records' output is joined.
    EXPECT_EQ(ReadBytes(f.data + "sub/alt.txt"), "abcabcabc" + QByteArray(20, 'X') + "!tail");
    EXPECT_EQ(QFileInfo(f.data + "sub/alt.txt").lastModified(), QDateTime(QDate(1999, 1, 2), QTime(3, 4, 6)));
    // A total of 0 gives no per cent in between, and no division by zero.
    for (int p : percents) EXPECT_TRUE(p == 0 || p == 100) << p;
    EXPECT_EQ(percents.back(), 100);
}

TEST(BackupArchive, DecodesLzrw1khRecords)
{
    QByteArray out;
    const QByteArray rec = QByteArray::fromHex("40 1800 616263 0033 00000458 21");
    ASSERT_TRUE(DecodeLzrw1kh(rec.constData(), rec.size(), out));
    EXPECT_EQ(out, "abcabcabc" + QByteArray(20, 'X') + "!");
    const struct {
        const char* what;
        QByteArray record;
    } bad[] = {
        {"copy before the start", QByteArray::fromHex("40 8000 0053")},
        {"cut copy", QByteArray::fromHex("40 8000 00")},
        {"cut run", QByteArray::fromHex("40 8000 000001")},
        {"too short", QByteArray::fromHex("40 80")},
        {"empty", QByteArray()},
    };
    // Records cut short, empty, or copying from before the start of the output all make the
    // decoder return false.
    for (const auto& b : bad) EXPECT_FALSE(DecodeLzrw1kh(b.record.constData(), b.record.size(), out)) << b.what;
    // A run longer than allowed stops instead of growing without bound.
    const QByteArray run = QByteArray::fromHex("40 8000 000fff41");
    // The limit of 1000 lies below the 0xfff + 16 = 4111 bytes this run produces, so the decode
    // fails; without a limit it succeeds.
    EXPECT_FALSE(DecodeLzrw1kh(run.constData(), run.size(), out, 1000));
    EXPECT_TRUE(DecodeLzrw1kh(run.constData(), run.size(), out));
    EXPECT_EQ(out, QByteArray(0xfff + 16, 'A'));
}

TEST(BackupArchive, MasksCollectEachFileOnceAndNeverTheArchive)
{
    Fixture f;
    // b.VH lacks a third extension letter, c.vhnn has one too many, and i.vh.bak ends in another
    // extension.
    for (const char* name : {"a.vhn", "b.VH", "c.vhnn", "d.bmp", "E.BMP", "f.aon", "g.xxs", "h.jpg", "i.vh.bak"})
        WriteAll(f.data + name, name);
    // A directory and a symbolic link with matching names must not be collected.
    QDir().mkpath(f.data + "ordner.bmp");
    ASSERT_TRUE(QFile::link(f.data + "d.bmp", f.data + "verweis.bmp"));
    const QString archiveInData = f.data + "x.vhn";
    WriteAll(archiveInData, "old archive");
    // *.BMP repeats the case-insensitive *.bmp, and x.vhn is excluded as the archive itself.
    const QStringList got = CollectBackupFiles({f.data + "*.bmp", f.data + "*.vh?", f.data + "*.BMP"}, archiveInData);
    // Files come in the order of the first mask that finds them; within a mask, E.BMP sorts before
    // d.bmp.
    EXPECT_EQ(got, (QStringList{f.data + "E.BMP", f.data + "d.bmp", f.data + "a.vhn", f.data + "b.VH"}));

    const struct {
        const char* name;
        const char* mask;
        bool match;
    } cases[] = {
        {"a.vhn", "*.vh?", true},   {"a.vh", "*.vh?", true},    {"a.vhnn", "*.vh?", false},
        {"A.VHN", "*.vh?", true},   {"a.xxn", "*.xx?", true},   {"abc.jpg", "????????.jpg", true},
        {"a", "*.*", true},         {"a.b", "*.*", true},       {"abcdefghi.jpg", "????????.jpg", false},
        {"a.v.n", "*.v?n", false},  {"nk00.bmp", "nk??.bmp", true}, {"nk0.bmp", "nk??.bmp", true},
    };
    // As the cases show, ? may match nothing, *.* matches a name without a dot, and case is
    // ignored.
    for (const auto& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(BackupArchive, BackupMasksFollowTheFlagsInTheirOrder)
{
    Settings s;
    // No flag on gives no mask.
    EXPECT_TRUE(BackupMasks(s, "/d/").isEmpty());
    s.XX_bk = s.Bmp_bk = s.Vh_bk = true;
    // The order stays bitmaps, vh?, xx?, whatever order the flags were set in.
    EXPECT_EQ(BackupMasks(s, "/d/"), (QStringList{"/d/*.bmp", "/d/*.vh?", "/d/*.xx?"}));
}

// Entries naming places outside the data directory are never written.
TEST(BackupArchive, RestoreWritesOnlyInsideTheDataDirectory)
{
    Fixture f;
    const QString outside = f.tmp.path() + "/home/";
    QDir().mkpath(outside);
    // verweis inside the data directory points outside it, so a name through it resolves
    // elsewhere.
    ASSERT_TRUE(QFile::link(outside, f.data + "verweis"));
    // A random name, so a file left by another run cannot mislead the check.
    const QString tmpName = QDir::tempPath() + QStringLiteral("/velmar-hostile-%1").arg(QRandomGenerator::global()->generate());
    // The names reach out through the outside directory, the temporary directory and the home
    // directory. Others use .. escapes, a relative name, the link, a data path differing only in
    // case, the sibling Daten2 sharing the prefix, and the root.
    const QStringList hostile = {
        outside + ".profile", tmpName, "~/.profile", f.data + "../draussen.txt", "relativ.txt",
        f.data + "verweis/x.txt", f.data.toUpper() + "../x.txt", f.data.left(f.data.size() - 1) + "2/x.txt", "/",
    };
    // The count includes the good entry written last.
    QByteArray bytes = Header(10, hostile.size() + 1);
    for (const QString& name : hostile) bytes += EntryHead(name, Dos(2025, 1, 1, 0, 0, 0)) + Packed("boese") + I32(0);
    // The good entry's chunk end, then the archive's end.
    bytes += EntryHead(f.data + "gut.txt", Dos(2025, 1, 1, 0, 0, 0)) + Stored("gut") + I32(0) + I32(0);
    WriteAll(f.archive, bytes);

    CapturedMessages messages;
    // Refused entries do not make the restore fail.
    EXPECT_TRUE(RestoreBackupArchive(f.archive, f.data));
    EXPECT_EQ(ReadBytes(f.data + "gut.txt"), "gut");
    EXPECT_TRUE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tmpName));
    EXPECT_FALSE(QFileInfo::exists(f.tmp.path() + "/draussen.txt"));
    EXPECT_FALSE(QFileInfo::exists(f.tmp.path() + "/Daten2"));
    // Removed in case it was written, so no run leaves it behind.
    QFile::remove(tmpName);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Warning);
    // A single warning for all of them, starting with the number refused, here nine.
    EXPECT_TRUE(messages.entries()[0].text.startsWith(QString::number(hostile.size()) + " ")) << messages.entries()[0].text.toStdString();
}

// Old archives hold lower-cased names: they still find a data directory
// whose name has capitals.
TEST(BackupArchive, LowerCasedNamesOfOlderArchivesAreRestored)
{
    Fixture f;
    // The data directory Daten has a capital, but the archive names it in lower case.
    WriteAll(f.archive, Header(3, 1) + EntryHead(f.data.toLower() + "alt.vhn", Dos(2025, 1, 1, 0, 0, 0)) + Stored("alt") +
                            I32(0) + I32(0));
    CapturedMessages messages;
    EXPECT_TRUE(RestoreBackupArchive(f.archive, f.data));
    EXPECT_EQ(ReadBytes(f.data + "alt.vhn"), "alt");
}

// Each damage ends the restore with its message; the file of the damaged
// entry keeps its old content, entries before it are restored.
TEST(BackupArchive, DamagedArchivesStopWithTheirMessageAndKeepOldFiles)
{
    Fixture f;
    // Time 0 unpacks to no valid date (see DosTimes); only contents are checked here.
    const QByteArray good = EntryHead(f.data + "erst.txt", 0) + Stored("erst") + I32(0);
    // head stops after zweit.txt's entry head, type included, so each case adds the chunks that
    // follow.
    const QByteArray head = Header(100, 2) + good + EntryHead(f.data + "zweit.txt", 0);
    QByteArray corrupt = Zlib("zweiter Inhalt");
    corrupt[corrupt.size() - 1] = char(corrupt[corrupt.size() - 1] ^ 1); // checksum
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"invalid type", Header(100, 2) + good + EntryHead(f.data + "zweit.txt", 0, "XYZ\0") + I32(0) + I32(0), "Invalid archive type"},
        {"checksum", head + I32(qint32(corrupt.size())) + corrupt + I32(0) + I32(0), "Compression error"},
        {"longer than a chunk", head + Packed(QByteArray(16385, 'z')) + I32(0) + I32(0), "Compression error"},
        {"trailing bytes", head + I32(qint32(Zlib("z").size() + 1)) + Zlib("z") + "!" + I32(0) + I32(0), "Compression error"},
        {"huge chunk", head + I32(0x7fffffff) + "abc", "Cannot read archive"},
        {"huge stored chunk", head + I32(qint32(0x80000000)) + "abc", "Cannot read archive"},
        {"cut in a chunk", head + I32(-10) + "abc", "Cannot read archive"},
        {"no chunk end", head + Stored("zweit"), "Cannot read archive"},
        {"huge name", Header(100, 2) + good + I32(0x7fffffff) + "abc", "Cannot read archive"},
        {"next volume", Header(100, 2) + good + I32(13) + "NEXT:DISK0002" + I32(0) + I32(0), "Cannot read archive"},
        {"huge title", I32(0x40000000) + "abc", "Cannot read archive"},
        {"empty file", QByteArray(), "Cannot read archive"},
        {"huge old record", head.left(head.size() - 4) + "ECS" + QByteArray(1, '\0') + I32(100) + I32(0x7fffffff), "Cannot read archive"},
        {"bad old record", head.left(head.size() - 4) + "ECS" + QByteArray(1, '\0') + I32(9) + I32(5) + QByteArray::fromHex("4080000053"), "Compression error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old contents are put back before each case, so a partial write of zweit.txt would
        // show.
        WriteAll(f.data + "erst.txt", "alt 1");
        WriteAll(f.data + "zweit.txt", "alt 2");
        WriteAll(f.archive, c.bytes);
        CapturedMessages messages;
        // false, with exactly one error whose text names the kind of damage.
        EXPECT_FALSE(RestoreBackupArchive(f.archive, f.data));
        ASSERT_EQ(messages.entries().size(), 1u);
        EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
        EXPECT_EQ(messages.entries()[0].text, c.message);
        EXPECT_EQ(ReadBytes(f.data + "zweit.txt"), "alt 2");
        // Only the huge title and the empty file end before erst.txt's entry; every other case
        // restores erst.txt first.
        if (c.bytes.size() > 30) {
            EXPECT_EQ(ReadBytes(f.data + "erst.txt"), "erst");
        }
        EXPECT_EQ(QDir(f.data).entryList(QDir::Files | QDir::Hidden).size(), 2); // no leftovers
    }
}

TEST(BackupArchive, MissingArchiveReturnsFalseWithoutAMessage)
{
    Fixture f;
    CapturedMessages messages;
    // A missing archive is not reported as damage.
    EXPECT_FALSE(RestoreBackupArchive(f.archive, f.data));
    EXPECT_TRUE(messages.entries().empty());
}

TEST(BackupArchive, CancelledOrFailedWritesKeepThePreviousArchive)
{
    Fixture f;
    // Two random files of 100000 bytes give the writer many progress calls.
    WriteAll(f.data + "a.vhn", RandomBytes(100000, 1));
    WriteAll(f.data + "b.vhn", RandomBytes(100000, 2));
    ASSERT_TRUE(WriteBackupArchive({f.data + "*.vhn"}, f.archive));
    const QByteArray previous = ReadBytes(f.archive);
    // a.vhn changes, so any newly written archive would differ from previous.
    WriteAll(f.data + "a.vhn", "changed");

    CapturedMessages messages;
    // Cancelling from 50 per cent on is silent and leaves the old archive untouched.
    EXPECT_FALSE(WriteBackupArchive({f.data + "*.vhn"}, f.archive, [](const QString&, int p) { return p < 50; }));
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(ReadBytes(f.archive), previous);

    // b.vhn turns into a folder once collected: it cannot be read.
    EXPECT_FALSE(WriteBackupArchive({f.data + "*.vhn"}, f.archive, [&](const QString&, int) {
        // Runs at every progress call: the first call turns the already collected b.vhn into a
        // directory.
        if (QFileInfo(f.data + "b.vhn").isFile()) {
            QFile::remove(f.data + "b.vhn");
            QDir().mkpath(f.data + "b.vhn");
        }
        return true;
    }));
    // messages holds everything since the cancel, so the cancel itself added nothing.
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].text, "Cannot read file");
    EXPECT_EQ(ReadBytes(f.archive), previous);
    // No temporary file stays in the backup directory.
    EXPECT_EQ(QDir(f.backup).entryList(QDir::Files | QDir::Hidden), QStringList{BackupArchiveName});

    // Masks that select nothing leave the last backup alone.
    QDir(f.data).removeRecursively();
    // With the data directory gone nothing is selected: success, and the archive keeps its bytes.
    EXPECT_TRUE(WriteBackupArchive({f.data + "*.vhn"}, f.archive));
    EXPECT_EQ(ReadBytes(f.archive), previous);
}

TEST(BackupArchive, CancelledRestoreStopsWithoutAMessage)
{
    Fixture f;
    // 200000 bytes span 13 chunks of 16384, so progress passes 40 in the middle of the file.
    WriteAll(f.data + "a.vhn", RandomBytes(200000, 1));
    ASSERT_TRUE(WriteBackupArchive({f.data + "*.vhn"}, f.archive));
    WriteAll(f.data + "a.vhn", "current");
    CapturedMessages messages;
    EXPECT_FALSE(RestoreBackupArchive(f.archive, f.data, [](const QString&, int p) { return p < 40; }));
    EXPECT_TRUE(messages.entries().empty());
    // The cancelled restore leaves the existing file as it was, not partly overwritten.
    EXPECT_EQ(ReadBytes(f.data + "a.vhn"), "current");
}

TEST(BackupArchive, DosTimes)
{
    // Seconds 7 pack as 7 / 2 = 3, as Dos computes.
    EXPECT_EQ(PackDosTime(QDateTime(QDate(2026, 12, 15), QTime(18, 44, 7))), Dos(2026, 12, 15, 18, 44, 7));
    // A time before 1980 is clamped to the first DOS date.
    EXPECT_EQ(PackDosTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0))), Dos(1980, 1, 1, 0, 0, 0));
    // Unpacking gives 18:44:06: the odd second is lost.
    EXPECT_EQ(UnpackDosTime(Dos(2026, 12, 15, 18, 44, 7)), QDateTime(QDate(2026, 12, 15), QTime(18, 44, 6)));
    EXPECT_FALSE(UnpackDosTime(0).isValid()); // month 0
    // A total of 0 or below gives 0 instead of dividing.
    EXPECT_EQ(Percent(5, 0), 0);
    EXPECT_EQ(Percent(5, -3), 0);
    // A done count above the total is capped at 100.
    EXPECT_EQ(Percent(50, 10), 100);
    // 2^62 × 100 does not fit in 64 bits; the expected 99 requires rounding down and a computation
    // that avoids that overflow.
    EXPECT_EQ(Percent(qint64(1) << 62, (qint64(1) << 62) + 1), 99);
}
