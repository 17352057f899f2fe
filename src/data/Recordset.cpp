/*
 * Recordset keeps every row of a query in memory as one flat rows-by-columns vector of cells,
 * whose text and blob bytes sit in a shared arena. A position walks the visible rows: all rows, or
 * those a filter keeps. Edits go into the current row's cells, or into a pending row after AddNew,
 * and mark their columns dirty. Leaving the row through a move, a new filter or AddNew calls
 * Update, which writes an INSERT, or an UPDATE keyed by the row's rowid. Field pairs a record set
 * with a column for whole-value reads and chunk appends.
 */
#include "data/Recordset.h"

#include "data/DatabaseEngine.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace lumadex {

// ---------------------------------------------------------------------------------------------------------------
// Recordset

Recordset::Recordset()
    : d(std::make_shared<RecordsetData>()) {}

// A default-constructed record set has its data but no connection, so it reads as closed.
bool Recordset::IsOpen() const {
    return d && d->connection;
}
int Recordset::RecordCount() const {
    return d->count();
}
// An empty set is at both BOF and EOF at once.
bool Recordset::IsBOF() const {
    return d->count() == 0 || d->position < 0;
}
bool Recordset::IsEOF() const {
    return d->count() == 0 || d->position >= d->count();
}

// On an empty set position 0 equals the count, so the set stays at EOF.
void Recordset::MoveFirst() {
    leaveRow();
    d->position = 0;
}

void Recordset::MoveNext() {
    if (IsEOF())
        throw DbError(QStringLiteral("There is no next row: the record set is at its end."));
    // Pending edits are written before the position changes so they reach the row they were made
    // on; if that write throws, the position is kept.
    leaveRow();
    ++d->position;
}

void Recordset::MovePrevious() {
    if (IsBOF())
        throw DbError(QStringLiteral("There is no previous row: the record set is at its start."));
    leaveRow();
    --d->position;
}

void Recordset::Move(int n) {
    if (n == 0)
        return;
    leaveRow();
    // Summed in 64 bits so a large n cannot overflow, then clamped: from position 2 of 5 rows,
    // n=10 gives 5 (EOF) and n=-10 gives -1 (BOF).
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
    // Only the form name = integer is accepted, such as "ID = -3" or "Kind=7".
    static const QRegularExpression equals(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(-?\\d+)$"));
    const QRegularExpressionMatch match = equals.match(trimmed);
    if (!match.hasMatch())
        throw DbError(QStringLiteral("Unsupported filter: %1").arg(criteria));
    // An unknown field throws here, before the previous filter's rows and text are touched.
    const int col = column(match.captured(1));
    const qint64 wanted = match.captured(2).toLongLong();
    d->visible.clear();
    // All rows are scanned, not only the visible ones, so a new filter replaces the old one and
    // does not narrow it.
    for (int row = 0; row < d->rows; ++row) {
        const Cell& c = d->cells[size_t(row) * size_t(d->columns) + size_t(col)];
        // Integer cells compare directly. Other cells are converted, so the text "42" matches 42,
        // and the null test keeps a null cell, which converts to 0, from matching 0.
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

bool Recordset::HasField(const QString& name) const {
    return std::any_of(d->names.begin(), d->names.end(),
                       [&](const QString& field) { return field.compare(name, Qt::CaseInsensitive) == 0; });
}

// When two names differ only in case, the exact spelling wins, then the first case-insensitive
// match.
int Recordset::column(const QString& name) const {
    // Callers mostly spell a field as the table does; look that up first without building a lower-case copy.
    for (int col = 0; col < d->columns; ++col)
        if (d->names[col] == name)
            return col;
    for (int col = 0; col < d->columns; ++col)
        if (d->names[col].compare(name, Qt::CaseInsensitive) == 0)
            return col;
    throw DbError(QStringLiteral("Item cannot be found: the record set has no field named %1.").arg(name));
}

int Recordset::currentRow() const {
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("Either BOF or EOF is true: there is no current row."));
    // The position counts visible rows; rowAt turns it into an index into all rows.
    return d->rowAt(d->position);
}

QVariant Recordset::cell(int row, int col) const {
    const Cell& c = d->cells[size_t(row) * size_t(d->columns) + size_t(col)];
    switch (c.type) {
    case CellInteger:
        return QVariant(c.number);
    case CellReal: {
        double value;
        // A real shares the 64-bit number field, so its bits are copied in and out with memcpy
        // rather than converted.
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
    // The cell is cleared first so a number left from the old value cannot overlay the new offset
    // and length.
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
    // New bytes always go to the arena's end and the old bytes stay in place: setting "héllo" into
    // an arena of 100 bytes gives offset 100, length 6, and an arena of 106.
    c.offset = quint32(d->arena.size());
    c.length = quint32(data.size());
    d->arena.append(data.constData(), size_t(data.size()));
}

QVariant Recordset::Value(const QString& name) const {
    const int col = column(name);
    // During AddNew, reads come from the pending row, not from the current row.
    if (d->adding)
        return d->pending[size_t(col)];
    return cell(currentRow(), col);
}

QByteArrayView Recordset::Utf8(const QString& name) const {
    const int col = column(name);
    // The pending row's values are QVariants with no arena bytes, so nothing can be viewed;
    // numbers and nulls also give an empty view.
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
        // The in-memory cell changes at once; the file changes only when Update runs, directly or
        // through a move.
        setCell(currentRow(), col, value);
    }
    d->dirty[size_t(col)] = true;
    d->edited = true;
}

Field Recordset::Fields(const QString& name) {
    return Field(this, column(name));
}

void Recordset::AddNew() {
    if (!IsOpen())
        throw DbError(QStringLiteral("The record set is not open."));
    if (d->table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be changed."));
    leaveRow();
    d->adding = true;
    // leaveRow has already written any earlier edits, so the pending row starts with every column
    // null.
    d->pending.assign(size_t(d->columns), QVariant());
}

// Moving away writes what was changed on the row, as the client cursor does; Update also ends the chunk run.
void Recordset::leaveRow() {
    // The edited flag spares scanning dirty columns on every move.
    if (d->adding || d->edited)
        Update();
}

void Recordset::Update() {
    if (d->table.isEmpty())
        throw DbError(QStringLiteral("This record set cannot be changed."));
    sqlite3* db = d->connection->db;
    // Changed columns are listed in column order, and slots are bound in that same order below.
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
        // Only set columns are named, so the others take the table's defaults; with none set, the
        // row is still inserted, from defaults alone.
        const QString sql = changed.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(d->table))
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(quotedName(d->table), names.join(QLatin1Char(',')),
                                                       marks.join(QLatin1Char(',')));
        RowStatement insert(db, sql);
        int slot = 1;
        for (int col : changed)
            bindValue(insert.stmt, slot++, d->pending[size_t(col)]);
        // On failure this throws with adding and the dirty flags still set, so the pending row
        // stays as it was.
        if (sqlite3_step(insert.stmt) != SQLITE_DONE)
            throw DbError(engineMessage(db));
        // The new row joins the record set and becomes current.
        const int row = d->rows++;
        d->rowids.push_back(sqlite3_last_insert_rowid(db));
        d->cells.resize(size_t(d->rows) * size_t(d->columns));
        // The new row's cells take the pending values, null for columns never set; values the file
        // filled in by default are not read back.
        for (int col = 0; col < d->columns; ++col)
            setCell(row, col, d->pending[size_t(col)]);
        // The new row joins a filtered view whether or not it matches the filter.
        if (d->filtered)
            d->visible.push_back(row);
        d->position = d->count() - 1;
        d->adding = false;
        d->pending.clear();
    } else if (!changed.empty()) {
        const int row = currentRow();
        QStringList assignments;
        for (int col : changed)
            assignments << quotedName(d->names[col]) + QStringLiteral("=?");
        // Rows are found by the rowid fetched with them, so this works whatever key the table has.
        RowStatement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_=?")
                                 .arg(quotedName(d->table), assignments.join(QLatin1Char(','))));
        int slot = 1;
        for (int col : changed)
            bindValue(update.stmt, slot++, cell(row, col));
        sqlite3_bind_int64(update.stmt, slot, d->rowids[size_t(row)]);
        if (sqlite3_step(update.stmt) != SQLITE_DONE)
            throw DbError(engineMessage(db));
    }
    // Flags clear even when nothing was written, which ends the run of chunk appends on this row.
    d->dirty.assign(size_t(d->columns), false);
    d->edited = false;
    d->chunked.assign(size_t(d->columns), false);
}

// ---------------------------------------------------------------------------------------------------------------
// Field

QVariant Field::Value() const {
    return rs->d->adding ? rs->d->pending[size_t(column)] : rs->cell(rs->currentRow(), column);
}

qint64 Field::ActualSize() const {
    const QVariant value = Value();
    if (value.isNull())
        return 0;
    // A blob counts its bytes, anything else its UTF-8 text: "é" gives 2 and the integer 123 gives
    // 3.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray().size() : value.toString().toUtf8().size();
}

QByteArray Field::GetChunk(qint64 length) const {
    const QVariant value = Value();
    if (value.isNull())
        throw DbError(QStringLiteral("The field %1 holds no data.").arg(rs->d->names[column]));
    const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    // Each call returns the first `length` bytes again and does not move on: 4 on "abcdef" gives
    // "abcd", a negative length an empty array.
    return bytes.left(qsizetype(qMax<qint64>(0, length)));
}

void Field::AppendChunk(const QByteArray& bytes) {
    RecordsetData& d = *rs->d;
    // The first chunk on a row replaces the value; later ones on the same row append to it.
    QByteArray value;
    if (d.chunked[size_t(column)])
        value = Value().toByteArray();
    value.append(bytes);
    // A QByteArray is stored as a blob, so after chunks the column holds a blob even if it held
    // text before.
    if (d.adding)
        d.pending[size_t(column)] = value;
    else
        rs->setCell(rs->currentRow(), column, value);
    d.dirty[size_t(column)] = true;
    d.edited = true;
    d.chunked[size_t(column)] = true;
}

} // namespace lumadex
