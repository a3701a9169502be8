/*
 * Tests for ReadRecordFile, which turns a file of station records into a StationList. Each record
 * is a header followed, per time step, by block A and, depending on the block set, blocks B and C.
 * RecordFileWriter builds the files from the helper blocks A, B and C and the helper Station. The
 * Fixture keeps one StationList, count and TimeSlotInfo for the whole test, so each read starts
 * from the state left by the previous one. Messages are collected by CapturedMessages, and their
 * exact texts and kinds are checked.
 */
#include "data/DateTime.h"
#include "data/RecordFile.h"
#include "support/TestSupport.h"

using namespace velmar;
using velmar::test::CapturedMessages;
using velmar::test::Installation;
using velmar::test::WriteAll;

namespace {

// Steps run four per day at hours 0, 6, 12 and 18, starting on the 15th: step 1 is day 15 hour 0,
// step 5 is day 16 hour 0. Gusts are 1.4 times the speed, truncated, so a speed of 15 gives 21.
RawBlockA A(int step, double dir = 270, double speed = 15, double pressure = 1012.5)
{
    RawBlockA a;
    a.year = 2026;
    a.month = 12;
    a.day = 15 + (step - 1) / 4;
    a.hour = (step - 1) % 4 * 6;
    a.windDirection = dir;
    a.windSpeed = speed;
    a.pressure = pressure;
    a.gusts = static_cast<int>(speed * 1.4);
    a.tendencyCode = 7;
    a.tendencyAmount = 12;
    return a;
}

RawBlockB B(double t = 4.5)
{
    RawBlockB b;
    b.visibility = 20;
    b.pastWeather = 61;
    b.totalCloud = 7;
    b.airTemperature = t;
    b.dewPoint = t - 2;
    b.waterTemperature = 7.0;
    b.precipitation = 12;
    b.stationValueX = 5;
    return b;
}

RawBlockC C()
{
    RawBlockC c;
    c.totalWaveHeight = 25;
    c.windSeaHeight = 20;
    c.windSeaDirection = 260;
    c.windSeaPeriod = 5;
    c.swellHeight = 12;
    c.currentSpeed = 1.2;
    c.currentDirection = 90;
    return c;
}

// A station with `steps` groups of the given block set.
void Station(RecordFileWriter& w, int blockSet, int steps, const QString& id = "D1234", double lat = 54.5)
{
    // Step i uses wind direction 200 + i, speed 10 + i and air temperature 3 + i. Step 1 therefore
    // has speed 11 and temperature 4.0, the values the size test checks. Block set 1 writes A and
    // B, set 2 writes A, B and C, and set 3 writes A and C.
    w.Header({blockSet, 6, steps, id, "Kieler Bucht", lat, 10.25});
    for (int i = 1; i <= steps; ++i) {
        w.BlockA(A(i, 200 + i, 10 + i));
        if (blockSet == 1 || blockSet == 2) w.BlockB(B(3.0 + i));
        if (blockSet == 2 || blockSet == 3) w.BlockC(C());
    }
}

struct Fixture : ::testing::Test {
    Installation inst;
    CapturedMessages messages;
    StationList list;
    TimeSlotInfo info;
    // Starting at -1 shows whether a read assigned the count at all.
    int count = -1;
    QString Path(const char* name) { return inst.DataDir() + name; }
    void Read(const QString& path, int slot = 1, bool forecast = true)
    {
        ReadRecordFile(list, path, count, slot, forecast, info);
    }
};

using RecordFile = Fixture;

} // namespace

TEST_F(RecordFile, BlockSetsGiveTheDocumentedSizesAndMissingElements)
{
    struct Case {
        int blockSet, steps, size;
        bool hasB, hasC;
    };
    // The sizes follow from the block sizes. 44 + 2·108 = 260 gives a 44-byte header and 108 bytes
    // for A+B. 200 − 44 = 156 bytes for A+B+C, and 236 = 44 + 2·96 gives 96 bytes for A+C. Solving
    // these gives A = 48, B = 60 and C = 48.
    for (const Case c : {Case{1, 2, 44 + 2 * 108, true, false}, Case{2, 1, 200, true, true},
                         Case{3, 2, 236, false, true}}) {
        RecordFileWriter w;
        Station(w, c.blockSet, c.steps);
        EXPECT_EQ(w.Bytes().size(), c.size);
        ASSERT_TRUE(w.Save(Path("f.vhn")));
        Read(Path("f.vhn"));
        // The same list is reused across the three loop iterations, yet the count stays at 1. So a
        // forecast read replaces the stations it held before.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(count, 1);
        const StationRecord& r = list.At(0);
        EXPECT_EQ(r.StationId, "D1234");
        EXPECT_EQ(r.StationName, "Kieler Bucht");
        EXPECT_DOUBLE_EQ(r.Latitude, 54.5);
        EXPECT_DOUBLE_EQ(r.WindSpeed[1], 11);
        EXPECT_DOUBLE_EQ(r.Times[1], EncodeDateTime(2026, 12, 15, 0));
        // With two steps, slot 2 holds the 06:00 time. With one step, the check compares slot 1
        // with itself.
        EXPECT_DOUBLE_EQ(r.Times[2 <= c.steps ? 2 : 1], c.steps >= 2 ? EncodeDateTime(2026, 12, 15, 6) : r.Times[1]);
        EXPECT_EQ(r.Times[c.steps + 1], 0.0); // unfilled slots stay unset
        // -99 marks elements whose block the chosen set does not contain.
        EXPECT_EQ(r.PastWeather[1], c.hasB ? 61 : -99);
        EXPECT_EQ(r.AirTemperature[1], c.hasB ? 4.0 : -99.0);
        EXPECT_EQ(r.WindSeaHeight[1], c.hasC ? 20 : -99);
        EXPECT_NEAR(r.CurrentSpeed[1], c.hasC ? 1.2 : -99.0, 1e-9); // Real48 keeps 39 bits
        EXPECT_EQ(info.TimeSlotCount, c.steps);
        EXPECT_EQ(info.TimeStepHours, 6);
    }
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(RecordFile, EmptyFileGivesAnEmptyListAndNoMessage)
{
    WriteAll(Path("e.vhn"), {});
    Read(Path("e.vhn"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(RecordFile, MissingAndUnreadableFilesWarnAndKeepTheList)
{
    RecordFileWriter w;
    Station(w, 2, 1);
    ASSERT_TRUE(w.Save(Path("ok.vhn")));
    Read(Path("ok.vhn"));
    ASSERT_EQ(list.Count(), 1);

    Read(Path("none.vhn"), 1, true);
    Read(Path("none.aon"), 72, false);
    QStringList expected = {"No forecasts found/keine Vorhersagedaten gefunden",
                            "No actuals found/Keine Aktuellen Daten gefunden"};
    // getuid needs no include here. A read-only file is only unreadable for non-root users, so the
    // third message is expected only then.
    if (::getuid() != 0) { // root reads any file
        WriteAll(Path("locked.vhn"), "x");
        QFile::setPermissions(Path("locked.vhn"), {});
        Read(Path("locked.vhn"));
        expected << "Error with file /Datei defekt";
    }
    EXPECT_EQ(messages.Texts(), expected);
    // None of the failed reads removed the station loaded from ok.vhn.
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(RecordFile, TruncatedFileWarnsWithPositionAndKeepsEveryStation)
{
    RecordFileWriter w;
    Station(w, 2, 3, "D1");
    Station(w, 2, 3, "W2");
    QByteArray bytes = w.Bytes();
    // Two set-2 stations of three steps each give full = 2·(44 + 3·156) = 1024 bytes. Dropping one
    // byte leaves only the last block C unfinished.
    const int full = bytes.size();
    bytes.chop(1);
    WriteAll(Path("t.vhn"), bytes);
    Read(Path("t.vhn"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(count, 2);
    const StationRecord& last = list.At(1);
    EXPECT_EQ(last.StationId, "W2");
    EXPECT_EQ(last.PastWeather[3], 61);   // block B of the final step was complete
    EXPECT_EQ(last.WindSeaHeight[3], -99); // its block C was not
    // 1024 − 48 = 976 is where the final block C starts. The message must report that position and
    // the shortened size, 1023.
    const int lastComplete = full - BlockCSize;
    EXPECT_EQ(messages.Texts(), QStringList{QString("Error reading %1 at position: %2 of  %3")
                                                .arg(Path("t.vhn"))
                                                .arg(lastComplete)
                                                .arg(full - 1)});
}

TEST_F(RecordFile, HeaderCutShortAddsNothing)
{
    RecordFileWriter w;
    Station(w, 2, 1);
    // 20 trailing bytes are fewer than the 44 a header needs, so no second station is added. The
    // message gives the start of the tail (200) and the file size (220).
    QByteArray bytes = w.Bytes() + QByteArray(20, 'x');
    WriteAll(Path("h.vhn"), bytes);
    Read(Path("h.vhn"));
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].endsWith(QString("at position: 200 of  220")));
}

TEST_F(RecordFile, LimitsStopReadingAndKeepCompletedStations)
{
    struct Case {
        const char* what;
        std::function<void(RecordFileWriter&)> bad;
        const char* message;
    };
    // Each bad entry sits between two good stations. Reading stops at it, so only D1 survives: D3
    // is never reached.
    const Case cases[] = {
        {"more than 72 steps",
         [](RecordFileWriter& w) { w.Header({2, 6, 73, "D9", "Zuviel", 55, 5}); },
         "Range check error"},
        {"step hours beyond 65535",
         [](RecordFileWriter& w) { w.Header({2, 70000, 1, "D9", "Zuviel", 55, 5}); },
         "Range check error"},
        {"65535 steps declared", [](RecordFileWriter& w) { w.Header({2, 6, 65535, "D9", "X", 55, 5}); },
         "Range check error"},
        {"invalid date",
         [](RecordFileWriter& w) {
             w.Header({3, 6, 1, "D9", "Datum", 55, 5});
             RawBlockA a = A(1);
             a.month = 2;
             a.day = 30;
             w.BlockA(a);
             w.BlockC(C());
         },
         "Invalid argument to date encode"},
    };
    for (const Case& c : cases) {
        // The list is shared across iterations, so it is cleared so each case counts only its own
        // message.
        messages.entries().clear();
        RecordFileWriter w;
        Station(w, 2, 2, "D1");
        c.bad(w);
        Station(w, 2, 2, "D3");
        ASSERT_TRUE(w.Save(Path("l.vhn")));
        Read(Path("l.vhn"));
        ASSERT_EQ(list.Count(), 1) << c.what;
        EXPECT_EQ(list.At(0).StationId, "D1");
        ASSERT_EQ(messages.entries().size(), 1u) << c.what;
        EXPECT_EQ(messages.entries()[0].kind, CapturingSink::Kind::Error);
        EXPECT_EQ(messages.entries()[0].text, c.message);
    }
}

TEST_F(RecordFile, GarbageNeverCrashes)
{
    QByteArray junk;
    // The bytes are fixed for each run, so any failure can be reproduced. A single message is
    // expected however the garbage is parsed.
    for (int i = 0; i < 5000; ++i) junk.append(char((i * 7919) >> 3));
    WriteAll(Path("g.vhn"), junk);
    Read(Path("g.vhn"));
    EXPECT_EQ(messages.entries().size(), 1u);
}

TEST_F(RecordFile, ObservationFilesFillSlotsByPosition)
{
    RecordFileWriter newest;
    Station(newest, 2, 1, "A1");
    Station(newest, 2, 1, "A2");
    ASSERT_TRUE(newest.Save(Path("a72.aon")));
    // Observation reads with slot 72 put each station's values into slot 72. Slot 1 keeps its
    // missing-value marker -99.
    Read(Path("a72.aon"), 72, false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.At(1).WindSpeed[72], 11);
    EXPECT_EQ(list.At(1).WindSpeed[1], -99);

    RecordFileWriter older; // three stations: the third finds no record and stops silently
    older.Header({2, 3, 1, "X", "X", 0, 0});
    older.BlockA(A(1, 90, 3));
    older.BlockB(B());
    older.BlockC(C());
    Station(older, 2, 1, "A2");
    Station(older, 2, 1, "A3");
    ASSERT_TRUE(older.Save(Path("a71.aon")));
    // The stations in the older file fill slot 71 of the list entries at the same position,
    // whatever their identifiers. Slot 72 from the earlier read is kept, and the 3-hour header
    // does not change TimeStepHours.
    Read(Path("a71.aon"), 71, false);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list.At(0).StationId, "A1");       // matched by position, not identifier
    EXPECT_DOUBLE_EQ(list.At(0).WindSpeed[71], 3);
    EXPECT_DOUBLE_EQ(list.At(0).WindSpeed[72], 11);
    EXPECT_EQ(info.TimeStepHours, 6);
    EXPECT_TRUE(messages.entries().empty());
}

TEST(StationList, LookupsAndTheCurrentRecordSideEffect)
{
    StationList list;
    const StationRecord* current = nullptr;
    // The list writes into current a pointer to the record it last examined or fetched.
    list.SetCurrentRecordSink(&current);
    EXPECT_EQ(list.FindFirst([](const StationRecord&) { return true; }), nullptr);
    for (const char* name : {"Kiel", "Fehmarn", "Kiel Leuchtturm", "Arkona"}) {
        auto r = std::make_unique<StationRecord>();
        r->StationName = name;
        list.Add(std::move(r));
    }
    auto isKiel = [](const StationRecord& r) { return r.StationName.startsWith("Kiel"); };
    EXPECT_EQ(list.FindFirst(isKiel), &list.At(0));
    int start = 1;
    // FindNext searches from index start. It leaves start one past the match, or at Count() when
    // nothing is found.
    EXPECT_EQ(list.FindNext(isKiel, start), &list.At(2));
    EXPECT_EQ(start, 3);
    EXPECT_EQ(list.FindNext(isKiel, start), nullptr);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(current, &list.At(3)); // the last one examined

    // FindNearest takes the record with the smallest non-negative score and skips negative ones.
    // Here the two four-letter names score -1 and are excluded, Fehmarn scores 7, the long Kiel
    // name 15 and Arkona 6, so Arkona wins.
    auto byLength = [](const StationRecord& r) { return r.StationName.size() == 4 ? -1 : int(r.StationName.size()); };
    EXPECT_EQ(list.FindNearest(byLength), &list.At(3)); // Arkona: 6 beats Fehmarn's 7
    EXPECT_EQ(list.FindNearest([](const StationRecord& r) { return r.StationName.size() > 4 ? 1 : -1; }),
              &list.At(1)); // ties: the first one
    // When every record scores negative, there is no nearest one.
    EXPECT_EQ(list.FindNearest([](const StationRecord&) { return -1; }), nullptr);
    list.Get(2);
    EXPECT_EQ(current, &list.At(2));
    list.Clear();
    EXPECT_EQ(current, nullptr); // never left dangling
}
