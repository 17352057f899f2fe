#include "data/Recordset.h"

#include "data/DatabaseEngine.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

namespace lumadex {

namespace {

QString pathFromConnectionString(const QString& connectionString) {
    const int at = connectionString.indexOf(QLatin1String("DBQ="), 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : connectionString.mid(at + 4);
}

// The stranger who wrote an update file must not get to run anything: no schema functions, views or triggers.
void harden(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(db, 2000);
    exec(db, "PRAGMA trusted_schema=OFF");
}

} // namespace

QString ConnectionStringFor(const QString& path) {
    return QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb);") + QStringLiteral("UID=;PWD=") +
           QLatin1String(DatabasePassword) + QStringLiteral(";DBQ=") + path;
}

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
    connection = Connection();
    connection.d->connectionString = ConnectionStringFor(path);
    connection.d->cursorLocation = 3;

    const QString file = pathFromConnectionString(connection.d->connectionString);
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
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
    connection.d->db = db;
    connection.d->fileSize = QFileInfo(file).size();
}

void ExecuteInTransaction(const Connection& connection, const std::function<void()>& work) {
    if (!connection.IsOpen())
        throw DbError(QStringLiteral("The database is not open."));
    sqlite3* db = connection.d->db;
    exec(db, "BEGIN IMMEDIATE");
    try {
        work();
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec(db, "COMMIT");
}

// ---------------------------------------------------------------------------------------------------------------
// Opening a record set

namespace {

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
        std::memcpy(&cell.number, &number, sizeof number);
        break;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
        // Ask for the bytes before their length, as the engine wants it.
        const void* data = text ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
        cell.type = text ? CellText : CellBlob;
        cell.offset = quint32(d.arena.size());
        cell.length = quint32(sqlite3_value_bytes(value));
        d.arena.append(static_cast<const char*>(data), cell.length);
        break;
    }
    default:
        cell.type = CellNull;
    }
}

// "SELECT * FROM t ..." is read with each row's rowid beside it, so a changed row can be written back.
bool readsWholeTable(const QString& sqlText, QString* table, QString* withRowid) {
    static const QRegularExpression plain(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = plain.match(sqlText);
    if (!match.hasMatch())
        return false;
    *table = match.captured(1);
    const int star = sqlText.indexOf(QLatin1Char('*'));
    *withRowid = sqlText.left(star) + QStringLiteral("_rowid_, ") + sqlText.mid(star);
    return true;
}

} // namespace

void OpenQuery(Recordset& recordset, const Connection& connection, const QString& sqlText) {
    recordset = Recordset();
    RecordsetData& d = *recordset.d;
    if (!connection.IsOpen())
        throw DbError(QStringLiteral("The database is not open."));
    d.connection = connection.d;
    sqlite3* db = connection.d->db;

    QString table, withRowid;
    const bool writable = readsWholeTable(sqlText, &table, &withRowid);
    std::unique_ptr<RowStatement> statement;
    int first = 0;
    if (writable) {
        try {
            statement = std::make_unique<RowStatement>(db, EngineQueryText(withRowid));
            d.table = table;
            first = 1;
        } catch (const DbError&) {
            // A table without rowids can still be read; only writing it back is impossible.
        }
    }
    if (!statement)
        statement = std::make_unique<RowStatement>(db, EngineQueryText(sqlText));
    sqlite3_stmt* stmt = statement->stmt;

    d.columns = sqlite3_column_count(stmt) - first;
    // Growing the arena row by row copies it again and again; the file's size bounds what the rows can hold.
    const qint64 bound = qBound<qint64>(0, connection.d->fileSize, qint64(256) << 20);
    d.arena.reserve(size_t(bound));
    // Likewise the cells: a stored row takes some tens of bytes, so this is ample; untouched capacity costs nothing.
    d.cells.reserve(size_t(bound / 32 + 1) * size_t(qMax(d.columns, 1)));
    d.rowids.reserve(size_t(bound / 32 + 1));
    for (int col = 0; col < d.columns; ++col) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, col + first));
        d.names << name;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        d.rowids.push_back(first ? sqlite3_value_int64(sqlite3_column_value(stmt, 0)) : 0);
        const size_t base = d.cells.size();
        d.cells.resize(base + size_t(d.columns));
        for (int col = 0; col < d.columns; ++col)
            storeCell(d, d.cells[base + size_t(col)], stmt, col + first);
        ++d.rows;
    }
    if (rc != SQLITE_DONE)
        throw DbError(engineMessage(db));
    d.dirty.assign(size_t(d.columns), false);
    d.chunked.assign(size_t(d.columns), false);
    d.position = 0;
}

} // namespace lumadex
