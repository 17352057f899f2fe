/*
 * Turns the answered questions of a finished test into a plain-text report. It has a title
 * underlined with dashes, one numbered line per question with the card name and its result in a
 * column, a rule of 64 underscores and a summary. Description tests mark each question Correct or
 * Wrong. Keyword tests give correct ticks out of the keywords asked for and add them into the
 * total.
 */
#include "tutor/TestReport.h"

#include "platform/ProgramFolder.h"

#include <algorithm>

namespace lumadex {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The result column starts 36 characters after the start of the card name; a longer name still keeps one
// space before it.
QString questionLine(int number, const AnsweredQuestion& answer, bool descriptionTest, int keywordAnswers) {
    // Numbers take two digits with a leading zero, then six spaces. Example: question 3 on "The
    // Sun" (7 characters) becomes "03.      The Sun" followed by 29 spaces.
    QString line = QStringLiteral("%1.      ").arg(number, 2, 10, QLatin1Char('0')) + answer.cardName;
    const int nameLength = int(answer.cardName.size());
    // The " (Reversed)" tag is 11 characters long, so its padding is 25 minus the name's length.
    // That keeps the result column 36 characters from the name.
    if (answer.reversed)
        line += QStringLiteral(" (Reversed)") + QString(std::max(1, 25 - nameLength), QLatin1Char(' '));
    else
        line += QString(std::max(1, 36 - nameLength), QLatin1Char(' '));
    if (descriptionTest)
        line += answer.score != 0 ? QStringLiteral("Correct") : QStringLiteral("Wrong");
    else
        line += QStringLiteral("%1 Out Of %2 Correct").arg(answer.score).arg(keywordAnswers);
    return line;
}

} // namespace

TestReport BuildTestReport(const std::vector<AnsweredQuestion>& answers, bool descriptionTest, int correctTotal,
                           int keywordAnswers, int recordCount) {
    TestReport report;
    report.correctTotal = correctTotal;
    const QString title = QStringLiteral("Test Report For ") + QLatin1String(AppTitle);
    // The underline has one dash for each character of the title.
    report.text = title + LineEnd + QString(title.size(), QLatin1Char('-')) + LineEnd;
    int number = 0;
    for (const AnsweredQuestion& answer : answers) {
        report.text += LineEnd + questionLine(++number, answer, descriptionTest, keywordAnswers);
        if (!descriptionTest)
            report.correctTotal += answer.score;
    }
    report.text += LineEnd + QString(64, QLatin1Char('_')) + LineEnd;
    if (descriptionTest)
        report.summary = QStringLiteral("%1 out of %2 questions correct").arg(report.correctTotal).arg(recordCount);
    else
        report.summary = QStringLiteral("%1/%2 choice(s) from %3 questions were correct")
                             .arg(report.correctTotal)
                             .arg(keywordAnswers * recordCount)
                             .arg(recordCount);
    report.text += report.summary;
    return report;
}

} // namespace lumadex
