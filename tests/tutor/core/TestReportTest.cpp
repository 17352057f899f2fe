/*
 * Tests the text of a test report. buildTestReport takes a title, one ReportLine per answered
 * question, the test kind, the keyword count per question and the question total. It returns the
 * full CRLF text, a summary line and the correct total. The checks fix the header, the
 * per-question line layout with its result column, the 64-underscore rule before the summary, and
 * the wording of both summary forms.
 */
#include "tutor/core/TestReport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// The title line and a dash underline of the same length, each ended by CRLF.
const char* const Header = "Test Report For Lumadex\r\n-----------------------\r\n";
const std::string Rule = std::string(64, '_');

TEST(TestReportTest, DescriptionReportIsExactToTheByte) {
    const std::vector<ReportLine> answers{
        {"The Fool", false, 1}, {"Ace of Cups", true, 0}, {"Ten of Swords", false, 0}};
    const TestReport report = buildTestReport("Lumadex", answers, TestKind::Description, 3, 22);
    // Each line is the number padded to two digits, a dot, six spaces, then the name with "
    // (Reversed)" padded to 36 characters before the result. 8 + 28, 22 + 14 and 13 + 23 all make
    // 36. A score of 1 means Correct. The summary uses the question total of 22, not the three
    // lines given.
    const std::string expected = std::string(Header) + "\r\n" + "01.      The Fool" + std::string(28, ' ') +
                                 "Correct\r\n" + "02.      Ace of Cups (Reversed)" + std::string(14, ' ') +
                                 "Wrong\r\n" + "03.      Ten of Swords" + std::string(23, ' ') + "Wrong\r\n" + Rule +
                                 "\r\n" + "1 out of 22 questions correct";
    EXPECT_EQ(report.text.toStdString(), expected);
    EXPECT_EQ(report.summary.toStdString(), "1 out of 22 questions correct");
    EXPECT_EQ(report.correctTotal, 1);
}

TEST(TestReportTest, KeywordReportAddsTheScoresAndNamesTheChoices) {
    std::vector<ReportLine> answers(14, ReportLine{"Card", false, 2});
    answers[0].score = 3;
    answers[1].score = 3;
    const TestReport report = buildTestReport("Lumadex", answers, TestKind::Keywords, 3, 14);
    // Two scores of 3 and twelve of 2 make 30. 14 questions of 3 keywords make 42.
    EXPECT_EQ(report.correctTotal, 30);
    EXPECT_EQ(report.summary.toStdString(), "30/42 choice(s) from 14 questions were correct");
    EXPECT_TRUE(report.text.endsWith(QStringLiteral("\r\n") + QString::fromStdString(Rule) + QStringLiteral("\r\n") +
                                     report.summary));
    EXPECT_FALSE(report.text.contains(QStringLiteral("(Reversed)")));
    // The header gives two CRLFs and the blank line one, then one per question and one after the
    // rule; the summary has none.
    EXPECT_EQ(report.text.count(QStringLiteral("\r\n")), 3 + 14 + 1);
}

struct LineCase {
    int number;
    const char* name;
    bool reversed;
    bool description;
    int score;
    int keywords;
    const char* line;
};

class ReportLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLineTest, LinesKeepTheResultColumn) {
    const LineCase& c = GetParam();
    // The earlier answers are filler, so the line under test carries number c.number. It sits at
    // index 2 + number, after the title, the dash line and the blank line.
    std::vector<ReportLine> answers(size_t(c.number), ReportLine{"x", false, 0});
    answers.back() = {QString::fromLatin1(c.name), c.reversed, c.score};
    const QStringList lines =
        buildTestReport("Lumadex", answers, c.description ? TestKind::Description : TestKind::Keywords, c.keywords,
                        c.number)
            .text.split("\r\n");
    EXPECT_EQ(lines[2 + c.number].toStdString(), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, ReportLineTest,
    ::testing::Values(
        // Question 7, reversed and right, a name of eight characters: 17 spaces before the result.
        LineCase{7, "The Star", true, true, 1, 3, "07.      The Star (Reversed)                 Correct"},
        LineCase{12, "Six of Wands", false, false, 4, 5,
                 "12.      Six of Wands                        4 Out Of 5 Correct"},
        LineCase{100, "Ace", false, true, 0, 3, "100.      Ace                                 Wrong"},
        // Names too long for the column still keep one space before the result.
        LineCase{1, "A card with a name of thirty-six chs", false, true, 1, 3,
                 "01.      A card with a name of thirty-six chs Correct"},
        LineCase{2, "Twenty-five characters ok", true, true, 0, 3,
                 "02.      Twenty-five characters ok (Reversed) Wrong"}));

} // namespace
