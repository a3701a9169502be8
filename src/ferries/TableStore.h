#pragma once
// The embedded table store: one SQLite file with the ferry table "Ferries"
// and the route table "Wegpkte", and a cursor over a table with the usual
// record operations (move, locate, read and write fields, post, delete).
//
// Tables and field names come only from the fixed definitions below; values
// always travel as bound parameters. Text fields are cut to their size here,
// as the table would.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace velmar {

class MessageSink;

enum class FieldType { Text, Integer, Real };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, for text fields
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    // The field of that name, letter case ignored; -1 when none.
    int FieldIndex(const QString& field) const;
};

// "Ferries": Name, Call_sgn, FaxNr, RouteName, Speed, Waves_h, Waves_dir,
// Wind_ff, Wind_dir, then Mon1..Mon12, Die1.., Mit1.., Don1.., Fre1..,
// Sam1.., Son1..Son12 (93 fields).
const TableDef& FerriesTable();
// "Wegpkte": RouteName, From, To, Lon_1, Lat_1 ... Lon_12, Lat_12, Anzahl.
const TableDef& RoutesTable();

// The timetable field of a day (1 Sunday ... 7 Saturday) and slot (1..12).
QString TimetableField(int dayDigit, int slot);

// Case-insensitive equality as the store's locate uses it (full Unicode
// case folding: "Göteborg" equals "GÖTEBORG").
bool SameText(const QString& a, const QString& b);

// The store file. Opening keeps what is there: a missing file is created;
// a damaged or foreign file is moved aside under a time-stamped name (the
// user is told) and a fresh one created; a locked or unreadable file, or one
// that cannot be written, is left alone with a message.
class TableStore {
public:
    enum class OpenResult { Opened, Created, Recreated, ReadOnly, Failed };

    TableStore();
    ~TableStore();
    TableStore(const TableStore&) = delete;
    TableStore& operator=(const TableStore&) = delete;

    // busyTimeoutMs: how long a lock held by someone else is waited for.
    OpenResult Open(const QString& path, MessageSink& sink, int busyTimeoutMs = 10000);
    void Close();
    bool IsOpen() const { return open_; }
    bool IsReadOnly() const { return readOnly_; }
    QString Path() const { return path_; }
    // Where a damaged file was put, after a Recreated open.
    QString MovedAsideTo() const { return movedAside_; }
    // The Qt connection of the store (for the table cursors).
    QString ConnectionName() const { return connection_; }
    // The columns a table actually has (it may have been made by another
    // version), in table order.
    QStringList ColumnsOf(const QString& table) const;

    // The file name in the user's folder.
    static QString FileName() { return QStringLiteral("RouteDB.sqlite"); }

private:
    bool CreateMissingTables(QString& error);
    QString connection_;
    QString path_;
    QString movedAside_;
    bool open_ = false;
    bool readOnly_ = false;
};

// A cursor over one table: every record is read into memory on open (the
// tables hold a few dozen records), and writes go straight to the file.
class Table {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(TableStore& store, const TableDef& def, MessageSink& sink);

    const TableDef& Def() const { return def_; }
    bool Open();
    void Close();          // ends a pending edit (cancels it)
    bool Active() const { return state_ != State::Inactive; }
    State CurrentState() const { return state_; }
    // Opens the table for the count when it is closed, and restores that.
    bool IsEmpty();
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // 1-based position of the current record; 0 when there is none.
    int RecNo() const { return current_ + 1; }

    void First();
    void Prior();
    void Next();
    void Last();
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    // The first record in table order whose field equals value, letter
    // case ignored, becomes current.
    bool Locate(const QString& field, const QString& value);

    QVariant Value(const QString& field) const;
    QString Text(const QString& field) const;
    int Int(const QString& field) const;
    double Real(const QString& field) const;
    // Only in the Edit or Insert state; text is cut to the field size.
    bool SetValue(const QString& field, const QVariant& value);

    // Record editing. Insert and Append start a new empty record.
    bool Insert();
    bool Append();
    bool Edit();
    // Writes the current record; failures are told and leave the edit open.
    bool Post();
    void Cancel();
    bool Delete();

    // A record kept across a close and reopen (its row id); -1 for none.
    qint64 Bookmark() const;
    bool GotoBookmark(qint64 bookmark);

    void SetReadOnly(bool on);
    bool ReadOnly() const { return readOnly_; }

private:
    struct Row {
        qint64 id = -1;
        std::vector<QVariant> values;
    };
    bool Load();
    bool Fail(const QString& what, const QString& detail);
    QVariant Cut(int field, const QVariant& value) const;

    TableStore& store_;
    const TableDef& def_;
    MessageSink& sink_;
    std::vector<Row> rows_;
    Row buffer_;
    int current_ = -1;
    State state_ = State::Inactive;
    bool bof_ = true, eof_ = true;
    bool readOnly_ = false;
    int returnTo_ = -1; // where Cancel goes back to after an insert
};

} // namespace velmar
