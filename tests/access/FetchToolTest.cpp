// velmar-fetch: the transfer without a window, for scripts and cron jobs.
#include "FtpPeer.h"

#include "data/Translation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// Holds the exit code of velmar-fetch, or -1 when it did not end normally, together with
// everything it wrote to stderr.
struct ToolRun {
    int code = -1;
    QString err;
};

ToolRun Fetch(const QStringList& args)
{
    QProcess p;
    // VELMAR_BIN_DIR comes from the build; the wait is capped at 30 seconds.
    p.start(VELMAR_BIN_DIR "/velmar-fetch", args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// Writes a minimal velmar.ini that points the tool at host, given as address:port, with the user
// kunde and a password whose absence from stderr the first test checks.
QString Config(const QTemporaryDir& dir, const QString& host)
{
    // "Scramble=0" keeps the older password form as written: a test password.
    const QString path = dir.path() + "/velmar.ini";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QString("[Allgemeines]\nLanguage=49\n[Modem/ISDN]\nDevicenr=2\n[Server]\nScramble=0\nFTP Name=kunde\n"
                    "FTP Pw=geheim\nFTP Automatisch=1\nFTP Timeout=3\nFTP Host=%1\n")
                .arg(host)
                .toUtf8());
    return path;
}

} // namespace

TEST(FetchTool, FetchesNamedPackagesAndExitsZero)
{
    QTemporaryDir root, out, cfg;
    const QByteArray a(300000, 'a'), b(20, 'b');
    // Two packages of very different sizes, 300000 and 20 bytes, both compared byte for byte after
    // the fetch.
    for (auto [name, bytes] : {std::pair{"one.bin", a}, std::pair{"two.bin", b}}) {
        QFile f(root.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    FtpPeer peer({"--root", root.path()});
    const ToolRun r = Fetch({"--config", Config(cfg, peer.host()), "--dir", out.path(), "one.bin", "two.bin"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    QFile one(out.path() + "/one.bin"), two(out.path() + "/two.bin");
    ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
    EXPECT_EQ(one.readAll(), a);
    EXPECT_EQ(two.readAll(), b);
    EXPECT_FALSE(r.err.contains("geheim")) << "no password on the terminal";
}

TEST(FetchTool, MissingPackageExitsTwoWithTheMessage)
{
    QTemporaryDir root, out, cfg;
    FtpPeer peer({"--root", root.path()});
    const ToolRun r = Fetch({"--config", Config(cfg, "127.0.0.1:1"), "--host", peer.host(), "--dir", out.path(), "x.zip"});
    EXPECT_EQ(r.code, 2);
    // Fixes the language of the expected message text before it is compared.
    SetLanguage(Language::German);
    EXPECT_TRUE(r.err.contains(Text("TransferWindow", "STR16"))) << r.err.toStdString();
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST(FetchTool, WrongCommandLine)
{
    // A call without --config exits with 1, and a config file that does not exist exits with 2.
    EXPECT_EQ(Fetch({"x.zip"}).code, 1);
    QTemporaryDir cfg;
    EXPECT_EQ(Fetch({"--config", cfg.path() + "/none.ini", "x.zip"}).code, 2);
}
