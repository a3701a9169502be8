// Starts the built launchers as a user would, in a temporary installation.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct Program {
    QTemporaryDir dir;
    QString runtime = dir.path() + "/run";
    QString Launcher(const QString& name)
    {
        const QString link = dir.path() + "/" + name;
        if (!QFileInfo::exists(link)) QFile::link(QStringLiteral(VELMAR_BIN_DIR "/Velmar"), link);
        return link;
    }
    void MakeRuntime()
    {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcessEnvironment Env(bool smoke)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("VELMAR_NONINTERACTIVE", "1");
        if (smoke) env.insert("VELMAR_SMOKE", "1");
        return env;
    }
    // Runs a launcher to completion; returns exit code, fills output.
    int Run(const QString& name, QString& out, bool smoke = true)
    {
        MakeRuntime();
        QProcess p;
        p.setProcessEnvironment(Env(smoke));
        p.setWorkingDirectory(dir.path());
        p.start(Launcher(name), {});
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -1;
        }
        out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    }
};

} // namespace

TEST(Program, EachLauncherStartsItsEditionAndCreatesItsDirectories)
{
    struct Case {
        const char* launcher;
        const char* title;
    };
    const Case cases[] = {{"velmar", "VELMAR"},   {"ostrevan", "Ostrevan"}, {"tolvek", "TOLVEK"},
                          {"dravona", "DRAVONA"}, {"quessel", "QUESSEL"},   {"marvindo", "MARVINDO-VELMAR"},
                          {"lindsor", "LINDSOR-VELMAR"}};
    for (const Case& c : cases) {
        Program prog;
        QString out;
        ASSERT_EQ(prog.Run(c.launcher, out), 0) << c.launcher << out.toStdString();
        EXPECT_TRUE(out.contains(QString("title: %1").arg(c.title))) << out.toStdString();
        for (const char* d : {"bak", "update", "Daten"})
            EXPECT_TRUE(QFileInfo(prog.dir.path() + "/" + d).isDir()) << c.launcher << " " << d;
    }
}

TEST(Program, ANameWithoutEditionKeyEndsSilently)
{
    Program prog;
    QString out;
    EXPECT_EQ(prog.Run("weather", out), 0);
    EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prog.dir.path() + "/Daten"));
}

TEST(Program, ASecondCopyOfAnyEditionIsRefusedWith255)
{
    Program prog;
    prog.MakeRuntime();
    // The second copy runs in English.
    velmar::test::WriteAll(prog.dir.path() + "/dravona.ini", "[Allgemeines]\nLanguage=44\n");
    QProcess first;
    first.setProcessEnvironment(prog.Env(false));
    first.setWorkingDirectory(prog.dir.path());
    // A probe started while the first copy is still starting up may take the lock
    // itself; the first copy is then the one refused, so it is started again.
    QString out;
    int rc = 0;
    for (int i = 0; i < 100; ++i) {
        if (first.state() == QProcess::NotRunning) {
            first.start(prog.Launcher("velmar"), {});
            ASSERT_TRUE(first.waitForStarted());
            QThread::msleep(100);
        }
        rc = prog.Run("dravona", out);
        if (rc == 255) break;
        first.waitForFinished(100);
    }
    EXPECT_EQ(rc, 255);
    EXPECT_TRUE(out.contains("VELMAR OSTREVAN bereits gestartet!")) << out.toStdString();
    // The box has real captions, whatever the language, at this early stage.
    EXPECT_TRUE(out.contains("[buttons] OK\n")) << out.toStdString();
    EXPECT_FALSE(out.contains("Common.")) << out.toStdString();
    first.kill(); // a crash: the lock must not stay behind
    first.waitForFinished();
    EXPECT_EQ(prog.Run("velmar", out), 0) << out.toStdString();
}
