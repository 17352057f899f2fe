/*
 * Wraps SQLite's C API in owning classes. Database holds a connection, Statement a prepared
 * statement on that connection, and Transaction a BEGIN IMMEDIATE that rolls back unless
 * committed. Each failure becomes a DbError carrying SQLite's message. Statement keeps the raw
 * handle and Transaction a reference to its Database, so the Database must outlive both. Moving a
 * Database leaves the source with a null handle.
 */
#include "data/Database.h"

#include <sqlite3.h>

#include <utility>

namespace lumadex {

DbError::DbError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {

QString messageOf(sqlite3* db) {
    // sqlite3_open_v2 leaves a null handle only when it cannot allocate one, which is why the
    // message is "out of memory" in that case.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// ReadWrite opens the file read-write and never creates it, as does any value not listed.
int openFlags(Database::Access access) {
    switch (access) {
    case Database::Access::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case Database::Access::Create:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case Database::Access::ReadWrite:
        break;
    }
    return SQLITE_OPEN_READWRITE;
}

} // namespace

Database::Database(const QString& path, Access access, const DbLimits& limits)
    : m_path(path) {
    // NOMUTEX means SQLite takes no lock of its own on this connection, so it must not be used
    // from two threads at once.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, openFlags(access) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = messageOf(m_db);
        // A failed open can still return a handle that must be closed. The message is read first,
        // because closing frees it.
        close();
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(path, reason));
    }
    // The writer of an update file must not get to run anything: no schema functions, views or triggers.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A limit of zero or less keeps SQLite's default.
    if (limits.length > 0)
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, limits.length);
    if (limits.sqlLength > 0)
        sqlite3_limit(m_db, SQLITE_LIMIT_SQL_LENGTH, limits.sqlLength);
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 2000);
    try {
        exec("PRAGMA trusted_schema=OFF");
        // The engine opens lazily; reading the schema now tells a file that is no database at once.
        exec("SELECT count(*) FROM sqlite_schema");
    } catch (const DbError& error) {
        // A constructor that throws runs no destructor, so the handle is closed here.
        close();
        throw DbError(QStringLiteral("Cannot open the database %1: %2").arg(path, error.message()));
    }
}

Database::~Database() {
    close();
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_path(std::move(other.m_path)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

void Database::close() {
    if (m_db)
        sqlite3_close_v2(m_db);
    // A null m_db makes a second close, including the one in the destructor after a move, do
    // nothing.
    m_db = nullptr;
}

void Database::exec(const char* sql) {
    char* error = nullptr;
    // The error text that sqlite3_exec allocates is preferred over the connection's message, and
    // it is freed before the throw.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : messageOf(m_db);
        sqlite3_free(error);
        throw DbError(message);
    }
}

bool Database::hasTable(const QString& table) {
    // COLLATE NOCASE lets the table name match whatever its case.
    Statement query(*this, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name=? COLLATE NOCASE");
    query.bind(1, table);
    return query.next();
}

qint64 Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const {
    // Counts the rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes(m_db);
}

Statement::Statement(Database& db, const char* sql)
    : m_db(db.handle()) {
    if (sqlite3_prepare_v2(m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        const QString message = messageOf(m_db);
        // A throwing constructor runs no destructor, so the statement is finalized here;
        // finalizing a null statement does nothing.
        sqlite3_finalize(m_stmt);
        throw DbError(message);
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

// A value that does not get bound must not pass silently: the statement would run with the previous one.
Statement& Statement::checkBound(int rc, int slot) {
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("Cannot bind value %1: %2").arg(slot).arg(QString::fromUtf8(sqlite3_errstr(rc))));
    return *this;
}

Statement& Statement::bind(int slot, qint64 value) {
    return checkBound(sqlite3_bind_int64(m_stmt, slot, value), slot);
}

Statement& Statement::bind(int slot, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text. This is needed because the UTF-8 array is
    // destroyed when bind returns.
    return checkBound(sqlite3_bind_text64(m_stmt, slot, bytes.constData(), sqlite3_uint64(bytes.size()),
                                          SQLITE_TRANSIENT, SQLITE_UTF8),
                      slot);
}

Statement& Statement::bindBlob(int slot, QByteArrayView bytes) {
    // An empty view still stores an empty blob, not a null.
    static const char none = 0;
    return checkBound(sqlite3_bind_blob64(m_stmt, slot, bytes.isEmpty() ? &none : bytes.data(),
                                          sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT),
                      slot);
}

Statement& Statement::bindNull(int slot) {
    return checkBound(sqlite3_bind_null(m_stmt, slot), slot);
}

bool Statement::next() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other result code throws, including busy after the two-second timeout.
    throw DbError(messageOf(m_db));
}

void Statement::run() {
    // Steps until the statement is done and discards any rows it returns.
    while (next()) {
    }
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    // After a reset, the bindings are cleared too, so a reused statement starts with every slot
    // null.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

QString Statement::text(int column) const {
    return QString::fromUtf8(utf8(column));
}

QByteArray Statement::blob(int column) const {
    const void* bytes = sqlite3_column_blob(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    // Both a null value and an empty blob come back as an empty QByteArray.
    return bytes ? QByteArray(static_cast<const char*>(bytes), size) : QByteArray();
}

QByteArrayView Statement::utf8(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // A NULL column gives a null view, so text() returns an empty QString.
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

Transaction::Transaction(Database& db)
    : m_db(db) {
    // IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy
    // timeout, rather than at the first write.
    m_db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_open)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    m_db.exec("COMMIT");
    // The flag is cleared only after COMMIT succeeds; if the commit throws, the destructor still
    // rolls back.
    m_open = false;
}

} // namespace lumadex
