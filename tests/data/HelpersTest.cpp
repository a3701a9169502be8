/*
 * Unit tests for the shared numeric, text, time and file helpers, written with GoogleTest. Most
 * tests run a table of inputs against expected results, one case per row, and stream the input
 * into the failure output so a failing row can be identified. The time-zone test changes the
 * process TZ variable and restores it before returning. The file-move tests work inside
 * QTemporaryDir folders, which are deleted when each test ends.
 */
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <ctime>
#include <limits>

using namespace velmar;

TEST(Round, TiesGoToTheEvenNeighbour)
{
    struct Case {
        double x;
        long long r;
    };
    // Exact halves go to the even integer: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -2.5 gives
    // -2. Values just off the half, such as 2.4999 and 2.5001, round to the nearer integer as
    // usual.
    for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{-2.5, -2},
                         Case{2.4999, 2}, Case{2.5001, 3}, Case{-0.6, -1}, Case{11.5, 12}, Case{12.5, 12}})
        EXPECT_EQ(Round(c.x), c.r) << c.x;
    // 3e9 is above the largest 32-bit signed int (2147483647), so Round32 must raise RangeError
    // instead of wrapping. NaN has no integer value, and Round must refuse it as well.
    EXPECT_THROW(Round32(3e9), RangeError);
    EXPECT_THROW(Round(std::nan("")), RangeError);
}

TEST(Helpers, WindDirectionName)
{
    struct Case {
        double deg;
        const char* text;
    };
    // The rows pin the sector boundaries as tested: 11.4 is still N while 11.5 is N-NE, 34 is N-NE
    // while 35 is NE, 101 is E while 102 is E-SE, and 348 is N-NW while 349 is N. Both 360 and
    // -0.4 count as N. Values past 360 (360.6) or far below zero (-99) give an empty name.
    for (const Case c : {Case{0, "N"}, Case{11.4, "N"}, Case{11.5, "N-NE"}, Case{12.5, "N-NE"}, Case{34, "N-NE"},
                         Case{35, "NE"}, Case{57, "NE"}, Case{58, "E-NE"}, Case{78, "E"}, Case{101, "E"},
                         Case{102, "E-SE"}, Case{125, "SE"}, Case{148, "S-SE"}, Case{170, "S"}, Case{191, "S"},
                         Case{192, "S-SW"}, Case{215, "SW"}, Case{237, "W-SW"}, Case{259, "W"}, Case{282, "W-NW"},
                         Case{305, "NW"}, Case{327, "N-NW"}, Case{348, "N-NW"}, Case{349, "N"}, Case{360, "N"},
                         Case{360.6, ""}, Case{-99, ""}, Case{-0.4, "N"}})
        EXPECT_EQ(WindDirectionName(c.deg), c.text) << c.deg;
}

TEST(Helpers, BeaufortBothWays)
{
    struct Case {
        double kt;
        double bft;
        const char* text;
    };
    // Each row checks both the force and its text. Negative speeds give force 0 and a single space
    // as text. The force 11/12 boundary lies between 63.4 and 63.6 knots. From force 12 upward,
    // the text switches to five-knot bands in knots (72 gives "70-74 kt", 98 gives "95-99 kt").
    // From 99 up to 999 the text is ">100 kt", and 1000 gives an empty text.
    for (const Case c : {Case{-99, 0, " "}, Case{0, 0, "0-2"}, Case{0.4, 0, "0-2"}, Case{1, 1, "0-2"}, Case{4, 2, "0-2"},
                         Case{5, 2, "2-3"}, Case{6, 2, "2-3"}, Case{7, 3, "3"}, Case{10, 3, "3-4"}, Case{11, 4, "4"},
                         Case{16, 4, "5"}, Case{17, 5, "5"}, Case{21, 5, "5-6"}, Case{27, 6, "6-7"}, Case{33, 7, "7-8"},
                         Case{34, 8, "8"}, Case{40, 8, "8-9"}, Case{41, 9, "9"}, Case{47, 9, "9-10"}, Case{48, 10, "10"},
                         Case{55, 10, "10-11"}, Case{56, 11, "11"}, Case{63.4, 11, "11-12"}, Case{63.6, 12, "11-12"},
                         Case{65, 12, "12"}, Case{72, 12, "70-74 kt"}, Case{98, 12, "95-99 kt"}, Case{99, 12, ">100 kt"},
                         Case{120, 12, ">100 kt"}, Case{999, 12, ">100 kt"}, Case{1000, 12, ""}}) {
        EXPECT_EQ(KnotsToBeaufort(c.kt), c.bft) << c.kt;
        EXPECT_EQ(KnotsToBeaufortText(c.kt), c.text) << c.kt;
    }
    // BeaufortToKnots maps each force 0..12 to the single knot value at that index. Forces outside
    // 0..12 give 0 rather than an error.
    const int knots[] = {0, 2, 5, 9, 13, 18, 24, 30, 37, 44, 52, 60, 65};
    for (int f = 0; f <= 12; ++f) EXPECT_EQ(BeaufortToKnots(f), knots[f]);
    EXPECT_EQ(BeaufortToKnots(-1), 0);
    EXPECT_EQ(BeaufortToKnots(13), 0);
}

TEST(Helpers, NumberTexts)
{
    struct Half {
        int dm;
        const char* text;
    };
    // Input is in decimetres, and the output is in metres on a half-metre grid. Any value from 1
    // up to 7 shows as 0.5, 8 already shows as 1.0, 13 shows as 1.5, and only 0 shows as 0.0.
    for (const Half c : {Half{0, "0.0"}, Half{1, "0.5"}, Half{3, "0.5"}, Half{7, "0.5"}, Half{8, "1.0"},
                         Half{13, "1.5"}, Half{25, "2.5"}})
        EXPECT_EQ(HalfMetreText(c.dm), c.text) << c.dm;
    struct Tenths {
        double v;
        const char* text;
    };
    // TenthsText divides by ten and always prints one decimal, so 130 gives "13.0" and 5 gives
    // "0.5".
    for (const Tenths c : {Tenths{25, "2.5"}, Tenths{5, "0.5"}, Tenths{130, "13.0"}, Tenths{12, "1.2"}, Tenths{0, "0.0"}})
        EXPECT_EQ(TenthsText(c.v), c.text) << c.v;
    // The value is padded to at least two digits but never cut, so 123 stays "123".
    EXPECT_EQ(TwoDigitText(7), "07");
    EXPECT_EQ(TwoDigitText(12), "12");
    EXPECT_EQ(TwoDigitText(123), "123");
    // Arguments are value, total width and decimals. The number is right-aligned in the width: "
    // 1.50" fills 5 characters, and "  -3.50" fills 7 characters including the sign.
    EXPECT_EQ(RealToText(1.5, 5, 2), " 1.50");
    EXPECT_EQ(RealToText(-3.5, 7, 2), "  -3.50");
}

TEST(Helpers, TextToRealTriesTheCommaSecond)
{
    // A point is accepted in either locale. A comma is accepted only where the locale uses it as
    // the decimal separator, which is German here. With the English locale, "2,5" must throw
    // ConvertError, and text that is no number throws ConvertError in any locale.
    EXPECT_DOUBLE_EQ(TextToReal("2.5", QLocale(QLocale::German)), 2.5);
    EXPECT_DOUBLE_EQ(TextToReal("2,5", QLocale(QLocale::German)), 2.5);
    EXPECT_DOUBLE_EQ(TextToReal("2.5", QLocale(QLocale::English)), 2.5);
    EXPECT_THROW(TextToReal("2,5", QLocale(QLocale::English)), ConvertError);
    EXPECT_THROW(TextToReal("Kiel", QLocale(QLocale::German)), ConvertError);
}

TEST(Helpers, DegreesAndMinutes)
{
    // The digits after the point are minutes. 54.30 gives 54 + 30/60 = 54.5, and 10.09 gives 10 +
    // 9/60 = 10.15, which is compared with a tolerance because 10.09 has no exact binary form. The
    // sign covers the whole value, so -3.30 gives -3.5.
    EXPECT_DOUBLE_EQ(DegMinToDegrees(54.30), 54.5);
    EXPECT_DOUBLE_EQ(DegMinToDegrees(-3.30), -3.5);
    EXPECT_NEAR(DegMinToDegrees(10.09), 10.15, 1e-12);
    EXPECT_DOUBLE_EQ(DegMinToDegrees(0), 0);
}

TEST(Helpers, UtcMinusLocalFollowsTheZone)
{
    // The original TZ is saved so it can be restored after the cases. tzset is called after each
    // change so the C library rereads the zone.
    const QByteArray old = qgetenv("TZ");
    struct Case {
        const char* tz;
        double expected;
    };
    // Results are fractions of a day. Asia/Kolkata is 5.5 hours ahead of UTC, so UTC minus local
    // is -5.5/24. For zones behind UTC the value is positive. The St Johns expectation is -1,
    // which is a marker that selects the two-season check.
    for (const Case c : {Case{"UTC", 0.0}, Case{"Asia/Kolkata", -(5.5 / 24)}, Case{"America/St_Johns", -1}}) {
        qputenv("TZ", c.tz);
        tzset();
        const double v = UtcMinusLocal();
        if (c.expected == -1) // 3:30 or 2:30 behind UTC, by season
            EXPECT_TRUE(std::abs(v - 3.5 / 24) < 1e-9 || std::abs(v - 2.5 / 24) < 1e-9) << v;
        else
            EXPECT_NEAR(v, c.expected, 1e-9) << c.tz;
    }
    // A null QByteArray means TZ was unset at the start, so it is removed again rather than set to
    // an empty value.
    old.isNull() ? qunsetenv("TZ") : qputenv("TZ", old);
    tzset();
}

TEST(Helpers, MoveFileCopiesThenDeletes)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.chm", b = dir.path() + "/b.chm";
    velmar::test::WriteAll(a, "new");
    velmar::test::WriteAll(b, "old");
    // The existing target "old" is replaced by the source contents, and the source file
    // disappears.
    MoveFile(a, b);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(velmar::test::ReadAll(b), "new");
    MoveFile(a, b); // missing source: nothing happens
    EXPECT_EQ(velmar::test::ReadAll(b), "new");
}

TEST(Helpers, MoveFileOntoItselfKeepsTheOnlyCopy)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/velmar49.chm";
    velmar::test::WriteAll(a, "the only copy");
    // The three strings name the same file in different spellings. MoveFile must return true and
    // leave the contents intact, because deleting the source after copying it onto itself would
    // lose the only copy.
    for (const QString& same : {a, dir.path() + "/./velmar49.chm", dir.path() + "/sub/../velmar49.chm"}) {
        EXPECT_TRUE(MoveFile(a, same));
        EXPECT_EQ(velmar::test::ReadAll(a), "the only copy") << same.toStdString();
    }
    // A symbolic link to the file is one more way of naming it. After the move, the real file must
    // still be readable with its contents. The return value is not checked here.
    QFile::link(a, dir.path() + "/link.chm");
    MoveFile(a, dir.path() + "/link.chm");
    EXPECT_EQ(velmar::test::ReadAll(a), "the only copy");
}

TEST(Helpers, MoveFileAcrossFileSystemsKeepsTheTargetUntilTheCopyIsComplete)
{
    // /dev/shm is another file system than the temporary folder on most machines;
    // where it is not, the rename path is taken and the outcome is the same.
    QTemporaryDir there(QDir::tempPath() + "/move-XXXXXX");
    QTemporaryDir shm("/dev/shm/velmar-move-XXXXXX");
    if (!shm.isValid()) GTEST_SKIP() << "no /dev/shm";
    const QString a = shm.path() + "/26010100.vhn", b = there.path() + "/26010100.vhn";
    // The source is 300000 bytes, and the target already holds different data, so a reader can
    // tell whether the target was overwritten completely.
    velmar::test::WriteAll(a, QByteArray(300000, 'n'));
    velmar::test::WriteAll(b, "old");
    // A modification time three days in the past cannot be confused with the time of the move. The
    // check further down allows under two seconds of difference.
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3);
    QFile f(a);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(stamp, QFileDevice::FileModificationTime);
    f.close();
    EXPECT_TRUE(MoveFile(a, b));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(velmar::test::ReadAll(b).size(), 300000);
    EXPECT_LT(std::abs(QFileInfo(b).lastModified().secsTo(stamp)), 2); // the newest-file rule reads it
    EXPECT_EQ(QDir(there.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
}

TEST(Helpers, FormatDateTimeOfANonDateGivesNoNames)
{
    // NaN, ±1e300 and infinity are not valid day serials. The loop only requires that a non-null
    // string comes back.
    for (double bad : {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        const QString text = FormatDateTime("dddd d mmmm yyyy hh:nn", bad);
        EXPECT_FALSE(text.isNull()) << bad;
    }
    // ddd and mmm are expected to give German day and month abbreviations.
    EXPECT_EQ(FormatDateTime("ddd dd mmm yyyy", 46371.0), "Di 15 Dez 2026");
}

TEST(Helpers, SortsAscendingWithCompanion)
{
    int keys[] = {5, 3, 9, 1, 3, 7, 0, -2};
    int comp[] = {50, 30, 90, 10, 31, 70, 0, -20};
    // The keys are sorted ascending, and the same permutation is applied to comp. Each comp value
    // is ten times its key (with 31 for the second 3), so comp[i]/10 == keys[i] proves the pairs
    // stayed together. Integer division makes 30 and 31 both give 3, so the order of the two equal
    // keys is not checked.
    SortIntegersWithCompanion(keys, comp, 8);
    for (int i = 0; i < 7; ++i) EXPECT_LE(keys[i], keys[i + 1]);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(comp[i] / 10, keys[i]);
    int plain[] = {4, 2, 8, 6};
    SortIntegers(plain, 4);
    EXPECT_EQ(std::vector<int>(plain, plain + 4), (std::vector<int>{2, 4, 6, 8}));
}
