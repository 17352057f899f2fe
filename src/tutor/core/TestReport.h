#pragma once

#include "tutor/core/TestRun.h"

#include <QString>

#include <vector>

namespace lumadex {

// One line of the report: the card a question asked, whether it stood reversed, and the question's score.
struct ReportLine {
    QString cardName;
    bool reversed = false;
    int score = 0; // description: 1 right, 0 wrong; keywords: correct keywords ticked
};

struct TestReport {
    QString text;    // lines end in CR LF; no line end after the summary
    QString summary; // the last line, also shown on its own
    int correctTotal = 0;
};

// The report of a finished test, titled "Test Report For <programName>". A description test counts its right
// answers; a keyword test adds up the keywords ticked rightly, out of `keywordAnswers` a question. `deckSize`
// is the number of cards the test asked.
TestReport buildTestReport(const QString& programName, const std::vector<ReportLine>& lines, TestKind kind,
                           int keywordAnswers, int deckSize);

} // namespace lumadex
