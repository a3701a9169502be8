/*
 * Keeps the ferry and route tables in one SQLite file reached through a Qt connection named per
 * store. The fixed table definitions drive table creation, column matching and every cursor read
 * and write. TableStore::Open works out what the file holds and then opens it, creates it, moves a
 * damaged one aside and starts fresh, or gives up, telling the MessageSink each time. A Table
 * cursor needs an open store. It loads every row into memory keyed by rowid and edits a copy of
 * one row in buffer_. Each successful Post or Delete writes at once and then reloads the rows from
 * the file.
 */
#include "ferries/TableStore.h"

#include "data/Messages.h"
#include "data/Translation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace velmar {

namespace {

// Looks texts up under the context "TableStore"; the message keys carry %1 and %2 for the file
// name and the reason.
QString Str(const char* key) { return Text("TableStore", QString::fromLatin1(key)); }

// Doubles embedded quotes so any name stays one SQL identifier: a"b becomes "a""b".
QString Quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Nine fixed fields, then 7 days × 12 slots = 84 five-character timetable fields, 93 in all.
// Creation order starts at Monday (Mon1..Mon12, Die1.., ..., Son12), and this order is the column
// order of a newly created table.
TableDef MakeFerries()
{
    TableDef t{QStringLiteral("Ferries"), {}};
    t.fields = {{QStringLiteral("Name"), FieldType::Text, 22},    {QStringLiteral("Call_sgn"), FieldType::Text, 6},
                {QStringLiteral("FaxNr"), FieldType::Text, 15},   {QStringLiteral("RouteName"), FieldType::Text, 15},
                {QStringLiteral("Speed"), FieldType::Integer, 0}, {QStringLiteral("Waves_h"), FieldType::Real, 0},
                {QStringLiteral("Waves_dir"), FieldType::Real, 0}, {QStringLiteral("Wind_ff"), FieldType::Real, 0},
                {QStringLiteral("Wind_dir"), FieldType::Real, 0}};
    for (const char* day : {"Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son"})
        for (int slot = 1; slot <= 12; ++slot)
            t.fields.push_back({QString::fromLatin1(day) + QString::number(slot), FieldType::Text, 5});
    return t;
}

// Three text fields, twelve interleaved Lon_i/Lat_i pairs and the count Anzahl: 28 fields.
TableDef MakeRoutes()
{
    TableDef t{QStringLiteral("Wegpkte"), {}};
    t.fields = {{QStringLiteral("RouteName"), FieldType::Text, 15},
                {QStringLiteral("From"), FieldType::Text, 15},
                {QStringLiteral("To"), FieldType::Text, 15}};
    for (int i = 1; i <= 12; ++i) {
        t.fields.push_back({QStringLiteral("Lon_%1").arg(i), FieldType::Real, 0});
        t.fields.push_back({QStringLiteral("Lat_%1").arg(i), FieldType::Real, 0});
    }
    t.fields.push_back({QStringLiteral("Anzahl"), FieldType::Integer, 0});
    return t;
}

// Only the SQLite type goes into the column; the text size is not stored in the file and is
// enforced by Table::Cut instead.
QString CreateStatement(const TableDef& t)
{
    QStringList columns;
    for (const FieldDef& f : t.fields) {
        const char* type = f.type == FieldType::Text ? " TEXT" : f.type == FieldType::Integer ? " INTEGER" : " REAL";
        columns << Quoted(f.name) + QString::fromLatin1(type);
    }
    return QStringLiteral("CREATE TABLE ") + Quoted(t.name) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// SQLite's primary result codes that matter here.
enum : int { SqliteBusy = 5, SqliteLocked = 6, SqliteCorrupt = 11, SqliteNotADatabase = 26 };

// Keeps the low byte, so an extended result code maps to its primary code (261 & 0xFF = 5, busy).
// A code that is not a number gives -1, which Open judges as unreadable.
int NativeCode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xFF) : -1;
}

// Gives every store its own connection name, so several stores can be registered with QSqlDatabase
// at once without replacing each other.
std::atomic<int> connectionCounter{0};

} // namespace

// Linear scan that returns the first match, so Value and SetValue cost a scan of up to 93 names
// per call.
int TableDef::FieldIndex(const QString& field) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// Built once on first use; the reference stays valid for the program's life, which Table::def_
// relies on.
const TableDef& FerriesTable()
{
    static const TableDef t = MakeFerries();
    return t;
}

const TableDef& RoutesTable()
{
    static const TableDef t = MakeRoutes();
    return t;
}

// Here day 1 is Sunday, unlike the Monday-first creation order; (2, 3) gives "Mon3". A day outside
// 1..7 or a slot outside 1..12 gives a null QString, which FieldIndex matches to no field.
QString TimetableField(int dayDigit, int slot)
{
    static const char* const days[] = {"Son", "Mon", "Die", "Mit", "Don", "Fre", "Sam"};
    if (dayDigit < 1 || dayDigit > 7 || slot < 1 || slot > 12) return {};
    return QString::fromLatin1(days[dayDigit - 1]) + QString::number(slot);
}

bool SameText(const QString& a, const QString& b) { return a.toCaseFolded() == b.toCaseFolded(); }

// ---------------------------------------------------------------------------

TableStore::TableStore() : connection_(QStringLiteral("velmar-store-%1").arg(connectionCounter++)) {}

TableStore::~TableStore() { Close(); }

// The inner scope destroys the QSqlDatabase handle before removeDatabase, which Qt otherwise
// reports as a connection still in use. open_ is cleared even when no connection was registered.
void TableStore::Close()
{
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
}

// Column 1 of each table_info row is the column name. A closed store, a failed query or a missing
// table all give an empty list.
QStringList TableStore::ColumnsOf(const QString& table) const
{
    QStringList columns;
    if (!open_) return columns;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + Quoted(table) + QLatin1Char(')'))) return columns;
    while (q.next()) columns << q.value(1).toString();
    return columns;
}

// Compares existing table names case-insensitively and creates only the absent tables. An existing
// table with fewer columns is left as it is; Load and Post cope by using only the columns it has.
// Stops at the first failure and leaves its text in error.
bool TableStore::CreateMissingTables(QString& error)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QStringList existing;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            error = q.lastError().text();
            return false;
        }
        while (q.next()) existing << q.value(0).toString();
    }
    for (const TableDef* t : {&FerriesTable(), &RoutesTable()}) {
        bool found = false;
        for (const QString& e : existing) found = found || e.compare(t->name, Qt::CaseInsensitive) == 0;
        if (found) continue;
        QSqlQuery q(db);
        if (!q.exec(CreateStatement(*t))) {
            error = q.lastError().text();
            return false;
        }
    }
    return true;
}

// Starts from a closed connection so the connection name can be added again, and clears the
// read-only and moved-aside results of an earlier open.
TableStore::OpenResult TableStore::Open(const QString& path, MessageSink& sink, int busyTimeoutMs)
{
    Close();
    path_ = path;
    movedAside_.clear();
    readOnly_ = false;
    const QString shown = QDir::toNativeSeparators(path);

    // Registers the connection under connection_ each time; the busy timeout makes SQLite wait
    // that long for another holder's lock before reporting busy.
    auto connect = [&](bool readOnly) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        return db.open();
    };
    // Creates the folder, connects for writing and creates both tables. Any failure closes the
    // connection and reports STR3 with the reason.
    auto createFresh = [&]() -> bool {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        if (!connect(false)) {
            error = QSqlDatabase::database(connection_, false).lastError().text();
        } else {
            open_ = true;
            if (CreateMissingTables(error)) return true;
        }
        Close();
        sink.Warning(Str("STR3").arg(shown, error));
        return false;
    };

    const QFileInfo info(path);
    // A missing file is never an error in itself; the outcome depends only on whether the new file
    // can be made.
    if (!info.exists()) return createFresh() ? OpenResult::Created : OpenResult::Failed;
    if (!info.isReadable()) {
        sink.Warning(Str("STR3").arg(shown, QStringLiteral("permission denied")));
        return OpenResult::Failed;
    }
    // SQLite writes its journal beside the file: both must be writable.
    // A file marked read-only stays so, even for a user who could write it.
    const bool readOnly = !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner) ||
                          !QFileInfo(info.absolutePath()).isWritable();
    // Opening can succeed even on a non-database file, so damage only shows in the queries below.
    if (!connect(readOnly)) {
        const QString error = QSqlDatabase::database(connection_, false).lastError().text();
        Close();
        sink.Warning(Str("STR3").arg(shown, error));
        return OpenResult::Failed;
    }
    // Set before the probes so that a later Close and CreateMissingTables work on a store marked
    // open.
    open_ = true;

    // What is in the file: our tables, a foreign database, or no database.
    enum class Verdict { Ours, Damaged, Locked, Unreadable } verdict = Verdict::Ours;
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        // Sorts a failed probe by its primary code: corrupt or not-a-database means Damaged, busy
        // or locked means Locked, and anything else, including -1, means Unreadable.
        auto judge = [&](const QSqlError& e) {
            const int code = NativeCode(e);
            error = e.text();
            verdict = code == SqliteCorrupt || code == SqliteNotADatabase ? Verdict::Damaged
                      : code == SqliteBusy || code == SqliteLocked         ? Verdict::Locked
                                                                           : Verdict::Unreadable;
        };
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            judge(q.lastError());
        } else {
            QStringList tables;
            while (q.next()) tables << q.value(0).toString();
            bool ours = false;
            for (const QString& t : tables)
                ours = ours || t.compare(FerriesTable().name, Qt::CaseInsensitive) == 0 ||
                       t.compare(RoutesTable().name, Qt::CaseInsensitive) == 0;
            // Tables without either known name mark another program's database. A file with no
            // tables at all counts as ours and still gets the integrity check.
            if (!tables.isEmpty() && !ours) {
                verdict = Verdict::Damaged; // another program's database
                error = QStringLiteral("foreign tables");
            } else {
                QSqlQuery check(db);
                // quick_check returns the single row "ok" when the file is sound; otherwise its
                // first row describes the first problem found.
                if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
                    judge(check.lastError());
                } else if (check.next() && check.value(0).toString() != QLatin1String("ok")) {
                    verdict = Verdict::Damaged;
                    error = check.value(0).toString();
                }
            }
        }
    }

    switch (verdict) {
    case Verdict::Ours: break;
    // A locked file is left untouched, since another program may be using it.
    case Verdict::Locked:
        Close();
        sink.Warning(Str("STR2").arg(shown));
        return OpenResult::Failed;
    case Verdict::Unreadable:
        Close();
        sink.Warning(Str("STR3").arg(shown, error));
        return OpenResult::Failed;
    // The connection is closed first so the file is not held open while it is renamed.
    case Verdict::Damaged: {
        Close();
        // Keep the file (and a journal that belongs to it) under a dated name.
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                             QStringLiteral("-damaged-") + stamp;
        QString target = base + QLatin1Char('.') + info.suffix();
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = base + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + info.suffix();
        // If the rename fails, the damaged file stays where it was and nothing new is created.
        if (!QFile::rename(path, target)) {
            sink.Warning(Str("STR6").arg(shown, error));
            return OpenResult::Failed;
        }
        // Side files follow the main file so that the journal stays paired with it; a failed side
        // rename is not reported.
        for (const char* side : {"-journal", "-wal", "-shm"})
            if (QFileInfo::exists(path + QLatin1String(side))) QFile::rename(path + QLatin1String(side), target + QLatin1String(side));
        movedAside_ = target;
        // If the fresh file cannot be made, the damaged one stays moved and MovedAsideTo still
        // names it.
        if (!createFresh()) return OpenResult::Failed;
        sink.Warning(Str("STR1").arg(shown, QDir::toNativeSeparators(target)));
        return OpenResult::Recreated;
    }
    }

    // A read-only file gets no missing tables added, so ReadOnly can come back with a table
    // absent; Table::Load then reports that table.
    if (readOnly) {
        readOnly_ = true;
        sink.Warning(Str("STR4").arg(shown));
        return OpenResult::ReadOnly;
    }
    if (!CreateMissingTables(error)) {
        Close();
        sink.Warning(Str("STR3").arg(shown, error));
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

// ---------------------------------------------------------------------------

Table::Table(TableStore& store, const TableDef& def, MessageSink& sink) : store_(store), def_(def), sink_(sink) {}

// The message carries %1 for the detail. Fail always returns false so callers can return it
// directly.
bool Table::Fail(const QString& what, const QString& detail)
{
    sink_.Warning(what.arg(detail));
    return false;
}

// Rows are cleared first, so a failure leaves the table empty. The file's columns are matched
// case-insensitively to the definition, and only the matched ones are selected, after rowid. Each
// row's values are sized to the full definition with nulls for absent columns, so every index
// stays a definition position. If the file lacks Anzahl, for example, that value is null and Int
// gives 0.
bool Table::Load()
{
    rows_.clear();
    if (!store_.IsOpen()) return false;
    const QStringList actual = store_.ColumnsOf(def_.name);
    if (actual.isEmpty()) return Fail(Str("STR8"), def_.name);
    // Only the fields the table really has are read; others stay empty.
    std::vector<int> present;
    QStringList select{QStringLiteral("rowid")};
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        for (const QString& c : actual)
            if (c.compare(def_.fields[i].name, Qt::CaseInsensitive) == 0) {
                present.push_back(static_cast<int>(i));
                select << Quoted(c);
                break;
            }
    QSqlQuery q(QSqlDatabase::database(store_.ConnectionName(), false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                Quoted(def_.name) + QStringLiteral(" ORDER BY rowid")))
        return Fail(Str("STR8"), q.lastError().text());
    while (q.next()) {
        Row r;
        r.id = q.value(0).toLongLong();
        r.values.assign(def_.fields.size(), QVariant());
        for (std::size_t k = 0; k < present.size(); ++k) r.values[std::size_t(present[k])] = q.value(int(k) + 1);
        rows_.push_back(std::move(r));
    }
    return true;
}

// An active table is not reloaded. A fresh open starts at the first record, or at none when the
// table is empty.
bool Table::Open()
{
    if (Active()) return true;
    if (!Load()) return false;
    state_ = State::Browse;
    First();
    return true;
}

// A pending edit or insert is simply dropped with the state; nothing is written.
void Table::Close()
{
    rows_.clear();
    current_ = -1;
    state_ = State::Inactive;
    bof_ = eof_ = true;
}

// On an inactive table this loads, counts and frees the rows without changing the state. A failed
// load counts as empty.
bool Table::IsEmpty()
{
    if (Active()) return rows_.empty();
    if (!Load()) return true;
    const bool empty = rows_.empty();
    rows_.clear();
    return empty;
}

// Moving discards a pending edit instead of posting it; the same holds for Last, Next, Prior and a
// successful Locate.
void Table::First()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
}

// On an empty table current_ becomes -1 and both flags are set.
void Table::Last()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    current_ = static_cast<int>(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
}

// At the last record only eof_ is set and the position stays put; Prior does the same at the first
// record with bof_.
void Table::Next()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    if (current_ + 1 < RecordCount()) {
        ++current_;
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Table::Prior()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    if (current_ > 0) {
        --current_;
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

// Linear search in table order. When no record matches, the position and any pending edit are left
// as they were.
bool Table::Locate(const QString& field, const QString& value)
{
    const int f = def_.FieldIndex(field);
    if (f < 0 || !Active()) return false;
    for (int i = 0; i < RecordCount(); ++i)
        if (SameText(rows_[std::size_t(i)].values[std::size_t(f)].toString(), value)) {
            if (state_ == State::Edit || state_ == State::Insert) Cancel();
            current_ = i;
            bof_ = eof_ = false;
            return true;
        }
    return false;
}

// While editing, reads come from the buffer, so unposted changes are visible. An unknown field or
// no current record gives a null value.
QVariant Table::Value(const QString& field) const
{
    const int f = def_.FieldIndex(field);
    if (f < 0) return {};
    if (state_ == State::Edit || state_ == State::Insert) return buffer_.values[std::size_t(f)];
    if (current_ < 0 || current_ >= RecordCount()) return {};
    return rows_[std::size_t(current_)].values[std::size_t(f)];
}

// A null value gives a null QString, never the text of a null QVariant.
QString Table::Text(const QString& field) const
{
    const QVariant v = Value(field);
    return v.isNull() ? QString() : v.toString();
}

// A null or non-numeric value gives 0; Real behaves the same way.
int Table::Int(const QString& field) const { return Value(field).toInt(); }

double Table::Real(const QString& field) const { return Value(field).toDouble(); }

// Null stays null so the column is written as SQL NULL. Text is cut to its size, so with size 5
// "12:345" becomes "12:34". Integer and Real convert, and a non-numeric text becomes 0.
QVariant Table::Cut(int field, const QVariant& value) const
{
    const FieldDef& f = def_.fields[std::size_t(field)];
    if (value.isNull()) return value;
    switch (f.type) {
    case FieldType::Text: return value.toString().left(f.size);
    case FieldType::Integer: return value.toInt();
    case FieldType::Real: return value.toDouble();
    }
    return value;
}

bool Table::SetValue(const QString& field, const QVariant& value)
{
    const int f = def_.FieldIndex(field);
    if (f < 0 || !(state_ == State::Edit || state_ == State::Insert)) return false;
    buffer_.values[std::size_t(f)] = Cut(f, value);
    return true;
}

// Insert and Append both add at the end: after Post the rows reload in rowid order.
bool Table::Insert() { return Append(); }

// The current position is remembered for Cancel, and the buffer gets id -1 and all-null values.
bool Table::Append()
{
    if (!Active() || readOnly_) return false;
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    returnTo_ = current_;
    buffer_ = Row{};
    buffer_.values.assign(def_.fields.size(), QVariant());
    state_ = State::Insert;
    return true;
}

// Calling Edit again keeps the buffer with its changes. The copy carries the row id that the
// UPDATE needs.
bool Table::Edit()
{
    if (!Active() || readOnly_ || current_ < 0) return false;
    if (state_ == State::Edit || state_ == State::Insert) return true;
    buffer_ = rows_[std::size_t(current_)];
    state_ = State::Edit;
    return true;
}

// After an insert, Cancel goes back to the remembered record, clamped to the last one; -1 stays
// -1.
void Table::Cancel()
{
    if (state_ == State::Insert) current_ = std::min(returnTo_, RecordCount() - 1);
    if (state_ == State::Edit || state_ == State::Insert) state_ = State::Browse;
}

// Not editing counts as done. A read-only store or a failed statement leaves the state as Edit or
// Insert, so the values can still be posted or cancelled. The columns are read again so the
// statement names only columns the file has.
bool Table::Post()
{
    if (!(state_ == State::Edit || state_ == State::Insert)) return true;
    if (store_.IsReadOnly()) return Fail(Str("STR5"), Str("STR7"));
    QSqlDatabase db = QSqlDatabase::database(store_.ConnectionName(), false);
    const QStringList actual = store_.ColumnsOf(def_.name);
    QStringList columns;
    std::vector<int> fields;
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        for (const QString& c : actual)
            if (c.compare(def_.fields[i].name, Qt::CaseInsensitive) == 0) {
                columns << Quoted(c);
                fields.push_back(static_cast<int>(i));
                break;
            }
    QSqlQuery q(db);
    if (state_ == State::Insert) {
        QStringList marks;
        for (int k = 0; k < columns.size(); ++k) marks << QStringLiteral("?");
        q.prepare(QStringLiteral("INSERT INTO ") + Quoted(def_.name) + QStringLiteral(" (") +
                  columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                  QLatin1Char(')'));
    } else {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
        q.prepare(QStringLiteral("UPDATE ") + Quoted(def_.name) + QStringLiteral(" SET ") +
                  sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"));
    }
    // Binds follow the column order; an UPDATE binds the rowid last for its WHERE.
    for (int f : fields) q.addBindValue(buffer_.values[std::size_t(f)]);
    if (state_ == State::Edit) q.addBindValue(buffer_.id);
    if (!q.exec()) return Fail(Str("STR5"), q.lastError().text());
    // For an insert, lastInsertId is the new rowid, which is then looked up in the reloaded rows.
    const qint64 id = state_ == State::Insert ? q.lastInsertId().toLongLong() : buffer_.id;
    state_ = State::Browse;
    Load();
    current_ = -1;
    for (int i = 0; i < RecordCount(); ++i)
        if (rows_[std::size_t(i)].id == id) current_ = i;
    // If the written row is not found after reloading, the first record becomes current.
    if (current_ < 0 && !rows_.empty()) current_ = 0;
    bof_ = eof_ = rows_.empty();
    return true;
}

// During an insert this only cancels; nothing is deleted.
bool Table::Delete()
{
    if (!Active() || readOnly_ || current_ < 0) return false;
    if (store_.IsReadOnly()) return Fail(Str("STR5"), Str("STR7"));
    if (state_ == State::Insert) {
        Cancel();
        return true;
    }
    QSqlQuery q(QSqlDatabase::database(store_.ConnectionName(), false));
    q.prepare(QStringLiteral("DELETE FROM ") + Quoted(def_.name) + QStringLiteral(" WHERE rowid = ?"));
    q.addBindValue(rows_[std::size_t(current_)].id);
    if (!q.exec()) return Fail(Str("STR5"), q.lastError().text());
    state_ = State::Browse;
    const int was = current_;
    Load();
    // The position stays at the same index, clamped. Deleting index 4 of five records leaves index
    // 3, and deleting the only record leaves -1.
    current_ = std::min(was, RecordCount() - 1);
    bof_ = eof_ = rows_.empty();
    return true;
}

qint64 Table::Bookmark() const
{
    if (current_ < 0 || current_ >= RecordCount()) return -1;
    return rows_[std::size_t(current_)].id;
}

// Bookmark -1 matches no row, so the position is unchanged and false is returned.
bool Table::GotoBookmark(qint64 bookmark)
{
    for (int i = 0; i < RecordCount(); ++i)
        if (rows_[std::size_t(i)].id == bookmark) {
            current_ = i;
            bof_ = eof_ = false;
            return true;
        }
    return false;
}

// A close and reopen applies the flag and drops any pending edit. Only an active table is
// reopened. Open places it at the first record, and the bookmark then moves it back when that row
// still exists.
void Table::SetReadOnly(bool on)
{
    const qint64 mark = Bookmark();
    const bool wasActive = Active();
    Close();
    readOnly_ = on;
    if (wasActive && Open()) GotoBookmark(mark);
}

} // namespace velmar
