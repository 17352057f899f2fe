// The tutor's work over the shipped learn.dll: opening the deck, one memorize page, building questions, a whole
// test and its report. Widgets are real and live offscreen; the user's think time is left out.
#include "data/Recordset.h"
#include "data/CardPictures.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "tutor/AnswerOption.h"
#include "tutor/DeckQuery.h"
#include "tutor/MemorizeTab.h"
#include "tutor/ResultsTab.h"
#include "tutor/SettingsTab.h"
#include "tutor/TestReport.h"
#include "tutor/TestTab.h"
#include "tutor/TutorState.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QRadioButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace lumadex;

namespace {

const QString AllCards = BuildDeckQuery(true, {true, true, true, true});

// The tutor's pages over one state, laid out at the window's size.
struct Tutor {
    TutorState state;
    QTabWidget tabs;
    SettingsTab* settings = new SettingsTab(state);
    MemorizeTab* memorize = new MemorizeTab(state);
    TestTab* test = new TestTab(state, *settings);
    ResultsTab* results = new ResultsTab(state);

    Tutor() {
        tabs.addTab(settings, QStringLiteral("Settings"));
        tabs.addTab(memorize, QStringLiteral("Memorize"));
        tabs.addTab(test, QStringLiteral("Test"));
        tabs.addTab(results, QStringLiteral("Results"));
        tabs.resize(980, 600);
        tabs.show();
        OpenDatabase(state.connection, ProgramFile(QStringLiteral("learn.dll")));
        OpenQuery(state.deck, state.connection, AllCards);
    }
    void startTest(bool description, int difficulty) {
        tabs.setCurrentWidget(test);
        settings->optTestType[description ? 0 : 1]->setChecked(true);
        settings->optDifficulty[size_t(difficulty)]->setChecked(true);
        settings->chkReversed->setChecked(description);
        QApplication::processEvents();
        test->cmdStartTest_Click();
    }
    void answer() {
        if (settings->isDescriptionTest()) {
            test->optAnswer[size_t(state.test.correctOption)]->setChecked(true);
            return;
        }
        for (int position : state.test.correctPositions)
            test->chkKeywords[size_t(position)]->setChecked(true);
    }
};

void BM_OpenDeckOfAllCards(benchmark::State& run) {
    for (auto _ : run) {
        Connection connection;
        Recordset deck;
        OpenDatabase(connection, ProgramFile(QStringLiteral("learn.dll")));
        OpenQuery(deck, connection, AllCards);
        benchmark::DoNotOptimize(deck.RecordCount());
    }
}
BENCHMARK(BM_OpenDeckOfAllCards)->Unit(benchmark::kMillisecond);

void BM_MemorizePage(benchmark::State& run) {
    Tutor tutor;
    tutor.tabs.setCurrentWidget(tutor.memorize);
    tutor.memorize->ShowFirstCard();
    QApplication::processEvents();
    for (auto _ : run) {
        if (tutor.state.memorizePosition == tutor.state.deck.RecordCount())
            tutor.memorize->ShowFirstCard();
        else
            tutor.memorize->cmdNext_Click();
    }
}
BENCHMARK(BM_MemorizePage)->Unit(benchmark::kMillisecond);

// Reading a picture through the temporary file, beside decoding the same bytes straight from memory.
void BM_LoadPictureFromField(benchmark::State& run) {
    Tutor tutor;
    tutor.state.deck.Move(int(run.range(0)));
    for (auto _ : run) {
        QImage picture;
        LoadPictureFromField(picture, tutor.state.deck, QStringLiteral("PictureData"));
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_LoadPictureFromField)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_DecodePictureFromMemory(benchmark::State& run) {
    Tutor tutor;
    tutor.state.deck.Move(int(run.range(0)));
    const QByteArray bytes = tutor.state.deck.Value(QStringLiteral("PictureData")).toByteArray();
    for (auto _ : run) {
        const QImage picture = QImage::fromData(bytes);
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_DecodePictureFromMemory)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_BuildQuestion(benchmark::State& run) {
    const bool description = run.range(0) == 0;
    Tutor tutor;
    tutor.startTest(description, 2);
    qint64 id = 1;
    for (auto _ : run) {
        tutor.state.test.currentCardId = id;
        const bool built = description ? tutor.test->AskDescriptionQuestion() : tutor.test->AskKeywordQuestion();
        benchmark::DoNotOptimize(built);
        id = id % 78 + 1;
    }
    run.SetLabel(description ? "description, Advanced" : "keywords, Advanced");
}
BENCHMARK(BM_BuildQuestion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every question of a 78-card test, answered at once.
void BM_WholeTest(benchmark::State& run) {
    const bool description = run.range(0) == 0;
    Tutor tutor;
    for (auto _ : run) {
        tutor.startTest(description, 2);
        while (tutor.state.test.askedIds.size() < 78) {
            tutor.answer();
            tutor.test->cmdNextQuestion_Click();
        }
    }
    run.SetLabel(description ? "description, Advanced" : "keywords, Advanced");
}
BENCHMARK(BM_WholeTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReportOfWholeTest(benchmark::State& run) {
    Tutor tutor;
    tutor.startTest(true, 0);
    while (tutor.state.test.askedIds.size() < 78) {
        tutor.answer();
        tutor.test->cmdNextQuestion_Click();
    }
    for (auto _ : run)
        tutor.results->ShowTestReport(true);
}
BENCHMARK(BM_ReportOfWholeTest)->Unit(benchmark::kMillisecond);

void BM_ReportTextOnly(benchmark::State& run) {
    std::vector<AnsweredQuestion> answers;
    for (int i = 0; i < 78; ++i)
        answers.push_back({QStringLiteral("Knight of Pentacles"), i % 2 == 0, i % 3 == 0 ? 1 : 0});
    for (auto _ : run)
        benchmark::DoNotOptimize(BuildTestReport(answers, true, 26, 3, 78).text.size());
}
BENCHMARK(BM_ReportTextOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDesktopPlatform();
    platform().messageBox = [](QWidget*, const QString&, MsgIcon, MsgButtons) { return MsgResult::Ok; };
    // The program folder of this build, or another one named in LUMADEX_BIN_DIR.
    const QString folder = qEnvironmentVariableIsSet("LUMADEX_BIN_DIR") ? qEnvironmentVariable("LUMADEX_BIN_DIR")
                                                                        : QStringLiteral(LUMADEX_BENCH_BIN_DIR);
    SetProgramFolder(folder);
    if (!QFileInfo::exists(ProgramFile(QStringLiteral("learn.dll")))) {
        std::fprintf(stderr, "No learn.dll in %s\n", qPrintable(folder));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
