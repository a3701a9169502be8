// The table store file: created when absent, kept when damaged, left alone
// when locked or read-only; the cursor's locate and editing.
#include "ferries/TableStore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace velmar;
using velmar::test::CapturedMessages;

namespace {

// Runs the sqlite3 command-line shell with the database path and one SQL text as arguments, waits
// up to 20 s, and returns standard output with the outer whitespace trimmed. Each result row comes
// out on its own line, so a two-row answer compares as "A\nB". Standard error is dropped, and a
// failed start gives an empty string.
QString Sqlite3(const QString& db, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db, sql});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A new temporary directory per test, so every test begins with no table store file. The messages
// object collects what the code under test reports through its sink.
struct TableStoreTest : ::testing::Test {
    QTemporaryDir dir;
    CapturedMessages messages;
    QString Path() const { return dir.path() + QStringLiteral("/") + TableStore::FileName(); }
};

} // namespace

// The ferry table holds 9 fields, then 7 days of 12 timetable slots (9 + 7 × 12 = 93), so "Mon1"
// sits at index 9 and "Son12" at index 92. TimetableField(day, slot) numbers "Son" as day 1 and
// "Mon" as day 2. The routes table holds 3 fields, then 12 Lon/Lat pairs at indices 3 to 26, then
// "Anzahl" at 27, which makes 28 fields.
TEST(TableDefinitions, HaveTheFieldsInTheirOrderAndSizes)
{
    const TableDef& f = FerriesTable();
    ASSERT_EQ(f.fields.size(), 93u);
    EXPECT_EQ(f.fields[0].name, "Name");
    EXPECT_EQ(f.fields[0].size, 22);
    EXPECT_EQ(f.fields[3].name, "RouteName");
    EXPECT_EQ(f.fields[4].type, FieldType::Integer);
    EXPECT_EQ(f.fields[9].name, "Mon1");
    EXPECT_EQ(f.fields[92].name, "Son12");
    EXPECT_EQ(TimetableField(1, 7), "Son7");
    EXPECT_EQ(TimetableField(2, 1), "Mon1");
    const TableDef& r = RoutesTable();
    ASSERT_EQ(r.fields.size(), 28u);
    EXPECT_EQ(r.fields[3].name, "Lon_1");
    EXPECT_EQ(r.fields[4].name, "Lat_1");
    EXPECT_EQ(r.fields[26].name, "Lat_12");
    EXPECT_EQ(r.fields[27].name, "Anzahl");
    // The field lookup ignores letter case.
    EXPECT_EQ(r.FieldIndex("anzahl"), 27);
}

TEST_F(TableStoreTest, CreatesBothTablesWhenTheFileIsAbsent)
{
    TableStore store;
    EXPECT_EQ(store.Open(Path(), messages.sink), TableStore::OpenResult::Created);
    EXPECT_TRUE(messages.entries().empty());
    // The routes definition is stored in the file under the table name "Wegpkte".
    EXPECT_EQ(Sqlite3(Path(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"), "Ferries\nWegpkte");
    EXPECT_TRUE(store.ColumnsOf("Wegpkte").contains("From"));
    store.Close();
    TableStore again;
    // A second open of the same file finds both tables and reports Opened, not Created.
    EXPECT_EQ(again.Open(Path(), messages.sink), TableStore::OpenResult::Opened);
}

TEST_F(TableStoreTest, LocateIgnoresLetterCaseBeyondAscii)
{
    TableStore store;
    store.Open(Path(), messages.sink);
    Table ships(store, FerriesTable(), messages.sink);
    ASSERT_TRUE(ships.Open());
    EXPECT_TRUE(ships.IsEmpty());
    for (const char* name : {"Nordlicht", "GÖTEBORG"}) {
        ASSERT_TRUE(ships.Append());
        // The lower-case field name is accepted, as it is by Locate below.
        ships.SetValue("name", QString::fromUtf8(name));
        ships.SetValue("Speed", 15);
        ASSERT_TRUE(ships.Post());
    }
    EXPECT_EQ(ships.RecordCount(), 2);
    EXPECT_TRUE(ships.Locate("NAME", "nordlicht"));
    EXPECT_EQ(ships.Text("Name"), "Nordlicht");
    // Record numbers count from 1 in insertion order.
    EXPECT_EQ(ships.RecNo(), 1);
    EXPECT_TRUE(ships.Locate("Name", QString::fromUtf8("Göteborg")));
    EXPECT_EQ(ships.RecNo(), 2);
    // Case folding covers "Ö", but "O" without the umlaut does not match "Ö".
    EXPECT_FALSE(ships.Locate("Name", "Goteborg"));
    EXPECT_FALSE(ships.Locate("NoSuchField", "x"));
}

TEST_F(TableStoreTest, TextIsCutToTheFieldSizeAndValuesTravelBound)
{
    TableStore store;
    store.Open(Path(), messages.sink);
    Table routes(store, RoutesTable(), messages.sink);
    ASSERT_TRUE(routes.Open());
    ASSERT_TRUE(routes.Append());
    // The value is passed as data, so its quote and semicolon must not end the statement. The
    // count of 1 below shows the table survived.
    const QString hostile = QStringLiteral("x'); DROP TABLE \"Wegpkte\"; --");
    routes.SetValue("RouteName", hostile);
    routes.SetValue("From", "Kiel");
    ASSERT_TRUE(routes.Post());
    // RouteName holds at most 15 characters, and Post keeps only the first 15.
    EXPECT_EQ(routes.Text("RouteName"), hostile.left(15));
    EXPECT_EQ(Sqlite3(Path(), "SELECT count(*) FROM Wegpkte"), "1");
    // "From" is quoted because FROM is an SQL keyword.
    EXPECT_EQ(Sqlite3(Path(), "SELECT \"From\" FROM Wegpkte"), "Kiel");
}

TEST_F(TableStoreTest, NavigationEditingDeletingAndBookmarks)
{
    TableStore store;
    store.Open(Path(), messages.sink);
    Table t(store, RoutesTable(), messages.sink);
    ASSERT_TRUE(t.Open());
    for (const char* n : {"A", "B", "C"}) {
        t.Append();
        t.SetValue("RouteName", n);
        t.Post();
    }
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.Text("RouteName"), "A");
    t.Prior();
    // Prior on the first record stays there with Bof still set.
    EXPECT_TRUE(t.Bof());
    t.Next();
    EXPECT_EQ(t.Text("RouteName"), "B");
    const qint64 mark = t.Bookmark();
    t.Last();
    EXPECT_TRUE(t.Eof());
    // Next on the last record stays on "C".
    t.Next();
    EXPECT_EQ(t.Text("RouteName"), "C");
    // Editing and cancelling leaves the record as it was.
    ASSERT_TRUE(t.Edit());
    t.SetValue("RouteName", "Z");
    t.Cancel();
    EXPECT_EQ(t.Text("RouteName"), "C");
    // Write protection: closed, flagged and reopened at the same record.
    t.GotoBookmark(mark);
    t.SetReadOnly(true);
    // SetReadOnly keeps the cursor on the record it was on.
    EXPECT_EQ(t.Text("RouteName"), "B");
    EXPECT_FALSE(t.Edit());
    EXPECT_FALSE(t.Delete());
    t.SetReadOnly(false);
    // After a delete the cursor moves to the record that followed, here "C".
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Text("RouteName"), "C");
    t.Close();
    // IsEmpty does not report true just because the table was closed.
    EXPECT_FALSE(t.IsEmpty());
    EXPECT_FALSE(t.Active());
}

TEST_F(TableStoreTest, AGarbageFileIsKeptAsideAndAFreshOneCreated)
{
    // 4096 bytes that are not a database file.
    velmar::test::WriteAll(Path(), QByteArray(4096, 'x'));
    TableStore store;
    EXPECT_EQ(store.Open(Path(), messages.sink), TableStore::OpenResult::Recreated);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("aufbewahrt"));
    const QString kept = store.MovedAsideTo();
    ASSERT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("RouteDB-damaged-"));
    // The damaged file is renamed with its bytes unchanged, not rewritten.
    EXPECT_EQ(velmar::test::ReadAll(kept), QString(4096, 'x'));
    // And the new one works.
    Table t(store, RoutesTable(), messages.sink);
    ASSERT_TRUE(t.Open());
    t.Append();
    t.SetValue("RouteName", "KielGote");
    EXPECT_TRUE(t.Post());
}

TEST_F(TableStoreTest, AForeignDatabaseIsKeptAside)
{
    // A valid SQLite file with only an unrelated table counts as foreign. It is moved aside like a
    // damaged one, and its data stays readable there.
    Sqlite3(Path(), "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1);");
    TableStore store;
    EXPECT_EQ(store.Open(Path(), messages.sink), TableStore::OpenResult::Recreated);
    EXPECT_EQ(Sqlite3(store.MovedAsideTo(), "SELECT count(*) FROM photos"), "1");
}

TEST_F(TableStoreTest, AReadOnlyFileIsReadButNeverWritten)
{
    {
        TableStore store;
        store.Open(Path(), messages.sink);
        Table t(store, RoutesTable(), messages.sink);
        t.Open();
        t.Append();
        t.SetValue("RouteName", "Kept");
        t.Post();
    }
    // No write bit is left for the owner or the group.
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray before = velmar::test::ReadAll(Path()).toLatin1();
    TableStore store;
    EXPECT_EQ(store.Open(Path(), messages.sink), TableStore::OpenResult::ReadOnly);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("schreibgeschützt"));
    Table t(store, RoutesTable(), messages.sink);
    ASSERT_TRUE(t.Open());
    EXPECT_TRUE(t.Locate("RouteName", "kept"));
    // Edit is allowed on a read-only store; the refusal comes at Post, with a second message, and
    // the file bytes stay equal.
    ASSERT_TRUE(t.Edit());
    t.SetValue("RouteName", "Changed");
    EXPECT_FALSE(t.Post());
    EXPECT_EQ(messages.entries().size(), 2u);
    EXPECT_EQ(velmar::test::ReadAll(Path()).toLatin1(), before);
}

TEST_F(TableStoreTest, ALockedFileIsLeftAloneWithAMessage)
{
    {
        TableStore store;
        store.Open(Path(), messages.sink);
    }
    // Another program holds an exclusive lock while we open.
    QProcess holder;
    holder.start(QStringLiteral("sqlite3"), {Path()});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
    // The shell's answer to the SELECT shows that BEGIN EXCLUSIVE has run, so the lock exists
    // before Open is tried.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    const qint64 size = QFileInfo(Path()).size();
    TableStore store;
    // The third argument limits how long Open waits for the lock before giving up.
    EXPECT_EQ(store.Open(Path(), messages.sink, 200), TableStore::OpenResult::Failed);
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_TRUE(messages.Texts()[0].contains("gesperrt")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(QFileInfo(Path()).size(), size);
    // A locked file is neither renamed nor replaced.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*damaged*"}).isEmpty());
    // Releases the lock and ends the shell so that the temporary directory can be removed.
    holder.write("ROLLBACK;\n.quit\n");
    holder.closeWriteChannel();
    holder.waitForFinished(10000);
}
