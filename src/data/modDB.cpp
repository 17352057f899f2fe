/*
 * Keeps a whole query result in memory and lets callers walk, filter and edit it in the manner of
 * a client-side record set backed by an SQLite file. OpenDatabase opens and locks down the engine
 * handle held in shared ConnectionData. OpenQuery steps one statement to its end and copies every
 * value into fixed-size Cell slots, with text and bytes packed into a single arena string. Every
 * move first calls leaveRow, which writes pending edits through Update as an INSERT or as an
 * UPDATE by rowid. Field reads and writes one column of the current row, including chunked writes,
 * whose run Update ends.
 */
#include "data/modDB.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace lumadex {

// ---------------------------------------------------------------------------------------------------------------
// Shared state

struct ConnectionData {
    // The key=value string built by ConnectionStringFor; the file path is read back from its DBQ=
    // part.
    QString connectionString;
    int cursorLocation = 3; // client side: every row is fetched at open
    // Owned here: each RecordsetData holds this data through a shared pointer, so the handle stays
    // open while any record set from the connection lives.
    sqlite3* db = nullptr;
    qint64 fileSize = 0; // an upper bound for what one query can read, to size the arena once
    // sqlite3_close_v2 defers the real close until every statement on the handle is finalized.
    ~ConnectionData() {
        if (db)
            sqlite3_close_v2(db);
    }
};

namespace {

// The storage class of one value; it decides which of a Cell's number, offset and length mean
// anything.
enum CellType : quint8 { CellNull, CellInteger, CellReal, CellText, CellBlob };

// One value of a row. Text and bytes live in the record set's arena, so a large table costs few allocations.
struct Cell {
    // Integers as they are; reals as the bit pattern of a double, copied in and out with memcpy.
    qint64 number = 0;
    // For text and blob cells only: byte position and length within RecordsetData::arena, both
    // 32-bit.
    quint32 offset = 0;
    quint32 length = 0;
    CellType type = CellNull;
};

} // namespace

// Everything a Recordset reads and edits; holding the ConnectionData keeps the engine handle alive
// for Update.
struct RecordsetData {
    std::shared_ptr<ConnectionData> connection;
    QString table; // where changed and new rows are written; empty when the rows cannot be written
    QStringList names;
    int columns = 0;
    // Row-major: row r, column c sits at r*columns+c, so with 3 columns row 2 column 1 is index 7.
    std::vector<Cell> cells; // rows x columns
    // One per row, in row order; 0 for every row when the query was not read with its rowid.
    std::vector<qint64> rowids;
    std::string arena; // geometric growth; QByteArray::append did not keep up with big tables
    int rows = 0;

    QString filter;
    bool filtered = false;
    // Row indexes in ascending order as SetFilter finds them, followed by rows added later by
    // Update.
    std::vector<int> visible; // rows that pass the filter, when filtered
    int position = 0;         // index into the visible rows; -1 is BOF, count is EOF

    bool adding = false;
    // One QVariant per column, all invalid right after AddNew, so unset columns become NULL in
    // memory.
    std::vector<QVariant> pending; // the new row between AddNew and Update
    std::vector<bool> dirty;       // columns changed on the current row
    bool edited = false;           // any of them: checked on every move, so kept apart
    std::vector<bool> chunked;     // columns that received a chunk on the current row

    // The number of rows a position can address; with 10 rows and 3 passing the filter it is 3.
    int count() const { return filtered ? int(visible.size()) : rows; }
    // No bounds check: pos must lie in 0..count()-1, which currentRow ensures before calling.
    int rowAt(int pos) const { return filtered ? visible[size_t(pos)] : pos; }
};

// The message reaches std::runtime_error as UTF-8 through toStdString.
DbError::DbError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {

// A null handle means sqlite3_open_v2 could not even allocate one, which only happens when memory
// runs out.
QString engineMessage(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// Runs the SQL and discards any rows; the engine's own text is preferred, and it must be freed
// with sqlite3_free.
void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : engineMessage(db);
        sqlite3_free(error);
        throw DbError(message);
    }
}

// Takes everything after the first DBQ= to the end, so DBQ has to be the last key;
// ConnectionStringFor puts it there.
QString pathFromConnectionString(const QString& connectionString) {
    const int at = connectionString.indexOf(QLatin1String("DBQ="), 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : connectionString.mid(at + 4);
}

// The stranger who wrote an update file must not get to run anything: no schema functions, views or triggers.
void harden(sqlite3* db) {
    // Defensive mode turns off the engine features that can corrupt the file through ordinary SQL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A locked file is retried for up to 2000 ms before the call reports it busy.
    sqlite3_busy_timeout(db, 2000);
    exec(db, "PRAGMA trusted_schema=OFF");
}

// How a value the program wrote is stored: the one place that maps Qt's types to the engine's.
CellType storageType(const QVariant& value) {
    // Both an invalid and a null QVariant become NULL.
    if (!value.isValid() || value.isNull())
        return CellNull;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    // A bool is stored as the integer 0 or 1.
    case QMetaType::Bool:
        return CellInteger;
    case QMetaType::Double:
    case QMetaType::Float:
        return CellReal;
    // QByteArray is the only type stored as a blob.
    case QMetaType::QByteArray:
        return CellBlob;
    // Anything else, QString included, is stored as the text of its toString.
    default:
        return CellText;
    }
}

void bindValue(sqlite3_stmt* stmt, int slot, const QVariant& value) {
    switch (storageType(value)) {
    case CellNull:
        sqlite3_bind_null(stmt, slot);
        break;
    case CellInteger:
        sqlite3_bind_int64(stmt, slot, value.toLongLong());
        break;
    case CellReal:
        sqlite3_bind_double(stmt, slot, value.toDouble());
        break;
    case CellBlob: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the bytes at once, which is needed because bytes
        // dies at the end of this case.
        sqlite3_bind_blob64(stmt, slot, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case CellText: {
        const QByteArray text = value.toString().toUtf8();
        // Same as for blobs: the local UTF-8 buffer ends here, so the engine takes a copy.
        sqlite3_bind_text64(stmt, slot, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// Finalizes its prepared statement when it goes out of scope, so every early throw in Update and
// OpenQuery releases it.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
            throw DbError(engineMessage(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    // Not copyable, so each prepared statement is finalized exactly once.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// Doubles embedded quotes before wrapping: my"col becomes "my""col".
QString quotedName(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The path goes last so pathFromConnectionString can take all that follows DBQ=.
QString ConnectionStringFor(const QString& path) {
    return QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb);") + QStringLiteral("UID=;PWD=") +
           QLatin1String(DatabasePassword) + QStringLiteral(";DBQ=") + path;
}

// "SELECT Name FROM tblCards WHERE Group=2 ORDER BY Group" gets both words quoted, while "GROUP
// BY" is left alone by the look-ahead.
QString EngineQueryText(const QString& sqlText) {
    // The engine reserves the word; the column of that name must be quoted.
    static const QRegularExpression group(QStringLiteral("\\bGroup\\b(?!\\s+by\\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = sqlText;
    text.replace(group, QStringLiteral("\"Group\""));
    return text;
}

// ---------------------------------------------------------------------------------------------------------------
// Connection

Connection::Connection()
    : d(std::make_shared<ConnectionData>()) {}

// A default Connection has its data but no handle, so this is false until OpenDatabase succeeds.
bool Connection::IsOpen() const {
    return d && d->db;
}
QString Connection::ConnectionString() const {
    return d ? d->connectionString : QString();
}
int Connection::CursorLocation() const {
    return d ? d->cursorLocation : 0;
}

void OpenDatabase(Connection& connection, const QString& path) {
    // The fresh data drops this object's share of any earlier one; the old handle closes only once
    // no record set still holds it.
    connection = Connection();
    connection.d->connectionString = ConnectionStringFor(path);
    // The value CursorLocation reports, the same as the field's default.
    connection.d->cursorLocation = 3;

    const QString file = pathFromConnectionString(connection.d->connectionString);
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails instead of becoming a new empty database;
    // NOMUTEX means one thread at a time per handle.
    const int rc =
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The engine usually returns a handle even when opening fails, so its message is read
        // before the handle is closed.
        const QString reason = engineMessage(db);
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(file, reason));
    }
    try {
        harden(db);
        // The engine opens lazily; reading the schema now tells a file that is no database at once.
        exec(db, "SELECT count(*) FROM sqlite_schema");
    } catch (const DbError& error) {
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(file, error.message()));
    }
    // Stored only after every check has passed, so IsOpen stays false whenever opening throws.
    connection.d->db = db;
    // OpenQuery uses this size to reserve its arena once.
    connection.d->fileSize = QFileInfo(file).size();
}

void ExecuteInTransaction(const Connection& connection, const std::function<void()>& work) {
    if (!connection.IsOpen())
        throw DbError(QStringLiteral("The database is not open."));
    sqlite3* db = connection.d->db;
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so work never
    // has to upgrade a read lock partway through.
    exec(db, "BEGIN IMMEDIATE");
    try {
        work();
    } catch (...) {
        // The rollback's own result is ignored so the exception from work is the one that
        // propagates.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec(db, "COMMIT");
}

// ---------------------------------------------------------------------------------------------------------------
// Opening a record set

namespace {

// Writes one column of the current step into cell, appending text and blob bytes to the arena.
void storeCell(RecordsetData& d, Cell& cell, sqlite3_stmt* stmt, int col) {
    // One call into the statement per cell; the value's own accessors are cheaper than the column ones.
    sqlite3_value* value = sqlite3_column_value(stmt, col);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        cell.type = CellInteger;
        cell.number = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT: {
        cell.type = CellReal;
        const double number = sqlite3_value_double(value);
        // Copying the bits keeps a double in the integer slot without breaking aliasing rules.
        std::memcpy(&cell.number, &number, sizeof number);
        break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
        // Ask for the bytes before their length, as the engine wants it.
        const void* data = text ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
        cell.type = text ? CellText : CellBlob;
        // The offset is the arena's size before the append: with 100 bytes held, a 20-byte text
        // gets offset 100, length 20, and the arena grows to 120.
        cell.offset = quint32(d.arena.size());
        // The count excludes the text's terminator, so the arena holds no terminators.
        cell.length = quint32(sqlite3_value_bytes(value));
        d.arena.append(static_cast<const char*>(data), cell.length);
        break;
    }
    default:
        // SQLITE_NULL lands here.
        cell.type = CellNull;
    }
}

// "SELECT * FROM t ..." is read with each row's rowid beside it, so a changed row can be written back.
bool readsWholeTable(const QString& sqlText, QString* table, QString* withRowid) {
    // Only a bare identifier matches, so a quoted table name or "SELECT a, *" is read without
    // rowids.
    static const QRegularExpression plain(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = plain.match(sqlText);
    if (!match.hasMatch())
        return false;
    *table = match.captured(1);
    // The anchored match guarantees the first '*' is the one after SELECT: "SELECT * FROM tblCards
    // WHERE ID=3" becomes "SELECT _rowid_, * FROM tblCards WHERE ID=3".
    const int star = sqlText.indexOf(QLatin1Char('*'));
    *withRowid = sqlText.left(star) + QStringLiteral("_rowid_, ") + sqlText.mid(star);
    return true;
}

} // namespace

void OpenQuery(Recordset& recordset, const Connection& connection, const QString& sqlText) {
    // A fresh record set, so a throw before the connection is set leaves one that IsOpen reports
    // closed.
    recordset = Recordset();
    RecordsetData& d = *recordset.d;
    if (!connection.IsOpen())
        throw DbError(QStringLiteral("The database is not open."));
    d.connection = connection.d;
    sqlite3* db = connection.d->db;

    QString table, withRowid;
    const bool writable = readsWholeTable(sqlText, &table, &withRowid);
    std::unique_ptr<Statement> statement;
    int first = 0;
    if (writable) {
        try {
            // Preparing fails for a WITHOUT ROWID table, where _rowid_ does not exist; the plain
            // text is then prepared below.
            statement = std::make_unique<Statement>(db, EngineQueryText(withRowid));
            d.table = table;
            // Column 0 now holds the rowid, so every field index below is shifted by first.
            first = 1;
        } catch (const DbError&) {
            // A table without rowids can still be read; only writing it back is impossible.
        }
    }
    if (!statement)
        statement = std::make_unique<Statement>(db, EngineQueryText(sqlText));
    sqlite3_stmt* stmt = statement->stmt;

    d.columns = sqlite3_column_count(stmt) - first;
    // Growing the arena row by row copies it again and again; the file's size bounds what the rows can hold.
    d.arena.reserve(size_t(qBound<qint64>(0, connection.d->fileSize, qint64(256) << 20)));
    for (int col = 0; col < d.columns; ++col) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, col + first));
        d.names << name;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Takes column 0, which is the rowid whenever first is 1.
        d.rowids.push_back(first ? sqlite3_value_int64(sqlite3_column_value(stmt, 0)) : 0);
        const size_t base = d.cells.size();
        // New cells start as default NULL cells until storeCell fills them.
        d.cells.resize(base + size_t(d.columns));
        for (int col = 0; col < d.columns; ++col)
            storeCell(d, d.cells[base + size_t(col)], stmt, col + first);
        ++d.rows;
    }
    // A step error throws with the rows read so far already held in d.
    if (rc != SQLITE_DONE)
        throw DbError(engineMessage(db));
    // Sized to the columns now that they are known; position 0 is the first row, and an empty
    // result is at BOF and EOF alike.
    d.dirty.assign(size_t(d.columns), false);
    d.chunked.assign(size_t(d.columns), false);
    d.position = 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset()
    : d(std::make_shared<RecordsetData>()) {}

// True once OpenQuery has got past its open-connection check.
bool Recordset::IsOpen() const {
    return d && d->connection;
}
int Recordset::RecordCount() const {
    return d->count();
}
// An empty record set is at BOF and EOF at once.
bool Recordset::IsBOF() const {
    return d->count() == 0 || d->position < 0;
}
bool Recordset::IsEOF() const {
    return d->count() == 0 || d->position >= d->count();
}

// Writes pending edits first; on an empty set it raises no error.
void Recordset::MoveFirst() {
    leaveRow();
    d->position = 0;
}

// From the last row this steps onto EOF at position count; at EOF it throws.
void Recordset::MoveNext() {
    if (IsEOF())
        throw DbError(QStringLiteral("There is no next row: the record set is at its end."));
    leaveRow();
    ++d->position;
}

// From position 0 this steps onto BOF at -1.
void Recordset::MovePrevious() {
    if (IsBOF())
        throw DbError(QStringLiteral("There is no previous row: the record set is at its start."));
    leaveRow();
    --d->position;
}

// Clamped to -1..count: at position 2 of 5, Move(10) lands on 5 (EOF) and Move(-10) on -1 (BOF);
// the 64-bit sum cannot overflow.
void Recordset::Move(int n) {
    if (n == 0)
        return;
    leaveRow();
    const qint64 target = qint64(d->position) + n;
    d->position = int(qBound<qint64>(-1, target, qint64(d->count())));
}

void Recordset::SetFilter(const QString& criteria) {
    leaveRow();
    const QString trimmed = criteria.trimmed();
    if (trimmed.isEmpty()) {
        d->filter.clear();
        d->filtered = false;
        d->visible.clear();
        d->position = 0;
        return;
    }
    // Only "Field = integer" is understood, such as "CardID = 12"; anything else throws.
    static const QRegularExpression equals(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(-?\\d+)$"));
    const QRegularExpressionMatch match = equals.match(trimmed);
    if (!match.hasMatch())
        throw DbError(QStringLiteral("Unsupported filter: %1").arg(criteria));
    // An unknown field throws here, before the previous filter's rows are cleared.
    const int col = column(match.captured(1));
    const qint64 wanted = match.captured(2).toLongLong();
    d->visible.clear();
    for (int row = 0; row < d->rows; ++row) {
        const Cell& c = d->cells[size_t(row) * size_t(d->columns) + size_t(col)];
        // Non-integer cells are compared after converting to an integer, so text "12" passes for
        // 12, while NULL never passes.
        if ((c.type == CellInteger && c.number == wanted) ||
            (c.type != CellInteger && cell(row, col).toLongLong() == wanted && !cell(row, col).isNull()))
            d->visible.push_back(row);
    }
    d->filter = criteria;
    d->filtered = true;
    d->position = 0;
}

QString Recordset::Filter() const {
    return d->filter;
}

QStringList Recordset::FieldNames() const {
    return d->names;
}

// Case-insensitive, like the second pass in column.
bool Recordset::HasField(const QString& name) const {
    return std::any_of(d->names.begin(), d->names.end(),
                       [&](const QString& field) { return field.compare(name, Qt::CaseInsensitive) == 0; });
}

int Recordset::column(const QString& name) const {
    // Callers mostly spell a field as the table does; look that up first without building a lower-case copy.
    for (int col = 0; col < d->columns; ++col)
        if (d->names[col] == name)
            return col;
    for (int col = 0; col < d->columns; ++col)
        if (d->names[col].compare(name, Qt::CaseInsensitive) == 0)
            return col;
    // Reached only when no field matches in either pass.
    throw DbError(QStringLiteral("Item cannot be found: the record set has no field named %1.").arg(name));
}

int Recordset::currentRow() const {
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("Either BOF or EOF is true: there is no current row."));
    return d->rowAt(d->position);
}

// Builds a new QVariant on every call; text is decoded from the arena's UTF-8 each time.
QVariant Recordset::cell(int row, int col) const {
    const Cell& c = d->cells[size_t(row) * size_t(d->columns) + size_t(col)];
    switch (c.type) {
    case CellInteger:
        return QVariant(c.number);
    case CellReal: {
        double value;
        std::memcpy(&value, &c.number, sizeof value);
        return QVariant(value);
    }
    case CellText:
        return QVariant(QString::fromUtf8(d->arena.data() + c.offset, qsizetype(c.length)));
    case CellBlob:
        return QVariant(QByteArray(d->arena.data() + c.offset, qsizetype(c.length)));
    case CellNull:
        break;
    }
    return QVariant();
}

void Recordset::setCell(int row, int col, const QVariant& value) {
    Cell& c = d->cells[size_t(row) * size_t(d->columns) + size_t(col)];
    // Starts from an empty cell so no stale offset or length survives a type change.
    c = Cell();
    c.type = storageType(value);
    switch (c.type) {
    case CellNull:
        return;
    case CellInteger:
        c.number = value.toLongLong();
        return;
    case CellReal: {
        const double number = value.toDouble();
        std::memcpy(&c.number, &number, sizeof number);
        return;
    }
    case CellBlob:
    case CellText:
        break;
    }
    const QByteArray data = c.type == CellBlob ? value.toByteArray() : value.toString().toUtf8();
    // The new bytes are appended, so the cell's earlier bytes stay in the arena unreferenced.
    c.offset = quint32(d->arena.size());
    c.length = quint32(data.size());
    d->arena.append(data.constData(), size_t(data.size()));
}

QVariant Recordset::Value(const QString& name) const {
    const int col = column(name);
    // While a row is being added, values come from pending rather than from any stored row.
    if (d->adding)
        return d->pending[size_t(col)];
    return cell(currentRow(), col);
}

// The view points into the arena and holds only until the arena next grows; while adding, or for
// numbers and NULL, it is empty.
QByteArrayView Recordset::Utf8(const QString& name) const {
    const int col = column(name);
    if (d->adding)
        return {};
    const Cell& c = d->cells[size_t(currentRow()) * size_t(d->columns) + size_t(col)];
    if (c.type != CellText && c.type != CellBlob)
        return {};
    return QByteArrayView(d->arena.data() + c.offset, qsizetype(c.length));
}

QString Recordset::Text(const QString& name) const {
    return Value(name).toString();
}

qint64 Recordset::Integer(const QString& name) const {
    return Value(name).toLongLong();
}

void Recordset::SetValue(const QString& name, const QVariant& value) {
    const int col = column(name);
    if (d->adding) {
        d->pending[size_t(col)] = value;
    } else {
        setCell(currentRow(), col, value);
    }
    // Marked dirty even when the value equals the old one, so Update writes it anyway.
    d->dirty[size_t(col)] = true;
    d->edited = true;
}

// The Field refers back to this Recordset object to read and write its current row.
Field Recordset::Fields(const QString& name) {
    return Field(this, column(name));
}

void Recordset::AddNew() {
    if (!IsOpen())
        throw DbError(QStringLiteral("The record set is not open."));
    if (d->table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be changed."));
    // Writes the previous row's edits first, so a failed write stops AddNew before adding starts.
    leaveRow();
    d->adding = true;
    d->pending.assign(size_t(d->columns), QVariant());
}

// Moving away writes what was changed on the row, as the client cursor does; Update also ends the chunk run.
void Recordset::leaveRow() {
    if (d->adding || d->edited)
        Update();
}

void Recordset::Update() {
    if (d->table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be changed."));
    sqlite3* db = d->connection->db;
    // Only dirty columns go into the SQL, in column order, which is also the order of the bound
    // slots.
    std::vector<int> changed;
    for (int col = 0; col < d->columns; ++col)
        if (d->dirty[size_t(col)])
            changed.push_back(col);

    if (d->adding) {
        QStringList names, marks;
        for (int col : changed) {
            names << quotedName(d->names[col]);
            marks << QStringLiteral("?");
        }
        // With no dirty columns the engine fills in every default; otherwise, for example, INSERT
        // INTO "tblCards" ("Name","Group") VALUES (?,?).
        const QString sql = changed.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(d->table))
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(quotedName(d->table), names.join(QLatin1Char(',')),
                                                       marks.join(QLatin1Char(',')));
        Statement insert(db, sql);
        int slot = 1;
        for (int col : changed)
            bindValue(insert.stmt, slot++, d->pending[size_t(col)]);
        if (sqlite3_step(insert.stmt) != SQLITE_DONE)
            throw DbError(engineMessage(db));
        // The new row joins the record set and becomes current.
        const int row = d->rows++;
        // The rowid the engine gave the new row, so a later UPDATE can find it.
        d->rowids.push_back(sqlite3_last_insert_rowid(db));
        d->cells.resize(size_t(d->rows) * size_t(d->columns));
        for (int col = 0; col < d->columns; ++col)
            setCell(row, col, d->pending[size_t(col)]);
        if (d->filtered)
            d->visible.push_back(row);
        // The new row becomes the current one at the last position.
        d->position = d->count() - 1;
        d->adding = false;
        d->pending.clear();
    } else if (!changed.empty()) {
        const int row = currentRow();
        QStringList assignments;
        for (int col : changed)
            assignments << quotedName(d->names[col]) + QStringLiteral("=?");
        // For example UPDATE "tblCards" SET "Name"=?,"Group"=? WHERE _rowid_=?.
        Statement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_=?")
                                 .arg(quotedName(d->table), assignments.join(QLatin1Char(','))));
        int slot = 1;
        for (int col : changed)
            bindValue(update.stmt, slot++, cell(row, col));
        // The rowid takes the slot after the last value.
        sqlite3_bind_int64(update.stmt, slot, d->rowids[size_t(row)]);
        if (sqlite3_step(update.stmt) != SQLITE_DONE)
            throw DbError(engineMessage(db));
    }
    // Cleared even when nothing was written, which also ends the chunk run for AppendChunk.
    d->dirty.assign(size_t(d->columns), false);
    d->edited = false;
    d->chunked.assign(size_t(d->columns), false);
}

// ---------------------------------------------------------------------------------------------------------------
// Field

QVariant Field::Value() const {
    return rs->d->adding ? rs->d->pending[size_t(column)] : rs->cell(rs->currentRow(), column);
}

// Counts UTF-8 bytes for anything but bytes: "é" gives 2, and the integer 1234 gives 4.
qint64 Field::ActualSize() const {
    const QVariant value = Value();
    if (value.isNull())
        return 0;
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray().size() : value.toString().toUtf8().size();
}

QByteArray Field::GetChunk(qint64 length) const {
    const QVariant value = Value();
    if (value.isNull())
        throw DbError(QStringLiteral("The field %1 holds no data.").arg(rs->d->names[column]));
    const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    // Always from the value's start, not from a running offset; a negative length yields an empty
    // array.
    return bytes.left(qsizetype(qMax<qint64>(0, length)));
}

void Field::AppendChunk(const QByteArray& bytes) {
    RecordsetData& d = *rs->d;
    // The first chunk on a row replaces the value; later ones on the same row append to it.
    QByteArray value;
    // chunked is cleared by Update, so the first chunk on each row starts the value anew.
    if (d.chunked[size_t(column)])
        value = Value().toByteArray();
    value.append(bytes);
    if (d.adding)
        d.pending[size_t(column)] = value;
    else
        rs->setCell(rs->currentRow(), column, value);
    d.dirty[size_t(column)] = true;
    d.edited = true;
    d.chunked[size_t(column)] = true;
}

} // namespace lumadex
