// The glossary's speed: a search from Enter to the filled list over 32,767 terms, beside a bare sqlite3 scan of the
// same file; and merging an update of 10,000 new terms (with their pages) into a glossary of 20,000.
#include "glossary/GlossaryUpdate.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/SearchPanel.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QTemporaryDir& workFolder() {
    static QTemporaryDir dir;
    return dir;
}

// A glossary file of `count` terms "Glossary term <n>", numbered from `first`, each with a small page.
QString writeGlossary(const QString& name, int first, int count) {
    const QString path = workFolder().filePath(name);
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE tarot (\"Key\" TEXT, Link TEXT, Names TEXT);"
                 "CREATE TABLE pages (Link TEXT PRIMARY KEY, Body BLOB NOT NULL); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* term = nullptr;
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tarot VALUES (?,?,'astro')", -1, &term, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO pages VALUES (?,?)", -1, &page, nullptr);
    for (int n = first; n < first + count; ++n) {
        const QByteArray key = QStringLiteral("Glossary term %1").arg(n).toUtf8();
        const QByteArray link = QStringLiteral("lumadex:glossary/term-%1").arg(n).toUtf8();
        const QByteArray body = "<!DOCTYPE html><html><head><title>" + key + "</title></head><body><h1>" + key +
                                "</h1><p>" + QByteArray(240, 'x') + "</p></body></html>";
        sqlite3_bind_text(term, 1, key.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(term, 2, link.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(term);
        sqlite3_reset(term);
        sqlite3_bind_text(page, 1, link.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(page, 2, body.constData(), int(body.size()), SQLITE_TRANSIENT);
        sqlite3_step(page);
        sqlite3_reset(page);
    }
    sqlite3_finalize(term);
    sqlite3_finalize(page);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void useBigGlossary() {
    static const bool written = [] {
        lumadex::SetProgramFolder(workFolder().path());
        writeGlossary(QStringLiteral("tarot.dll"), 0, 32767);
        return true;
    }();
    (void)written;
}

void BM_BareSqliteScan(benchmark::State& state) {
    useBigGlossary();
    const QByteArray path = workFolder().filePath(QStringLiteral("tarot.dll")).toUtf8();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "Select * from tarot", -1, &stmt, nullptr);
        qsizetype total = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int col = 0; col < 3; ++col)
                total += sqlite3_column_bytes(stmt, col) + (sqlite3_column_text(stmt, col) ? 1 : 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareSqliteScan)->Unit(benchmark::kMillisecond);

// Enter in the search box of a real glossary window: database read, matching, model reset.
void searchFromEnter(benchmark::State& state, bool wildcard, const QString& text) {
    useBigGlossary();
    lumadex::GlossaryWindow window;
    lumadex::SearchPanel* panel = window.picLeft;
    (wildcard ? panel->optWildCard : panel->optExact)->setChecked(true);
    panel->txtKey->setText(text);
    for (auto _ : state) {
        panel->txtKey_KeyPress(13);
        benchmark::DoNotOptimize(panel->listedTerms().size());
    }
    state.counters["listed"] = double(panel->listedTerms().size());
}

void BM_PrefixSearch(benchmark::State& state) {
    searchFromEnter(state, false, QStringLiteral("glossary TERM 12"));
}
BENCHMARK(BM_PrefixSearch)->Unit(benchmark::kMillisecond);

void BM_WildcardSearch(benchmark::State& state) {
    searchFromEnter(state, true, QStringLiteral("*term 12*"));
}
BENCHMARK(BM_WildcardSearch)->Unit(benchmark::kMillisecond);

void BM_MergeUpdate(benchmark::State& state) {
    const QString pristine = writeGlossary(QStringLiteral("glossary-20000.dll"), 0, 20000);
    const QString update = writeGlossary(QStringLiteral("update-10000.dll"), 20000, 10000);
    const QString target = workFolder().filePath(QStringLiteral("merged.dll"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        QFile::copy(pristine, target);
        state.ResumeTiming();
        const lumadex::UpdateResult result = lumadex::MergeGlossaryUpdate(update, target);
        if (result.added != 10000)
            state.SkipWithError("the merge did not add every new term");
    }
}
BENCHMARK(BM_MergeUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
