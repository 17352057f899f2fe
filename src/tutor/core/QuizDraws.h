#pragma once

#include "data/CardStore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace lumadex {

// The quiz's one uniform generator r in [0, 1), seeded at the start of every test.
class QuizRandom {
public:
    void seed(std::uint32_t seed);
    double next();

private:
    std::mt19937 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// What a difficulty level asks for: the description options in use (low to high) and, in the keyword
// test, the boxes shown and the keywords to tick.
struct QuizLevel {
    int low = 2;
    int high = 4;
    int boxes = 7;
    int answers = 3;
    int options() const { return high - low + 1; }
};

// Beginner 0, Intermediate 1, Advanced 2.
QuizLevel levelFor(int difficulty);

// Int(r x count): the row that a draw of r lands on.
int drawnRow(double r, int count);

// Picks the row (0-based) of the next question card: one draw among the cards not yet asked, in deck order;
// -1 when every card has been asked.
int drawQuestionRow(QuizRandom& random, const std::vector<qint64>& deckIds, const std::vector<qint64>& askedIds);

// True when 10 x r, rounded to the nearest integer with halves to the even one, is odd.
bool isReversedDraw(double r);

struct DescriptionDraw {
    bool reversed = false;
    int correctOption = 0;
    // For each option in use, the deck row (0-based) whose meaning it shows; -1 for the options not in use.
    std::array<int, 7> rows{-1, -1, -1, -1, -1, -1, -1};
};

// The options of a description question on the card at `questionRow` of a deck of `deckSize` cards. The
// distractors are distinct cards other than the question card; empty when the deck has too few cards.
std::optional<DescriptionDraw> drawDescriptionQuestion(QuizRandom& random, const QuizLevel& level, int questionRow,
                                                       int deckSize, bool mayReverse);

// The keywords a keyword question draws from: the card's own, and those of every other card in learn.dll
// (chosen or not), each in the order they were stored.
struct KeywordPool {
    QStringList own;
    QStringList others;
};

KeywordPool keywordPool(const std::vector<CardKeyword>& keywords, qint64 cardId);

struct KeywordDraw {
    std::vector<int> correctPositions; // the boxes that carry the card's own keywords
    QStringList captions;              // one per box in use
};

// The boxes of a keyword question. A distractor is never one of the card's own keywords. Empty when the card
// has too few distinct keywords, or the other cards too few keywords that differ from the card's own.
std::optional<KeywordDraw> drawKeywordQuestion(QuizRandom& random, const QuizLevel& level, const KeywordPool& pool);

} // namespace lumadex
