/*
 * Checks how data files are named, found, loaded and deleted. The tests cover per-edition filename
 * masks, picking the newest stamped file, and loading forecast and observation files into
 * ProgramState with captions, times and the data box. They also cover warnings when nothing
 * matches and deletion of old files. Files are written with RecordFileWriter into a temporary
 * Installation, whose state() the loader fills.
 */
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "support/TestSupport.h"
#include "data/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utime.h>

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;

namespace {

using E = EditionKind;

// A small record file: `stations` stations at the given positions, one step per station (observations)
// or `steps` steps starting at the stamp's time.
void WriteStations(const QString& path, const std::vector<std::pair<double, double>>& positions, int steps,
                   double start, int stepHours = 6, double windSpeed = 10)
{
    RecordFileWriter w;
    int n = 0;
    for (auto [lat, lon] : positions) {
        StationRecord r;
        // The id uses n before the increment and the name after it, so the first station is D0
        // named "Punkt 1".
        r.StationId = QString("D%1").arg(n++);
        r.StationName = QString("Punkt %1").arg(n);
        r.Latitude = lat;
        r.Longitude = lon;
        for (int i = 1; i <= steps; ++i) {
            // Times are day fractions: with 6-hour steps, step i lies (i - 1) × 0.25 days after
            // start.
            r.Times[i] = start + (i - 1) * stepHours / 24.0;
            r.WindSpeed[i] = windSpeed;
        }
        w.Station(r, 2, stepHours, steps);
    }
    // A fatal assertion here only returns from the helper, so the calling test goes on.
    ASSERT_TRUE(w.Save(path));
}

// Reads a yymmddhh stamp as a time in 2000 to 2099; "26121412" is 14 December 2026, 12:00.
double StampTime(const char* stamp)
{
    const QString s = QString::fromLatin1(stamp);
    return EncodeDateTime(2000 + s.mid(0, 2).toInt(), s.mid(2, 2).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
}

} // namespace

TEST(DataFiles, MasksOfEveryEdition)
{
    struct Case {
        E edition;
        bool outlook;
        char letter;
        const char* eastWest;
        int package;
        const char* login;
        const char* forecast;
        const char* observation;
    };
    // Eight question marks match the stamp; the extension depends on the edition. For example,
    // Marvindo and Lindsor put the two-digit package number after r for a forecast or z for an
    // outlook. Dravona and Quessel end forecast masks with the login's last two letters. Tolvek
    // uses k where the others put the region letter.
    const Case cases[] = {
        {E::Velmar, false, 'n', "", 0, "", "????????.vhn", "????????.aon"},
        {E::Velmar, false, 'n', "w", 0, "", "????????.vwn", "????????.aon"},
        {E::Velmar, true, 's', "e", 0, "", "????????.ves", "????????.aos"},
        {E::Tolvek, false, 'n', "", 0, "", "????????.vhk", "????????.aok"},
        {E::Tolvek, false, 'n', "e", 0, "", "????????.vek", "????????.aok"},
        {E::Tolvek, true, 'n', "w", 0, "", "????????.vha", "????????.aok"},
        {E::Marvindo, false, 'n', "", 7, "", "????????.r07", "????????.aon"},
        {E::Marvindo, true, 'n', "", 7, "", "????????.z07", "????????.aon"},
        {E::Lindsor, false, 's', "", 12, "", "????????.r12", "????????.aos"},
        {E::Dravona, false, 'n', "", 0, "kundeab", "????????.fab", "????????.aon"},
        {E::Dravona, true, 'n', "", 0, "kundeab", "????????.aab", "????????.aon"},
        {E::Quessel, false, 'n', "w", 0, "xyzcd", "????????.wcd", "????????.aon"},
        {E::Quessel, true, 'n', "e", 0, "xyzcd", "????????.bcd", "????????.aon"},
        {E::Ostrevan, true, 'n', "w", 0, "hhsm", "????????.csm", "????????.aos"},
        {E::Ostrevan, false, 'n', "", 0, "hhma", "????????.fma", "????????.aon"},
        {E::Ostrevan, false, 'n', "", 0, "hhop", "????????.fop", "????????.aop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForecastMask(c.edition, c.outlook, QLatin1Char(c.letter), c.eastWest, c.package, c.login), c.forecast)
            << EditionName(c.edition).toStdString() << " " << c.login;
        EXPECT_EQ(ObservationMask(c.edition, QLatin1Char(c.letter), c.login), c.observation)
            << EditionName(c.edition).toStdString();
    }
}

TEST(DataFiles, NewestFileRanksTheYears2000To2009First)
{
    Installation inst;
    CapturedMessages messages;
    struct Case {
        std::vector<const char*> names;
        const char* newest;
    };
    // The third row has 09 beating 26, so stamps from 00 to 09 rank ahead of later two-digit
    // years, as the test's name says.
    const Case cases[] = {
        {{"99123118.vhn", "00010100.vhn"}, "00010100.vhn"},
        {{"05121400.vhn", "05121412.vhn"}, "05121412.vhn"},
        {{"26121400.vhn", "09121400.vhn"}, "09121400.vhn"},
        {{"26121500.vhn", "26121412.vhn", "26121500.VHN"}, "26121500.VHN"}, // letter case ignored; first listed wins ties
    };
    for (const Case& c : cases) {
        QDir(inst.DataDir()).removeRecursively();
        QDir().mkpath(inst.DataDir());
        for (const char* n : c.names) velmar::test::WriteAll(inst.DataDir() + n, "x");
        // A newer stamp with another extension must not count.
        velmar::test::WriteAll(inst.DataDir() + "27010100.vhs", "x"); // another product
        QString newest;
        ASSERT_TRUE(FindNewestFile(inst.DataDir(), "????????.vhn", newest, messages.sink));
        EXPECT_EQ(newest, c.newest);
    }
    QString none;
    // No match gives false without any message.
    EXPECT_FALSE(FindNewestFile(inst.DataDir(), "????????.r07", none, messages.sink));
    EXPECT_TRUE(messages.entries().empty());

    // One malformed stamp makes the whole search fail with a single Error, even though well-formed
    // files remain.
    velmar::test::WriteAll(inst.DataDir() + "2612x500.vhn", "x");
    EXPECT_FALSE(FindNewestFile(inst.DataDir(), "????????.vhn", none, messages.sink));
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
}

TEST(DataFiles, ForecastLoadSetsCaptionTimesAndDataBox)
{
    Installation inst;
    CapturedMessages messages;
    ProgramState& s = inst.state();
    s.ForecastMode = true;
    s.RegionLetter = 'n';
    WriteStations(inst.DataDir() + "26121400.vhn", {{54, 10}}, 4, StampTime("26121400"));
    // The newer file has stamp 12, three stations and 20 steps; it should win over the 00 file.
    WriteStations(inst.DataDir() + "26121412.vhn", {{50, 0}, {60, 20}, {55, 5}}, 20, StampTime("26121412"));
    int choices = 0;
    // Counts calls of the global coastline choice; it is reset afterwards so later tests are
    // unaffected.
    SetCoastlineChoice([&](ProgramState&, MessageSink&) { ++choices; });
    ASSERT_TRUE(LoadNewestData(s, messages.sink));
    SetCoastlineChoice(nullptr);
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(s.NewestFileName, "26121412.vhn");
    EXPECT_EQ(s.ForecastList.Count(), 3);
    EXPECT_EQ(s.ForecastStationCount, 3);
    EXPECT_EQ(s.ActiveStationCount, 3);
    EXPECT_EQ(s.Slots.TimeSlotCount, 20);
    EXPECT_EQ(s.ForecastTimeText, "14/12/26 12:00:00");
    EXPECT_EQ(s.ForecastCaption, "HVN  V E L M A R  Vorhersage vom: 14/12/26 12 UTC");
    // The current record is the last station loaded, index 2.
    EXPECT_EQ(s.CurrentRecord, &s.ForecastList.At(2));
    EXPECT_DOUBLE_EQ(s.ForecastBaseTime, StampTime("26121412"));
    // Stations span 50°N to 60°N and 0° to 20°E. The box adds margins matching 15 % of each
    // extent: 10 × 0.15 = 1.5° and 20 × 0.15 = 3°.
    EXPECT_NEAR(s.DataBox.south, 48.5, 1e-9);
    EXPECT_NEAR(s.DataBox.north, 61.5, 1e-9);
    EXPECT_NEAR(s.DataBox.west, -3.0, 1e-9);
    EXPECT_NEAR(s.DataBox.east, 23.0, 1e-9);

    // One station: the box has no extent and stays a point.
    WriteStations(inst.DataDir() + "26121418.vhn", {{54, 10}}, 4, StampTime("26121418"));
    ASSERT_TRUE(LoadNewestData(s, messages.sink));
    EXPECT_EQ(s.DataBox, (GeoBox{54, 54, 10, 10}));
}

TEST(DataFiles, CaptionsFollowTheEditionAndLanguage)
{
    // Spacing inside these captions is part of the expected text and differs between editions.
    EXPECT_EQ(ForecastCaptionText(E::Tolvek, true), "HVN   T O L V E K  Ausblick vom:");
    EXPECT_EQ(ForecastCaptionText(E::Dravona, false), "HVN Quessel Vorhersage vom:");
    EXPECT_EQ(ForecastCaptionText(E::Quessel, true), "HVN Quessel Ausblick vom:");
    EXPECT_EQ(ObservationCaptionText(E::Quessel), "HVN Aktuelle Meldungen vom:");
    EXPECT_EQ(ObservationCaptionText(E::Lindsor), "HVN  V E L M A R  Aktuelle Meldungen:");
    // The language is global, so it is set back to German for the other tests.
    SetLanguage(Language::English);
    EXPECT_EQ(ForecastCaptionText(E::Ostrevan, false), "HVN   OSTREVAN forecast of:");
    EXPECT_EQ(ObservationCaptionText(E::Velmar), "HVN  V  E L M A R  observations: ");
    SetLanguage(Language::German);
}

TEST(DataFiles, NotFoundMessagesPerCase)
{
    struct Case {
        E edition;
        bool forecast;
        const char* eastWest;
        QString expected;
    };
    const QString tail =
        " nicht gefunden! <Wahl des Datengebietes> kontrollieren (Klick auf die Mitte des Sterns wählt das "
        "Gesamtgebiet); Datendownload starten";
    const Case cases[] = {
        {E::Marvindo, true, "", "<Nordsee Süd>" + tail},
        {E::Velmar, true, "w", "Vorhersagen für einen Westteil" + tail},
        {E::Velmar, true, "e", "Vorhersagen für einen Ostteil" + tail},
        {E::Dravona, true, "", "Vorhersagen  nicht gefunden!  <Wahl des Datengebietes> kontrollieren (Klick auf die "
                               "Mitte des Sterns wählt das Gesamtgebiet); Datendownload starten"},
        {E::Tolvek, false, "", "AKtuelle Meldungen nicht gefunden, Datendownload starten. "},
    };
    for (const Case& c : cases) {
        Installation inst(c.edition);
        CapturedMessages messages;
        ProgramState& s = inst.state();
        WriteStations(inst.DataDir() + "26121400.vhn", {{54, 10}}, 2, StampTime("26121400")); // not asked for
        s.ForecastMode = c.forecast;
        s.RegionEastWest = c.eastWest;
        s.PackageNumber = 3;
        s.PackageName = "Nordsee Süd";
        // A record is put in the observation list so the test can show that a failed load keeps
        // it.
        s.ObservationList.Add(std::make_unique<StationRecord>());
        EXPECT_FALSE(LoadNewestData(s, messages.sink));
        ASSERT_EQ(messages.entries().size(), 1u);
        EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Warning);
        EXPECT_EQ(messages.entries()[0].text, c.expected);
        EXPECT_EQ(s.ObservationList.Count(), 1); // a failed load changes nothing
    }
}

TEST(DataFiles, ObservationLoadAndTheMergeOfPastObservations)
{
    Installation inst(E::Tolvek);
    CapturedMessages messages;
    ProgramState& s = inst.state();
    const std::vector<std::pair<double, double>> stations = {{54.3, 10.1}, {55, 13}};
    // Four observation files on 15 March 2006 at 12, 09, 06 and 00 UTC, each with pressure 1000
    // plus the hour.
    for (const char* stamp : {"06031512", "06031509", "06031506", "06031500"}) {
        RecordFileWriter w;
        for (auto [lat, lon] : stations) {
            StationRecord r;
            r.Latitude = lat;
            r.Longitude = lon;
            r.Times[1] = StampTime(stamp);
            r.Pressure[1] = 1000 + QString(stamp).right(2).toInt();
            w.Station(r, 2, 3, 1);
        }
        ASSERT_TRUE(w.Save(inst.DataDir() + stamp + ".aok"));
    }
    s.ForecastMode = false;
    // Slot 10 is marked beforehand to show that the loader clears flags for slots it does not
    // fill.
    s.ObsSlotLoaded[10] = true;
    ASSERT_TRUE(LoadNewestData(s, messages.sink));
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(s.RegionLetter, 'k');
    EXPECT_EQ(s.ObservationTimeText, "15/03/06 12");
    EXPECT_EQ(s.ObservationCaption, "HVN  T O L V E K  Aktuelle Meldungen vom: 15/03/06 12 UTC");
    EXPECT_DOUBLE_EQ(s.ObservationTime, StampTime("06031512"));
    // The newest file fills slot 72, and each older file lies one slot per 3 hours back: 09 goes
    // to 71, 06 to 70 and 00 to 68.
    EXPECT_EQ(s.Slots.TimeSlotCount, 72);
    const StationRecord& r = s.ObservationList.At(1);
    EXPECT_DOUBLE_EQ(r.Pressure[72], 1012);
    EXPECT_DOUBLE_EQ(r.Pressure[71], 1009);
    EXPECT_DOUBLE_EQ(r.Pressure[70], 1006);
    // -99 marks a slot with no value.
    EXPECT_EQ(r.Pressure[69], -99); // 06031503 missing: slot left empty
    EXPECT_DOUBLE_EQ(r.Pressure[68], 1000);
    // The loaded flags are indexed from zero, so slot n is flag n - 1.
    for (int slot = 1; slot <= 72; ++slot)
        EXPECT_EQ(s.ObsSlotLoaded[slot - 1], slot == 72 || slot == 71 || slot == 70 || slot == 68) << slot;
}

TEST(DataFiles, DeletesOnlyOldFilesOfTheListedKinds)
{
    Installation inst;
    const QString d = inst.DataDir();
    const char* names[] = {"26010100.aon", "26010100.vhn", "26010100.ven", "26010100.vwn", "26010100.jpg",
                           "26010100.fab", "26010100.r07", "nk01.pdf", "26010100.z07", "26010100.bmp",
                           "26010100.xxa", "26010100.vhk"};
    for (const char* n : names) velmar::test::WriteAll(d + n, "x");
    // Everything five days old, except the .vhk file.
    const time_t old = time(nullptr) - 5 * 86400;
    for (const char* n : names) {
        if (QString(n).endsWith(".vhk")) continue;
        utimbuf t{old, old};
        utime(QFile::encodeName(d + n).constData(), &t);
    }
    // FileDateOf gives the file's date as a day number, and 0 for a missing file.
    EXPECT_LT(FileDateOf(d + "26010100.aon"), Today() - 4);
    EXPECT_EQ(FileDateOf(d + "missing.vhn"), 0);
    DeleteOldDataFiles(d, 4);
    QStringList left = QDir(d).entryList(QDir::Files, QDir::Name);
    // Of the old files, the .aon, .vhn, .ven, .vwn, .jpg, .fab, .r07 and .pdf files go. The .z07,
    // .bmp and .xxa files stay because they are not listed kinds, and the .vhk file stays because
    // it is new.
    EXPECT_EQ(left, (QStringList{"26010100.bmp", "26010100.vhk", "26010100.xxa", "26010100.z07"}));
}

TEST(DataFiles, DeletesNothingOutsideADataDirectory)
{
    // A missing data path must never come to mean the folder the program was
    // started in, nor the user's home.
    QTemporaryDir here;
    velmar::test::WriteAll(here.path() + "/urlaub.jpg", "x");
    const time_t old = time(nullptr) - 30 * 86400;
    utimbuf t{old, old};
    utime(QFile::encodeName(here.path() + "/urlaub.jpg").constData(), &t);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(here.path());
    // An empty name, blanks, "." and the relative "Daten" must all fail to reach the current
    // directory holding the 30-day-old picture.
    for (const QString& dir : {QString(), QString("  "), QString("."), QString("Daten")}) DeleteOldDataFiles(dir, 4);
    QDir::setCurrent(cwd);
    EXPECT_TRUE(QFileInfo::exists(here.path() + "/urlaub.jpg"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", here.path().toUtf8());
    // With HOME pointed at the directory, passing that same directory leaves its old picture in
    // place.
    DeleteOldDataFiles(here.path() + "/", 4);
    qputenv("HOME", home);
    EXPECT_TRUE(QFileInfo::exists(here.path() + "/urlaub.jpg"));
}
