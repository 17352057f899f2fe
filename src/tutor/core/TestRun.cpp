/*
 * Runs one test through a fixed order of calls. drawNextCard picks an unasked card,
 * drawDescription or drawKeywords builds its options, showQuestion opens it, and answerDescription
 * or answerKeywords scores it through record. Every draw takes from the one seeded QuizRandom, so
 * the same seed and call sequence reproduce the same test. The option rows and captions of the
 * current draw are kept so that the answer can be scored.
 */
#include "tutor/core/TestRun.h"

#include <algorithm>

namespace lumadex {

TestRun::TestRun(const TestOptions& options, std::vector<qint64> deckIds, std::uint32_t seed,
                 const std::vector<qint64>& askIds)
    : m_options(options)
    , m_level(levelFor(options.difficulty))
    , m_deckIds(std::move(deckIds)) {
    m_random.seed(seed);
    // An empty askIds asks the whole deck; otherwise only deck cards listed in askIds are asked,
    // in deck order, and ids missing from the deck are ignored.
    for (qint64 id : m_deckIds)
        if (askIds.empty() || std::find(askIds.begin(), askIds.end(), id) != askIds.end())
            m_questionIds.push_back(id);
}

bool TestRun::drawNextCard() {
    const int question = drawQuestionRow(m_random, m_questionIds, m_askedIds);
    if (question < 0)
        return false;
    const qint64 id = m_questionIds[size_t(question)];
    // The row is taken in the full deck, because currentCardId and the description draw both index
    // m_deckIds.
    m_currentRow = int(std::find(m_deckIds.begin(), m_deckIds.end(), id) - m_deckIds.begin());
    // This reset makes a question whose draw sets no orientation be recorded upright.
    m_currentReversed = false;
    // The card is marked asked when drawn, so it is never drawn again even if no question can be
    // built on it.
    m_askedIds.push_back(id);
    return true;
}

std::optional<DescriptionDraw> TestRun::drawDescription() {
    auto draw = drawDescriptionQuestion(m_random, m_level, m_currentRow, int(m_deckIds.size()), m_options.mayReverse);
    if (draw) {
        m_currentReversed = draw->reversed;
        m_correctOption = draw->correctOption;
        m_optionRows = draw->rows;
    }
    return draw;
}

std::optional<KeywordDraw> TestRun::drawKeywords(const KeywordPool& pool) {
    auto draw = drawKeywordQuestion(m_random, m_level, pool);
    // Keyword questions always show the card upright.
    m_currentReversed = false;
    if (draw) {
        m_correctPositions = draw->correctPositions;
        m_keywordCaptions = draw->captions;
    }
    return draw;
}

void TestRun::showQuestion() {
    ++m_questionNumber;
    m_awaitsAnswer = true;
}

void TestRun::answerDescription(int chosenOption) {
    AnsweredQuestion answer;
    // An option of -1 never matches, since the correct option is at least the level's low option.
    answer.score = chosenOption >= 0 && chosenOption == m_correctOption ? 1 : 0;
    // Options outside the array, and unused options holding row -1, leave pickedCardId at 0.
    const int pickedRow = chosenOption >= 0 && chosenOption < 7 ? m_optionRows[size_t(chosenOption)] : -1;
    if (pickedRow >= 0 && pickedRow < int(m_deckIds.size()))
        answer.pickedCardId = m_deckIds[size_t(pickedRow)];
    record(std::move(answer));
}

void TestRun::answerKeywords(const std::vector<int>& tickedBoxes) {
    const auto has = [](const std::vector<int>& boxes, int box) {
        return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
    };
    AnsweredQuestion answer;
    // In the order of the boxes on the page, whatever order they were drawn in.
    for (int box = 0; box < int(m_keywordCaptions.size()); ++box) {
        const bool ticked = has(tickedBoxes, box);
        const bool right = has(m_correctPositions, box);
        if (ticked)
            answer.pickedKeywords << m_keywordCaptions[box];
        if (right)
            answer.rightKeywords << m_keywordCaptions[box];
        if (ticked && right)
            ++answer.score;
    }
    record(std::move(answer));
}

void TestRun::record(AnsweredQuestion answer) {
    // An answer given with no question on show, or a second answer to the same one, is dropped,
    // keeping one answer per shown question.
    if (!m_awaitsAnswer)
        return;
    answer.cardId = currentCardId();
    answer.reversed = m_currentReversed;
    m_answers.push_back(std::move(answer));
    m_awaitsAnswer = false;
}

} // namespace lumadex
