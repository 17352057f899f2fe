#pragma once

// What the record sets share with the engine behind them; only the data access code includes this.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace lumadex {

struct ConnectionData {
    QString connectionString;
    int cursorLocation = 3; // client side: every row is fetched at open
    sqlite3* db = nullptr;
    qint64 fileSize = 0; // an upper bound for what one query can read, to size the arena once
    ~ConnectionData() {
        if (db)
            sqlite3_close_v2(db);
    }
};

enum CellType : quint8 { CellNull, CellInteger, CellReal, CellText, CellBlob };

// One value of a row. Text and bytes live in the record set's arena, so a large table costs few allocations.
// 16 bytes: a number, or where its bytes lie in the arena, never both.
struct Cell {
    union {
        qint64 number = 0;
        struct {
            quint32 offset;
            quint32 length;
        };
    };
    CellType type = CellNull;
};

struct RecordsetData {
    std::shared_ptr<ConnectionData> connection;
    QString table; // where changed and new rows are written; empty when the rows cannot be written
    QStringList names;
    int columns = 0;
    std::vector<Cell> cells; // rows x columns
    std::vector<qint64> rowids;
    std::string arena; // geometric growth; QByteArray::append did not keep up with big tables
    int rows = 0;

    QString filter;
    bool filtered = false;
    std::vector<int> visible; // rows that pass the filter, when filtered
    int position = 0;         // index into the visible rows; -1 is BOF, count is EOF

    bool adding = false;
    std::vector<QVariant> pending; // the new row between AddNew and Update
    std::vector<bool> dirty;       // columns changed on the current row
    bool edited = false;           // any of them: checked on every move, so kept apart
    std::vector<bool> chunked;     // columns that received a chunk on the current row

    int count() const { return filtered ? int(visible.size()) : rows; }
    int rowAt(int pos) const { return filtered ? visible[size_t(pos)] : pos; }
};

QString engineMessage(sqlite3* db);
void exec(sqlite3* db, const char* sql);

// How a value the program wrote is stored: the one place that maps Qt's types to the engine's.
CellType storageType(const QVariant& value);
void bindValue(sqlite3_stmt* stmt, int slot, const QVariant& value);
QString quotedName(const QString& name);

// A prepared statement, finalised when it goes.
struct RowStatement {
    sqlite3_stmt* stmt = nullptr;
    RowStatement(sqlite3* db, const QString& sql);
    ~RowStatement();
    RowStatement(const RowStatement&) = delete;
    RowStatement& operator=(const RowStatement&) = delete;
};

} // namespace lumadex
