#pragma once

#include "tutor/core/QuizDraws.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadex {

enum class TestKind { Description, Keywords };

// The test as chosen on the Settings page when it starts; it holds until the test ends.
struct TestOptions {
    TestKind kind = TestKind::Keywords;
    int difficulty = 0;      // Beginner 0, Intermediate 1, Advanced 2
    bool mayReverse = false; // a description question may show its card upside down
};

struct AnsweredQuestion {
    qint64 cardId = 0;
    bool reversed = false;
    int score = 0; // description: 1 right, 0 wrong; keywords: how many of the card's own keywords were ticked
    // What was picked and what was right, as the question showed them. Description: the card whose meaning was
    // picked (0 for none). Keywords: the keywords ticked, and the card's own keywords among the boxes.
    qint64 pickedCardId = 0;
    QStringList pickedKeywords;
    QStringList rightKeywords;
};

// One test from its start to its report: which card each question asks, the draws that build it and the answers
// given, in asking order. Every card of the deck is asked once, or each of the cards to ask when they are given;
// the wrong meanings come from the whole deck either way.
class TestRun {
public:
    TestRun() = default;
    TestRun(const TestOptions& options, std::vector<qint64> deckIds, std::uint32_t seed,
            const std::vector<qint64>& askIds = {});

    const TestOptions& options() const { return m_options; }
    bool isDescription() const { return m_options.kind == TestKind::Description; }
    const QuizLevel& level() const { return m_level; }
    // The number of cards the test asks.
    int deckSize() const { return int(m_questionIds.size()); }

    // Draws the card of the next question among the cards not asked yet; false when none is left.
    bool drawNextCard();
    qint64 currentCardId() const { return m_currentRow < 0 ? 0 : m_deckIds[size_t(m_currentRow)]; }
    int currentRow() const { return m_currentRow; }
    bool currentReversed() const { return m_currentReversed; }

    // The options of a description question on the current card; empty when the deck is too small for the level.
    std::optional<DescriptionDraw> drawDescription();
    // The boxes of a keyword question on the current card.
    std::optional<KeywordDraw> drawKeywords(const KeywordPool& pool);

    // The question drawn last is on show: it counts, and its answer comes before the next question.
    void showQuestion();
    int questionNumber() const { return m_questionNumber; }
    bool awaitsAnswer() const { return m_awaitsAnswer; }

    // Records the answer to the question on show: the option chosen (-1 for none) or the boxes ticked.
    void answerDescription(int chosenOption);
    void answerKeywords(const std::vector<int>& tickedBoxes);

    // True once every card to ask has been answered.
    bool isFinished() const { return m_answers.size() >= m_questionIds.size(); }
    const std::vector<AnsweredQuestion>& answers() const { return m_answers; }
    // The score of a question answered wholly right: 1 in a description test, the level's keywords otherwise.
    int fullScore() const { return isDescription() ? 1 : m_level.answers; }

private:
    void record(AnsweredQuestion answer);

    TestOptions m_options;
    QuizLevel m_level;
    std::vector<qint64> m_deckIds;
    std::vector<qint64> m_questionIds; // the cards to ask, in deck order
    QuizRandom m_random;
    std::vector<qint64> m_askedIds;
    int m_currentRow = -1;
    bool m_currentReversed = false;
    int m_correctOption = -1;
    std::array<int, 7> m_optionRows{};
    std::vector<int> m_correctPositions;
    QStringList m_keywordCaptions;
    int m_questionNumber = 0;
    bool m_awaitsAnswer = false;
    std::vector<AnsweredQuestion> m_answers;
};

} // namespace lumadex
