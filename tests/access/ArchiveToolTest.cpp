/*
 * Runs the built velmar-archive program as a child process and checks its exit codes and the files
 * it leaves behind. Tool starts it with the given arguments and collects its exit code and output.
 * Files lists everything under a directory, so any stray write shows up when lists are compared.
 * One test unzips crafted packages whose entries try to escape the target. The other backs up,
 * lists and restores a data directory, then feeds the tool damaged, missing and unknown input.
 */
#include "ZipCraft.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using velmar::test::CraftedEntry;
using velmar::test::CraftZip;
using velmar::test::WriteAll;

namespace {

// The exit code stays -1 unless the program ends normally.
struct Outcome {
    int exitCode = -1;
    QString out, err;
};

Outcome Tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELMAR_BIN_DIR "/velmar-archive"), args);
    p.waitForFinished(60000);
    // A crashed tool reports -1 instead of an exit code, so a crash can never pass as success.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

QStringList Files(const QString& dir)
{
    QStringList l;
    // Hidden entries and directories count too, at every depth, and the sorted list does not
    // depend on directory order.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) l << QDir(dir).relativeFilePath(it.next());
    l.sort();
    return l;
}

} // namespace

TEST(ArchiveTool, HostilePackagesWriteNothingOutsideTheTarget)
{
    QTemporaryDir tmp;
    // x lies beside the target directory; the absolute case aims its entry straight at it.
    const QString outside = tmp.path() + "/x";
    const struct {
        const char* what;
        CraftedEntry entry;
        int exitCode;
    } cases[] = {
        {"../x", {"../x", "boese"}, 3},
        {"absolute", {outside.toUtf8(), "boese"}, 3},
        {"..\\x", {"..\\x", "boese"}, 3},
        {"link", {"x", "/etc/passwd", false, 0120777}, 3},
        {"huge length", {"x", "boese", false, 0, qint64(1) << 50, 0, true}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a target, so an ok.txt left by the previous case cannot satisfy
        // the next.
        QDir(tmp.path() + "/Daten").removeRecursively();
        WriteAll(tmp.path() + "/p.zip", CraftZip({c.entry, {"ok.txt", "ok"}}));
        const Outcome o = Tool({"unzip", tmp.path() + "/p.zip", tmp.path() + "/Daten"});
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err.toStdString();
        // Exit 3 means the hostile entry was refused but ok.txt was still written. Exit 1 means
        // the whole package was rejected: Daten exists but stays empty. In no case may x appear.
        EXPECT_EQ(Files(tmp.path()), (c.exitCode == 1 ? QStringList{"Daten", "p.zip"} : QStringList{"Daten", "Daten/ok.txt", "p.zip"}));
    }
}

TEST(ArchiveTool, BackupRestoreAndListExitZeroOnlyOnSuccess)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/Daten/";
    QDir().mkpath(data);
    WriteAll(data + "26121512.vhn", QByteArray("Nordwest 6\n").repeated(5000));
    WriteAll(data + "seewetter.xxn", "Starkwindwarnung");
    WriteAll(data + "notiz.txt", "bleibt draussen");
    const QString archive = tmp.path() + "/bak/Velmar32.bck";
    EXPECT_EQ(Tool({"backup", archive, data}).exitCode, 0);
    const Outcome listed = Tool({"list", archive});
    EXPECT_EQ(listed.exitCode, 0);
    // Only the two weather files are listed, one per line; notiz.txt is left out.
    EXPECT_EQ(listed.out.count('\n'), 2) << listed.out.toStdString();
    // The listing shows each entry's full path as it was backed up.
    EXPECT_TRUE(listed.out.contains(data + "26121512.vhn"));
    QDir(data).removeRecursively();
    EXPECT_EQ(Tool({"restore", archive, data}).exitCode, 0);
    EXPECT_EQ(Files(data), (QStringList{"26121512.vhn", "seewetter.xxn"}));
    EXPECT_EQ(velmar::test::ReadAll(data + "seewetter.xxn"), "Starkwindwarnung");

    // Restored elsewhere, every entry lies outside: nothing written, exit 3.
    EXPECT_EQ(Tool({"restore", archive, tmp.path() + "/anders"}).exitCode, 3);
    EXPECT_TRUE(Files(tmp.path() + "/anders").isEmpty());

    // Five bytes cannot hold a whole archive: every command rejects it with exit 1, like a missing
    // archive.
    WriteAll(tmp.path() + "/kaputt.bck", QByteArray("\0\0\0\0\x05", 5));
    EXPECT_EQ(Tool({"restore", tmp.path() + "/kaputt.bck", data}).exitCode, 1);
    EXPECT_EQ(Tool({"restore", tmp.path() + "/fehlt.bck", data}).exitCode, 1);
    EXPECT_EQ(Tool({"list", tmp.path() + "/kaputt.bck"}).exitCode, 1);
    EXPECT_EQ(Tool({"unzip", tmp.path() + "/kaputt.bck", data}).exitCode, 1);
    // An unknown command or no arguments at all gives exit 2.
    EXPECT_EQ(Tool({"frobnicate"}).exitCode, 2);
    EXPECT_EQ(Tool({}).exitCode, 2);
}
