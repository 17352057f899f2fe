#include "tutor/core/TestRun.h"

#include <algorithm>

namespace lumadex {

TestRun::TestRun(const TestOptions& options, std::vector<qint64> deckIds, std::uint32_t seed)
    : m_options(options)
    , m_level(levelFor(options.difficulty))
    , m_deckIds(std::move(deckIds)) {
    m_random.seed(seed);
}

bool TestRun::drawNextCard() {
    const int row = drawQuestionRow(m_random, m_deckIds, m_askedIds);
    if (row < 0)
        return false;
    m_currentRow = row;
    m_currentReversed = false;
    m_askedIds.push_back(m_deckIds[size_t(row)]);
    return true;
}

std::optional<DescriptionDraw> TestRun::drawDescription() {
    auto draw = drawDescriptionQuestion(m_random, m_level, m_currentRow, deckSize(), m_options.mayReverse);
    if (draw) {
        m_currentReversed = draw->reversed;
        m_correctOption = draw->correctOption;
    }
    return draw;
}

std::optional<KeywordDraw> TestRun::drawKeywords(const KeywordPool& pool) {
    auto draw = drawKeywordQuestion(m_random, m_level, pool);
    m_currentReversed = false;
    if (draw)
        m_correctPositions = draw->correctPositions;
    return draw;
}

void TestRun::showQuestion() {
    ++m_questionNumber;
    m_awaitsAnswer = true;
}

void TestRun::answerDescription(int chosenOption) {
    record(chosenOption >= 0 && chosenOption == m_correctOption ? 1 : 0);
}

void TestRun::answerKeywords(const std::vector<int>& tickedBoxes) {
    record(int(std::count_if(m_correctPositions.begin(), m_correctPositions.end(), [&](int position) {
        return std::find(tickedBoxes.begin(), tickedBoxes.end(), position) != tickedBoxes.end();
    })));
}

void TestRun::record(int score) {
    if (!m_awaitsAnswer)
        return;
    m_answers.push_back({currentCardId(), m_currentReversed, score});
    m_awaitsAnswer = false;
}

} // namespace lumadex
