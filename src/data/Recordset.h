#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace lumadex {


inline constexpr const char* DatabasePassword = "Xk7Qm2Lr9Tb4Vw8Zp3";

// The connection string of a database file; the engine reads only the path after "DBQ=".
QString ConnectionStringFor(const QString& path);

struct ConnectionData;
struct RecordsetData;

// An open database file. A value type sharing its handle: the file closes with the last reference.
class Connection {
public:
    Connection();
    bool IsOpen() const;
    QString ConnectionString() const;
    int CursorLocation() const;

private:
    friend void OpenDatabase(Connection&, const QString&);
    friend void OpenQuery(class Recordset&, const Connection&, const QString&);
    friend void ExecuteInTransaction(const Connection&, const std::function<void()>&);
    std::shared_ptr<ConnectionData> d;
};

class Recordset;

// A field of the current row, for the byte-chunk operations.
class Field {
public:
    QVariant Value() const;
    qint64 ActualSize() const;
    QByteArray GetChunk(qint64 length) const;
    void AppendChunk(const QByteArray& bytes);

private:
    friend class Recordset;
    Field(Recordset* rs, int column)
        : rs(rs)
        , column(column) {}
    Recordset* rs;
    int column;
};

// The rows of one query, all fetched at open, with a current row.
class Recordset {
public:
    Recordset();

    bool IsOpen() const;
    int RecordCount() const;
    bool IsBOF() const; // before the first row (EOF is a C macro, hence the names)
    bool IsEOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void Move(int n);

    // "ID=n" keeps the rows whose field equals n; "" shows all rows. The first visible row becomes current.
    void SetFilter(const QString& criteria);
    QString Filter() const;

    QStringList FieldNames() const;
    bool HasField(const QString& name) const;
    QVariant Value(const QString& name) const; // field names match without regard to case
    QString Text(const QString& name) const;   // the value as text; null reads as ""
    qint64 Integer(const QString& name) const;
    // The text of a field as stored (UTF-8), without a copy; valid while the record set lives and the row is
    // unchanged. For walks over large tables.
    QByteArrayView Utf8(const QString& name) const;
    void SetValue(const QString& name, const QVariant& value);
    Field Fields(const QString& name);

    void AddNew();
    void Update(); // writes the new or changed row to the file

private:
    friend class Field;
    friend void OpenQuery(Recordset&, const Connection&, const QString&);
    int column(const QString& name) const;
    int currentRow() const;
    QVariant cell(int row, int col) const;
    void setCell(int row, int col, const QVariant& value);
    void leaveRow();
    std::shared_ptr<RecordsetData> d;
};

// Replaces `connection` with a new connection and opens the file at `path` (never creating it).
void OpenDatabase(Connection& connection, const QString& path);

// Replaces `recordset` with a new record set holding every row of `sqlText` run on `connection`.
void OpenQuery(Recordset& recordset, const Connection& connection, const QString& sqlText);

// Runs `work` inside one transaction on `connection`: committed when it returns, rolled back when it throws.
void ExecuteInTransaction(const Connection& connection, const std::function<void()>& work);

// The query text as the engine needs it: the column name Group quoted, everything else unchanged.
QString EngineQueryText(const QString& sqlText);

} // namespace lumadex
