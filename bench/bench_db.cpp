// Reading a glossary of 32,767 terms through the record set, beside a bare sqlite3 loop over the same file.
#include "data/Recordset.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString glossaryFile() {
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("tarot.dll"));
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE tarot (Key TEXT, Link TEXT, Names TEXT); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tarot VALUES (?,?,'astro')", -1, &insert, nullptr);
    for (int i = 0; i < 32767; ++i) {
        const QByteArray key = QStringLiteral("Term number %1 of the glossary").arg(i).toUtf8();
        const QByteArray link = QStringLiteral("lumadex:glossary/term-%1").arg(i).toUtf8();
        sqlite3_bind_text(insert, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, link.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void BM_RecordsetReadAll(benchmark::State& state) {
    const QString path = glossaryFile();
    const QString key = QStringLiteral("Key"), link = QStringLiteral("Link"), names = QStringLiteral("Names");
    for (auto _ : state) {
        lumadex::Connection connection;
        lumadex::Recordset rows;
        lumadex::OpenDatabase(connection, path);
        lumadex::OpenQuery(rows, connection, QStringLiteral("Select * from tarot"));
        qsizetype total = 0;
        rows.MoveFirst();
        for (int i = 0; i < rows.RecordCount(); ++i) {
            total += rows.Utf8(key).size() + rows.Utf8(link).size() + rows.Utf8(names).size();
            rows.MoveNext();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RecordsetReadAll)->Unit(benchmark::kMillisecond);

void BM_BareSqliteReadAll(benchmark::State& state) {
    const QByteArray path = glossaryFile().toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "Select * from tarot", -1, &stmt, nullptr);
        qsizetype total = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int col = 0; col < 3; ++col) {
                const unsigned char* text = sqlite3_column_text(stmt, col);
                total += sqlite3_column_bytes(stmt, col) + (text ? 1 : 0);
            }
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareSqliteReadAll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
