/*
 * Opens TransferWindow, the dialog wrapped around a transfer session, against a local FTP peer.
 * The tests watch its status line, labels, progress meter, menu actions and result code. They
 * cover the automatic run that closes itself after a delay, manual login and download through the
 * menus, and cancelling by menu or by the window frame. They also cover caption changes with the
 * language and the phone book mode that lists and deletes dial-up entries.
 */
#include "access/TransferWindow.h"
#include "FtpPeer.h"

#include "data/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::test;

namespace {

QString T(const char* key) { return Text("TransferWindow", QString::fromLatin1(key)); }

// The same Python-made single-entry archive as in the transfer tests, filled with 'v'.
QByteArray Zip(int payload)
{
    QTemporaryDir d;
    const QString path = d.path() + "/p.zip";
    QProcess p;
    p.start(Python(), {"-c",
                       QString("import zipfile,sys\n"
                               "with zipfile.ZipFile(sys.argv[1],'w') as z: z.writestr('vh.dat', b'v'*%1)")
                           .arg(payload),
                       path});
    p.waitForFinished();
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

struct WindowFixture : ::testing::Test {
    QTemporaryDir server, data;
    TransferRequest Request(const QString& host, int closeMs = 10)
    {
        TransferRequest r;
        r.downloadList = {"XRMainN.zip"};
        r.packageFile = "XRMainN.zip";
        r.packageName = "Gesamtpaket/N";
        r.dataDir = data.path() + "/";
        r.userDir = r.dataDir;
        // closeMs is how long the window stays after logout before it closes itself.
        r.closeDelayMs = closeMs;
        r.settings.Connection = ConnectionKind::Lan;
        r.settings.FTPHost = host;
        r.settings.FTPName = "kunde";
        r.settings.FTPPw = "geheim";
        r.settings.FTPAutomatisch = true;
        r.settings.CloseConnection = true;
        r.settings.FTPPassiveMode = true;
        r.settings.FTPTimeout = 3;
        return r;
    }
};

} // namespace

TEST_F(WindowFixture, FetchesShowsProgressAndClosesAfterOneAndAHalfSeconds)
{
    const QByteArray pkg = Zip(2'000'000);
    Write(server.path() + "/xrmainn.zip", pkg);
    FtpPeer peer({"--root", server.path()});
    // The window is built twice against one peer to show a second open works. The package is
    // removed first, so each run writes it anew.
    for (int run = 0; run < 2; ++run) { // opened twice
        SCOPED_TRACE(run);
        QFile::remove(data.path() + "/xrmainn.zip");
        TransferWindow w(Request(peer.host(), 1500));
        QElapsedTimer sinceLogout;
        // The timer starts when the logout status appears, so the elapsed time at closing measures
        // the 1500 ms close delay; 1400 leaves room for timer coarseness.
        QObject::connect(w.StatusLine(), &QStatusBar::messageChanged, [&](const QString& m) {
            if (m == T("STR5")) sinceLogout.start();
        });
        w.open();
        ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }, 15000));
        EXPECT_EQ(w.result(), TransferSucceeded);
        ASSERT_TRUE(sinceLogout.isValid());
        EXPECT_GE(sinceLogout.elapsed(), 1400);
        EXPECT_EQ(w.Meter()->value(), 100);
        EXPECT_EQ(w.windowTitle(), "FTPServer HVN");
        EXPECT_EQ(w.FileLabel()->text(), T("Str11") + "Gesamtpaket/N ( " + T("Str19") + " )");
        EXPECT_EQ(w.ConnectionLabel()->text(), T("Str9") + "LAN/DSL");
        QFile got(data.path() + "/xrmainn.zip");
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_EQ(got.readAll(), pkg);
    }
}

TEST_F(WindowFixture, ManualStepsThroughTheMenus)
{
    Write(server.path() + "/xrmainn.zip", Zip(5000));
    FtpPeer peer({"--root", server.path()});
    auto r = Request(peer.host());
    r.settings.FTPAutomatisch = false;
    TransferWindow w(r);
    w.open();
    // With FTPAutomatisch off the window stops at the first manual step and waits for the login
    // action.
    ASSERT_TRUE(WaitFor([&] { return w.StatusLine()->currentMessage() == T("Str7"); }));
    EXPECT_TRUE(w.LoginAction()->isEnabled());
    w.LoginAction()->trigger();
    ASSERT_TRUE(WaitFor([&] { return w.StatusLine()->currentMessage() == T("STR21"); }));
    w.DownloadAction()->trigger();
    ASSERT_TRUE(WaitFor([&] { return w.StatusLine()->currentMessage() == T("STR30"); }));
    // After the download the window stays open until disconnect is chosen.
    EXPECT_TRUE(w.isVisible()) << "waits for <FTP | Trennen>";
    // "Trennen"
    for (QAction* a : qobject_cast<QMenu*>(w.LoginAction()->parent())->actions())
        if (a->text() == Caption("TransferWindow", "FTPLoggOut")) a->trigger();
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), TransferSucceeded);
}

TEST_F(WindowFixture, TinyPackageKeepsTheWindowUntilCancelled)
{
    Write(server.path() + "/xrmainn.zip", "123456789");
    FtpPeer peer({"--root", server.path()});
    TransferWindow w(Request(peer.host()));
    w.open();
    // A 9-byte package is too small to be accepted, so the run stops without closing the window.
    // The test waits until the session knows the size, then 200 ms more, and only Cancel closes it
    // with no file written.
    ASSERT_TRUE(WaitFor([&] { return w.Session().ExpectedSize() == 9; }));
    // A predicate that never holds turns WaitFor into a 200 ms pause that keeps events running.
    WaitFor([] { return false; }, 200);
    EXPECT_TRUE(w.isVisible());
    w.CancelAction()->trigger();
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), TransferFailed);
    EXPECT_FALSE(QFile::exists(data.path() + "/xrmainn.zip"));
}

TEST_F(WindowFixture, FollowsTheLanguage)
{
    TransferRequest r;
    r.phoneBookMode = true;
    TransferWindow w(r, nullptr, ScriptedDialUp::FromDescription("entries=A"));
    // Phone book mode needs no server. The captions must follow SetLanguage once events are
    // processed, and German is set again at the end so later tests start from it.
    EXPECT_EQ(w.CancelAction()->text(), "Abbruch");
    SetLanguage(Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CancelAction()->text(), "cancel");
    EXPECT_EQ(w.CloseAction()->text(), "Close");
    SetLanguage(Language::German);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CloseAction()->text(), "Schliessen");
}

TEST_F(WindowFixture, ClosingByTheFrameCancels)
{
    auto r = Request("127.0.0.1:9");
    r.settings.FTPAutomatisch = false;
    TransferWindow w(r);
    w.open();
    ASSERT_TRUE(WaitFor([&] { return w.StatusLine()->currentMessage() == T("Str7"); }));
    // reject() stands for closing by the window frame and must end with the failed result.
    w.reject();
    ASSERT_TRUE(WaitFor([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), TransferFailed);
}

TEST_F(WindowFixture, PhoneBookModePicksAndDeletesEntries)
{
    TransferRequest r;
    r.phoneBookMode = true;
    r.settings.Connection = ConnectionKind::DirectDialUp;
    r.settings.DfueEintrag = "Harbour";
    auto dial = ScriptedDialUp::FromDescription("entries=Boat GSM|Harbour|Marina");
    ScriptedDialUp* fake = dial.get();
    TransferWindow w(r, nullptr, std::move(dial));
    w.open();
    // The stored DfueEintrag picks the current entry. Cancel is disabled and the meter hidden in
    // this mode.
    ASSERT_TRUE(WaitFor([&] { return w.EntryChoice()->count() == 3; }));
    EXPECT_TRUE(w.EntryChoice()->isVisible());
    EXPECT_EQ(w.EntryChoice()->currentText(), "Harbour");
    EXPECT_EQ(w.StatusLine()->currentMessage(), T("Str22"));
    EXPECT_TRUE(w.PhoneBookMenu()->menuAction()->isEnabled());
    EXPECT_FALSE(w.CancelAction()->isEnabled());
    EXPECT_FALSE(w.Meter()->isVisible());
    w.EntryChoice()->setCurrentText("Marina");
    // The third action of the phone book menu deletes the entry picked in the combo box through
    // the dialer. Close then keeps the newly picked entry as the session's choice.
    w.PhoneBookMenu()->actions()[2]->trigger(); // delete
    EXPECT_EQ(fake->deleted, QStringList{"Marina"});
    EXPECT_EQ(w.EntryChoice()->count(), 2);
    w.EntryChoice()->setCurrentText("Boat GSM");
    w.CloseAction()->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Session().ChosenEntry(), "Boat GSM");
}
