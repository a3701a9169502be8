/*
 * Exercises UpdateProcedure for each edition, starting with the table that turns edition, button,
 * region letter, east/west part, login name and area into a package file name. It then covers how
 * activation and the region star change that choice, and the whole fetch, back up, unpack and show
 * sequence against a local FTP peer. Edition bundles an installation, its ProgramState, a
 * TestUpdateView that records labels, questions and transfers, and the procedure, so results are
 * read from those records and from checksums of the data folder. Failure tests require the data
 * folder, the bak/ copy and the shown forecast to stay as they were. ProgramUpdating signs
 * packages with a fresh key pair and checks that only a correctly signed, approved package
 * replaces the program.
 */
#include "access/UpdateProcedure.h"
#include "UpdateFixtures.h"
#include "support/TestSupport.h"

#include "access/BackupArchive.h"
#include "data/DataFiles.h"
#include "data/Translation.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// T reads the DataAccess texts and TT the TransferWindow texts, so expected messages follow the
// current language.
QString T(const char* key) { return Text("DataAccess", QString::fromLatin1(key)); }
QString TT(const char* key) { return Text("TransferWindow", QString::fromLatin1(key)); }

// One edition's installation with the procedure and its view.
struct Edition {
    // Members are initialised in declaration order, so s refers to inst's state before view and p
    // are built from it.
    Installation inst;
    ProgramState& s;
    TestUpdateView view;
    UpdateProcedure p;
    CapturedMessages messages;
    // Backup and update folders exist up front, and a device is set so Start does not warn about a
    // missing device.
    explicit Edition(EditionKind e = EditionKind::Velmar) : inst(e), s(inst.state()), view(s), p(s, view)
    {
        QDir().mkpath(s.BackupDir);
        QDir().mkpath(s.UpdateDir);
        s.settings.Device = QStringLiteral("LAN/DSL");
    }
    QString Data(const QString& name) const { return s.DataDir + name; }
    // Loads the newest forecast as the chart does; its data time or "none".
    QString ShownForecast()
    {
        // Forecast mode on and outlook off make LoadNewestData load the newest forecast; its time
        // text is returned, or none when loading fails.
        s.ForecastMode = true;
        s.OutlookMode = false;
        CapturingSink quiet;
        return LoadNewestData(s, quiet) ? s.ForecastTimeText : QStringLiteral("none");
    }
};

// Fills a PackageChoice with the given options and returns the name PackageFileName builds from
// it.
QString PackageOf(EditionKind e, int button, QChar letter, const QString& ew, const QString& login = {}, int area = 0,
                  bool south = false)
{
    PackageChoice c;
    c.edition = e;
    c.button = button;
    c.regionLetter = letter;
    c.eastWest = ew;
    c.loginName = login;
    c.areaNumber = area;
    c.mapSouth = south;
    return PackageFileName(c);
}

} // namespace

// One row per edition and option set. Login-based names differ by edition: in Quessel's forecasts
// a v replaces the login's first letter, so abc12 gives vbc12 and, in Dravona, demodr gives
// vemodr. Marvindo areas take two digits, so 7 gives xrreg07.
TEST(PackageTable, NamesForEveryEditionAndOption)
{
    using E = EditionKind;
    const QChar n('n'), s('s');
    struct Case {
        QString got, want;
    } cases[] = {
        {PackageOf(E::Velmar, RBMain, n, ""), "XRMainN.zip"},
        {PackageOf(E::Velmar, RBVhs, s, "w"), "XRVhsSw.zip"},
        {PackageOf(E::Velmar, RBHaupt, s, "e"), "XRHauptSe.zip"},
        {PackageOf(E::Velmar, RBSmall, n, ""), "XRsmallN.zip"},
        {PackageOf(E::Velmar, RBMap, s, "w"), "XRMapw.zip"},
        {PackageOf(E::Velmar, RBSatFi, n, ""), "XRSatFi.zip"},
        {PackageOf(E::Velmar, RBUpdate, n, "e"), "XRupdate.zip"},
        {PackageOf(E::Tolvek, RBMain, n, ""), "XRMainK.zip"},
        {PackageOf(E::Tolvek, RBSmall, s, ""), "XRsmallK.zip"},
        {PackageOf(E::Tolvek, RBUpdate, n, ""), "XRKupdat.zip"},
        {PackageOf(E::Quessel, RBMain, n, "", "abc12"), "xrfabc12.zip"},
        {PackageOf(E::Quessel, RBVhs, n, "", "abc12"), "vbc12.zip"},
        {PackageOf(E::Quessel, RBUpdate, n, "w"), "XRMupdatw.zip"},
        {PackageOf(E::Dravona, RBMain, n, "e", "demodr"), "demodre.zip"},
        {PackageOf(E::Dravona, RBVhs, n, "", "demodr"), "vemodr.zip"},
        {PackageOf(E::Dravona, RBMap, n, ""), "XRMap.zip"},
        {PackageOf(E::Dravona, RBUpdate, n, ""), "XRFupdat.zip"},
        {PackageOf(E::Ostrevan, RBUpdate, n, ""), "XRPupdat.zip"},
        {PackageOf(E::Marvindo, RBMain, n, "e", "", 7), "xrreg07.zip"},
        {PackageOf(E::Marvindo, RBMain, s, "w", "", 23), "xrreg23.zip"},
        {PackageOf(E::Marvindo, RBMap, n, ""), "xrrmap.zip"},
        {PackageOf(E::Marvindo, RBMap, n, "", "", 0, true), "XRAMap.zip"},
        {PackageOf(E::Marvindo, RBUpdate, n, "e"), "XRRupdat.zip"},
        {PackageOf(E::Lindsor, RBMain, n, "e", "", 11), "xrreg11.zip"},
        {PackageOf(E::Lindsor, RBMap, n, ""), "xrbmap.zip"},
        {PackageOf(E::Lindsor, RBUpdate, n, ""), "XRLupdat.zip"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Activate returns false when no area has to be asked for. The stored number is mapped to a button
// the edition shows, and numbers without one, such as 0 or 7 in Velmar, fall back to the main
// package.
TEST(PackageTable, ActivationChoosesAShownButton)
{
    using E = EditionKind;
    struct Case {
        E edition;
        int stored;
        int button;
        const char* content;
        const char* file;
    } cases[] = {
        {E::Velmar, 4, RBVhs, "STR20", "XRVhsN.zip"},
        {E::Velmar, 7, RBMain, "STR17", "XRMainN.zip"},
        {E::Velmar, 0, RBMain, "STR17", "XRMainN.zip"},
        {E::Quessel, 6, RBSatFi, "STR22", "XRSatFi.zip"},
        {E::Tolvek, 3, RBSmall, "STR19", "XRsmallK.zip"},
        {E::Tolvek, 4, RBMain, "STR17", "XRMainK.zip"}, // no forecasts button in Tolvek
        {E::Dravona, 5, RBMap, "STR21", "XRMap.zip"},
        {E::Ostrevan, 2, RBMain, "STR45", "demoos.zip"},
        {E::Marvindo, 7, RBMain, "STR30", "xrreg07.zip"},
        {E::Lindsor, 33, RBMain, "STR49", "xrreg33.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EditionName(c.edition).toStdString() + " " + std::to_string(c.stored));
        Edition r(c.edition);
        r.s.settings.LoginName = "demoos";
        r.s.PackageNumber = c.stored;
        r.s.PackageName = "Kattegatt";
        EXPECT_FALSE(r.p.Activate());
        EXPECT_EQ(r.p.Button(), c.button);
        EXPECT_EQ(r.p.ContentText(), T(c.content));
        EXPECT_EQ(r.p.PackageFile(), c.file);
        EXPECT_EQ(r.p.DownloadList(), QStringList{c.file});
    }
    // Marvindo and Lindsor without an area name ask for one.
    Edition m(EditionKind::Marvindo);
    m.s.PackageName.clear();
    EXPECT_TRUE(m.p.Activate());
}

TEST(PackageTable, StarAndButtonsChangeRegionPartAndName)
{
    Edition r;
    // The data box starts over northern Europe. Down turns the region to south, gives that box up,
    // and clears Last and the remembered letter once a part is chosen.
    r.s.DataBox = {60, 50, 20, 0};
    r.s.settings.Last = "n";
    r.s.RememberedRegionLetter = 'n';
    r.p.Activate();
    EXPECT_EQ(r.s.PackageName, "Gesamtpaket/N");
    r.p.ChooseRegion(UpdateProcedure::StarPart::Down);
    EXPECT_EQ(r.s.RegionLetter, 's');
    EXPECT_EQ(r.s.DataBox.north, 0) << "a data box of northern Europe is given up";
    // Left asks for the western part, which only the forecasts package has, so the button moves to
    // forecasts and the file becomes XRVhsSw.zip.
    r.p.ChooseRegion(UpdateProcedure::StarPart::Left);
    EXPECT_EQ(r.p.Button(), RBVhs) << "only the forecasts come in parts";
    EXPECT_EQ(r.p.PackageFile(), "XRVhsSw.zip");
    EXPECT_EQ(r.s.PackageName, "Vorhersagen/S");
    EXPECT_EQ(RegionPanelText(r.s), "Südeuropa/Westteil");
    EXPECT_EQ(WindowCaptionText("HVN Datenzugang", r.s), "HVN Datenzugang Südeuropa/Westteil");
    EXPECT_TRUE(r.s.settings.Last.isEmpty());
    EXPECT_TRUE(r.s.RememberedRegionLetter.isNull());
    // Back to main clears the east/west part; choosing Update copies the current east/west part
    // into the settings.
    r.p.ChoosePackage(RBMain);
    EXPECT_EQ(r.p.PackageFile(), "XRMainS.zip");
    EXPECT_TRUE(r.s.RegionEastWest.isEmpty());
    r.p.ChoosePackage(RBUpdate);
    EXPECT_EQ(r.s.PackageName, "Update");
    EXPECT_EQ(r.s.settings.EastWest, r.s.RegionEastWest);

    // Status bar panels.
    Settings st;
    st.Device = "LAN/DSL";
    st.FTPAutomatisch = true;
    st.Connection = ConnectionKind::Lan;
    EXPECT_EQ(DevicePanelText(st), "LAN/DSL " + Caption("Einstel", "RBvoll"));
    EXPECT_EQ(ConnectionPanelText(st), "LAN/DSL");
    st.Device.clear();
    st.FTPAutomatisch = false;
    st.Connection = ConnectionKind::DirectDialUp;
    EXPECT_EQ(DevicePanelText(st), " ?  " + Caption("Einstel", "RBManu"));
    EXPECT_EQ(ConnectionPanelText(st), T("Str40"));
}

TEST(PackageTable, DravonaAsksBeforeAPartAndMarvindoOpensItsAreas)
{
    // Dravona asks before switching to a part: no keeps demodr.zip, and yes with Right gives
    // demodre.zip.
    Edition d(EditionKind::Dravona);
    d.s.settings.LoginName = "demodr";
    d.p.Activate();
    d.view.answer = false;
    d.p.ChooseRegion(UpdateProcedure::StarPart::Left);
    EXPECT_EQ(d.view.asked, QStringList{T("STR28")});
    EXPECT_EQ(d.p.PackageFile(), "demodr.zip");
    d.view.answer = true;
    d.p.ChooseRegion(UpdateProcedure::StarPart::Right);
    EXPECT_EQ(d.p.PackageFile(), "demodre.zip");

    Edition m(EditionKind::Marvindo);
    m.s.PackageNumber = 0;
    m.s.PackageName = "Kiel";
    m.p.Activate();
    m.p.ChooseRegion(UpdateProcedure::StarPart::Left);
    // In Marvindo, Left opens the area chooser; the default chooser returns false and leaves the
    // area at -1.
    EXPECT_EQ(m.p.AreaNumber(), -1) << "no area picked in the window";
    // The chooser sees PackageNumber reset to -1 and sets area 7 with its name, which becomes
    // xrreg07.zip.
    m.view.chooseArea = [&] {
        EXPECT_EQ(m.s.PackageNumber, -1);
        m.s.PackageNumber = 7;
        m.s.PackageName = "Kattegatt";
        return true;
    };
    m.p.ChooseRegion(UpdateProcedure::StarPart::Right);
    EXPECT_EQ(m.p.AreaNumber(), 7);
    EXPECT_EQ(m.p.PackageFile(), "xrreg07.zip");
    m.p.ChoosePackage(RBMap);
    EXPECT_EQ(m.s.PackageName, "Karten");
    // The southern map half gives XRAMap.zip, and a later star choice leaves the map file alone.
    m.p.ChooseMapHalf(true);
    EXPECT_EQ(m.p.PackageFile(), "XRAMap.zip");
    m.p.ChooseRegion(UpdateProcedure::StarPart::Up);
    EXPECT_EQ(m.p.PackageFile(), "XRAMap.zip");
    // Close puts the area's number and name back into the state and settings and writes the
    // settings once, though the caption showed Karten.
    m.p.Close();
    EXPECT_EQ(m.s.PackageNumber, 7);
    EXPECT_EQ(m.s.PackageName, "Kattegatt") << "the area's name, not the chart caption";
    EXPECT_EQ(m.s.settings.Paketname, "Kattegatt");
    EXPECT_EQ(m.view.settingsWritten, 1);
}

namespace {

// A Velmar installation whose data folder holds the package of 1 January 00 UTC.
struct Fetching : ::testing::Test {
    // The data folder holds old.zip under the name XRMainN.zip plus its unpacked files. The server
    // keeps only the newer xrmainn.zip, with a 12 UTC forecast, a changed report and an
    // information file.
    Edition r;
    QTemporaryDir server;
    QByteArray oldPackage, newPackage;
    void SetUp() override
    {
        ASSERT_TRUE(MakeZip(server.path() + "/old.zip", {{"24010100.vhn", ForecastFile(2024, 1, 1, 0)},
                                                         {"24010100.xxn", "Seewetterbericht alt"}}));
        ASSERT_TRUE(MakeZip(server.path() + "/xrmainn.zip", {{"24010112.vhn", ForecastFile(2024, 1, 1, 12)},
                                                             {"24010100.xxn", "Seewetterbericht neu"},
                                                             {"velma.asc", "Neue Daten vom Operator"}}));
        oldPackage = ReadBytes(server.path() + "/old.zip");
        newPackage = ReadBytes(server.path() + "/xrmainn.zip");
        // old.zip leaves the server root, so the peer can only serve the new package.
        QFile::remove(server.path() + "/old.zip");
        WriteBytes(r.Data("XRMainN.zip"), oldPackage);
        WriteBytes(r.Data("24010100.vhn"), ForecastFile(2024, 1, 1, 0));
        WriteBytes(r.Data("24010100.xxn"), "Seewetterbericht alt");
        r.s.ApplicationTitle = "VELMAR Nordeuropa";
        r.p.Activate();
        ASSERT_EQ(r.p.PackageFile(), "XRMainN.zip");
    }
};

} // namespace

TEST_F(Fetching, StartFetchesBacksUpUnpacksAndTheNewDataShow)
{
    FtpPeer peer({"--root", server.path()});
    ServerSettings(r.s.settings, peer.host());
    r.s.settings.Vh_bk = true;
    ASSERT_EQ(r.ShownForecast(), "01/01/24 00:00:00");
    r.p.Start();
    EXPECT_EQ(r.view.transfers, 1);
    EXPECT_TRUE(r.messages.entries().empty()) << r.messages.Texts().join("|").toStdString();
    // Labels are recorded once per change, so this is the whole sequence: backup, then unzip.
    EXPECT_EQ(r.view.labels, QStringList({"Backup", "unzipp archiv"}));
    EXPECT_FALSE(r.view.running);
    EXPECT_FALSE(r.view.visibleProgress);
    EXPECT_EQ(ReadBytes(r.s.BackupDir + "XRMainN.zip"), oldPackage) << "the previous package is set aside";
    EXPECT_TRUE(QFileInfo::exists(r.s.BackupDir + BackupArchiveName));
    EXPECT_EQ(ReadBytes(r.Data("xrmainn.zip")), newPackage);
    // The new package arrives in lower case and the mixed-case old one has gone to bak/, so only
    // one spelling remains.
    EXPECT_FALSE(QFileInfo::exists(r.Data("XRMainN.zip"))) << "one spelling of the package is left";
    EXPECT_EQ(ReadBytes(r.Data("24010100.xxn")), "Seewetterbericht neu");
    EXPECT_EQ(r.ShownForecast(), "01/01/24 12:00:00");
    EXPECT_EQ(r.view.informationShown, 1) << "a new information file is shown once";
    // Info records the information file's size: the 23 bytes of "Neue Daten vom Operator".
    EXPECT_EQ(r.s.settings.Info, 23);

    // The second Start puts the package just fetched into bak/.
    r.p.Start();
    EXPECT_EQ(r.view.transfers, 2);
    // The lower-case package just fetched goes to bak/ and takes the place of the mixed-case
    // backup.
    EXPECT_EQ(ReadBytes(r.s.BackupDir + "xrmainn.zip"), newPackage);
    EXPECT_FALSE(QFileInfo::exists(r.s.BackupDir + "XRMainN.zip"));
    EXPECT_EQ(r.view.informationShown, 1) << "an information file of the same size is not shown again";
}

TEST_F(Fetching, FailuresGiveTheirMessageAndLeaveTheDataAsTheyWere)
{
    struct Fault {
        const char* name;
        QStringList args;
        std::function<void()> prepare;
        QString message;
    };
    // No package on the server, a rejected password, and a package cut by 40 bytes that arrives
    // but fails the zip check.
    const Fault faults[] = {
        {"a server without the package", {}, [&] { QFile::remove(server.path() + "/xrmainn.zip"); }, TT("STR16")},
        {"a wrong password", {"--password", "anders"}, [] {}, TT("STR25")},
        {"a truncated package",
         {},
         [&] { WriteBytes(server.path() + "/xrmainn.zip", newPackage.left(newPackage.size() - 40)); },
         TT("ZipDamaged").arg("xrmainn.zip")},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // The package is written again each round because earlier preparations remove or truncate
        // it.
        WriteBytes(server.path() + "/xrmainn.zip", newPackage);
        f.prepare();
        FtpPeer peer(QStringList{"--root", server.path()} + f.args);
        ServerSettings(r.s.settings, peer.host());
        const auto before = Checksums(r.s.DataDir);
        r.view.transferNotes.clear();
        r.p.Start();
        EXPECT_EQ(Checksums(r.s.DataDir), before);
        EXPECT_TRUE(r.view.transferNotes.contains(f.message)) << r.view.transferNotes.join("|").toStdString();
        // The earlier backup in bak/ survives a failed run.
        EXPECT_EQ(ReadBytes(r.s.BackupDir + "XRMainN.zip"), oldPackage) << "restorable from bak/";
        EXPECT_EQ(r.ShownForecast(), "01/01/24 00:00:00");
        EXPECT_FALSE(r.view.running);
    }
}

TEST_F(Fetching, ReentryAndMissingLoginChangeNothing)
{
    FtpPeer peer({"--root", server.path()});
    ServerSettings(r.s.settings, peer.host());
    // A second Start while the first one fetches is ignored.
    r.view.duringTransfer = [&] {
        EXPECT_TRUE(r.view.running);
        EXPECT_TRUE(r.p.Running());
        r.p.Start();
    };
    r.p.Start();
    EXPECT_EQ(r.view.transfers, 1);
    r.view.duringTransfer = nullptr;

    // An empty password stops Start before any transfer with the combined message and leaves
    // running off.
    r.s.settings.FTPPw.clear();
    const auto before = Checksums(r.s.DataDir);
    r.p.Start();
    EXPECT_EQ(r.view.transfers, 1);
    EXPECT_EQ(r.messages.Texts().last(), T("str3") + " " + T("str44"));
    EXPECT_EQ(Checksums(r.s.DataDir), before);
    EXPECT_FALSE(r.view.running) << "Start is usable again after the settings are mended";

    // A missing device only warns; the run goes on to the second transfer.
    r.s.settings.Device.clear();
    r.s.settings.FTPPw = "geheim";
    r.p.Start();
    EXPECT_TRUE(r.messages.Texts().contains(T("Str5") + " " + T("Str6")));
    EXPECT_EQ(r.view.transfers, 2) << "the run goes on without a device";
}

TEST_F(Fetching, UnpackingAgainFindsThePackageInAnyPlaceAndCase)
{
    // "Archiv entpacken" with the package only in bak/: a copy comes back.
    ASSERT_TRUE(QFile::rename(r.Data("XRMainN.zip"), r.s.BackupDir + "XRMAINN.ZIP"));
    WriteBytes(r.s.BackupDir + "XRMAINN.ZIP", newPackage);
    r.p.unpackOnly = true;
    r.p.Start();
    EXPECT_EQ(r.view.transfers, 0);
    EXPECT_FALSE(r.p.unpackOnly);
    EXPECT_EQ(r.ShownForecast(), "01/01/24 12:00:00");
    EXPECT_EQ(ReadBytes(r.Data("XRMAINN.ZIP")), newPackage);
    EXPECT_TRUE(QFileInfo::exists(r.s.BackupDir + "XRMAINN.ZIP"));

    // Nowhere: the message names the path.
    QFile::remove(r.Data("XRMAINN.ZIP"));
    QFile::remove(r.s.BackupDir + "XRMAINN.ZIP");
    r.p.unpackOnly = true;
    r.p.Start();
    // With no copy anywhere, the message names the data folder and the package as the procedure
    // spells it.
    EXPECT_EQ(r.messages.Texts().last(), T("STR2") + ": " + r.s.DataDir + "XRMainN.zip");

    // A damaged package: the warning, and nothing unpacked.
    QByteArray damaged = newPackage;
    // One byte inside the archive is altered, so the zip check fails and nothing is unpacked.
    damaged[60] = char(damaged[60] ^ 0x55);
    WriteBytes(r.Data("xrmainn.zip"), damaged);
    const auto before = Checksums(r.s.DataDir);
    r.p.unpackOnly = true;
    r.p.Start();
    EXPECT_EQ(r.messages.Texts().last(), "zip-archiv XRMainN.zip corrupt");
    EXPECT_EQ(Checksums(r.s.DataDir), before);
}

TEST_F(Fetching, RestoreBringsBackDeletedFilesByteForByte)
{
    // Without a backup, restore only reports Str1. After MakeBackup with forecasts and reports
    // included, the whole data folder is deleted. Restore must then bring back every .vhn and .xxn
    // byte for byte, without a transfer.
    r.p.restoreOnly = true;
    r.p.Start();
    EXPECT_EQ(r.messages.Texts().last(), T("Str1"));

    r.s.settings.Vh_bk = r.s.settings.XX_bk = true;
    r.p.MakeBackup();
    const auto before = Checksums(r.s.DataDir);
    QFile::remove(r.Data("24010100.vhn"));
    QDir(r.s.DataDir).removeRecursively();
    r.p.restoreOnly = true;
    r.p.Start();
    EXPECT_EQ(r.view.labels.last(), "Restore Backup");
    auto after = Checksums(r.s.DataDir);
    for (const auto& [name, sum] : before) {
        if (name.endsWith(".vhn") || name.endsWith(".xxn")) {
            EXPECT_EQ(after[name], sum) << name.toStdString();
        }
    }
    EXPECT_EQ(r.view.transfers, 0);
    EXPECT_FALSE(r.p.restoreOnly);
}

TEST(UpdateUnpacking, SatelliteFilmAndOldPicturesGoOnlyWithASoundPackage)
{
    Edition r(EditionKind::Velmar);
    // Unpacking the satellite package removes 05121400.jpg and 1.jpg but keeps both AKT spellings
    // and satbild.png.
    for (const char* f : {"05121400.jpg", "1.jpg", "AKT.JPG", "akt.jpg", "satbild.png"}) WriteBytes(r.Data(f), "old");
    ASSERT_TRUE(MakeZip(r.Data("xrsatfi.zip"), {{"24010112.jpg", "frame"}}));
    r.p.Activate();
    r.p.ChoosePackage(RBSatFi);
    r.p.unpackOnly = true;
    r.p.Start();
    QStringList left = QDir(r.s.DataDir).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({"24010112.jpg", "AKT.JPG", "akt.jpg", "satbild.png", "xrsatfi.zip"}));

    // Marvindo's old charts go by age, and only when automatic deletion is on.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        Edition m(EditionKind::Marvindo);
        m.s.settings.LoeschAutom = on;
        m.s.settings.LoeschTag = 4;
        m.s.PackageNumber = 7;
        m.s.PackageName = "Kattegatt";
        for (const char* f : {"nk08.bmp", "NK12.PDF", "nk08.png"}) WriteBytes(m.Data(f), "chart");
        QFile old(m.Data("nk08.bmp")), older(m.Data("NK12.PDF"));
        // The files are opened for writing so setFileTime can change their modification time.
        old.open(QIODevice::ReadWrite);
        older.open(QIODevice::ReadWrite);
        old.setFileTime(QDateTime::currentDateTime().addDays(-5), QFileDevice::FileModificationTime);
        older.setFileTime(QDateTime::currentDateTime().addDays(-9), QFileDevice::FileModificationTime);
        old.close();
        older.close();
        ASSERT_TRUE(MakeZip(m.Data("xrreg07.zip"), {{"24010112.r07", ForecastFile(2024, 1, 1, 12)}}));
        m.p.Activate();
        m.p.unpackOnly = true;
        m.p.Start();
        EXPECT_EQ(QFileInfo::exists(m.Data("nk08.bmp")), !on);
        EXPECT_EQ(QFileInfo::exists(m.Data("NK12.PDF")), !on);
        EXPECT_TRUE(QFileInfo::exists(m.Data("nk08.png"))) << "a new one stays";
        EXPECT_TRUE(QFileInfo::exists(m.Data("24010112.r07")));
    }
}

TEST(UpdateUnpacking, DataExportForTheDigitalSeaChart)
{
    // DatenExport 2 makes Marvindo write Kattegatt.csv and Kattegatt.csw after the area name and
    // reset PackageNumber to 1.
    Edition m(EditionKind::Marvindo);
    m.s.settings.DatenExport = 2;
    m.s.PackageNumber = 7;
    m.s.PackageName = "Kattegatt";
    ASSERT_TRUE(MakeZip(m.Data("xrreg07.zip"), {{"24010112.r07", ForecastFile(2024, 1, 1, 12)}}));
    m.p.Activate();
    m.p.unpackOnly = true;
    m.p.Start();
    EXPECT_EQ(m.s.PackageNumber, 1);
    // The header holds the position (9.99 padded to five places), the base time as day/month hour,
    // and the 6 and 4 passed to Station. Slot 1 gives 270+1, 12+1, 14.6-1 shown as 14 and 1012.4+1
    // shown as 1013. The current 90.5 and 1.5 appear as 90 and 2.
    const QByteArray header = "\"53.63\",\" 9.99\",\"01/01 12\",\"6\",\"4\",\r\n";
    EXPECT_EQ(ReadBytes(m.Data("Kattegatt.csv")),
              header + "\"1\",\"271\",\"13\",\"14\",\"1013\",\"2\",\"272\",\"14\",\"13\",\"1014\","
                       "\"3\",\"273\",\"15\",\"12\",\"1015\",\"4\",\"274\",\"16\",\"11\",\"1016\",\r\n");
    EXPECT_EQ(ReadBytes(m.Data("Kattegatt.csw")),
              header + "\"90\",\"2\",\"90\",\"2\",\"90\",\"2\",\"90\",\"2\",\r\n");

    // Not after the chart package, whatever its caption's language.
    QFile::remove(m.Data("Kattegatt.csv"));
    ASSERT_TRUE(MakeZip(m.Data("xrrmap.zip"), {{"nk08.png", "chart"}}));
    m.p.Activate();
    m.p.ChoosePackage(RBMap);
    // The language changes between two ChoosePackage calls, so the caption is Charts; no csv may
    // appear under the area name or the caption.
    SetLanguage(Language::English);
    m.p.ChoosePackage(RBMap);
    m.p.unpackOnly = true;
    m.p.Start();
    SetLanguage(Language::German);
    EXPECT_EQ(m.s.PackageName, "Charts");
    EXPECT_TRUE(QFileInfo::exists(m.Data("nk08.png")));
    EXPECT_FALSE(QFileInfo::exists(m.Data("Kattegatt.csv")));
    EXPECT_FALSE(QFileInfo::exists(m.Data("Charts.csv")));

    Edition t(EditionKind::Tolvek);
    t.s.settings.DatenExport = 2;
    ASSERT_TRUE(MakeZip(t.Data("XRMainK.zip"), {{"24010112.vhk", ForecastFile(2024, 1, 1, 12)}}));
    t.p.Activate();
    t.p.unpackOnly = true;
    t.p.Start();
    // Tolvek names its export after the base time as day, month, year, hour: 1 January 2024 12
    // gives 01012412.
    EXPECT_TRUE(QFileInfo::exists(t.Data("01012412.csv")));
    EXPECT_EQ(t.s.PackageNumber, 1) << "Tolvek keeps its package";

    // Slashes become underscores, a bare .. becomes export, and a trailing space stays. A
    // 2000-character field is cut to 1022 characters plus two quotes and a comma, and the line
    // ends in CR LF.
    EXPECT_EQ(ExportFileStem("../a/b"), ".._a_b");
    EXPECT_EQ(ExportFileStem(".."), "export");
    EXPECT_EQ(ExportFileStem("Elba "), "Elba ");
    EXPECT_EQ(ExportLine({QString(2000, 'x')}).size(), 1022 + 3 + 2);
}

namespace {

struct ProgramUpdating : ::testing::Test {
    Edition r;
    QByteArray pub, secret;
    QByteArray oldProgram = "#!/bin/sh\necho old\n", newProgram = "#!/bin/sh\necho new\n";
    QString bin;
    void SetUp() override
    {
        // SetUp makes a fresh key pair and a bin folder with an old Velmar script and a lower-case
        // link to it, which serves as the executable. It then selects the update package.
        MakeUpdateKeyPair(pub, secret);
        bin = r.inst.Dir() + "bin/";
        QDir().mkpath(bin);
        WriteBytes(bin + "Velmar", oldProgram);
        QFile::setPermissions(bin + "Velmar", QFile::Permissions(0x7755));
        QFile::link("Velmar", bin + "velmar");
        r.p.updateKey = pub;
        r.p.executable = bin + "velmar";
        r.p.runningVersion = "1.0.0";
        r.s.PackageNumber = RBUpdate;
        r.p.Activate();
        r.p.ChoosePackage(RBUpdate);
        ASSERT_EQ(r.p.PackageFile(), "XRupdat.zip");
    }
    // Writes xrupdat.zip signed with key for version 1.0.1. A non-empty program then rewrites only
    // the Velmar entry, so the manifest no longer matches its bytes.
    void Package(const QByteArray& key, const QByteArray& program = {})
    {
        const QString path = r.Data("xrupdat.zip");
        QFile::remove(path);
        ASSERT_TRUE(MakeZip(path, {{"Velmar", newProgram}, {"velmar49.htm", "<html>neu</html>"}}));
        ASSERT_TRUE(SignUpdatePackage(path, key, "1.0.1"));
        if (!program.isEmpty()) {
            // The signed manifest kept, the program swapped.
            QProcess p;
            p.start(Python(), {"-c",
                               "import zipfile,sys\n"
                               "src=zipfile.ZipFile(sys.argv[1]); items=[(i.filename, src.read(i)) for i in src.infolist()]\n"
                               "src.close()\n"
                               "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                               "  for n,b in items: z.writestr(n, sys.argv[2].encode() if n=='Velmar' else b)\n",
                               path, QString::fromLatin1(program)});
            ASSERT_TRUE(p.waitForFinished());
        }
    }
    void Unpack()
    {
        r.p.unpackOnly = true;
        r.p.Start();
    }
};

} // namespace

TEST_F(ProgramUpdating, ASignedUpdateReplacesTheProgramAfterWritingTheSettings)
{
    // The user is asked with STR41 and the settings are written once before the program ends. The
    // new program, the old one as Velmar.old and the help file land in place, and the package
    // moves to the update folder.
    Package(secret);
    Unpack();
    EXPECT_EQ(r.view.asked, QStringList{T("STR41")});
    EXPECT_EQ(r.view.settingsWritten, 1);
    EXPECT_TRUE(r.view.ended);
    EXPECT_TRUE(r.p.Ended());
    EXPECT_EQ(ReadBytes(bin + "velmar"), newProgram);
    EXPECT_EQ(ReadBytes(bin + "Velmar.old"), oldProgram);
    EXPECT_EQ(ReadBytes(r.inst.Dir() + "velmar49.htm"), "<html>neu</html>");
    EXPECT_FALSE(QFileInfo::exists(r.Data("xrupdat.zip"))) << "an update never stays in the data folder";
    EXPECT_TRUE(QFileInfo::exists(r.s.UpdateDir + "xrupdat.zip"));
    EXPECT_TRUE(r.messages.entries().empty()) << r.messages.Texts().join("|").toStdString();
}

TEST_F(ProgramUpdating, NothingChangesWithoutAGoodSignatureOrWhenTheUserSaysNo)
{
    struct Case {
        const char* why;
        std::function<void()> make;
        QString message;
    };
    QByteArray otherPub, otherSecret;
    MakeUpdateKeyPair(otherPub, otherSecret);
    // Another key, one program byte changed after signing, no signature, and bytes that are no
    // zip. Each case must leave bin unchanged, leave only the package in the update folder and ask
    // nothing.
    const Case cases[] = {
        {"another key", [&] { Package(otherSecret); }, T("UpdateBadSignature")},
        {"one byte of the program changed", [&] { Package(secret, "#!/bin/sh\necho neW\n"); },
         T("UpdateMismatch").arg("Velmar")},
        {"unsigned", [&] { ASSERT_TRUE(MakeZip(r.Data("xrupdat.zip"), {{"Velmar", newProgram}})); },
         T("UpdateUnsigned")},
        {"not a zip", [&] { WriteBytes(r.Data("xrupdat.zip"), "PK nonsense"); }, "zip-archiv XRupdat.zip corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The previous case's package is removed so the update folder holds only this one.
        QFile::remove(r.s.UpdateDir + "xrupdat.zip");
        c.make();
        const auto program = Checksums(bin);
        Unpack();
        EXPECT_EQ(r.messages.Texts().last(), c.message);
        EXPECT_EQ(Checksums(bin), program);
        EXPECT_EQ(QDir(r.s.UpdateDir).entryList(QDir::Files), QStringList{"xrupdat.zip"}) << "nothing unpacked";
        EXPECT_FALSE(r.view.ended);
        EXPECT_TRUE(r.view.asked.isEmpty());
    }

    // Signed, but the user cancels; and an installed program leaves it to the package manager.
    Package(secret);
    r.view.answer = false;
    Unpack();
    EXPECT_EQ(ReadBytes(bin + "velmar"), oldProgram);
    EXPECT_FALSE(r.view.ended);
    r.view.answer = true;
    // Installed makes the procedure only report the signed update with its version 1.0.1 and leave
    // the program alone.
    r.s.Installed = true;
    Package(secret);
    Unpack();
    EXPECT_EQ(r.messages.Texts().last(), T("UpdateInstalledMode").arg("1.0.1"));
    EXPECT_EQ(ReadBytes(bin + "velmar"), oldProgram);
    EXPECT_FALSE(r.view.ended);
}

TEST(UpdateClosing, ProxyLogIsPackedAndTheInformationFileRead)
{
    Edition r;
    WriteBytes(r.inst.Dir() + "ProxyFtp.log", "USER x\n");
    r.p.Activate();
    // Close packs ProxyFtp.log into Proxylog.log and writes the settings.
    r.p.Close();
    EXPECT_FALSE(QFileInfo::exists(r.inst.Dir() + "ProxyFtp.log"));
    EXPECT_TRUE(QFileInfo::exists(r.inst.Dir() + "Proxylog.log"));
    EXPECT_EQ(r.view.settingsWritten, 1);

    r.s.ApplicationTitle = "VELMAR Dravona";
    QString text;
    EXPECT_FALSE(ReadInfoFile(r.s, text));
    EXPECT_FALSE(InfoFileIsNew(r.s)) << "a missing file is not new";
    // ReadInfoFile turns CR LF into LF, drops the control byte and reads e4 as ä. InfoFileIsNew is
    // true once, then false for the same file.
    WriteBytes(r.Data("VELMA.ASC"), "Sturm\r\nWarnung\x01\xe4");
    ASSERT_TRUE(ReadInfoFile(r.s, text));
    EXPECT_EQ(text, QString::fromUtf8("Sturm\nWarnung\xc3\xa4"));
    EXPECT_TRUE(InfoFileIsNew(r.s));
    EXPECT_FALSE(InfoFileIsNew(r.s));
}
