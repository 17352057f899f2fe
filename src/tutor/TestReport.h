#pragma once

#include <QString>

#include <vector>

namespace lumadex {

struct AnsweredQuestion {
    QString cardName;
    bool reversed = false;
    int score = 0; // description: 1 right, 0 wrong; keywords: correct keywords ticked
};

struct TestReport {
    QString text;    // lines end in CR LF; no line end after the summary
    QString summary; // the last line, also shown on its own
    int correctTotal = 0;
};

// The report of a finished test. `correctTotal` is the total as the test ended it (the right answers of a
// description test, 0 for a keyword test); a keyword test adds each question's score to it.
TestReport BuildTestReport(const std::vector<AnsweredQuestion>& answers, bool descriptionTest, int correctTotal,
                           int keywordAnswers, int recordCount);

} // namespace lumadex
