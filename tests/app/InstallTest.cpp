// Installs the program into a temporary prefix as a packager would and starts
// every edition from there: each finds its coastline, lists, help and picture
// under share/velmar and keeps what it writes in the user's folders.
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

namespace {

// Every file under a folder with its size and time of last change.
std::map<QString, QString> Snapshot(const QString& root)
{
    // Keyed by full path with size and time as the value. Adding, removing, resizing or touching
    // any entry under the root therefore makes two snapshots compare unequal. Hidden and System
    // entries are included so that dot files are not missed.
    std::map<QString, QString> files;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        files[f.filePath()] = QString::number(f.size()) + ' ' +
                              QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    return files;
}

// Returns the text after the first line that starts with "key: ". A missing line gives "(no
// line)", which then fails as a plain mismatch; its toInt() is 0, so the ports check below fails
// too.
QString Value(const QString& output, const QString& key)
{
    for (const QString& line : output.split('\n'))
        if (line.startsWith(key + ": ")) return line.mid(key.size() + 2);
    return QStringLiteral("(no line)");
}

} // namespace

TEST(Install, EveryEditionStartsFromThePrefixAndWritesOnlyIntoTheUsersFolders)
{
    // The prefix, home, working folder and runtime folder all live under this one temporary
    // directory, which is removed when the test ends.
    QTemporaryDir tmp;
    const QString prefix = tmp.path() + "/prefix";
    QProcess install;
    // cmake --install copies the build tree into the prefix as a packager's staging step would,
    // with up to two minutes allowed.
    install.start(QStringLiteral(VELMAR_CMAKE_COMMAND),
                  {"--install", QStringLiteral(VELMAR_BUILD_DIR), "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    // What a packager's file list holds.
    for (const char* f : {"bin/velmar", "bin/velmar-tolvek", "lib/velmar/libvelmar_pdf.so", "share/velmar/mapono.blk", "share/velmar/Haefen.txt",
                          "share/velmar/velmar49.htm", "share/velmar/Velmar.bmp",
                          "share/applications/velmar.desktop", "share/applications/velmar-dravona.desktop",
                          "share/icons/hicolor/48x48/apps/velmar.png",
                          "share/icons/hicolor/256x256/apps/velmar-lindsor.png"})
        EXPECT_TRUE(QFileInfo::exists(prefix + "/" + f)) << f;
    // The desktop file is validated only where the validator is on PATH; elsewhere this check is
    // skipped rather than failed.
    if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
        QProcess validate;
        validate.start("desktop-file-validate", {prefix + "/share/applications/velmar-quessel.desktop"});
        validate.waitForFinished();
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }

    // Taken before any launcher runs, so the comparison at the end catches anything an edition
    // wrote under the prefix.
    const auto before = Snapshot(prefix);
    const QString home = tmp.path() + "/home";
    const QString work = tmp.path() + "/work";
    QDir().mkpath(work);
    QDir().mkpath(tmp.path() + "/run");
    // Owner-only permissions, because XDG_RUNTIME_DIR is expected to be a folder private to its
    // user.
    QFile::setPermissions(tmp.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    struct Case {
        const char* launcher;
        const char* title;
        const char* help;
    };
    // Each launcher with the title and help file it must report. The Quessel launcher reports the
    // Dravona help file.
    const Case cases[] = {{"velmar", "VELMAR", "velmar49.htm"},
                          {"velmar-ostrevan", "Ostrevan", "ostrevan49.htm"},
                          {"velmar-tolvek", "TOLVEK", "tolvek49.htm"},
                          {"velmar-dravona", "DRAVONA", "Dravona49.htm"},
                          {"velmar-quessel", "QUESSEL", "Dravona49.htm"},
                          {"velmar-marvindo", "MARVINDO-VELMAR", "marvindo49.htm"},
                          {"velmar-lindsor", "LINDSOR-VELMAR", "lindsor49.htm"}};
    for (const Case& c : cases) {
        QProcess p;
        // Each run points HOME and the XDG folders into the temporary tree, uses the offscreen
        // platform so no display is needed, and fixes the locale. It also sets the two VELMAR_
        // variables under which the program is expected to print its report and exit.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", tmp.path() + "/run");
        env.insert("LANG", "C.UTF-8");
        // LC_ALL would override LANG, so it is removed to make the C.UTF-8 locale the one in
        // effect.
        env.remove("LC_ALL");
        env.insert("VELMAR_NONINTERACTIVE", "1");
        env.insert("VELMAR_SMOKE", "1");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work);
        p.start(prefix + "/bin/" + c.launcher, {});
        ASSERT_TRUE(p.waitForFinished(30000)) << c.launcher;
        // Both streams are joined so that a failure shows everything the program printed.
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        ASSERT_EQ(p.exitCode(), 0) << c.launcher << out.toStdString();
        // Every failed expectation below is reported together with the full output.
        SCOPED_TRACE(out.toStdString());
        EXPECT_EQ(Value(out, "title"), c.title);
        EXPECT_EQ(Value(out, "mode"), "installed");
        EXPECT_EQ(Value(out, "program dir"), prefix + "/share/velmar/");
        EXPECT_EQ(Value(out, "user dir"), home + "/.local/share/velmar/");
        EXPECT_EQ(Value(out, "data dir"), home + "/.local/share/velmar/Daten/");
        EXPECT_TRUE(Value(out, "config file").startsWith(home + "/.config/velmar/"));
        EXPECT_TRUE(Value(out, "coastline").startsWith(prefix + "/share/velmar/"));
        // More than 50 ports shows that the port list under the prefix was found and read.
        EXPECT_GT(Value(out, "ports").toInt(), 50);
        EXPECT_EQ(Value(out, "help"), prefix + "/share/velmar/" + c.help);
        EXPECT_EQ(Value(out, "picture"), "shown");
    }
    // The home folders are shared by all seven runs, so these folders may have been made by any of
    // them.
    for (const char* d : {"Daten", "bak", "update"})
        EXPECT_TRUE(QFileInfo(home + "/.local/share/velmar/" + d).isDir()) << d;
    EXPECT_EQ(Snapshot(prefix), before) << "the program wrote under its prefix";
    // Together with the snapshot check, this confirms the user's folders are the only place
    // anything was written.
    EXPECT_TRUE(QDir(work).isEmpty()) << "the program wrote into the working directory";
}
