// Loading and rewriting a goals.txt of 1,000 goals through the goals file, as the goals page does after every
// save.
#include "goals/core/GoalsFile.h"
#include "goals/core/GoalsFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A goals file of 1,000 goals, written once and shared by the benchmarks.
const QString& thousandGoalsPath() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("goals.txt"));
        lumadex::GoalList list;
        for (int i = 0; i < 1000; ++i) {
            list.push_back({QStringLiteral("Goal number %1: learn the cards, one suit at a time").arg(i),
                            QDate(2026, 1, 1).addDays(i), QDate(2026, 3, 1).addDays(i),
                            QStringLiteral("Read each card's meaning aloud.\r\nWrite three keywords per card.\r\n"
                                           "Check them against the book on Sunday."),
                            false, 0});
        }
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(lumadex::formatGoals(list));
        return file;
    }();
    return path;
}

void BM_LoadGoals(benchmark::State& state) {
    lumadex::GoalsFile goals(thousandGoalsPath());
    for (auto _ : state) {
        goals.load();
        benchmark::DoNotOptimize(goals.goals().data());
    }
    state.counters["goals"] = double(goals.goals().size());
}
BENCHMARK(BM_LoadGoals)->Unit(benchmark::kMillisecond);

void BM_SaveGoals(benchmark::State& state) {
    lumadex::GoalsFile goals(thousandGoalsPath());
    goals.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(goals.save().ok());
}
BENCHMARK(BM_SaveGoals)->Unit(benchmark::kMillisecond);

// The rewrite without the disk: what is left of BM_SaveGoals is the write to disk, its checks and the rename.
void BM_FormatGoals(benchmark::State& state) {
    lumadex::GoalsFile goals(thousandGoalsPath());
    goals.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumadex::formatGoals(goals.goals()).size());
}
BENCHMARK(BM_FormatGoals)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
