/*
 * Checks the dial-up services behind the DialUp interface only through the signals they emit;
 * Events collects the stage, error, connected and disconnected signals. ScriptedDialUp plays a
 * list of steps through the event loop, built either directly or from a description string.
 * NmcliDialUp runs an nmcli program; here that is a shell script written to a temporary folder
 * that logs its arguments and answers by pattern. MakeDialUp picks the service from the
 * VELMAR_FAKE_DIALUP environment variable or from a factory set with SetDialUpFactory.
 */
#include "access/DialUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;

namespace {

// Runs the event loop until pred holds or the time is up.
template <class Pred>
bool WaitFor(Pred pred, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// A stand-in nmcli that answers from a script of ours.
QString FakeNmcli(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.path() + QStringLiteral("/nmcli");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The body follows the #!/bin/sh line directly, so it must begin with a newline or a command.
    f.write("#!/bin/sh\n" + body);
    f.close();
    // Only the owner's read, write and execute bits are set, which is enough for the test process
    // to run the script.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Everything a dial-up service reported.
struct Events {
    // Stages and errors are kept with their code and text in arrival order; up and down count the
    // connected and disconnected signals.
    std::vector<std::pair<int, QString>> stages, errors;
    int up = 0, down = 0;
    explicit Events(DialUp* d)
    {
        QObject::connect(d, &DialUp::stage, [this](int s, const QString& t) { stages.emplace_back(s, t); });
        QObject::connect(d, &DialUp::error, [this](int c, const QString& t) { errors.emplace_back(c, t); });
        QObject::connect(d, &DialUp::connected, [this] { ++up; });
        QObject::connect(d, &DialUp::disconnected, [this] { ++down; });
    }
};

} // namespace

TEST(ScriptedDialUp, PlaysEveryStageThenConnects)
{
    ScriptedDialUp d;
    d.script = {{ScriptedDialUp::Step::Stage, OpeningPort}, {ScriptedDialUp::Step::Stage, Authenticated},
                {ScriptedDialUp::Step::Connected}};
    Events ev(&d);
    d.Dial({QStringLiteral("Boat"), QStringLiteral("0401234"), QStringLiteral("u"), QStringLiteral("p")});
    EXPECT_EQ(int(ev.stages.size()), 0) << "signals come through the event loop";
    ASSERT_TRUE(WaitFor([&] { return ev.up == 1; }));
    ASSERT_EQ(int(ev.stages.size()), 2);
    EXPECT_EQ(ev.stages[0].first, OpeningPort);
    EXPECT_EQ(ev.stages[1].first, Authenticated);
    EXPECT_TRUE(d.IsConnected(QStringLiteral("Boat")));
    ASSERT_EQ(d.dials.size(), 1u);
    EXPECT_EQ(d.dials[0].user, QStringLiteral("u"));
}

TEST(ScriptedDialUp, HangUpStopsTheScriptAndReportsTheLineDown)
{
    // Entries are separated by | and dial steps by commas; the last two steps come after the first
    // connection and are the ones HangUp must drop.
    auto d = ScriptedDialUp::FromDescription(QStringLiteral("entries=A|B;dial=0@0,connected@0,2@200,connected@0"));
    Events ev(d.get());
    d->Dial({});
    ASSERT_TRUE(WaitFor([&] { return ev.up == 1; }));
    d->HangUp();
    ASSERT_TRUE(WaitFor([&] { return ev.down == 1; }));
    QCoreApplication::processEvents();
    // Waits another 300 ms so that any remaining script step would have had time to arrive.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(ev.up, 1) << "the rest of the script was dropped";
    EXPECT_EQ(int(ev.stages.size()), 1);
    EXPECT_EQ(d->Entries(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(ScriptedDialUp, DescriptionGivesErrorsAndAvailability)
{
    // available=0 makes Available() return false, and error:678 makes Dial report error 678
    // together with the text the service gives for that code.
    auto d = ScriptedDialUp::FromDescription(QStringLiteral("available=0;dial=0@0,error:678@0"));
    EXPECT_FALSE(d->Available());
    Events ev(d.get());
    d->Dial({});
    ASSERT_TRUE(WaitFor([&] { return int(ev.errors.size()) == 1; }));
    EXPECT_EQ(ev.errors[0].first, 678);
    EXPECT_EQ(ev.errors[0].second, QStringLiteral("There was no answer."));
}

TEST(DialUpFactory, EnvironmentSelectsTheScriptedService)
{
    // The variable is read when MakeDialUp runs and is cleared right after, so later services in
    // this process are not scripted. After that, a factory set with SetDialUpFactory decides which
    // service is made, and nullptr returns to NmcliDialUp.
    qputenv("VELMAR_FAKE_DIALUP", "entries=Harbour");
    auto d = MakeDialUp();
    qunsetenv("VELMAR_FAKE_DIALUP");
    EXPECT_TRUE(dynamic_cast<ScriptedDialUp*>(d.get()));
    EXPECT_EQ(d->Entries(), QStringList{QStringLiteral("Harbour")});
    SetDialUpFactory([] { return std::make_unique<ScriptedDialUp>(); });
    EXPECT_TRUE(dynamic_cast<ScriptedDialUp*>(MakeDialUp().get()));
    SetDialUpFactory(nullptr);
    EXPECT_TRUE(dynamic_cast<NmcliDialUp*>(MakeDialUp().get()));
}

TEST(NmcliDialUp, MissingProgramIsNotAvailableAndFailsCleanly)
{
    // With a program path that does not exist, every query fails without crashing. Entries reports
    // the reason through err, and Dial's failure arrives later as one error signal.
    NmcliDialUp d(QStringLiteral("/nonexistent/nmcli"));
    EXPECT_FALSE(d.Available());
    QString err;
    EXPECT_TRUE(d.Entries(&err).isEmpty());
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(d.IsConnected(QStringLiteral("x")));
    Events ev(&d);
    d.Dial({QStringLiteral("x"), {}, {}, {}});
    ASSERT_TRUE(WaitFor([&] { return int(ev.errors.size()) == 1; }));
    d.HangUp(); // nothing to do, must not fail
}

TEST(NmcliDialUp, ListsEntriesAndDialsWithThePasswordInAFile)
{
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/args");
    // The script appends each argument list to the log. For connection up it also appends the
    // password file named by the last argument, so the test can see what that file held. The
    // --active pattern must come before the plain connection show pattern because case takes the
    // first match.
    const QString nmcli = FakeNmcli(dir, QByteArray(R"(echo "$@" >> )") + log.toUtf8() + R"(
case "$*" in
  *"connection show --active"*) echo 'Boat\: GSM:gsm' ;;
  *"connection show"*) printf 'lo:loopback\nBoat\\: GSM:gsm\nHarbour wifi:802-11-wireless\n' ;;
  *"connection up"*) for a in "$@"; do last="$a"; done; cat "$last" >> )" + log.toUtf8() + R"( ; exit 0 ;;
esac
)");
    NmcliDialUp d(nmcli);
    ASSERT_TRUE(d.Available());
    const QStringList names = d.Entries();
    // The terse listing escapes the colon in "Boat\: GSM"; Entries removes the escape, and the
    // loopback entry does not appear.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Boat: GSM"), QStringLiteral("Harbour wifi")}));
    Events ev(&d);
    d.Dial({QStringLiteral("Boat: GSM"), {}, QStringLiteral("velmar"), QStringLiteral("s3cret")});
    ASSERT_TRUE(WaitFor([&] { return ev.up == 1; }));
    EXPECT_GE(int(ev.stages.size()), 2);
    QFile f(log);
    f.open(QIODevice::ReadOnly);
    const QString args = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(args.contains(QStringLiteral("connection up id Boat: GSM passwd-file")));
    EXPECT_TRUE(args.contains(QStringLiteral("gsm.password:s3cret"))) << "secret read from the file";
    // The log holds the arguments first and the file contents after them, so the text before the
    // first "passwd-file" is the command line alone.
    EXPECT_FALSE(args.section(QStringLiteral("passwd-file"), 0, 0).contains(QStringLiteral("s3cret")))
        << "never on the command line";
    EXPECT_TRUE(d.IsConnected(QStringLiteral("Boat: GSM")));
}

TEST(NmcliDialUp, FailedActivationReportsNmclisText)
{
    QTemporaryDir dir;
    // connection up fails with exit code 4 and a message on stderr; every other command succeeds.
    const QString nmcli = FakeNmcli(dir, R"(
case "$*" in
  *"connection up"*) echo 'Error: Connection activation failed: No modem found.' >&2; exit 4 ;;
  *) exit 0 ;;
esac
)");
    NmcliDialUp d(nmcli);
    Events ev(&d);
    d.Dial({QStringLiteral("Boat"), {}, {}, {}});
    ASSERT_TRUE(WaitFor([&] { return int(ev.errors.size()) == 1; }));
    // The exit code becomes the error code, and nmcli's stderr line becomes the error text.
    EXPECT_EQ(ev.errors[0].first, 4);
    EXPECT_EQ(ev.errors[0].second, QStringLiteral("Error: Connection activation failed: No modem found."));
}
