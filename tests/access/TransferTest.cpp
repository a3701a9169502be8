/*
 * Drives RunTransfer and TransferSession against a local FTP peer process, a bare QTcpServer or a
 * scripted dial-up. RecordingView captures what a window would show, and the tests inspect what
 * lands in a temporary data directory. The Fixture builds one TransferRequest for a LAN connection
 * with automatic login, and each test changes only the settings it needs. Snapshot hashes the data
 * directory before and after a failure, so a test can require that nothing was added, changed or
 * left behind, .part files included. Zip packages come from a Python process, so their bytes come
 * from an outside zip implementation.
 */
#include "access/TransferSession.h"
#include "FtpPeer.h"
#include "support/TestSupport.h"

#include "data/Translation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// Looks a TransferWindow text up by key, so the expectations follow whatever language is current.
QString T(const char* key) { return Text("TransferWindow", QString::fromLatin1(key)); }

// What the window would show, recorded.
struct RecordingView : TransferView {
    // Every view call is appended in order, so a test can ask for the last status or whether a
    // text appeared at all.
    QStringList statuses, fileTexts, connectionTexts, notes, questions;
    std::vector<int> progress;
    // Called after each progress value is recorded; a test uses it to act in the middle of a
    // download.
    std::function<void(int)> onProgress;
    int outcome = 0;
    bool answer = true;
    // Returned unchanged by NotifyCancelOnly, whose message also goes into notes.
    bool cancelOnWarning = true;
    void SetStatus(const QString& t) override { statuses << t; }
    void SetConnectionText(const QString& t) override { connectionTexts << t; }
    void SetFileText(const QString& t) override { fileTexts << t; }
    void SetProgress(int p) override
    {
        progress.push_back(p);
        if (onProgress) onProgress(p);
    }
    void Notify(Box, const QString& t) override { notes << t; }
    bool Ask(Box, const QString& t) override
    {
        questions << t;
        return answer;
    }
    bool NotifyCancelOnly(const QString& t) override
    {
        notes << t;
        return cancelOnWarning;
    }
    void Finished(int o) override { outcome = o; }
};

// ASSERT_TRUE in a void helper only returns from the helper, so a failed open is reported but the
// calling test carries on.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A zip archive holding one stored file of the given size.
QByteArray Zip(int payload, char fill = 'x')
{
    QTemporaryDir d;
    const QString path = d.path() + "/p.zip";
    QProcess p;
    // The payload is fill repeated payload times, stored as the single entry vh.dat. The temporary
    // directory is removed when this function returns, after the bytes are read.
    p.start(Python(), {"-c",
                       QString("import zipfile,sys\n"
                               "with zipfile.ZipFile(sys.argv[1],'w') as z: z.writestr('vh.dat', b'%1'*%2)")
                           .arg(QChar(fill))
                           .arg(payload),
                       path});
    p.waitForFinished();
    return Read(path);
}

// Every file of a directory with its checksum.
QStringList Snapshot(const QString& dir)
{
    QStringList out;
    // Hidden files count too. Paths are cut to the part after dir and sorted, so two snapshots are
    // equal only when the same files hold the same bytes.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out << f.mid(dir.size()) + " " +
                   QCryptographicHash::hash(Read(f), QCryptographicHash::Sha256).toHex();
    }
    out.sort();
    return out;
}

// server is the FTP peer's root and data the target directory; both vanish with the fixture.
struct Fixture : ::testing::Test {
    QTemporaryDir server, data;
    QString dataDir() const { return data.path() + "/"; }

    TransferRequest Request(const QString& host, const QStringList& packages)
    {
        TransferRequest r;
        r.downloadList = packages;
        r.packageFile = packages.value(0);
        r.packageName = "Gesamtpaket/N";
        r.dataDir = dataDir();
        r.userDir = dataDir();
        // A 10 ms close delay keeps the session from lingering after it is done.
        r.closeDelayMs = 10;
        Settings& s = r.settings;
        s.Connection = ConnectionKind::Lan;
        s.FTPHost = host;
        s.FTPName = "kunde";
        s.FTPPw = "geheim";
        s.FTPAutomatisch = true;
        s.CloseConnection = true;
        s.FTPPassiveMode = true;
        s.FTPTimeout = 3;
        return r;
    }
};

} // namespace

// Both packages are fetched in one session. The request names use mixed case while the server and
// data files are lower case, so the names travel and are stored lower-cased. The login name kunde
// must appear on the wire as xrkunde.
TEST_F(Fixture, TwoPackagesArriveByteForByteLastEntryFirst)
{
    const QByteArray a = Zip(300000, 'a'), b = Zip(5000, 'b');
    Write(server.path() + "/xrmainn.zip", a);
    Write(server.path() + "/xrvhsnw.zip", b);
    // The log lies beside the server root and carries the process id, so runs in different
    // processes do not share it. It is removed before and after.
    const QString log = server.path() + "/../peer-" + QString::number(QCoreApplication::applicationPid()) + ".log";
    QFile::remove(log);
    FtpPeer peer({"--root", server.path(), "--log", log});
    ASSERT_GT(peer.port(), 0);
    RecordingView view;
    const int outcome = RunTransfer(Request(peer.host(), {"XRMainN.zip", "XRVhsNw.zip"}), view);
    EXPECT_EQ(outcome, TransferSucceeded) << view.notes.join("\n").toStdString();
    EXPECT_EQ(Read(dataDir() + "xrmainn.zip"), a);
    EXPECT_EQ(Read(dataDir() + "xrvhsnw.zip"), b);
    // No .part file may remain once both downloads are done.
    EXPECT_EQ(QDir(dataDir()).entryList({"*.part"}).size(), 0);
    EXPECT_TRUE(view.notes.isEmpty());
    EXPECT_TRUE(view.statuses.contains(T("STR2")));
    EXPECT_TRUE(view.statuses.contains(T("STR4")));
    EXPECT_EQ(view.statuses.last(), T("STR5"));
    EXPECT_EQ(view.progress.back(), 100);
    EXPECT_TRUE(view.fileTexts.contains(T("Str11") + "Gesamtpaket/N ( " + T("Str19") + " )"));
    const QString commands = QString::fromUtf8(Read(log));
    QFile::remove(log);
    EXPECT_LT(commands.indexOf("RETR xrvhsnw.zip"), commands.indexOf("RETR xrmainn.zip")) << "last entry first";
    EXPECT_TRUE(commands.contains("USER xrkunde"));
    EXPECT_TRUE(commands.contains("STAT xrmainn.zip"));
    EXPECT_TRUE(commands.contains("QUIT"));
}

// Each fault leaves the data directory exactly as it was.
struct Fault {
    const char* name;
    QStringList peerArgs;
    const char* password;
    const char* package; // on the server
    int size;            // bytes on the server
    // An empty text only requires that some note was shown.
    QString expected;    // message or status text
};

TEST_F(Fixture, FaultsGiveTheirMessageAndLeaveTheDataAlone)
{
    // Each case gets its own server root, and the data directory starts with an older xrmainn.zip
    // that must survive. The two --cut cases break the data connection partway through a
    // 400000-byte package. In the second, --lie has the peer report completion, so the session has
    // to catch the short file itself.
    const std::vector<Fault> faults = {
        {"wrong password", {}, "falsch", "xrmainn.zip", 20000, T("STR25")},
        {"missing file", {}, "geheim", "other.zip", 20000, T("STR16")},
        {"under 10 bytes", {}, "geheim", "xrmainn.zip", 9, T("STr16")},
        {"data connection cut (426)", {"--cut", "65536"}, "geheim", "xrmainn.zip", 400000,
         "Connection closed, transfer aborted"},
        {"cut but reported complete", {"--cut", "65536", "--lie"}, "geheim", "xrmainn.zip", 400000, ""},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        QTemporaryDir root;
        // A zip needs at least 22 bytes for its end record, so smaller sizes are written as raw
        // bytes; the 9-byte case exercises the under-10-bytes rule.
        Write(root.path() + "/" + f.package, f.size >= 22 ? Zip(f.size) : QByteArray(f.size, 'z'));
        Write(dataDir() + "xrmainn.zip", "the previous package");
        const QStringList before = Snapshot(dataDir());
        QStringList args = {"--root", root.path()};
        args += f.peerArgs;
        FtpPeer peer(args);
        auto r = Request(peer.host(), {"XRMainN.zip"});
        r.settings.FTPPw = f.password;
        RecordingView view;
        EXPECT_EQ(RunTransfer(r, view), TransferFailed);
        // Equal snapshots prove the earlier package is untouched and no partial file stayed.
        EXPECT_EQ(Snapshot(dataDir()), before);
        if (!f.expected.isEmpty()) EXPECT_TRUE(view.notes.contains(f.expected))
                << view.notes.join("|").toStdString() << " / " << view.statuses.join("|").toStdString();
        else EXPECT_FALSE(view.notes.isEmpty());
    }
}

TEST_F(Fixture, ActiveModeDownloadArrives)
{
    const QByteArray a = Zip(50000);
    Write(server.path() + "/xrmainn.zip", a);
    FtpPeer peer({"--root", server.path()});
    auto r = Request(peer.host(), {"XRMainN.zip"});
    // With passive mode off the server opens the data connection back to the client, a second path
    // through the transfer code.
    r.settings.FTPPassiveMode = false;
    RecordingView view;
    EXPECT_EQ(RunTransfer(r, view), TransferSucceeded) << view.notes.join("|").toStdString();
    EXPECT_EQ(Read(dataDir() + "xrmainn.zip"), a);
}

TEST_F(Fixture, SilentServerEndsWithTheTimeoutText)
{
    // The server accepts the connection but never greets, so the one-second FTPTimeout must end
    // the run with the timeout status and no file.
    QTcpServer silent; // accepts, never says a word
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto r = Request(QString("127.0.0.1:%1").arg(silent.serverPort()), {"XRMainN.zip"});
    r.settings.FTPTimeout = 1;
    RecordingView view;
    EXPECT_EQ(RunTransfer(r, view), TransferFailed);
    EXPECT_EQ(view.statuses.last(), "Server does not respond, transfer timeout!");
    EXPECT_TRUE(QDir(dataDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(Fixture, NobodyListeningIsALoginFailure)
{
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
    // A port bound and then closed most likely has no listener; the refused connection must be
    // reported as a login failure.
    const int port = s.serverPort();
    s.close();
    RecordingView view;
    EXPECT_EQ(RunTransfer(Request(QString("127.0.0.1:%1").arg(port), {"XRMainN.zip"}), view), TransferFailed);
    EXPECT_TRUE(view.notes.contains("Login failed"));
}

TEST_F(Fixture, FullDiskKeepsThePreviousPackage)
{
    Write(server.path() + "/xrmainn.zip", Zip(400000));
    Write(dataDir() + "xrmainn.zip", "the previous package");
    const QStringList before = Snapshot(dataDir());
    FtpPeer peer({"--root", server.path()});
    RecordingView view;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 100000;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const int outcome = RunTransfer(Request(peer.host(), {"XRMainN.zip"}), view);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(outcome, TransferFailed);
    EXPECT_EQ(Snapshot(dataDir()), before);
    EXPECT_TRUE(view.notes.contains(T("DiskFull"))) << view.notes.join("|").toStdString();
}

TEST_F(Fixture, NamesThatCouldSteerACommandOrPathAreRefused)
{
    FtpPeer peer({"--root", server.path()});
    // A parent path, a space, a CR LF that would start a further FTP command, and an empty name
    // must each fail.
    for (const char* bad : {"../etc/passwd", "a b.zip", "x.zip\r\nDELE y", ""}) {
        RecordingView view;
        EXPECT_EQ(RunTransfer(Request(peer.host(), {bad}), view), TransferFailed) << bad;
    }
}

TEST_F(Fixture, EmptyListOrALineEndInTheLoginFetchesNothing)
{
    FtpPeer peer({"--root", server.path()});
    RecordingView empty;
    // An empty list still logs in and out, ending on the logout status, yet counts as a failure.
    EXPECT_EQ(RunTransfer(Request(peer.host(), {}), empty), TransferFailed);
    EXPECT_EQ(empty.statuses.last(), T("STR5")) << "logged in, nothing to ask for, logged out";
    auto r = Request(peer.host(), {"XRMainN.zip"});
    // A CR LF inside the login name must end the run with the single note Login failed.
    r.settings.FTPName = "kunde\r\nDELE xrmainn.zip";
    RecordingView view;
    EXPECT_EQ(RunTransfer(r, view), TransferFailed);
    EXPECT_EQ(view.notes, QStringList{"Login failed"});
}

TEST_F(Fixture, ProviderConnectionAnsweredNoTriesNothing)
{
    auto r = Request("127.0.0.1:9", {"XRMainN.zip"});
    // With a provider connection the user is asked first; answering no ends the run without
    // connecting, after the LAN/DSL connection text was set.
    r.settings.Connection = ConnectionKind::DialUpProvider;
    RecordingView view;
    view.answer = false;
    EXPECT_EQ(RunTransfer(r, view), TransferFailed);
    EXPECT_EQ(view.questions, QStringList{T("Str8")});
    EXPECT_EQ(view.connectionTexts.value(0), " Connecting via Internet,LAN or DSL");
}

TEST_F(Fixture, DialUpWalksEveryStageThenFetchesAndHangsUp)
{
    Write(server.path() + "/xrmainn.zip", Zip(1000));
    FtpPeer peer({"--root", server.path()});
    auto r = Request(peer.host(), {"XRMainN.zip"});
    r.settings.Connection = ConnectionKind::DirectDialUp;
    r.settings.Dfue = "040 555 0199";
    r.settings.DfueEintrag = "Harbour";
    r.settings.GruppenName = "velmar";
    r.settings.GruppenPw = "gruppe";
    // The scripted dialer offers two phone book entries and plays stage events ending in
    // connected. Each stage must show its status text; one stage's text is taken from the fake
    // itself.
    auto dial = ScriptedDialUp::FromDescription("entries=Boat GSM|Harbour;dial=0@0,1@0,2@0,3@0,5@0,14@0,7@0,connected@0");
    // The raw pointer is taken before the unique_ptr moves into the session and stays usable while
    // the session lives.
    ScriptedDialUp* fake = dial.get();
    RecordingView view;
    TransferSession session(r, view, std::move(dial));
    session.Activate();
    // Activate returns before the work is done; WaitFor keeps events running until Finished turns
    // true.
    ASSERT_TRUE(WaitFor([&] { return session.Finished(); }));
    EXPECT_EQ(view.outcome, TransferSucceeded) << view.notes.join("|").toStdString();
    const QStringList stages = {T("STR28"), T("STR29"), T("STR26"), T("STR27"), T("Str14"), T("Str15"),
                                fake->StageText(7), T("STR10")};
    for (const QString& s : stages) EXPECT_TRUE(view.statuses.contains(s)) << s.toStdString();
    // Exactly one dial, with the stored entry and the group password, and one hang-up because
    // CloseConnection is on.
    ASSERT_EQ(fake->dials.size(), 1u);
    EXPECT_EQ(fake->dials[0].entry, "Harbour");
    EXPECT_EQ(fake->dials[0].password, "gruppe");
    EXPECT_EQ(fake->hangUps, 1);
    EXPECT_TRUE(view.connectionTexts.contains(T("Str9") + "040 555 0199"));
}

TEST_F(Fixture, LineAlreadyUpGoesStraightToTheServerAndStaysUpWhenAsked)
{
    Write(server.path() + "/xrmainn.zip", Zip(1000));
    FtpPeer peer({"--root", server.path()});
    auto r = Request(peer.host(), {"XRMainN.zip"});
    r.settings.Connection = ConnectionKind::DirectDialUp;
    r.settings.CloseConnection = false;
    // up=1 reports the line as already connected, so nothing is dialled. With CloseConnection off
    // nothing hangs up, and the dialer is not set to hang up when destroyed.
    auto dial = ScriptedDialUp::FromDescription("entries=Harbour;up=1");
    ScriptedDialUp* fake = dial.get();
    RecordingView view;
    {
        TransferSession session(r, view, std::move(dial));
        session.Activate();
        ASSERT_TRUE(WaitFor([&] { return session.Finished(); }));
        EXPECT_EQ(view.outcome, TransferSucceeded) << view.notes.join("|").toStdString();
        EXPECT_TRUE(fake->dials.empty());
        EXPECT_EQ(fake->hangUps, 0);
        EXPECT_FALSE(session.Dialer().HangUpOnDestroy()) << "\"Close Connection\" off keeps the line";
    }
}

TEST_F(Fixture, DialUpErrorIsShownAndFails)
{
    auto r = Request("127.0.0.1:9", {"XRMainN.zip"});
    r.settings.Connection = ConnectionKind::DirectDialUp;
    // A dial that ends in an error event must give a failed outcome and exactly one note with that
    // error's text.
    auto dial = ScriptedDialUp::FromDescription("dial=0@0,error:678@0");
    RecordingView view;
    TransferSession session(r, view, std::move(dial));
    session.Activate();
    ASSERT_TRUE(WaitFor([&] { return session.Finished(); }));
    EXPECT_EQ(view.outcome, TransferFailed);
    EXPECT_EQ(view.notes, QStringList{"There was no answer."});
}

TEST_F(Fixture, NoDialUpServiceSaysSoAndEnds)
{
    auto r = Request("127.0.0.1:9", {"XRMainN.zip"});
    r.settings.Connection = ConnectionKind::DirectDialUp;
    RecordingView view;
    // available=0 makes the dialer report no dial-up service, so one note starting with the
    // DialUpMissing text is shown.
    TransferSession session(r, view, ScriptedDialUp::FromDescription("available=0"));
    session.Activate();
    ASSERT_TRUE(WaitFor([&] { return session.Finished(); }));
    EXPECT_EQ(view.outcome, TransferFailed);
    ASSERT_EQ(view.notes.size(), 1);
    EXPECT_TRUE(view.notes[0].startsWith(T("DialUpMissing")));
}

TEST_F(Fixture, CancelDuringTheDownloadRemovesThePart)
{
    // The 20 MiB package keeps the download going long enough for Cancel to land mid-transfer.
    Write(server.path() + "/xrmainn.zip", Zip(20 * 1024 * 1024));
    Write(dataDir() + "xrmainn.zip", "old");
    const QStringList before = Snapshot(dataDir());
    FtpPeer peer({"--root", server.path()});
    RecordingView view;
    TransferSession session(Request(peer.host(), {"XRMainN.zip"}), view);
    // "Abbruch" pressed while the bar moves.
    bool pressed = false;
    // The flag limits Cancel to the first nonzero progress value; afterwards the snapshot must
    // match, so the old package is intact and no part file remains.
    view.onProgress = [&](int p) {
        if (p > 0 && !pressed) {
            pressed = true;
            session.Cancel();
        }
    };
    session.Activate();
    ASSERT_TRUE(WaitFor([&] { return session.Finished(); }));
    EXPECT_EQ(view.outcome, TransferFailed);
    EXPECT_EQ(Snapshot(dataDir()), before);
}
