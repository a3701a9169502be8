/*
 * Checks the program's configuration handling end to end. Each test builds a throwaway
 * Installation, often seeds its ini file with WriteAll, runs the real start-up through Start, and
 * then checks the resulting ProgramState and the file that WriteConfiguration puts back. Together
 * the tests fix where the file lives for each edition, the first-run and missing-key values, how
 * numbers, paths, encodings and locale decimals are read, and what survives a key that cannot be
 * read. They also cover how passwords are kept out of clear text with a per-user key file, and how
 * a failed write is reported without harming the old file. Some tests change process-wide state
 * (current directory, default QLocale, file size limit); the locale and size limit are set back
 * within their tests.
 */
#include "app/Configuration.h"
#include "app/IniFile.h"
#include "app/SecretStore.h"
#include "app/Startup.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace velmar;
using velmar::test::Installation;
using velmar::test::ReadAll;
using velmar::test::WriteAll;

namespace {

// Asks the program for the path rather than building it, so each test follows the edition and mode
// rules. Many tests call it before Start to seed the file and again afterwards to read the result,
// so both calls must give the same path.
QString IniPath(Installation& inst) { return ConfigurationPath(inst.state()); }

// Start-up as the program does it, for an installation.
void Start(Installation& inst, int args = 0, const QString& locale = QString())
{
    ProgramState& s = inst.state();
    // Fields in order: executable path, argument count, per-user configuration folder, locale
    // name, and an empty last member.
    StartupOptions o{s.ExecutablePath, args, inst.ConfigDir(), locale, {}};
    // A fatal assertion inside a helper only returns from the helper. A failed start-up still lets
    // the calling test run on, but Google Test records the failure.
    ASSERT_TRUE(StartUp(s, o));
}

} // namespace

TEST(Configuration, FirstRunCreatesDirectoriesAndUsesFirstRunValues)
{
    Installation inst;
    inst.state().settings.Language.clear(); // as in a fresh process
    Start(inst);
    ProgramState& s = inst.state();
    // On a first run, start-up creates these three folders beside the program, and the data folder
    // becomes the current data path.
    for (const char* d : {"bak", "update", "Daten"})
        EXPECT_TRUE(QFileInfo(inst.Dir() + d).isDir()) << d;
    EXPECT_EQ(s.ProgramDir, inst.Dir());
    EXPECT_EQ(s.DataDir, inst.Dir() + "Daten/");
    EXPECT_EQ(s.settings.Grid, 50);
    EXPECT_EQ(s.settings.Dichte, 10);
    EXPECT_TRUE(s.settings.Schiffstyp);
    EXPECT_EQ(s.settings.FontName, "Courier New");
    EXPECT_EQ(s.settings.Language, "49"); // no file, no locale country: German
    // The first-run package number is 1. A file that merely lacks the key gives 0 instead, as the
    // missing-keys test shows.
    EXPECT_EQ(s.PackageNumber, 1);
    EXPECT_EQ(s.settings.GruppenName, "velmar");
    EXPECT_TRUE(s.settings.GruppenPw.isEmpty()); // the program holds no password
}

TEST(Configuration, LanguageFromTheLocaleCountryCallingCode)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The country part of the locale picks a calling code: Germany 49, Austria 43, Britain 44, the
    // US 1. "C" has no country and falls back to 49.
    for (const Case& c : {Case{"de_DE", "49"}, Case{"de_AT", "43"}, Case{"en_GB", "44"}, Case{"en_US", "1"},
                          Case{"C", "49"}}) {
        // A new Installation for each case, so no file or Language value carries over from the
        // previous locale.
        Installation inst;
        inst.state().settings.Language.clear(); // as in a fresh process
        Start(inst, 0, QString::fromLatin1(c.locale));
        EXPECT_EQ(inst.state().settings.Language, c.language) << c.locale;
        // IsGerman follows the code, not the locale's language. So de_AT, with code 43, counts as
        // not German.
        EXPECT_EQ(IsGerman(inst.state()), QLatin1String(c.language) == QLatin1String("49"));
    }
}

TEST(Configuration, FileNameAndPlacePerEdition)
{
    struct Case {
        EditionKind edition;
        int args;
        bool perUser;
        const char* file;
    };
    // perUser marks editions whose file goes into the per-user configuration folder instead of
    // beside the program.
    const Case cases[] = {
        {EditionKind::Velmar, 0, false, "velmar.ini"},
        {EditionKind::Dravona, 0, false, "dravona.ini"},
        {EditionKind::Marvindo, 0, true, "marv.ini"},   // 8 characters less 4 for the missing ".exe"
        {EditionKind::Lindsor, 0, true, "lin.ini"},
        {EditionKind::Marvindo, 1, false, "marv.ini"},  // presentation mode keeps it beside the program
    };
    for (const Case& c : cases) {
        Installation inst(c.edition);
        Start(inst, c.args);
        const QString expected = (c.perUser ? inst.ConfigDir() : inst.Dir()) + c.file;
        EXPECT_EQ(IniPath(inst), expected);
        // Writing proves the path is usable, not merely computed: the file must appear exactly
        // where IniPath said.
        ASSERT_TRUE(WriteConfiguration(inst.state()));
        EXPECT_TRUE(QFileInfo::exists(expected)) << c.file;
    }
    // No Start here, so the name is derived from the executable name alone: "velmar.exe" loses its
    // extension and becomes "velmar.ini".
    Installation withExtension(EditionKind::Velmar, "velmar.exe");
    EXPECT_EQ(IniPath(withExtension), withExtension.Dir() + "velmar.ini");
}

TEST(Configuration, RoundTripKeepsEveryValueAndNonAsciiText)
{
    Installation inst(EditionKind::Quessel);
    Start(inst);
    ProgramState& s = inst.state();
    s.settings.DfueEintrag = "Mobilfunk Ärmelkanal";
    s.settings.ShipName = "Möwe";
    s.settings.Motor = 4.5;
    s.settings.FFUnit = 2;
    s.settings.Karte = "extra";
    s.settings.Seewege = true;
    s.settings.Connection = ConnectionKind::Lan;
    // The fourth value is west and the third east, as the written "West=-150" and the missing-keys
    // defaults show.
    s.MapWindow = {65.5, 47.5, 30.5, -15.0};
    s.PackageNumber = 7;
    s.RegionLetter = 's';
    ASSERT_TRUE(WriteConfiguration(s));

    const QString written = IniPath(inst);
    const QString text = ReadAll(written);
    EXPECT_TRUE(text.contains("DFÜ Eintrag=Mobilfunk Ärmelkanal"));
    EXPECT_TRUE(text.contains("Paket=07"));
    // Degrees are stored as whole tenths without a decimal point: 65.5 becomes 655 and -15.0
    // becomes -150.
    EXPECT_TRUE(text.contains("Nord=655"));
    EXPECT_TRUE(text.contains("West=-150"));
    EXPECT_TRUE(text.contains("Last=s"));
    // Key order inside a section and section order in the file are fixed, not left to whatever
    // order values were set.
    EXPECT_TRUE(text.indexOf("Backup Pfad") < text.indexOf("Programm Pfad"));
    EXPECT_TRUE(text.indexOf("[Allgemeines]") < text.indexOf("[Region]"));
    // The section spelled "Plotoptios" is written as a section of its own. It holds Icons, as the
    // every-key file below shows.
    EXPECT_TRUE(text.contains("[Plotoptios]"));

    Installation again(EditionKind::Quessel); // replaces the process state
    // Both installations are Quessel, so the copied file lands under the name the second start-up
    // reads.
    QFile::copy(written, IniPath(again));
    Start(again);
    const Settings& r = again.state().settings;
    EXPECT_EQ(r.DfueEintrag, "Mobilfunk Ärmelkanal");
    EXPECT_EQ(r.ShipName, "Möwe");
    EXPECT_DOUBLE_EQ(r.Motor, 4.5);
    EXPECT_EQ(r.FFUnit, 2);
    EXPECT_EQ(r.Karte, "extra");
    EXPECT_TRUE(r.Seewege);
    EXPECT_EQ(r.Connection, ConnectionKind::Lan);
    EXPECT_DOUBLE_EQ(again.state().MapWindow.north, 65.5);
    EXPECT_EQ(again.state().PackageNumber, 7);
}

// Only "Programm Pfad" is present, so every other key takes its missing value. This can differ
// from the first-run value, e.g. package 0 instead of 1.
TEST(Configuration, MissingKeysTakeTheirMissingValues)
{
    Installation inst;
    QDir::setCurrent(inst.Dir()); // the empty data path is relative to it
    WriteAll(IniPath(inst), "[Allgemeines]\nProgramm Pfad=" + inst.Dir().toUtf8() + "\n");
    Start(inst);
    const ProgramState& s = inst.state();
    EXPECT_TRUE(s.settings.LoeschAutom);
    EXPECT_EQ(s.settings.LoeschTag, 4);
    EXPECT_EQ(s.settings.Language, "49");
    EXPECT_EQ(s.settings.BreiteKueste, 1);
    EXPECT_DOUBLE_EQ(s.MapWindow.north, 65.0);
    EXPECT_DOUBLE_EQ(s.MapWindow.south, 47.5);
    EXPECT_DOUBLE_EQ(s.MapWindow.west, -15.0);
    EXPECT_DOUBLE_EQ(s.MapWindow.east, 30.5);
    EXPECT_EQ(s.settings.Class, 2);
    EXPECT_DOUBLE_EQ(s.settings.Motor, 3.0);
    EXPECT_EQ(s.settings.Limitff, 34);
    EXPECT_TRUE(s.settings.FTPPassiveMode);
    EXPECT_TRUE(s.settings.Color);
    EXPECT_EQ(s.settings.KartenIntervall, 10);
    EXPECT_EQ(s.settings.GPSPort, 1);
    EXPECT_EQ(s.PackageNumber, 0);
    // "Daten Pfad" missing: never "here", the first-run place beside the program.
    EXPECT_EQ(s.DataDir, inst.Dir() + "Daten/");
}

TEST(Configuration, MissingOrEmptyPathsNeverMeanTheCurrentDirectory)
{
    // The first file has no path keys at all. The second has an empty program path and a data path
    // of blanks. Both must resolve to the installation.
    for (const char* text : {"[Allgemeines]\nLoeschTag=5\n", "[Allgemeines]\nProgramm Pfad=\nDaten Pfad=  \n"}) {
        Installation inst;
        QTemporaryDir elsewhere; // where the program happens to be started
        WriteAll(IniPath(inst), text);
        // With the current directory somewhere unrelated, any path resolved against it would
        // create folders there. The isEmpty check catches that.
        QDir::setCurrent(elsewhere.path());
        Start(inst);
        const ProgramState& s = inst.state();
        EXPECT_EQ(s.ProgramDir, inst.Dir()) << text;
        EXPECT_EQ(s.DataDir, inst.Dir() + "Daten/") << text;
        EXPECT_EQ(s.BackupDir, inst.Dir() + "bak/") << text;
        EXPECT_TRUE(QFileInfo(inst.Dir() + "bak").isDir());
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << text;
        // Leaves the temporary folder before QTemporaryDir removes it at the end of the iteration.
        QDir::setCurrent(QDir::tempPath());
    }
}

// Every key as files written by older versions spell it, with a value that
// differs from its first-run and missing value: read into the settings the
// program uses, and written back under the same names.
TEST(Configuration, AFileOfEveryKeyReadsIntoTheSettingsAndWritesTheSameKeys)
{
    Installation inst(EditionKind::Quessel);
    // Values are chosen to differ from both the first-run and the missing value, so a key that is
    // silently skipped shows up as a wrong value.
    const QByteArray file = "[Allgemeines]\nLoeschAutom=0\nLoeschTag=9\nLanguage=44\nSat_bk=1\nBmp_bk=1\nVh_bk=1\n"
                            "XX_bk=1\nAkt_bk=1\nInfo=3\nDaten Export=0\nGrid=25\nFarbe Kueste=4\nBreite Kueste=3\n"
                            "Grad Min=1\nFF Unit=2\n"
                            "[Region]\nLast=s\nEastWest=w\nPaket=05\nPaketname=Kattegat\nNord=600\nSued=530\nWest=50\n"
                            "Ost=150\nStrecke=Kiel-Korsoer\nKarte=extra\n"
                            "[Schiffsdaten]\nName=Seeschwalbe\nClass=40\nMotor=5,5\nLimitsea=3\nLimitff=28\nmit Motor=0\n"
                            "Schiffstyp=1\n"
                            "[Modem/ISDN]\nDevice=Modem\nDevicenr=1\nDF\xc3\x9c Eintrag=Mobil\n"
                            "[Server]\nLoginName=kunde42\nDF\xc3\x9c=0401234\nGruppen Name=segler\nFTP Name=ftpkunde\n"
                            "FTP Automatisch=0\nClose Connection=0\nFTP Passive Mode=0\n"
                            "[Plotoptions]\nDichte=4\nWind=0\n1_Plot=0\n2_Plot=1\nNurWindPfeil=1\nWindPfeiletc=0\n"
                            "Temperatur=0\nDruck=0\nRain=0\nRain style=1\nRaster horizontal=1\nRaster vertikal=1\n"
                            "Staedte=1\nMap=1\nSeewege=1\nRegionIV=1\n"
                            "[Plotoptios]\nIcons=1\n"
                            "[Drucker]\nFont Name=Liberation Mono\nFont Size=12\nColor=0\n"
                            "[Abfolge]\nKarten Intervall=20\nBild Intervall=30\nFelddarstellung=1\nMeteogramme=1\n"
                            "Automatisch=1\nIniwrite=0\nAnalyse=1\n24 Std=1\n48 Std=1\n72 Std=1\nSatbild=1\nLegende=2\n"
                            "[Proxy/GPS]\nAddress=proxy.example\nPort=2121\nUser=proxyuser\nProxy=1\nProtocol=3\n"
                            "GPS Port=2\nGPS On=1\n";
    WriteAll(IniPath(inst), file);
    // Written under a German locale, decimals carry a comma ("Motor=5,5").
    const QLocale locale;
    // German number format, so "Motor=5,5" reads as 5.5. The previous default was saved just above
    // and is restored at the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Start(inst, 0, "de_DE");
    const ProgramState& s = inst.state();
    // UnreadableKey names the first key that failed to parse, printed on failure. Empty means
    // every key in the file was read.
    ASSERT_TRUE(s.UnreadableKey.isEmpty()) << s.UnreadableKey.toStdString();
    const Settings& c = s.settings;
    EXPECT_FALSE(c.LoeschAutom);
    EXPECT_EQ(c.LoeschTag, 9);
    EXPECT_EQ(c.Language, "44");
    EXPECT_TRUE(c.Sat_bk && c.Bmp_bk && c.Vh_bk && c.XX_bk && c.Akt_bk);
    EXPECT_EQ(c.Info, 3);
    EXPECT_EQ(c.Grid, 25);
    EXPECT_EQ(c.FarbeKueste, 4);
    EXPECT_EQ(c.BreiteKueste, 3);
    EXPECT_TRUE(c.GradMin);
    EXPECT_EQ(c.FFUnit, 2);
    EXPECT_EQ(s.RegionLetter, QChar('s'));
    EXPECT_EQ(c.EastWest, "w");
    // "Paket=05" reads as 5. The leading zero is only padding.
    EXPECT_EQ(s.PackageNumber, 5);
    EXPECT_EQ(c.Paketname, "Kattegat");
    // Tenths again: Nord=600 gives 60.0, Sued=530 gives 53.0, West=50 gives 5.0, Ost=150 gives
    // 15.0.
    EXPECT_DOUBLE_EQ(s.MapWindow.north, 60.0);
    EXPECT_DOUBLE_EQ(s.MapWindow.south, 53.0);
    EXPECT_DOUBLE_EQ(s.MapWindow.west, 5.0);
    EXPECT_DOUBLE_EQ(s.MapWindow.east, 15.0);
    EXPECT_EQ(c.Strecke, "Kiel-Korsoer");
    EXPECT_EQ(c.Karte, "extra");
    EXPECT_EQ(c.ShipName, "Seeschwalbe");
    EXPECT_EQ(c.Class, 40);
    EXPECT_DOUBLE_EQ(c.Motor, 5.5);
    EXPECT_EQ(c.Limitsea, 3);
    EXPECT_EQ(c.Limitff, 28);
    EXPECT_FALSE(c.MitMotor);
    EXPECT_TRUE(c.Schiffstyp);
    EXPECT_EQ(c.Device, "Modem");
    // Devicenr=1 selects direct dial-up; "Device=Modem" is kept separately as text.
    EXPECT_EQ(c.Connection, ConnectionKind::DirectDialUp);
    EXPECT_EQ(c.DfueEintrag, "Mobil");
    EXPECT_EQ(c.LoginName, "kunde42");
    EXPECT_EQ(c.Dfue, "0401234");
    EXPECT_EQ(c.GruppenName, "segler");
    EXPECT_EQ(c.FTPName, "ftpkunde");
    EXPECT_FALSE(c.FTPAutomatisch || c.CloseConnection || c.FTPPassiveMode);
    EXPECT_EQ(c.Dichte, 4);
    EXPECT_FALSE(c.Wind || c.Plot1 || c.WindPfeiletc || c.Temperatur || c.Druck || c.Rain);
    EXPECT_TRUE(c.Plot2 && c.NurWindPfeil && c.RasterHorizontal && c.RasterVertikal && c.Staedte && c.Map);
    EXPECT_TRUE(c.Seewege && c.RegionIV && c.Icons);
    EXPECT_EQ(c.RainStyle, 1);
    EXPECT_EQ(c.FontName, "Liberation Mono");
    EXPECT_EQ(c.FontSize, 12);
    EXPECT_FALSE(c.Color);
    EXPECT_EQ(c.KartenIntervall, 20);
    EXPECT_EQ(c.BildIntervall, 30);
    EXPECT_TRUE(c.Felddarstellung && c.Meteogramme && c.Automatisch && c.Analyse && c.Std24 && c.Std48 &&
                c.Std72 && c.Satbild);
    EXPECT_EQ(c.Legende, 2);
    EXPECT_EQ(c.ProxyAddress, "proxy.example");
    EXPECT_EQ(c.ProxyPort, 2121);
    EXPECT_EQ(c.ProxyUser, "proxyuser");
    EXPECT_TRUE(c.Proxy);
    EXPECT_EQ(c.ProxyProtocol, 3);
    EXPECT_EQ(c.GPSPort, 2);
    EXPECT_TRUE(c.GPSOn);

    // Written back: the same key names in the same sections, with their values.
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    // Both the seeded text and the written file are parsed with IniFile, so the comparison ignores
    // layout and checks only section, key and value.
    IniFile before, after;
    before.Parse(file);
    ASSERT_TRUE(after.Load(IniPath(inst)));
    QString section;
    for (const QByteArray& line : file.split('\n')) {
        const QString l = QString::fromUtf8(line);
        // Tracks the current section from header lines. mid(1, size-2) drops the brackets, e.g.
        // "[Region]" gives "Region".
        if (l.startsWith('[')) section = l.mid(1, l.size() - 2);
        // Headers, blank lines and the empty piece after the final newline have no '=' and are
        // skipped.
        if (!l.contains('=')) continue;
        const QString key = l.left(l.indexOf('='));
        const auto value = after.Value(section, key);
        ASSERT_TRUE(value.has_value()) << (section + "/" + key).toStdString();
        // Values must come back as written, e.g. "Motor=5,5" stays with its comma under the German
        // locale and "Paket=05" keeps its zero.
        EXPECT_EQ(*value, *before.Value(section, key)) << (section + "/" + key).toStdString();
    }
    QLocale::setDefault(locale);
}

TEST(Configuration, PackageAndEastWestAndBoundsRules)
{
    struct Case {
        const char* paket;
        int number;
        const char* written;
    };
    // "7" is read as 7 and padded to "07". "12" stays as it is. "x1" is no number, gives 0 and is
    // written "Paket=00".
    for (const Case& c : {Case{"7", 7, "Paket=07"}, Case{"12", 12, "Paket=12"}, Case{"x1", 0, "Paket=00"}}) {
        Installation inst;
        WriteAll(IniPath(inst), QByteArray("[Region]\nPaket=") + c.paket + "\nEastWest=west\nNord=655\n");
        Start(inst);
        EXPECT_EQ(inst.state().PackageNumber, c.number) << c.paket;
        // "EastWest=west" is cut to its first letter, "w".
        EXPECT_EQ(inst.state().settings.EastWest, "w");
        EXPECT_DOUBLE_EQ(inst.state().MapWindow.north, 65.5);
        ASSERT_TRUE(WriteConfiguration(inst.state()));
        const QString text = ReadAll(IniPath(inst));
        EXPECT_TRUE(text.contains(c.written)) << c.paket;
        EXPECT_TRUE(text.contains("Nord=655"));
    }
}

TEST(Configuration, DeviceNumberMapping)
{
    struct Case {
        const char* stored;
        ConnectionKind kind;
        const char* written;
    };
    // Only 0, 1 and 2 name a connection kind. Any other stored number, here 9, becomes the dial-up
    // provider and is written back as 0.
    for (const Case& c : {Case{"0", ConnectionKind::DialUpProvider, "Devicenr=0"},
                          Case{"1", ConnectionKind::DirectDialUp, "Devicenr=1"},
                          Case{"2", ConnectionKind::Lan, "Devicenr=2"},
                          Case{"9", ConnectionKind::DialUpProvider, "Devicenr=0"}}) {
        Installation inst;
        WriteAll(IniPath(inst), QByteArray("[Modem/ISDN]\nDevicenr=") + c.stored + "\n");
        Start(inst);
        EXPECT_EQ(inst.state().settings.Connection, c.kind) << c.stored;
        ASSERT_TRUE(WriteConfiguration(inst.state()));
        EXPECT_TRUE(ReadAll(IniPath(inst)).contains(c.written)) << c.stored;
    }
}

TEST(Configuration, FailurePartWayAppliesFirstRunValuesAndKeepsWhatWasRead)
{
    Installation inst;
    // "Class" is not a number: reading stops there.
    WriteAll(IniPath(inst), "[Allgemeines]\nProgramm Pfad=/elsewhere/\nLanguage=44\nGrid=110\nInfo=77\n"
                            "[Region]\nLast=s\nStrecke=Kiel-Bornholm\n"
                            "[Schiffsdaten]\nName=Seeschwalbe\nClass=zwei\n[Plotoptions]\nDichte=3\n");
    Start(inst);
    const ProgramState& s = inst.state();
    EXPECT_EQ(s.ProgramDir, inst.Dir());          // first-run value
    EXPECT_EQ(s.settings.Grid, 50);               // first-run value
    EXPECT_EQ(s.settings.Language, "44");         // read before the failure, no first-run value
    EXPECT_EQ(s.settings.Info, 77);
    EXPECT_EQ(s.settings.Strecke, "Kiel-Bornholm");
    EXPECT_EQ(s.settings.ShipName, "Seeschwalbe");
    EXPECT_EQ(s.settings.Dichte, 10);             // never read
    // The failure also brings the first-run folders into being, as on a fresh installation.
    EXPECT_TRUE(QFileInfo(inst.Dir() + "Daten").isDir());
}

TEST(Configuration, WriteLockHoldsOnlyWhenSetAtLoadTime)
{
    Installation inst;
    // Iniwrite=1 in the file at load time freezes the file: the write below still reports success,
    // but the changed ship name is not stored.
    WriteAll(IniPath(inst), "[Abfolge]\nIniwrite=1\n[Schiffsdaten]\nName=Alt\n");
    Start(inst);
    inst.state().settings.ShipName = "Neu";
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    EXPECT_TRUE(ReadAll(IniPath(inst)).contains("Name=Alt"));

    Installation second;
    WriteAll(IniPath(second), "[Abfolge]\nIniwrite=0\n");
    Start(second);
    // Turning the lock on during a run does not block this run's write. The new Iniwrite value
    // itself is stored.
    second.state().settings.Iniwrite = true; // set during the run: stored, effective next start
    ASSERT_TRUE(WriteConfiguration(second.state()));
    EXPECT_TRUE(ReadAll(IniPath(second)).contains("Iniwrite=1"));
}

TEST(Configuration, EditionRestrictedKeysAreNeitherReadNorWrittenElsewhere)
{
    Installation inst(EditionKind::Velmar);
    // A Velmar installation ignores Karte and Seewege on reading, whatever the file says.
    WriteAll(IniPath(inst), "[Region]\nKarte=extra\n[Plotoptions]\nSeewege=1\nRegionIV=1\n");
    Start(inst);
    EXPECT_TRUE(inst.state().settings.Karte.isEmpty());
    EXPECT_FALSE(inst.state().settings.Seewege);
    inst.state().settings.Karte = "changed";
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    const QString text = ReadAll(IniPath(inst));
    // A restricted key the edition does not handle is left in the file as found, and the value set
    // during the run is dropped.
    EXPECT_TRUE(text.contains("Karte=extra")); // left as it was
    EXPECT_FALSE(text.contains("changed"));
}

TEST(Configuration, PasswordsAreNeverWrittenInClear)
{
    Installation inst;
    Start(inst);
    ProgramState& s = inst.state();
    s.settings.GruppenPw = "gruppe-geheim";
    s.settings.FTPPw = "ftp-geheim";
    s.settings.ProxyPass = "proxy-geheim";
    ASSERT_TRUE(WriteConfiguration(s));
    const QString written = IniPath(inst);
    const QString text = ReadAll(written);
    // None of the three passwords may appear in the written file as plain text.
    for (const char* clear : {"gruppe-geheim", "ftp-geheim", "proxy-geheim"}) EXPECT_FALSE(text.contains(clear));

    const QFileInfo key(inst.ConfigDir() + "velmar.key");
    ASSERT_TRUE(key.exists());
    // The key file sits in the per-user folder and may be neither read nor written by group or
    // others.
    EXPECT_EQ(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

    Installation again; // replaces the process state
    QFile::copy(written, IniPath(again));
    // QFile::copy does not create folders, so the target folder is made first. Copying ini and key
    // together shows that the key file is what opens the stored passwords.
    QDir().mkpath(again.ConfigDir());
    QFile::copy(key.filePath(), again.ConfigDir() + "velmar.key");
    Start(again);
    EXPECT_EQ(again.state().settings.GruppenPw, "gruppe-geheim");
    EXPECT_EQ(again.state().settings.FTPPw, "ftp-geheim");
    EXPECT_EQ(again.state().settings.ProxyPass, "proxy-geheim");
}

TEST(Configuration, OlderPasswordFormsAreReadAndRewrittenProtected)
{
    Installation inst;
    // Older files hold the group and FTP passwords scrambled with a byte and the proxy password in
    // clear. All three must read back as plain text.
    const QString scrambled = ScrambleXor("alt-gruppe", 0x5A);
    WriteAll(IniPath(inst), ("[Server]\nGruppen Pw=" + scrambled + "\nFTP Pw=" + ScrambleXor("alt-ftp", 0x5A) +
                             "\n[Proxy/GPS]\nPass=alt-proxy\n").toUtf8());
    Start(inst);
    EXPECT_EQ(inst.state().settings.GruppenPw, "alt-gruppe");
    EXPECT_EQ(inst.state().settings.FTPPw, "alt-ftp");
    EXPECT_EQ(inst.state().settings.ProxyPass, "alt-proxy");
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    const QString text = ReadAll(IniPath(inst));
    EXPECT_FALSE(text.contains("alt-proxy"));
    EXPECT_FALSE(text.contains(scrambled));
    // On writing, the older forms are replaced. The proxy password now carries the "$vsb1$" prefix
    // of the protected form.
    EXPECT_TRUE(text.contains("Pass=$vsb1$"));
}

TEST(Configuration, ScrambleByteIsASetting)
{
    Installation inst;
    // The scramble byte is taken from the file's "Scramble" key. The FTP password only decodes to
    // "pw" if that same byte is used.
    WriteAll(IniPath(inst), ("[Server]\nScramble=33\nFTP Pw=" + ScrambleXor("pw", 33) + "\n").toUtf8());
    Start(inst);
    EXPECT_EQ(inst.state().settings.FTPPw, "pw");
}

TEST(Configuration, Latin1FileKeepsItsNonAsciiKey)
{
    Installation inst;
    // The key names hold a single non-ASCII byte, as a Latin-1 file would, rather than the UTF-8
    // bytes of the every-key test. The same settings must still be found.
    WriteAll(IniPath(inst), QByteArray("[Modem/ISDN]\nDF\xDC Eintrag=T-Online\n[Server]\nDF\xDC=0401234\n"));
    Start(inst);
    EXPECT_EQ(inst.state().settings.DfueEintrag, "T-Online");
    EXPECT_EQ(inst.state().settings.Dfue, "0401234");
}

TEST(Configuration, AKeyThatCannotBeReadLosesNothingElse)
{
    Installation inst;
    // "Grid=5O" is not a number, so reading stops at it. FF Unit and every later key go unread
    // this run.
    WriteAll(IniPath(inst), "[Allgemeines]\nGrid=5O\nFF Unit=2\n[Schiffsdaten]\nName=Seeschwalbe\n"
                            "[Server]\nLoginName=kunde42\nFTP Pw=$vsb1$irgendwas\n[Plotoptions]\nDichte=3\n");
    Start(inst);
    ProgramState& s = inst.state();
    EXPECT_EQ(s.settings.Grid, 50);            // the bad key: read-and-default
    EXPECT_TRUE(s.settings.ShipName.isEmpty()); // not read this run
    ASSERT_TRUE(WriteConfiguration(s));
    IniFile ini;
    ASSERT_TRUE(ini.Load(IniPath(inst)));
    // The bad key is rewritten with its default. The unread keys keep their text from the file,
    // including an FTP password no key can open.
    EXPECT_EQ(ini.Value("Allgemeines", "Grid").value_or(""), "50"); // healed
    EXPECT_EQ(ini.Value("Allgemeines", "FF Unit").value_or(""), "2");
    EXPECT_EQ(ini.Value("Schiffsdaten", "Name").value_or(""), "Seeschwalbe");
    EXPECT_EQ(ini.Value("Server", "LoginName").value_or(""), "kunde42");
    EXPECT_EQ(ini.Value("Server", "FTP Pw").value_or(""), "$vsb1$irgendwas");
    EXPECT_EQ(ini.Value("Plotoptions", "Dichte").value_or(""), "3");

    // A value the user changes in this run is written.
    s.settings.Dichte = 7;
    ASSERT_TRUE(WriteConfiguration(s));
    ASSERT_TRUE(ini.Load(IniPath(inst)));
    EXPECT_EQ(ini.Value("Plotoptions", "Dichte").value_or(""), "7");
    EXPECT_EQ(ini.Value("Schiffsdaten", "Name").value_or(""), "Seeschwalbe");
}

TEST(Configuration, APasswordThisUsersKeyCannotOpenIsKeptUntilANewOneIsEntered)
{
    Installation inst;
    Start(inst);
    inst.state().settings.FTPPw = "geheim";
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    // Reads the stored, protected FTP password straight from the file, to compare it after the key
    // is gone.
    const QString stored = *[&] { IniFile i; i.Load(IniPath(inst)); return i.Value("Server", "FTP Pw"); }();
    ASSERT_TRUE(stored.startsWith("$vsb1$"));
    QFile::remove(inst.ConfigDir() + "velmar.key"); // lost, or another user's

    Installation again;
    QDir().mkpath(QFileInfo(IniPath(again)).absolutePath());
    WriteAll(IniPath(again), ("[Server]\nFTP Pw=" + stored + "\n").toUtf8());
    Start(again);
    ProgramState& s = again.state();
    // A password the current key cannot open reads as empty, and its key name is remembered in
    // UnopenedPasswords.
    EXPECT_TRUE(s.settings.FTPPw.isEmpty());
    EXPECT_EQ(s.UnopenedPasswords.count("FTP Pw"), 1u);
    ASSERT_TRUE(WriteConfiguration(s));
    // The unopened password is written back byte for byte, so losing the key never loses the
    // stored value.
    EXPECT_TRUE(ReadAll(IniPath(again)).contains("FTP Pw=" + stored)); // untouched

    // Entering a new password replaces the old stored form and clears its UnopenedPasswords entry.
    s.settings.FTPPw = "neu";
    ASSERT_TRUE(WriteConfiguration(s));
    EXPECT_FALSE(ReadAll(IniPath(again)).contains(stored));
    EXPECT_TRUE(s.UnopenedPasswords.empty());
}

TEST(Configuration, AFailedWriteIsTold)
{
    Installation inst;
    Start(inst);
    test::CapturedMessages messages;
    // The file's place is taken by a folder.
    QFile::remove(IniPath(inst));
    // A folder at the file's path makes the write fail without touching permissions.
    QDir().mkpath(IniPath(inst));
    EXPECT_FALSE(WriteConfiguration(inst.state()));
    // Exactly one message, of kind Error, whose text names the file's path.
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
    EXPECT_TRUE(messages.entries()[0].text.contains(IniPath(inst))) << messages.entries()[0].text.toStdString();
}

TEST(Configuration, FailedWriteLeavesTheOldFileIntact)
{
    Installation inst;
    Start(inst);
    ASSERT_TRUE(WriteConfiguration(inst.state()));
    const QString before = ReadAll(IniPath(inst));
    // A disk that fills up during the write: files may not grow past 100 bytes.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // The earlier write produced the full configuration, so a 100-byte limit guarantees the new
    // write cannot finish.
    tiny.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    inst.state().settings.ShipName = "Neu";
    const bool written = WriteConfiguration(inst.state());
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(IniPath(inst)), before);
    // One ini file only: a half-written temporary copy must not be left beside it.
    EXPECT_EQ(QDir(inst.Dir()).entryList({"*.ini*"}, QDir::Files).size(), 1); // no leftovers
}
