// Transfers through a proxy: Debian's ftp-proxy for form 1, and a recording
// stand-in (our pyftpdlib server that notes every USER and PASS line) for
// the strings of all six forms.
#include "access/Cabinet.h"
#include "access/TransferSession.h"
#include "FtpPeer.h"

#include "data/Translation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// Looks up a translated text in the TransferWindow context, so expected notes compare equal to
// what the transfer shows.
QString T(const char* key) { return Text("TransferWindow", QString::fromLatin1(key)); }

// Records statuses, file texts and notices for later checks. Ask always answers yes, so no
// question stops a transfer, and Finished keeps the final outcome.
struct View : TransferView {
    QStringList statuses, fileTexts, notes;
    int outcome = 0;
    void SetStatus(const QString& t) override { statuses << t; }
    void SetConnectionText(const QString&) override {}
    void SetFileText(const QString& t) override { fileTexts << t; }
    void SetProgress(int) override {}
    void Notify(Box, const QString& t) override { notes << t; }
    bool Ask(Box, const QString&) override { return true; }
    void Finished(int o) override { outcome = o; }
};

QByteArray Read(const QString& path)
{
    // A file that cannot be opened reads as an empty array, which later assertions treat as "no
    // log".
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Uses Python to build a zip with one entry of payload 'p' bytes, then returns its bytes. The
// temporary folder goes away when the function returns, after the read.
QByteArray Zip(int payload)
{
    QTemporaryDir d;
    const QString path = d.path() + "/p.zip";
    QProcess p;
    p.start(Python(), {"-c",
                       QString("import zipfile,sys\n"
                               "with zipfile.ZipFile(sys.argv[1],'w') as z: z.writestr('vh.dat', b'p'*%1)")
                           .arg(payload),
                       path});
    p.waitForFinished();
    return Read(path);
}

struct ProxyFixture : ::testing::Test {
    QTemporaryDir root, data;
    QByteArray package = Zip(100000);
    // The server offers the package under a lower-case name although the request says XRMainN.zip.
    // The local file and the logged LIST command show that the name goes out in lower case.
    void SetUp() override { Write(root.path() + "/xrmainn.zip", package); }
    QString dir() const { return data.path() + "/"; }

    TransferRequest Request(const QString& serverHost, int proxyPort, int form)
    {
        TransferRequest r;
        r.downloadList = {"XRMainN.zip"};
        r.packageFile = "XRMainN.zip";
        r.packageName = "Gesamtpaket/N";
        r.dataDir = dir();
        r.userDir = dir();
        r.closeDelayMs = 10;
        Settings& s = r.settings;
        s.Connection = ConnectionKind::Lan;
        s.FTPHost = serverHost;
        s.FTPName = "kunde";
        s.FTPPw = "geheim";
        s.FTPAutomatisch = true;
        s.CloseConnection = true;
        s.FTPPassiveMode = true;
        s.FTPTimeout = 5;
        s.Proxy = true;
        s.ProxyAddress = "127.0.0.1";
        s.ProxyPort = proxyPort;
        s.ProxyProtocol = form;
        s.ProxyUser = "seemann";
        s.ProxyPass = "lotse7";
        return r;
    }
};

} // namespace

TEST_F(ProxyFixture, Form1ThroughFtpProxyArrivesByteForByte)
{
    if (!FtpProxy::Installed()) GTEST_SKIP() << "ftp-proxy is not installed (scripts/install-deps)";
    // The server log goes into the parent of the data folder, so it never appears among the
    // downloaded files. The process id keeps parallel runs apart.
    const QString log = data.path() + "/../server-" + QString::number(QCoreApplication::applicationPid()) + ".log";
    QFile::remove(log);
    FtpPeer server({"--root", root.path(), "--log", log});
    FtpProxy proxy(server.port());
    View view;
    const int outcome = RunTransfer(Request(server.host(), proxy.port(), 1), view);
    EXPECT_EQ(outcome, TransferSucceeded) << view.notes.join("|").toStdString();
    EXPECT_EQ(Read(dir() + "xrmainn.zip"), package);
    // The final two file texts must report a completed transfer followed by a closed connection.
    EXPECT_EQ(view.fileTexts.mid(view.fileTexts.size() - 2),
              (QStringList{"File transfer complete.", "connection closed"}));
    // The server saw the proxy's login: the customer name without the "@host" the program sent.
    const QString commands = QString::fromUtf8(Read(log));
    QFile::remove(log);
    // The customer name goes out with an "xr" prefix. The server receives it without the host
    // suffix that form 1 adds for the proxy.
    EXPECT_TRUE(commands.contains("USER xrkunde\n")) << commands.toStdString();
    EXPECT_TRUE(commands.contains("LIST xrmainn.zip"));
    EXPECT_FALSE(commands.contains("ABOR"));
}

TEST_F(ProxyFixture, EachFormSendsItsStrings)
{
    // This host name never has to resolve, because the client only connects to the local port and
    // sends the host as text.
    const QString S = "ftp.halvren.example";
    struct Case {
        int form;
        QStringList lines;
    } cases[] = {
        {1, {"USER xrkunde@" + S, "PASS geheim"}},
        {2, {"USER seemann@" + S, "PASS geheim"}},
        {3, {"USER xrkunde@" + S + " seemann", "PASS geheim"}},
        {4, {"USER seemann@xrkunde@" + S, "PASS lotse7@geheim"}},
        {5, {"USER xrkunde@seemann@" + S, "PASS geheim@lotse7"}},
        {6, {"USER seemann", "PASS lotse7", "USER xrkunde@" + S, "PASS geheim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QTemporaryDir out;
        const QString record = out.path() + "/record";
        FtpPeer standIn({"--root", root.path(), "--record", record});
        auto r = Request(S, standIn.port(), c.form);
        // Each case downloads into its own folder, so the package comparison checks that case's
        // transfer only.
        r.dataDir = out.path() + "/";
        View view;
        EXPECT_EQ(RunTransfer(r, view), TransferSucceeded) << view.notes.join("|").toStdString();
        // The recording holds every USER and PASS line in the order received, one per line.
        EXPECT_EQ(QString::fromUtf8(Read(record)).split('\n', Qt::SkipEmptyParts), c.lines);
        EXPECT_EQ(Read(out.path() + "/xrmainn.zip"), package);
    }
}

TEST_F(ProxyFixture, MissingProxyLoginOrUnknownFormOpensNothing)
{
    const QString record = data.path() + "/record";
    FtpPeer standIn({"--root", root.path(), "--record", record});
    struct Case {
        int form;
        const char* user;
        const char* pass;
        QString message;
    } cases[] = {
        {2, "seemann", "", T("STR34")},
        {4, "", "lotse7", T("STR34")},
        {0, "seemann", "lotse7", T("ProxyFormUnknown").arg(0)},
        {7, "seemann", "lotse7", T("ProxyFormUnknown").arg(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        auto r = Request("ftp.halvren.example", standIn.port(), c.form);
        r.settings.ProxyUser = c.user;
        r.settings.ProxyPass = c.pass;
        View view;
        EXPECT_EQ(RunTransfer(r, view), TransferFailed);
        EXPECT_EQ(view.notes, QStringList{c.message});
        // No record file means the peer never received a login line, so the failure happened
        // before any connection opened.
        EXPECT_FALSE(QFile::exists(record)) << "no connection was opened";
    }
}

TEST_F(ProxyFixture, ErrorsThroughTheProxyFailWithTheirText)
{
    QTemporaryDir empty;
    // The served folder is empty, so the package does not exist and the transfer must fail with
    // that error text.
    FtpPeer standIn({"--root", empty.path(), "--record", empty.path() + "/record"});
    View view;
    EXPECT_EQ(RunTransfer(Request("ftp.halvren.example", standIn.port(), 1), view), TransferFailed);
    EXPECT_EQ(view.notes, QStringList{T("STR16")});
    EXPECT_NE(view.fileTexts.last(), "File transfer complete.");
    // A failed transfer must leave no partial file in the data folder.
    EXPECT_TRUE(QDir(dir()).entryList(QDir::Files).isEmpty());
}

TEST_F(ProxyFixture, TestLogIsMaskedAndPackedIntoAPrivateCabinet)
{
    FtpPeer standIn({"--root", root.path(), "--record", data.path() + "/../record-" +
                                                             QString::number(QCoreApplication::applicationPid())});
    // Two runs with the test log on: form 4 puts both passwords into one PASS line and form 6
    // sends two PASS lines. Masking must hide every one of them.
    for (int form : {4, 6}) {
        auto r = Request("ftp.halvren.example", standIn.port(), form);
        r.settings.ProxyTestLog = true;
        View view;
        EXPECT_EQ(RunTransfer(r, view), TransferSucceeded) << view.notes.join("|").toStdString();
    }
    QFile::remove(data.path() + "/../record-" + QString::number(QCoreApplication::applicationPid()));
    const QString log = dir() + "ProxyFtp.log";
    const QByteArray text = Read(log);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("USER xrkunde@ftp.halvren.example"));
    EXPECT_TRUE(text.contains("PASS ********"));
    for (const char* secret : {"geheim", "lotse7"}) EXPECT_FALSE(text.contains(secret)) << secret;
    // Qt's user bits are kept while the owner bits sit above 0x0FFF. Removing user read and write
    // must leave zero, so the log grants nothing to group or others and nothing to execute.
    EXPECT_EQ(QFile::permissions(log) & 0x0FFF & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser),
              0);

    // Packing turns the log into the cabinet Proxylog.log with mode 0600, checked through stat,
    // and deletes the plain log.
    ASSERT_TRUE(PackProxyLog(dir()));
    const QString cab = dir() + "Proxylog.log";
    EXPECT_FALSE(QFile::exists(log)) << "deleted once the cabinet was written";
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(cab).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // "MSCF" is the signature at the start of every cabinet file.
    EXPECT_TRUE(Read(cab).startsWith("MSCF"));
    for (const char* secret : {"geheim", "lotse7"}) EXPECT_FALSE(Read(cab).contains(secret)) << secret;
    // gcab, the reference tool, lists the log and unpacks it unchanged.
    QProcess gcab;
    gcab.start("gcab", {"-t", cab});
    ASSERT_TRUE(gcab.waitForFinished());
    EXPECT_TRUE(gcab.readAllStandardOutput().contains("ProxyFtp.log"));
    QTemporaryDir x;
    gcab.start("gcab", {"-x", "-C", x.path(), cab});
    ASSERT_TRUE(gcab.waitForFinished());
    EXPECT_EQ(Read(x.path() + "/ProxyFtp.log"), text);
    // A second pack fails because the plain log was deleted by the first.
    EXPECT_FALSE(PackProxyLog(dir())) << "nothing to pack";
}

TEST(Cabinet, FailureLeavesTheOldCabinet)
{
    QTemporaryDir d;
    Write(d.path() + "/Proxylog.log", "old cabinet");
    QString error;
    // The source file does not exist, so writing must fail with an error and leave the existing
    // cabinet byte for byte.
    EXPECT_FALSE(WriteCabinet(d.path() + "/none.log", d.path() + "/Proxylog.log", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(d.path() + "/Proxylog.log"), "old cabinet");
}
