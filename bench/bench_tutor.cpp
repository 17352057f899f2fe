// The tutor's work over the shipped learn.dll: opening the deck, one memorize page, reading pictures, building
// questions, a whole test and its report. Widgets are real and live offscreen; the user's think time is left out.
#include "data/CardPictures.h"
#include "data/CardStore.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "tutor/AnswerOption.h"
#include "tutor/CardFaceLoader.h"
#include "tutor/MemorizePage.h"
#include "tutor/ResultsPage.h"
#include "tutor/TestPage.h"
#include "tutor/core/TestReport.h"
#include "tutor/core/TutorSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace lumadex;

namespace {

const std::vector<int> AllGroups{0, 1, 2, 3, 4};

// A picture box of the memorize page in the benchmarks' 980x600 window, in logical pixels.
const QSize MemorizeBox(235, 392);

qreal pixelRatioOf(const benchmark::State& run) {
    return run.range(1) == 2 ? 2.0 : 1.0;
}

QString cardFile() {
    return ProgramFile(QStringLiteral("learn.dll"));
}

// The tutor's pages over one session, laid out at the window's size, with the whole deck chosen.
struct Tutor {
    TutorSession session;
    QTabWidget tabs;
    MemorizePage* memorize = new MemorizePage(session);
    TestPage* test = new TestPage(session);
    ResultsPage* results = new ResultsPage(session);
    QList<AnswerOption*> options;
    std::vector<QCheckBox*> keywordBoxes;

    Tutor() {
        tabs.addTab(memorize, QStringLiteral("Memorize"));
        tabs.addTab(test, QStringLiteral("Test"));
        tabs.addTab(results, QStringLiteral("Results"));
        tabs.resize(980, 600);
        tabs.show();
        session.store.emplace(cardFile());
        session.deck = session.store->cardsOfGroups(AllGroups);
        options = test->findChildren<AnswerOption*>();
        for (int box = 0; box < 20; ++box)
            keywordBoxes.push_back(test->findChild<QCheckBox*>(QStringLiteral("keywordBox%1").arg(box)));
    }
    void startTest(bool description, int difficulty) {
        tabs.setCurrentWidget(test);
        QApplication::processEvents();
        test->startTest({description ? TestKind::Description : TestKind::Keywords, difficulty, description});
    }
    // Answers the question on show as a user would: the right meaning, or as many keywords as the level asks.
    void answer() {
        if (session.test.isDescription()) {
            for (AnswerOption* option : options)
                if (option->isRightAnswer())
                    option->setChecked(true);
            return;
        }
        for (int box = 0; box < session.test.level().answers; ++box)
            keywordBoxes[size_t(box)]->setChecked(true);
    }
    void takeWholeTest() {
        while (!session.test.isFinished()) {
            answer();
            test->nextQuestion();
        }
    }
};

void BM_OpenDeckOfAllCards(benchmark::State& run) {
    for (auto _ : run) {
        CardStore store(cardFile());
        benchmark::DoNotOptimize(store.cardsOfGroups(AllGroups).size());
    }
}
BENCHMARK(BM_OpenDeckOfAllCards)->Unit(benchmark::kMillisecond);

void BM_MemorizePage(benchmark::State& run) {
    Tutor tutor;
    tutor.tabs.setCurrentWidget(tutor.memorize);
    tutor.memorize->showFirstCard();
    QApplication::processEvents();
    const size_t deckSize = tutor.session.deck.size();
    size_t shown = 1;
    for (auto _ : run) {
        if (shown++ % deckSize == 0)
            tutor.memorize->showFirstCard();
        else
            tutor.memorize->showNextCard();
    }
}
BENCHMARK(BM_MemorizePage)->Unit(benchmark::kMillisecond);

// The same paging with a reader's pause between pages: the next card's face is made in the thread pool while the
// user reads, so only the window's own work for a page is timed.
void BM_MemorizePageAfterReading(benchmark::State& run) {
    Tutor tutor;
    tutor.tabs.setCurrentWidget(tutor.memorize);
    tutor.memorize->showFirstCard();
    QApplication::processEvents();
    const size_t deckSize = tutor.session.deck.size();
    size_t shown = 1;
    for (auto _ : run) {
        run.PauseTiming();
        QApplication::processEvents(); // the page is shown and the next face is started
        QThreadPool::globalInstance()->waitForDone();
        run.ResumeTiming();
        if (shown++ % deckSize == 0)
            tutor.memorize->showFirstCard();
        else
            tutor.memorize->showNextCard();
    }
}
BENCHMARK(BM_MemorizePageAfterReading)->Unit(benchmark::kMillisecond);

// Reading a picture from the store and decoding it, as the tutor does for a memorize box on a screen of pixel ratio
// 1 or 2: the small copy where it fills the box, the stored face where the box needs more pixels. Below, decoding
// the stored face's bytes already in memory.
void BM_LoadPictureFromStore(benchmark::State& run) {
    Tutor tutor;
    const qint64 id = tutor.session.deck[size_t(run.range(0))].id;
    const QSize device = (QSizeF(MemorizeBox) * pixelRatioOf(run)).toSize();
    QSize decoded;
    for (auto _ : run) {
        const CardPicture picture = tutor.session.store->picture(id, device);
        decoded = picture.image.size();
        benchmark::DoNotOptimize(picture.image.width());
    }
    run.SetLabel(QStringLiteral("pixel ratio %1, decodes %2x%3")
                     .arg(pixelRatioOf(run))
                     .arg(decoded.width())
                     .arg(decoded.height())
                     .toStdString());
}
BENCHMARK(BM_LoadPictureFromStore)
    ->Args({0, 1})
    ->Args({40, 1})
    ->Args({0, 2})
    ->Args({40, 2})
    ->Unit(benchmark::kMicrosecond);

void BM_DecodePictureFromMemory(benchmark::State& run) {
    Tutor tutor;
    const QByteArray bytes = tutor.session.store->pictureBytes(tutor.session.deck[size_t(run.range(0))].id);
    for (auto _ : run) {
        const QImage picture = decodePicture(bytes);
        benchmark::DoNotOptimize(picture.width());
    }
}
BENCHMARK(BM_DecodePictureFromMemory)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

// What the thread pool does for a page of the memorize page once the face is decoded (decoding it is measured
// above): fitting it to both boxes, from the picture the tutor decodes for them.
void BM_MakeCardFace(benchmark::State& run) {
    Tutor tutor;
    const qint64 id = tutor.session.deck[size_t(run.range(0))].id;
    const FaceBoxes boxes{MemorizeBox, MemorizeBox, pixelRatioOf(run)};
    const CardPicture picture = tutor.session.store->picture(id, boxes.deviceSize());
    for (auto _ : run)
        benchmark::DoNotOptimize(makeCardFace(id, picture, boxes).turned.width());
    run.SetLabel(QStringLiteral("pixel ratio %1, from %2x%3")
                     .arg(pixelRatioOf(run))
                     .arg(picture.image.width())
                     .arg(picture.image.height())
                     .toStdString());
}
BENCHMARK(BM_MakeCardFace)->Args({0, 1})->Args({40, 1})->Args({0, 2})->Unit(benchmark::kMicrosecond);

// One question: the answer to the last one recorded, the next card drawn and its question built.
void BM_BuildQuestion(benchmark::State& run) {
    const bool description = run.range(0) == 0;
    Tutor tutor;
    tutor.startTest(description, 2);
    for (auto _ : run) {
        if (tutor.session.test.isFinished()) {
            run.PauseTiming();
            tutor.startTest(description, 2);
            run.ResumeTiming();
            continue;
        }
        tutor.test->nextQuestion();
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
        tutor.takeWholeTest();
    }
    run.SetLabel(description ? "description, Advanced" : "keywords, Advanced");
}
BENCHMARK(BM_WholeTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReportOfWholeTest(benchmark::State& run) {
    Tutor tutor;
    tutor.startTest(true, 0);
    tutor.takeWholeTest();
    for (auto _ : run)
        tutor.results->showReport();
}
BENCHMARK(BM_ReportOfWholeTest)->Unit(benchmark::kMillisecond);

void BM_ReportTextOnly(benchmark::State& run) {
    std::vector<ReportLine> lines;
    for (int i = 0; i < 78; ++i)
        lines.push_back({QStringLiteral("Knight of Pentacles"), i % 2 == 0, i % 3 == 0 ? 1 : 0});
    for (auto _ : run)
        benchmark::DoNotOptimize(
            buildTestReport(QLatin1String(AppTitle), lines, TestKind::Description, 3, 78).text.size());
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
    if (!QFileInfo::exists(cardFile())) {
        std::fprintf(stderr, "No learn.dll in %s\n", qPrintable(folder));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
