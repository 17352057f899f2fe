#pragma once

#include "data/Recordset.h"
#include "tutor/QuizDraws.h"

#include <vector>

namespace lumadex {

// The state of one test, created by its start and read by the report.
struct TestState {
    int questionNumber = 0;
    bool firstQuestion = true;
    qint64 currentCardId = 0;
    bool currentReversed = false;
    // One entry per answered question, in asking order.
    std::vector<qint64> askedIds;
    std::vector<int> scores;
    std::vector<bool> reversedFlags;
    int correctTotal = 0;
    int answerLow = 0;
    int answerHigh = 0;
    int correctOption = 0;
    int boxCount = 0;    // keyword boxes in use
    int answerCount = 0; // keywords to tick
    std::vector<int> correctPositions;
};

// What the tutor's pages share: the connection to learn.dll, the deck of chosen cards, the test.
struct TutorState {
    Connection connection;
    Recordset deck;
    int memorizePosition = 1; // 1-based row of the deck shown on the memorize page
    TestState test;
    QuizRandom random;
};

} // namespace lumadex
