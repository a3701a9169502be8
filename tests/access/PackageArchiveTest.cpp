/*
 * Tests ExtractPackage, which unpacks a zip package into a target folder. The archives come from
 * the system zip tool or are built byte by byte with CraftZip, and the system unzip serves as the
 * reference. The tests check the result's status, filesWritten and skipped list. Entries whose
 * path or type could reach outside the target are skipped, while sound entries beside them are
 * written. A damaged, missing, cancelled or oversized package writes nothing and leaves old files
 * in place. The beforeReplace hook runs only for a sound package. SafeEntryPath and
 * IsFilmFrameName are tested directly on tables of names.
 */
#include "ZipCraft.h"
#include "access/PackageArchive.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <map>
#include <sys/stat.h>

using namespace velmar;
using velmar::test::CraftedEntry;
using velmar::test::CraftZip;
using velmar::test::WriteAll;

namespace {

using velmar::test::RandomBytes;
using velmar::test::ReadBytes;

// Every file below dir (links as "-> target"), by relative path; hidden
// leftovers included.
std::map<QString, QByteArray> Tree(const QString& dir)
{
    // Folders get a trailing slash and empty content, so two trees compare equal only if they hold
    // the same folders, files, bytes and link targets.
    std::map<QString, QByteArray> t;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(dir).relativeFilePath(info.filePath());
        if (info.isSymLink()) t[rel] = "-> " + info.symLinkTarget().toUtf8();
        else if (info.isDir()) t[rel + "/"] = {};
        else t[rel] = ReadBytes(info.filePath());
    }
    return t;
}

int RunTool(const QString& program, const QStringList& args, const QString& cwd = {})
{
    QProcess p;
    if (!cwd.isEmpty()) p.setWorkingDirectory(cwd);
    p.start(program, args);
    p.waitForFinished(120000);
    // Returns the tool's exit code, or -1 after a crash.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

struct Fixture {
    QTemporaryDir tmp;
    QString Path(const QString& name) const { return tmp.path() + "/" + name; }
    // Creates the folder and returns it with a trailing slash, so callers can append file names
    // directly.
    QString Dir(const QString& name) const
    {
        QDir().mkpath(Path(name));
        return Path(name) + "/";
    }
    QString Zip(const QString& name, const QList<CraftedEntry>& entries) const
    {
        WriteAll(Path(name), CraftZip(entries));
        return Path(name);
    }
};

} // namespace

TEST(PackageArchive, UnpacksByteForByteLikeUnzipWithTimesAndProgress)
{
    Fixture f;
    const QString src = f.Dir("src");
    WriteAll(src + "26121512.vhn", RandomBytes(70000, 1));
    WriteAll(src + "seewetter.xxn", QByteArray("Deutsche Bucht: West 5.\r\n").repeated(400));
    WriteAll(src + "leer.txt", {});
    QDir().mkpath(src + "bilder");
    WriteAll(src + "bilder/nk00.bmp", QByteArray(300000, 'b'));
    {
        QFile file(src + "26121512.vhn");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // An even number of seconds, because zip stores times in two-second steps; the check below
        // allows up to 2 s either way.
        file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(12, 0, 4)), QFileDevice::FileModificationTime);
    }
    // zip runs inside src, so the stored names are relative, such as bilder/nk00.bmp.
    ASSERT_EQ(RunTool("zip", {"-q", "-r", f.Path("paket.zip"), "."}, src), 0);

    const QString mine = f.Dir("mine"), theirs = f.Dir("theirs");
    ASSERT_EQ(RunTool("unzip", {"-o", "-q", f.Path("paket.zip"), "-d", theirs}), 0);
    std::vector<std::pair<QString, int>> reports;
    const ExtractResult r = ExtractPackage(f.Path("paket.zip"), mine, [&](const QString& file, int percent) {
        reports.emplace_back(file, percent);
        return true;
    });
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    // Four files: the folder bilder is not counted, and the empty leer.txt is.
    EXPECT_EQ(r.filesWritten, 4);
    EXPECT_TRUE(r.skipped.isEmpty());
    EXPECT_EQ(Tree(mine), Tree(theirs));
    EXPECT_LE(std::abs(QFileInfo(mine + "26121512.vhn").lastModified().secsTo(QFileInfo(theirs + "26121512.vhn").lastModified())), 2);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().second, 100);
    // Percentages never go down and end at 100, and at least one report names a file inside a
    // folder by its stored path.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].second, reports[i - 1].second);
    bool namedAnEntry = false;
    for (const auto& [file, percent] : reports) namedAnEntry |= file == "bilder/nk00.bmp";
    EXPECT_TRUE(namedAnEntry);
}

TEST(PackageArchive, ReplacesFilesItHoldsAndKeepsTheOthers)
{
    Fixture f;
    const QString target = f.Dir("Daten");
    WriteAll(target + "alt.vhn", "alt");
    WriteAll(target + "neu.vhn", "vorher");
    const QString zip = f.Zip("p.zip", {{"neu.vhn", "nachher", true}});
    ASSERT_TRUE(ExtractPackage(zip, target).ok());
    EXPECT_EQ(ReadBytes(target + "alt.vhn"), "alt");
    EXPECT_EQ(ReadBytes(target + "neu.vhn"), "nachher");
    // Tree also lists hidden files, so a size of 2 shows that no temporary file was left beside
    // the two.
    EXPECT_EQ(Tree(target).size(), 2u); // no leftovers
}

// Each hostile entry sits beside a sound one; only the sound one is written
// and nothing appears outside the target.
TEST(PackageArchive, HostileEntriesWriteNothingOutsideTheTarget)
{
    Fixture f;
    // Three levels deep, so paths that climb out of the target still land inside folder a, which
    // Tree lists. For example, ../x would resolve to a/b/x and sub/../../../x to a/x.
    const QString target = f.Dir("a/b/Daten");
    // A random name in the system temp folder, so the absolute cases aim at a path no other run
    // uses; the file is removed after each case.
    const QString outsideName = QStringLiteral("velmar-hostile-%1").arg(QRandomGenerator::global()->generate());
    const QString absoluteOutside = QDir::tempPath() + "/" + outsideName;
    struct Case {
        const char* what;
        CraftedEntry entry;
    } cases[] = {
        {"parent", {"../x", {}}},
        {"deep parent", {"sub/../../../x", {}}},
        {"absolute", {absoluteOutside.toUtf8(), {}}},
        {"backslash parent", {"..\\x", {}}},
        {"backslash absolute", {"\\tmp\\" + outsideName.toUtf8(), {}}},
        {"drive", {"C:\\x", {}}},
        {"link", {"evil", "/etc/passwd", false, 0120777}},
        {"link to parent", {"up", "..", false, 0120777}},
        {"device", {"dev", "", false, 0020644}},
        {"pipe", {"fifo", "", false, 0010644}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries without data get "boese"; the link entries keep their target as data.
        c.entry.data = c.entry.data.isEmpty() ? QByteArray("boese") : c.entry.data;
        const QString zip = f.Zip("h.zip", {c.entry, {"gut.txt", "gut", true}});
        const ExtractResult r = ExtractPackage(zip, target);
        EXPECT_TRUE(r.ok()) << r.detail.toStdString();
        EXPECT_EQ(r.filesWritten, 1);
        // skipped names exactly the hostile entry as stored, and the sound entry beside it is
        // still written.
        EXPECT_EQ(r.skipped, QStringList{QString::fromUtf8(c.entry.name)});
        const auto outside = Tree(f.Path("a"));
        EXPECT_EQ(outside.size(), 3u) << "b/, b/Daten/, b/Daten/gut.txt only";
        EXPECT_EQ(Tree(target), (std::map<QString, QByteArray>{{"gut.txt", "gut"}}));
        EXPECT_FALSE(QFileInfo::exists(f.Path("x")));
        EXPECT_FALSE(QFileInfo::exists(absoluteOutside));
        QFile::remove(absoluteOutside);
    }
}

TEST(PackageArchive, LinksFromRealZipAreNotFollowedOrMade)
{
    Fixture f;
    const QString src = f.Dir("src"), outside = f.Dir("outside");
    // zip -y stores the link itself instead of the folder it points to.
    ASSERT_TRUE(QFile::link(outside, src + "weg"));
    WriteAll(src + "ok.txt", "ok");
    ASSERT_EQ(RunTool("zip", {"-q", "-y", f.Path("links.zip"), "weg", "ok.txt"}, src), 0);
    const QString target = f.Dir("Daten");
    const ExtractResult r = ExtractPackage(f.Path("links.zip"), target);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.skipped, QStringList{"weg"});
    EXPECT_EQ(Tree(target), (std::map<QString, QByteArray>{{"ok.txt", "ok"}}));

    // A link already in the target does not lead an entry out of it.
    ASSERT_TRUE(QFile::link(outside, target + "sub"));
    const ExtractResult r2 = ExtractPackage(f.Zip("sub.zip", {{"sub/x.txt", "x"}}), target);
    EXPECT_EQ(r2.skipped, QStringList{"sub/x.txt"});
    EXPECT_TRUE(Tree(outside).empty());
}

TEST(PackageArchive, DamagedPackagesWriteNothingAndKeepTheOldFiles)
{
    Fixture f;
    const QString target = f.Dir("Daten");
    WriteAll(target + "a.vhn", "alt a");
    WriteAll(target + "nk00.jpg", "altes Bild");
    const QByteArray big = RandomBytes(50000, 7);
    const QByteArray sound = CraftZip({{"a.vhn", "neu a", true}, {"b.vhn", big, true}});
    QByteArray flipped = sound;
    flipped[sound.size() / 2] = char(flipped[sound.size() / 2] ^ 0x55); // inside the data of b.vhn
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"truncated", sound.left(sound.size() / 2)},
        {"cut before the directory", sound.left(sound.size() - 30)},
        {"flipped byte", flipped},
        {"wrong CRC", CraftZip({{"a.vhn", "neu a", true}, {"b.vhn", big, true, 0, -1, 0x1}})},
        {"longer than declared", CraftZip({{"a.vhn", "neu a", true}, {"b.vhn", big, true, 0, 1000}})},
        {"not a zip", QByteArray("PK\x03\x04 this is not a package")},
        {"empty file", QByteArray()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteAll(f.Path("bad.zip"), bytes);
        bool frameDeletion = false;
        ExtractOptions options;
        // Records whether the hook ran. It must not run for any damaged case, so the old picture
        // survives along with the old files.
        options.beforeReplace = [&] { frameDeletion = true; RemoveOldFilmFrames(target); };
        const ExtractResult r = ExtractPackage(f.Path("bad.zip"), target, {}, options);
        EXPECT_EQ(r.status, ExtractStatus::Damaged) << r.detail.toStdString();
        EXPECT_FALSE(frameDeletion);
        EXPECT_EQ(Tree(target), (std::map<QString, QByteArray>{{"a.vhn", "alt a"}, {"nk00.jpg", "altes Bild"}}));
        // Every damaged form gives the same message, naming the archive as passed in rather than
        // the file on disk.
        EXPECT_EQ(ExtractFailureText(r, "XRSatFi.zip"), "zip-archiv XRSatFi.zip corrupt");
    }
    // Checked against the real unzip: it refuses the same archive.
    WriteAll(f.Path("bad.zip"), flipped);
    EXPECT_NE(RunTool("unzip", {"-t", "-q", f.Path("bad.zip")}), 0);
}

TEST(PackageArchive, MissingPackageIsReported)
{
    Fixture f;
    const ExtractResult r = ExtractPackage(f.Path("fehlt.zip"), f.Dir("Daten"));
    EXPECT_EQ(r.status, ExtractStatus::Missing);
    // A missing package gets the same text as a damaged one.
    EXPECT_EQ(ExtractFailureText(r, "fehlt.zip"), "zip-archiv fehlt.zip corrupt");
}

TEST(PackageArchive, FilmFramesGoOnlyWhenTheNewPackageIsSound)
{
    Fixture f;
    const QString target = f.Dir("Daten");
    // Of these, sat01.jpg and 12345678.JPG are removed. Both akt names, the name with nine digits
    // and the PNG stay, and the new sat02.jpg is written after the removal.
    for (const char* name : {"sat01.jpg", "12345678.JPG", "akt.jpg", "AKT.JPG", "123456789.jpg", "karte.png"})
        WriteAll(target + name, "alt");
    ExtractOptions options;
    options.beforeReplace = [&] { RemoveOldFilmFrames(target); };
    const ExtractResult r = ExtractPackage(f.Zip("XRSatFi.zip", {{"sat02.jpg", "neu", true}}), target, {}, options);
    ASSERT_TRUE(r.ok());
    QStringList left = QDir(target).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"123456789.jpg", "AKT.JPG", "akt.jpg", "karte.png", "sat02.jpg"}));
}

TEST(PackageArchive, CancelWritesNothing)
{
    Fixture f;
    const QString target = f.Dir("Daten");
    WriteAll(target + "a.vhn", "alt");
    const QString zip = f.Zip("p.zip", {{"a.vhn", RandomBytes(600000, 3), true}, {"b.vhn", RandomBytes(600000, 4), true}});
    // The callback refuses once progress reaches 30 percent. The two 600000-byte entries guarantee
    // reports below that first, and the cancel still leaves a.vhn with its old content and b.vhn
    // unwritten.
    const ExtractResult r = ExtractPackage(zip, target, [](const QString&, int percent) { return percent < 30; });
    EXPECT_EQ(r.status, ExtractStatus::Cancelled);
    EXPECT_EQ(Tree(target), (std::map<QString, QByteArray>{{"a.vhn", "alt"}}));
}

TEST(PackageArchive, SizeBeyondTheFreeSpaceIsRefusedBeforeWriting)
{
    Fixture f;
    const QString target = f.Dir("Daten");
    CraftedEntry huge{"riesig.vhn", "klein", false};
    // 2^50 bytes, about a petabyte, declared in a zip64 entry; the refusal follows from that
    // declared size before anything is written.
    huge.claimedSize = qint64(1) << 50;
    huge.zip64 = true;
    const ExtractResult r = ExtractPackage(f.Zip("p.zip", {huge}), target);
    EXPECT_EQ(r.status, ExtractStatus::NoSpace) << r.detail.toStdString();
    EXPECT_TRUE(Tree(target).empty());
    EXPECT_TRUE(ExtractFailureText(r, "p.zip").contains("p.zip"));
}

TEST(PackageArchive, EntryNameCheck)
{
    // Columns: the stored bytes, the expected relative path (empty for a refused name), and
    // whether the name is a folder. Backslashes become slashes, ./ and doubled slashes vanish, and
    // a trailing slash marks a folder. A component that is .., absolute and drive paths, control
    // bytes and over-long names are refused, while a..b stays because there .. is only part of a
    // name.
    const struct {
        QByteArray stored;
        QString path;
        bool folder;
    } cases[] = {
        {"a.vhn", "a.vhn", false},
        {"sub/a.vhn", "sub/a.vhn", false},
        {"sub\\a.vhn", "sub/a.vhn", false},
        {"./a.vhn", "a.vhn", false},
        {"sub//a.vhn", "sub/a.vhn", false},
        {"sub/", "sub", true},
        {"Lübeck.txt", "Lübeck.txt", false},
        {"a..b", "a..b", false},
        {"..", "", false},
        {"../a", "", false},
        {"a/../b", "", false},
        {"..\\a", "", false},
        {"/etc/passwd", "", false},
        {"\\etc\\passwd", "", false},
        {"C:\\x", "", false},
        {"c:x", "", false},
        {"", "", false},
        {"/", "", false},
        {"./", "", false},
        {"a\nb", "", false},
        {QByteArray("a\0b", 3), "", false},
        {"\xff\xfe", "", false},
        {QByteArray(256, 'a'), "", false},
        {QByteArray(255, 'a'), QString(255, 'a'), false},
        {QByteArray("a/").repeated(33) + "x", "", false},
    };
    for (const auto& c : cases) {
        // folder starts at the opposite of the expected value, so a match proves that
        // SafeEntryPath set it; for refused names folder is not checked.
        bool folder = !c.folder;
        EXPECT_EQ(SafeEntryPath(c.stored, &folder), c.path) << c.stored.toStdString();
        if (!c.path.isEmpty()) {
            EXPECT_EQ(folder, c.folder) << c.stored.toStdString();
        }
    }
}

TEST(PackageArchive, FilmFrameNames)
{
    // By these examples, a film frame has a single jpg extension in either case and a stem of one
    // to eight characters other than akt in any case; akt2.jpg still qualifies.
    for (const char* yes : {"a.jpg", "12345678.jpg", "SAT.JPG", "akt2.jpg"}) EXPECT_TRUE(IsFilmFrameName(yes)) << yes;
    for (const char* no : {"akt.jpg", "Akt.JPG", ".jpg", "123456789.jpg", "a.jpeg", "a.b.jpg", "a.png"})
        EXPECT_FALSE(IsFilmFrameName(no)) << no;
}
