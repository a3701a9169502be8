// Compiled help files (.chm) that an update brings: the help opens them at
// their default page, follows their links and prefers them over the HTML page
// that ships with the program; the page about the program's files names the
// folders of this run.
#include "app/MainMenuLogic.h"
#include "support/TestSupport.h"
#include "ui/ChmArchive.h"
#include "ui/HelpViewer.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>

namespace velmar {
namespace {

// Compiles a small help project with the Free Pascal help compiler.
QString MakeChm(const QString& dir, const QString& name)
{
    // The start page carries the anchor "inhalt" and a link to anchor 200 of the second page; its
    // text uses single-byte escapes, so the viewer's decoding is tested.
    test::WriteAll(dir + "/start.htm", "<html><head><title>Testhilfe</title></head><body>"
                                       "<h1><a name=\"inhalt\"></a>Inhalt</h1><p>Gr\xfc\xdf" "e aus K\xf6ln</p>"
                                       "<p><a href=\"meteo.htm#200\">Meteogramm</a></p></body></html>");
    test::WriteAll(dir + "/meteo.htm", "<html><body><h2><a name=\"200\"></a>Das Meteogramm</h2></body></html>");
    // The project file names the output, the default topic and the title; the viewer is expected
    // to show that title.
    test::WriteAll(dir + "/p.hhp", QByteArray("[OPTIONS]\nCompiled file=") + name.toLatin1() +
                                       "\nDefault topic=start.htm\nTitle=Testhilfe\n\n[FILES]\nstart.htm\nmeteo.htm\n");
    QProcess chmcmd;
    chmcmd.setWorkingDirectory(dir);
    chmcmd.start("chmcmd", {"p.hhp"});
    // Waits up to 60 s without checking the exit status; callers check that the file exists.
    chmcmd.waitForFinished(60000);
    return dir + "/" + name;
}

void Settle()
{
    // Three passes of the event loop let the viewer load and lay out the page.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

} // namespace

TEST(CompiledHelp, OpensAtTheDefaultPageAndFollowsItsLinks)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("chmcmd").isEmpty()) << "scripts/install-deps installs fp-utils";
    test::Installation install;
    const QString chm = MakeChm(install.Dir(), "testhilfe49.chm");
    ASSERT_TRUE(QFileInfo::exists(chm));

    // Opened at the anchor "inhalt" of the archive's default page.
    HelpViewer* v = OpenHelp(chm, "inhalt");
    Settle();
    ASSERT_FALSE(v->FileMissing());
    const QString text = v->Browser()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Grüße aus Köln"))) << text.toStdString(); // Windows-1252 page
    EXPECT_EQ(v->windowTitle(), "Testhilfe");

    // The link is resolved against the current page, as a click would be.
    v->Browser()->setSource(v->Browser()->source().resolved(QUrl("meteo.htm#200")));
    Settle();
    EXPECT_TRUE(v->Browser()->toPlainText().contains("Das Meteogramm"));
    CloseAllHelpWindows();
    // Closing schedules the windows for deferred deletion; sending these events destroys them
    // before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CompiledHelp, ADamagedFileShowsTheViewersOwnMessage)
{
    test::Installation install;
    // The file starts with the archive signature but holds no valid headers, so the viewer must
    // report it as missing.
    test::WriteAll(install.Dir() + "kaputt49.chm", "ITSF this is not a help file");
    HelpViewer* v = OpenHelp(install.Dir() + "kaputt49.chm", "inhalt");
    Settle();
    EXPECT_TRUE(v->FileMissing());
    CloseAllHelpWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(CompiledHelp, HeadersThatWouldMakeTheReaderAllocateWhatTheyClaimAreRefused)
{
    // Found by the fuzzer: a directory block length of about 4 GB.
    QFile found(QStringLiteral(VELMAR_TEST_DATA_DIR "/fuzz/fuzz_chm/huge-block-length"));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly));
    const QByteArray bytes = found.readAll();
    EXPECT_FALSE(PlausibleChmHeaders(bytes, bytes.size()));
    ChmArchive chm;
    EXPECT_FALSE(chm.Open(found.fileName()));
    // A real file passes.
    test::Installation install;
    if (QStandardPaths::findExecutable("chmcmd").isEmpty()) GTEST_SKIP();
    QFile real(MakeChm(install.Dir(), "real49.chm"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    // The first 4096 bytes together with the full file size are enough for the header check.
    EXPECT_TRUE(PlausibleChmHeaders(real.read(4096), real.size()));
}

TEST(CompiledHelp, AnUpdatesCompiledHelpWinsOverTheShippedPage)
{
    test::Installation install;
    ProgramState& s = install.state();
    s.Installed = true;
    s.UserDir = install.Dir() + "user/";
    QDir().mkpath(s.UserDir);
    test::WriteAll(s.ProgramDir + "velmar49.htm", "<html></html>");
    // Without a compiled file, the HTML page in ProgramDir is used; once UserDir holds the .chm,
    // that file is returned instead.
    EXPECT_EQ(HelpFilePath(s, "velmar49.htm"), s.ProgramDir + "velmar49.htm");
    test::WriteAll(s.UserDir + "velmar49.chm", "ITSF");
    EXPECT_EQ(HelpFilePath(s, "velmar49.htm"), s.UserDir + "velmar49.chm");
    // The names tried for a page are the .htm itself, then the same name with .chm.
    EXPECT_EQ(HelpFileNames("Dravona44.htm"), QStringList({"Dravona44.htm", "Dravona44.chm"}));
}

TEST(CompiledHelp, ContextMapAndDefaultTopicFromTheArchivesOwnFiles)
{
    // "#SYSTEM": version, then code/length/data records; code 2 is the default topic.
    QByteArray system("\x03\x00\x00\x00", 4);
    system += QByteArray("\x09\x00\x03\x00" "abc", 7);
    system += QByteArray("\x02\x00\x0a\x00" "start.htm\0", 14);
    EXPECT_EQ(DefaultTopicFromSystem(system), "start.htm");
    // Cutting the data to 20 bytes truncates the last record, so no topic is returned.
    EXPECT_EQ(DefaultTopicFromSystem(system.left(20)), ""); // record cut off
    // "#IVB": length, then context/offset pairs into "#STRINGS".
    const QByteArray strings("\0meteo.htm\0sonne.htm\0", 21);
    QByteArray ivb("\x18\x00\x00\x00", 4);
    ivb += QByteArray("\xc8\x00\x00\x00\x01\x00\x00\x00", 8);   // 200 -> meteo.htm
    ivb += QByteArray("\x1c\x02\x00\x00\x0b\x00\x00\x00", 8);   // 540 -> sonne.htm
    ivb += QByteArray("\x01\x00\x00\x00\xff\x00\x00\x00", 8);   // offset past the strings: none
    const auto pages = ContextPagesFrom(ivb, strings);
    // The pair with an offset past the strings yields no entry, which leaves two.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages.at(200), "meteo.htm");
    EXPECT_EQ(pages.at(540), "sonne.htm");
}

TEST(HelpPages, TheFilesSectionNamesThisRunsFolders)
{
    test::Installation install;
    ProgramState& s = install.state();
    s.Installed = true;
    s.UserDir = "/home/skipper/.local/share/velmar/";
    s.DataDir = s.UserDir + "Daten/";
    // The viewer replaces the marker comment with text naming this run's folders.
    test::WriteAll(install.Dir() + "files49.htm", "<html><body><h2>Dateien</h2><!--velmar:files--></body></html>");
    HelpViewer* v = OpenHelp(install.Dir() + "files49.htm");
    Settle();
    const QString text = v->Browser()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Dieses Programm läuft installiert."))) << text.toStdString();
    EXPECT_TRUE(text.contains("/home/skipper/.local/share/velmar/Daten/"));
    CloseAllHelpWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace velmar
