// The learning history at the size of years of use: 100,000 answers. Opening the Progress tab, choosing the
// deck of cards due for review, and recording one answer with its sync to the disk. The tutor window is real
// and lives offscreen over the shipped learn.dll.
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "tutor/HistoryKeeper.h"
#include "tutor/TutorWindow.h"
#include "tutor/core/AnswerHistory.h"
#include "tutor/core/Deck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

using namespace lumadex;

namespace {

constexpr int HistoryAnswers = 100000;
constexpr int CardCount = 78;
// The tabs of the tutor window, in their order.
constexpr int SettingsTab = 1;
constexpr int MemorizeTab = 2;
constexpr int ProgressTab = 5;

QString historyPath() {
    return QDir(userDataFolder()).filePath(QLatin1String(AnswerHistory::FileName));
}

// Tests of the whole deck, three a day for the last year and more, taken as a learner would: more right answers
// as time goes by, each card by the Leitner rule. Written through the history's own API, each answer synced.
void writeHistory(const QString& path) {
    HistoryOpening opening = openAnswerHistory(path);
    if (!opening.history) {
        std::fprintf(stderr, "No history at %s: %s\n", qPrintable(path), qPrintable(opening.failure));
        std::exit(1);
    }
    AnswerHistory& history = *opening.history;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const int tests = (HistoryAnswers + CardCount - 1) / CardCount;
    const QDateTime last(QDate::currentDate().addDays(-1), QTime(20, 0));
    int written = 0;
    for (int t = 0; t < tests && written < HistoryAnswers; ++t) {
        const QDateTime started = last.addSecs(-qint64(tests - 1 - t) * 8 * 3600);
        const TestOptions options{t % 2 == 0 ? TestKind::Description : TestKind::Keywords, t % 3, t % 2 == 0};
        const qint64 test = history.startTest(started, options, CardCount);
        const double skill = 0.35 + 0.6 * t / tests;
        for (int card = 1; card <= CardCount && written < HistoryAnswers; ++card, ++written) {
            HistoryAnswer answer;
            answer.when = started.addSecs(card * 10);
            answer.testId = test;
            answer.cardId = card;
            answer.kind = options.kind;
            answer.level = options.difficulty;
            answer.right = chance(random) < skill;
            const int full = options.kind == TestKind::Description ? 1 : levelFor(options.difficulty).answers;
            answer.score = answer.right ? full : full / 2;
            if (options.kind == TestKind::Description)
                answer.pickedCardId = answer.right ? card : 1 + card % CardCount;
            else
                answer.pickedKeywords = {QStringLiteral("Renewal"), QStringLiteral("Hidden knowledge")};
            history.recordAnswer(answer);
        }
    }
}

// The tutor window over the big history, with the whole deck chosen.
struct Window {
    std::unique_ptr<TutorWindow> window = std::make_unique<TutorWindow>();
    QTabWidget* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabs"));

    Window() {
        window->resize(1180, 840);
        window->show();
        QApplication::processEvents();
    }
    template <typename T> T* control(const char* page, const char* name) const {
        return window->findChild<QWidget*>(QLatin1String(page))->findChild<T*>(QLatin1String(name));
    }
};

void BM_OpenProgressTab(benchmark::State& run) {
    Window tutor;
    QWidget* progress = tutor.window->findChild<QWidget*>(QStringLiteral("progressPage"));
    for (auto _ : run) {
        tutor.tabs->setCurrentIndex(ProgressTab); // reads the history and draws the three charts
        progress->repaint();
        run.PauseTiming();
        tutor.tabs->setCurrentIndex(SettingsTab);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_OpenProgressTab)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Memorize Meaning / Keywords" with "Only cards due for review": the card file opened, the due cards chosen from
// the history, and the first of them shown.
void BM_OpenDueDeck(benchmark::State& run) {
    Window tutor;
    tutor.control<QCheckBox>("settingsPage", "dueOnly")->setChecked(true);
    auto* memorize = tutor.control<QAbstractButton>("settingsPage", "memorizeButton");
    int due = 0;
    for (auto _ : run) {
        memorize->click();
        run.PauseTiming();
        if (tutor.tabs->currentIndex() != MemorizeTab) {
            run.SkipWithError("no card of the history is due today");
            break;
        }
        due = tutor.window->findChild<QWidget*>(QStringLiteral("memorizePage"))
                  ->findChild<QComboBox*>(QStringLiteral("cardPicker"))
                  ->count();
        tutor.tabs->setCurrentIndex(SettingsTab);
        run.ResumeTiming();
    }
    run.SetLabel(std::to_string(due) + " of 78 cards due");
}
BENCHMARK(BM_OpenDueDeck)->Unit(benchmark::kMillisecond)->UseRealTime();

// The due rule alone: every card's box read from the history and the due cards of the deck chosen.
void BM_DueCards(benchmark::State& run) {
    AnswerHistory history(historyPath());
    std::vector<qint64> deck;
    for (int card = 1; card <= CardCount; ++card)
        deck.push_back(card);
    for (auto _ : run)
        benchmark::DoNotOptimize(dueCards(deck, history.mastery(), QDate::currentDate()).size());
}
BENCHMARK(BM_DueCards)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One answer, in its own transaction, on the disk before the call returns. The file lies on the disk that holds
// the temporary folder (never a memory filesystem, where a sync costs nothing).
void BM_RecordAnswer(benchmark::State& run) {
    QTemporaryDir onDisk(QDir::tempPath() + QStringLiteral("/lumadex-bench-XXXXXX"));
    const QString path = onDisk.filePath(QStringLiteral("history.sqlite"));
    QFile::copy(historyPath(), path);
    AnswerHistory history(path);
    const qint64 test = history.startTest(QDateTime::currentDateTime(), {TestKind::Description, 1, true}, CardCount);
    int card = 0;
    for (auto _ : run) {
        HistoryAnswer answer;
        answer.when = QDateTime::currentDateTime();
        answer.testId = test;
        answer.cardId = 1 + card++ % CardCount;
        answer.kind = TestKind::Description;
        answer.level = 1;
        answer.pickedCardId = answer.cardId;
        answer.score = 1;
        answer.right = true;
        history.recordAnswer(answer);
    }
    run.SetLabel(QDir::tempPath().toStdString());
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: opening the history as the tutor window does, with its check of every page.
void BM_OpenHistory(benchmark::State& run) {
    for (auto _ : run)
        benchmark::DoNotOptimize(AnswerHistory(historyPath()).path().size());
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The history and the settings of this run live in a memory folder of their own, never the user's.
    // (A memory folder, so that writing the 100,000 answers with a sync each takes seconds, not minutes.)
    const QString memory = QStringLiteral("/dev/shm");
    QTemporaryDir home((QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) +
                       QStringLiteral("/lumadex-bench-XXXXXX"));
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    QApplication app(argc, argv);
    InstallDesktopPlatform();
    platform().messageBox = [](QWidget*, const QString&, MsgIcon, MsgButtons) { return MsgResult::Ok; };
    platform().commandLine = [] { return QStringList{QStringLiteral("lumadex")}; };
    const QString folder = qEnvironmentVariableIsSet("LUMADEX_BIN_DIR") ? qEnvironmentVariable("LUMADEX_BIN_DIR")
                                                                        : QStringLiteral(LUMADEX_BENCH_BIN_DIR);
    SetProgramFolder(folder);
    if (!QFileInfo::exists(ProgramFile(QStringLiteral("learn.dll")))) {
        std::fprintf(stderr, "No learn.dll in %s\n", qPrintable(folder));
        return 1;
    }
    std::fprintf(stderr, "Writing a history of %d answers...\n", HistoryAnswers);
    writeHistory(historyPath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
