#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace lumadex {

// Any failure of the database layer: a missing or locked file, a file that is no database, a bad statement.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const { return QString::fromStdString(what()); }
};

// Caps on what one statement may read or make, for files from strangers: a value or row beyond them fails with
// DbError instead of taking the memory it asks for. Zero keeps the engine's own cap.
struct DbLimits {
    int length = 0;    // bytes of one text, blob or row
    int sqlLength = 0; // bytes of one statement, the file's own schema included
};

// One open SQLite file. Every file may come from a stranger (glossary updates), so each is opened hardened:
// defensive mode, no trusted schema, no triggers, views or extensions.
class Database {
public:
    enum class Access {
        ReadWrite, // the file must exist
        ReadOnly,  // the file must exist; nothing is written
        Create,    // made when missing (build tools and new per-user files)
    };

    // Opens the file at `path`, with `limits` in force before anything of it is read. Throws DbError when it cannot
    // be opened or holds no database.
    explicit Database(const QString& path, Access access = Access::ReadWrite, const DbLimits& limits = {});
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs statements that take no values (schema, pragmas). Throws DbError.
    void exec(const char* sql);
    bool hasTable(const QString& table);
    qint64 lastInsertId() const;
    int changes() const;

private:
    void close();
    sqlite3* m_db = nullptr;
    QString m_path;
};

// A prepared statement: values go in through bind() only, never spliced into the text. Reused after reset().
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Slots count from 1, as in SQL. Throws DbError for a slot the text does not have, or a statement that ran
    // and was not reset.
    Statement& bind(int slot, qint64 value);
    Statement& bind(int slot, int value) { return bind(slot, qint64(value)); }
    Statement& bind(int slot, const QString& text);
    Statement& bindBlob(int slot, QByteArrayView bytes);
    Statement& bindNull(int slot);

    // Steps once: true when a row is current. Throws DbError on failure.
    bool next();
    // Steps to the end (for statements that return no rows). Throws DbError on failure.
    void run();
    // Ready to run again; bound values are cleared.
    void reset();

    // The current row's columns, counting from 0.
    int columnCount() const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    // The stored UTF-8 bytes without a copy; valid until the next step.
    QByteArrayView utf8(int column) const;

private:
    Statement& checkBound(int rc, int slot);
    sqlite3_stmt* m_stmt = nullptr;
    sqlite3* m_db = nullptr;
};

// One write transaction: rolled back when it goes out of scope uncommitted (an exception, an early return).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_open = true;
};

} // namespace lumadex
