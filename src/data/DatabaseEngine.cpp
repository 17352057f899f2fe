/*
 * Small helpers shared by the record set code for the engine: turning a failed call into a
 * DbError, mapping Qt values to the engine's storage types, binding them to statement slots,
 * quoting identifiers, and owning one prepared statement.
 */
#include "data/DatabaseEngine.h"

#include "data/Recordset.h"

namespace lumadex {

// A null handle has no message of its own to read, so a fixed text stands in for it.
QString engineMessage(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The engine's message is copied into a QString before its buffer is freed; without such a
        // buffer the handle's last error is used.
        const QString message = error ? QString::fromUtf8(error) : engineMessage(db);
        sqlite3_free(error);
        throw DbError(message);
    }
}

// Invalid and null variants both count as null, so an unset QVariant is stored as SQL NULL; any
// type not listed, QString included, falls to text.
CellType storageType(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return CellNull;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return CellInteger;
    case QMetaType::Double:
    case QMetaType::Float:
        return CellReal;
    case QMetaType::QByteArray:
        return CellBlob;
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
        // SQLITE_TRANSIENT makes the engine copy the bytes at once, which is needed because
        // `bytes` is destroyed at the end of this case.
        sqlite3_bind_blob64(stmt, slot, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case CellText: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text64(stmt, slot, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

RowStatement::RowStatement(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        throw DbError(engineMessage(db));
}

RowStatement::~RowStatement() {
    sqlite3_finalize(stmt);
}

// Doubles every embedded double quote and wraps the whole in quotes, so a"b becomes "a""b".
QString quotedName(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace lumadex
