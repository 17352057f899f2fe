// Reading Key, Link and Names of a glossary of 32,767 terms through Database and Statement, beside a bare sqlite3
// loop over the same file.
#include "data/Database.h"
#include "data/Schema.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Builds the glossary file on the first call only; the static QTemporaryDir keeps the folder alive
// for the whole run, and later calls return the cached path.
QString glossaryFile() {
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir.filePath(QStringLiteral("tarot.dll"));
    lumadex::Database db(path, lumadex::Database::Access::Create);
    db.exec(lumadex::schema::TermsTable);
    // All 32,767 inserts share one transaction, committed after the loop, so the file is written
    // in one commit instead of one per row.
    lumadex::Transaction transaction(db);
    lumadex::Statement insert(db, "INSERT INTO tarot VALUES (?,?,'astro')");
    for (int i = 0; i < 32767; ++i) {
        insert.reset();
        insert.bind(1, QStringLiteral("Term number %1 of the glossary").arg(i));
        insert.bind(2, QStringLiteral("lumadex:glossary/term-%1").arg(i));
        insert.run();
    }
    transaction.commit();
    return path;
}

void BM_StatementReadAll(benchmark::State& state) {
    const QString path = glossaryFile();
    for (auto _ : state) {
        // Opening the database and preparing the query inside the loop puts both in the timed
        // work, as the bare loop below does with sqlite3_open_v2 and sqlite3_prepare_v2.
        lumadex::Database db(path);
        lumadex::Statement rows(db, "Select * from tarot");
        qsizetype total = 0;
        while (rows.next())
            total += rows.utf8(0).size() + rows.utf8(1).size() + rows.utf8(2).size();
        // Keeps the summed sizes alive so the column reads are not dropped.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_StatementReadAll)->Unit(benchmark::kMillisecond);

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
                // A NULL column adds 0; any other adds its byte count plus one.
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
