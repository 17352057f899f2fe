// The glossary's speed: a search from Enter to the filled list over 32,767 terms, beside a bare sqlite3 scan of the
// same file; merging an update of 10,000 new terms (with their pages) into a glossary of 20,000; searching the text of
// 100,000 entries; and reading the text of a hostile page.
#include "data/Database.h"
#include "data/Schema.h"
#include "glossary/GlossaryWindow.h"
#include "glossary/SearchPanel.h"
#include "glossary/core/EntryIndex.h"
#include "glossary/core/EntryPages.h"
#include "glossary/core/PageText.h"
#include "glossary/core/UpdateMerge.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

QTemporaryDir& workFolder() {
    static QTemporaryDir dir;
    return dir;
}

// A glossary file of `count` terms "Glossary term <n>", numbered from `first`, each with a small page, and its index.
QString writeGlossary(const QString& name, int first, int count) {
    const QString path = workFolder().filePath(name);
    QFile::remove(path);
    lumadex::Database db(path, lumadex::Database::Access::Create);
    db.exec(lumadex::schema::TermsTable);
    db.exec(lumadex::schema::PagesTable);
    lumadex::Transaction transaction(db);
    lumadex::Statement term(db, "INSERT INTO tarot (\"Key\", Link, Names) VALUES (?, ?, 'astro')");
    lumadex::Statement page(db, "INSERT INTO pages (Link, Body) VALUES (?, ?)");
    for (int n = first; n < first + count; ++n) {
        const QString key = QStringLiteral("Glossary term %1").arg(n);
        const QString link = QStringLiteral("lumadex:glossary/term-%1").arg(n);
        const QByteArray body = "<!DOCTYPE html><html><head><title>" + key.toUtf8() + "</title></head><body><h1>" +
                                key.toUtf8() + "</h1><p>" + QByteArray(240, 'x') + "</p></body></html>";
        term.bind(1, key).bind(2, link);
        term.run();
        term.reset();
        page.bind(1, link).bindBlob(2, body);
        page.run();
        page.reset();
    }
    lumadex::EntryIndex(db).rebuild(); // as makedb ships it, so a merge adds to the index
    transaction.commit();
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
void searchFromEnter(benchmark::State& state, const char* mode, const QString& text) {
    useBigGlossary();
    lumadex::GlossaryWindow window;
    auto* panel = window.findChild<lumadex::SearchPanel*>(QStringLiteral("searchPanel"));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    window.findChild<QRadioButton*>(QLatin1String(mode))->setChecked(true);
    box->setText(text);
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        benchmark::DoNotOptimize(panel->listedTerms().size());
    }
    state.counters["listed"] = double(panel->listedTerms().size());
}

void BM_PrefixSearch(benchmark::State& state) {
    searchFromEnter(state, "exactMode", QStringLiteral("glossary TERM 12"));
}
BENCHMARK(BM_PrefixSearch)->Unit(benchmark::kMillisecond);

void BM_WildcardSearch(benchmark::State& state) {
    searchFromEnter(state, "wildcardMode", QStringLiteral("*term 12*"));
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
        const lumadex::UpdateResult result = lumadex::mergeGlossaryUpdate(update, target);
        if (result.added != 10000)
            state.SkipWithError("the merge did not add every new term");
    }
}
BENCHMARK(BM_MergeUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);

// A glossary of 100,000 entries whose pages read like text: 60 words each from a vocabulary of 4,000, with "moon" in
// every 100th page, "cups" in every 7th, and "querent" and "z!z" in one each. Made once, with its index, as makedb
// would ship it.
QString hundredThousandEntries() {
    static const QString path = [] {
        const QString file = workFolder().filePath(QStringLiteral("entries-100000.dll"));
        std::mt19937 random(7);
        QStringList vocabulary;
        for (int n = 0; n < 4000; ++n) {
            QString word;
            for (int letters = 3 + int(random() % 7); letters > 0; --letters)
                word += QChar(u'a' + char16_t(random() % 26));
            vocabulary << word;
        }
        lumadex::Database db(file, lumadex::Database::Access::Create);
        db.exec(lumadex::schema::TermsTable);
        db.exec(lumadex::schema::PagesTable);
        lumadex::Transaction transaction(db);
        lumadex::Statement term(db, "INSERT INTO tarot (\"Key\", Link, Names) VALUES (?, ?, 'astro')");
        lumadex::Statement page(db, "INSERT INTO pages (Link, Body) VALUES (?, ?)");
        for (int n = 0; n < 100000; ++n) {
            const QString key = QStringLiteral("Entry %1").arg(n);
            const QString link = QStringLiteral("lumadex:glossary/entry-%1").arg(n);
            QStringList words;
            for (int w = 0; w < 60; ++w)
                words << vocabulary[int(random() % 4000)];
            if (n % 100 == 50)
                words << QStringLiteral("moon");
            if (n % 7 == 3)
                words << QStringLiteral("cups");
            if (n == 77777)
                words << QStringLiteral("querent");
            if (n == 33333)
                words << QStringLiteral("z!z");
            const QString body = QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head><body><article>"
                                                "<h1>%1</h1><p>%2</p></article></body></html>")
                                     .arg(key, words.join(QLatin1Char(' ')));
            term.bind(1, key).bind(2, link);
            term.run();
            term.reset();
            page.bind(1, link).bindBlob(2, body.toUtf8());
            page.run();
            page.reset();
        }
        lumadex::EntryIndex(db).rebuild();
        transaction.commit();
        return file;
    }();
    return path;
}

// The search page of the lumadex: scheme, from the address to the finished HTML: the index is looked up, the page
// written. The query's hits are counted once.
void BM_SearchEntries(benchmark::State& state, const char* query) {
    const lumadex::EntrySources sources{hundredThousandEntries(), QString(), QString()};
    QUrl url(QStringLiteral("lumadex:search"));
    url.setQuery(QStringLiteral("q=") + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(query))));
    for (auto _ : state)
        benchmark::DoNotOptimize(lumadex::serveEntry(url, sources).body.size());
    state.counters["hits"] =
        double(lumadex::findEntries(sources.glossary, QString::fromUtf8(query), 1000000).terms.size());
}
BENCHMARK_CAPTURE(BM_SearchEntries, one_in_a_hundred, "moon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, two_words, "cups moon")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, one_entry, "querent")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, none, "zzyzx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, every_entry, "entry")->Unit(benchmark::kMillisecond);
// Words under three characters are found through the list of the entries' words.
BENCHMARK_CAPTURE(BM_SearchEntries, short_word, "qz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, short_word_rare, "z!")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, short_word_none, "!!")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchEntries, one_letter, "q")->Unit(benchmark::kMillisecond);

// The readable text of a hostile page: unclosed "<script" tags, then a refresh to a search. The time must grow with
// the page's length, not with its square.
void BM_PlainTextOfUnclosedScripts(benchmark::State& state) {
    const QString page = QStringLiteral("<p>before</p>") + QStringLiteral("<script").repeated(state.range(0) / 7) +
                         QStringLiteral("<meta http-equiv=\"refresh\" content=\"0; url=lumadex:search?q=a\">");
    for (auto _ : state)
        benchmark::DoNotOptimize(lumadex::plainTextOfPage(page));
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_PlainTextOfUnclosedScripts)->Arg(400000)->Arg(800000)->Arg(1600000)->Unit(benchmark::kMillisecond);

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
