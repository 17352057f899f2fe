// Loading and rewriting a goals.txt of 1,000 goals through the store, as the goals page does after every save.
#include "goals/GoalFormat.h"
#include "goals/GoalsFile.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void fillProgramFolder() {
    static QTemporaryDir dir;
    static bool done = false;
    lumadex::SetProgramFolder(dir.path());
    if (done)
        return;
    lumadex::GoalTable().clear();
    for (int i = 0; i < 1000; ++i) {
        lumadex::AppendGoal(QStringLiteral("Goal number %1: learn the cards, one suit at a time").arg(i),
                            QDate(2026, 1, 1).addDays(i), QDate(2026, 3, 1).addDays(i),
                            QStringLiteral("Read each card's meaning aloud.\r\nWrite three keywords per card.\r\n"
                                           "Check them against the book on Sunday."));
    }
    lumadex::SaveGoals();
    done = true;
}

void BM_LoadGoals(benchmark::State& state) {
    fillProgramFolder();
    for (auto _ : state) {
        lumadex::LoadGoals();
        benchmark::DoNotOptimize(lumadex::GoalTable().data());
    }
    state.counters["goals"] = double(lumadex::GoalTable().size());
}
BENCHMARK(BM_LoadGoals)->Unit(benchmark::kMillisecond);

void BM_SaveGoals(benchmark::State& state) {
    fillProgramFolder();
    lumadex::LoadGoals();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumadex::SaveGoals().ok());
}
BENCHMARK(BM_SaveGoals)->Unit(benchmark::kMillisecond);

// The rewrite without the disk: what is left of BM_SaveGoals is QSaveFile's sync to disk and rename.
void BM_FormatGoals(benchmark::State& state) {
    fillProgramFolder();
    lumadex::LoadGoals();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumadex::FormatGoals(lumadex::GoalTable()).size());
}
BENCHMARK(BM_FormatGoals)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
