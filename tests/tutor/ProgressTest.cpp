// The Progress tab: the history drawn, and drawn again as each test ends.
#include "QtPrinting.h"
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "tutor/AnswerOption.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>

using namespace lumadex;

namespace {

// Reads the Progress page's three charts and summary label by object name, and takeTest drives one
// whole test so the page can be checked as it redraws.
class Progress : public test::TutorWindowTest {
protected:
    QChart* chart(const char* name) const { return on<QChartView>("progressPage", QLatin1String(name))->chart(); }
    QString summary() const { return on<QLabel>("progressPage", QStringLiteral("progressSummary"))->text(); }

    // The score chart's lines by name, each as its points' scores.
    std::map<QString, std::vector<double>> scoreLines() const {
        // Every series is cast to a line series unchecked, so the score chart is expected to hold
        // nothing else; the std::map orders lines by name, so a comparison does not depend on the
        // order in which the chart added its series.
        std::map<QString, std::vector<double>> lines;
        for (QAbstractSeries* series : chart("scoreChart")->series())
            for (const QPointF& point : static_cast<QLineSeries*>(series)->points())
                lines[series->name()].push_back(point.y());
        return lines;
    }
    // The number of cards in `box` (0: not reviewed) for each group of the mastery chart.
    QList<qreal> cardsInBox(int box) const {
        const QList<QAbstractSeries*> series = chart("masteryChart")->series();
        // Any other number of series gives an empty list, so bar counts are read only from a
        // single stacked series.
        if (series.size() != 1)
            return {};
        // QList::value gives a null set for a box past the last bar set, and the loop's guard then
        // returns an empty list instead of reading it.
        QBarSet* set = static_cast<QStackedBarSeries*>(series[0])->barSets().value(box);
        QList<qreal> counts;
        for (int i = 0; set && i < set->count(); ++i)
            counts << set->at(i);
        return counts;
    }
    QStringList weakestCards() const {
        const auto axes = chart("weakestChart")->axes(Qt::Vertical);
        // The weakest chart lays its bars sideways, so the card labels sit on the vertical axis;
        // without that axis the list is empty.
        return axes.isEmpty() ? QStringList() : static_cast<QBarCategoryAxis*>(axes[0])->categories();
    }

    int questionCard() const {
        // The label reads like "Card 3": the second space-separated field, 3, is the card's id.
        return testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
    }
    // A test of the four Major Arcana cards; the cards listed are answered wrong, the others right.
    void takeTest(bool description, std::vector<int> wrongCards) {
        selectTab(1);
        // Major Arcana only, at level 0; description picks the description test, otherwise the
        // keyword test.
        choose(true, false, description, 0);
        click(settingsControl<QPushButton>(QStringLiteral("testButton")));
        for (int question = 0; question < 4; ++question) {
            // A card is answered right unless it is listed in wrongCards.
            const bool right = std::find(wrongCards.begin(), wrongCards.end(), questionCard()) == wrongCards.end();
            if (description) {
                for (int i = 0; i < 7; ++i) {
                    auto* option = testControl<AnswerOption>(QStringLiteral("answerOption%1").arg(i));
                    // The first visible option whose rightness matches the wanted answer is
                    // clicked, so a card meant to be wrong gets some wrong option.
                    if (option->isVisible() && option->isRightAnswer() == right) {
                        click(option);
                        break;
                    }
                }
            } else {
                int ticked = 0;
                // The trailing dot keeps card 1's prefix from matching keywords of cards 10 to 14,
                // such as "keyword 10.2".
                const QString own = QStringLiteral("keyword %1.").arg(questionCard());
                // Up to three visible boxes are ticked: the card's own keywords for a right
                // answer, other cards' keywords for a wrong one.
                for (int i = 0; i < 20 && ticked < 3; ++i) {
                    auto* box = testControl<QCheckBox>(QStringLiteral("keywordBox%1").arg(i));
                    if (box->isVisible() && box->text().startsWith(own) == right) {
                        click(box);
                        ++ticked;
                    }
                }
            }
            click(testControl<QPushButton>(QStringLiteral("nextQuestionButton")));
        }
        // After the fourth Next the window must stand on the Results tab, index 4.
        ASSERT_EQ(currentTab(), 4);
    }
};

TEST_F(Progress, TheTabComesAfterResultsIsAlwaysAvailableAndStartsEmpty) {
    openWindow();
    auto* tabs = windowControl<QTabWidget>(QStringLiteral("tabs"));
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(5).trimmed(), QStringLiteral("Progress"));
    EXPECT_TRUE(tabEnabled(5));
    selectTab(5);
    EXPECT_EQ(currentTab(), 5);
    EXPECT_EQ(summary(), QStringLiteral("No test taken yet: your progress shows here after your first test."));
    EXPECT_TRUE(scoreLines().empty());
    // The groups hold 4, 3, 3, 2 and 2 of the deck's 14 cards, all in box 0 before any answer.
    EXPECT_EQ(cardsInBox(0), (QList<qreal>{4, 3, 3, 2, 2})) << "every card of learn.dll, not reviewed";
    EXPECT_TRUE(weakestCards().isEmpty());
    selectTab(1);
    EXPECT_TRUE(tabEnabled(5)) << "the Settings tab closes the deck's tabs, not this one";
}

TEST_F(Progress, EachTestIsDrawnAsItEndsAndTheHistoryOutlivesTheWindow) {
    openWindow();
    test::recorder().today = QDate(2026, 6, 10);
    // Card 3 wrong and cards 1, 2 and 4 right: 3 of 4 gives 75%, card 3 lands in box 1 and the
    // other three in box 2.
    takeTest(true, {3});
    // Drawn as the test ended, before anyone looks at the tab.
    EXPECT_EQ(summary(), QStringLiteral("1 test, 4 answers; the last test scored 75%."));
    EXPECT_EQ(scoreLines(), (std::map<QString, std::vector<double>>{{"Description tests", {75.0}}}));
    EXPECT_EQ(cardsInBox(1), (QList<qreal>{1, 0, 0, 0, 0}));
    EXPECT_EQ(cardsInBox(2), (QList<qreal>{3, 0, 0, 0, 0}));
    ASSERT_EQ(weakestCards().size(), 4);
    EXPECT_EQ(weakestCards().last(), QStringLiteral("Card 3 (box 1)")) << "the weakest stands on top";

    test::recorder().today = QDate(2026, 6, 12);
    // Cards 1 and 3 wrong gives 2 of 4, 50%; cards 2 and 4, right twice, move to box 3, while
    // cards 1 and 3 end in box 1.
    takeTest(false, {1, 3});
    // Deleting the window and opening a new one shows the history is read back from the user data
    // folder, not held by the window.
    delete window.data();

    openWindow();
    selectTab(5);
    EXPECT_EQ(summary(), QStringLiteral("2 tests, 8 answers; the last test scored 50%."));
    EXPECT_EQ(scoreLines(),
              (std::map<QString, std::vector<double>>{{"Description tests", {75.0}}, {"Keyword tests", {50.0}}}));
    EXPECT_EQ(cardsInBox(1), (QList<qreal>{2, 0, 0, 0, 0}));
    EXPECT_EQ(cardsInBox(3), (QList<qreal>{2, 0, 0, 0, 0}));
    EXPECT_EQ(weakestCards().last(), QStringLiteral("Card 3 (box 1)")) << "wrong twice";
    EXPECT_EQ(weakestCards()[2], QStringLiteral("Card 1 (box 1)"));
}

TEST_F(Progress, WithoutAHistoryTheTabSaysWhy) {
    // SetUp points XDG_DATA_HOME at this path; a plain file there leaves no folder in which the
    // history could be kept.
    test::WriteBytes(folder.file(QStringLiteral("userdata")), QByteArray("in the way"));
    openWindow();
    selectTab(5);
    EXPECT_EQ(summary(), QStringLiteral("Your learning history is not kept, so there is no progress to show."));
    EXPECT_TRUE(scoreLines().empty());
}

} // namespace
