/*
 * Formats a finished test as plain text. A dash-underlined title comes first, then one numbered
 * line per question with its result in a fixed column, then a rule of 64 underscores and a summary
 * line. The summary and the correct total are also returned on their own. A description question
 * scores 1 or 0, while a keyword question adds its ticked-right keywords.
 */
#include "tutor/core/TestReport.h"

#include <algorithm>

namespace lumadex {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The result column starts 36 characters after the start of the card name; a longer name still keeps one
// space before it.
QString questionLine(int number, const ReportLine& line, bool descriptionTest, int keywordAnswers) {
    // The number is padded to two digits: 3 gives "03." followed by six spaces.
    QString text = QStringLiteral("%1.      ").arg(number, 2, 10, QLatin1Char('0')) + line.cardName;
    const int nameLength = int(line.cardName.size());
    if (line.reversed)
        text += QStringLiteral(" (Reversed)") + QString(std::max(1, 25 - nameLength), QLatin1Char(' '));
    else
        text += QString(std::max(1, 36 - nameLength), QLatin1Char(' '));
    if (descriptionTest)
        text += line.score != 0 ? QStringLiteral("Correct") : QStringLiteral("Wrong");
    else
        text += QStringLiteral("%1 Out Of %2 Correct").arg(line.score).arg(keywordAnswers);
    return text;
}

} // namespace

TestReport buildTestReport(const QString& programName, const std::vector<ReportLine>& lines, TestKind kind,
                           int keywordAnswers, int deckSize) {
    const bool descriptionTest = kind == TestKind::Description;
    TestReport report;
    const QString title = QStringLiteral("Test Report For ") + programName;
    report.text = title + LineEnd + QString(title.size(), QLatin1Char('-')) + LineEnd;
    int number = 0;
    for (const ReportLine& line : lines) {
        report.text += LineEnd + questionLine(++number, line, descriptionTest, keywordAnswers);
        // In a keyword test, questions scoring 3, 2 and 1 add up to 6.
        report.correctTotal += descriptionTest ? (line.score != 0 ? 1 : 0) : line.score;
    }
    report.text += LineEnd + QString(64, QLatin1Char('_')) + LineEnd;
    if (descriptionTest)
        report.summary = QStringLiteral("%1 out of %2 questions correct").arg(report.correctTotal).arg(deckSize);
    else
        report.summary = QStringLiteral("%1/%2 choice(s) from %3 questions were correct")
                             .arg(report.correctTotal)
                             .arg(keywordAnswers * deckSize)
                             .arg(deckSize);
    report.text += report.summary;
    return report;
}

} // namespace lumadex
