#include "goals/core/GoalsFormat.h"

#include "GoalPrinting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Three goals as a person would write them by hand from the file's rules: quoted texts, #yyyy-mm-dd# dates,
// #TRUE#/#FALSE#, a plain percentage, CR LF after every record (inside the description too, as the editor
// stores it), UTF-8 text.
const char* const HandWritten =
    "\"Learn the Major Arcana\",#2007-01-07#,#2007-01-14#,\"All 22, in order\",#FALSE#,0\r\n"
    "\"Cups, Wands, Swords\",#2025-12-31#,#2026-02-01#,\"Line one\r\nLine two\r\n\","
    "#TRUE#,100\r\n"
    "\"Caf\xC3\xA9 readings\",#1999-09-09#,#2099-12-31#,\"\",#FALSE#,45\r\n";

GoalList handWrittenGoals() {
    return {
        {"Learn the Major Arcana", QDate(2007, 1, 7), QDate(2007, 1, 14), "All 22, in order", false, 0},
        {"Cups, Wands, Swords", QDate(2025, 12, 31), QDate(2026, 2, 1), "Line one\r\nLine two\r\n", true, 100},
        {QStringLiteral("Caf\u00E9 readings"), QDate(1999, 9, 9), QDate(2099, 12, 31), "", false, 45},
    };
}

TEST(GoalsFormat, WritesExactlyTheHandWrittenFileAndReadsItBack) {
    EXPECT_EQ(formatGoals(handWrittenGoals()), QByteArray(HandWritten));
    const GoalParse parsed = parseGoals(decodeGoalsFile(HandWritten));
    EXPECT_TRUE(parsed.complete()) << parsed.problem.toStdString();
    EXPECT_EQ(parsed.goals, handWrittenGoals());
    EXPECT_EQ(formatGoals({}), QByteArray());
}

TEST(GoalsFormat, ReadsWhatTheWriterLeavesOutOrOtherEditorsAdd) {
    // Spaces before fields, LF-only line ends, lower-case flags, no line end after the last record, blank lines,
    // a byte-order mark left where two files were joined.
    const GoalParse parsed = parseGoals(QStringLiteral("\"a\", #2020-02-29#,  #2020-03-01#,\"x\ny\",#true#, 7\n"
                                                       "\r\n\uFEFF\"b\",#2021-1-2#,#2021-01-03#,\"\",#False#,0"));
    ASSERT_TRUE(parsed.complete()) << parsed.problem.toStdString();
    ASSERT_EQ(parsed.goals.size(), 2u);
    EXPECT_EQ(parsed.goals[0], (Goal{"a", QDate(2020, 2, 29), QDate(2020, 3, 1), "x\ny", true, 7}));
    EXPECT_EQ(parsed.goals[1], (Goal{"b", QDate(2021, 1, 2), QDate(2021, 1, 3), "", false, 0}));
}

TEST(GoalsFormat, BlankLinesAtTheEndAreIgnored) {
    const QString text = decodeGoalsFile(HandWritten) + QStringLiteral("\r\n  \r\n");
    const GoalParse parsed = parseGoals(text);
    EXPECT_TRUE(parsed.complete());
    EXPECT_EQ(parsed.goals.size(), 3u);
}

struct BrokenCase {
    const char* tail; // appended after one good record
    int line;
    const char* problem;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    PrintTo(QByteArray(c.tail), out);
}

class BrokenRecord : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRecord, KeepsTheRecordsBeforeAndNamesTheLine) {
    const QString good = QStringLiteral("\"ok\",#2020-01-01#,#2020-01-09#,\"two\r\nlines\",#FALSE#,5\r\n");
    const QString tail = QString::fromUtf8(GetParam().tail);
    const GoalParse parsed = parseGoals(good + tail);
    ASSERT_EQ(parsed.goals.size(), 1u);
    EXPECT_EQ(parsed.goals[0].name, "ok");
    EXPECT_EQ(parsed.badLine, GetParam().line);
    EXPECT_EQ(parsed.problem, QString::fromUtf8(GetParam().problem));
    // What was not read starts where the broken record starts, and runs to the end.
    EXPECT_EQ(parsed.unread, tail.sliced(tail.indexOf(QRegularExpression(QStringLiteral("\\S")))));
}

INSTANTIATE_TEST_SUITE_P(
    GoalsFormat, BrokenRecord,
    testing::Values(BrokenCase{"\"cut\",#2020-01-01#,#2020-01-09#,\"no end", 3,
                               "the description has no closing double quote (the file is cut off)"},
                    BrokenCase{"\"cut\",#2020-01-01#", 3, "a comma is missing after the starting date"},
                    BrokenCase{"\r\n\"x\",#2020-02-30#,#2020-03-01#,\"\",#FALSE#,0\r\n", 4,
                               "the starting date is not a valid date written #yyyy-mm-dd#"},
                    BrokenCase{"\"x\",#2020-01-01#,#01/02/2020#,\"\",#FALSE#,0\r\n", 3,
                               "the ending date is not a valid date written #yyyy-mm-dd#"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#YES#,0\r\n", 3,
                               "the achieved flag is neither #TRUE# nor #FALSE#"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#FALSE#,101\r\n", 3,
                               "the achieved percentage is not a whole number from 0 to 100"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#FALSE#,-5\r\n", 3,
                               "the achieved percentage is not a whole number from 0 to 100"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#FALSE#,99999999999999999999\r\n", 3,
                               "the achieved percentage is not a whole number from 0 to 100"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#FALSE#,", 3,
                               "the achieved percentage is not a whole number from 0 to 100"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"a \"quote\" inside\",#FALSE#,0\r\n", 3,
                               "a comma is missing after the description"},
                    BrokenCase{"\"x\",#2020-01-01#,#2020-01-02#,\"\",#FALSE#,0,extra\r\n", 3,
                               "there is more on the line than the six fields of a goal"},
                    BrokenCase{"unquoted,#2020-01-01#,#2020-01-02#,\"\",#FALSE#,0\r\n", 3,
                               "the name does not start with a double quote"}));

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, ChoosesTheEncodingOfTheWholeFile) {
    EXPECT_EQ(decodeGoalsFile(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    GoalsFormat, Decoding,
    testing::Values(DecodeCase{"Utf8", "\"Caf\xC3\xA9\"", QStringLiteral("\"Caf\u00E9\"")},
                    DecodeCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF\"Caf\xC3\xA9\"", QStringLiteral("\"Caf\u00E9\"")},
                    DecodeCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", QString()},
                    // Not UTF-8: the whole file is read as Windows-1252 (e acute, euro sign, curly quotes, an
                    // unassigned byte, and what would be UTF-8 elsewhere).
                    DecodeCase{"Windows1252", "Caf\xE9 \x80 \x93x\x94 \x81 \xC3\xA9",
                               QStringLiteral("Caf\u00E9 \u20AC \u201Cx\u201D \u0081 \u00C3\u00A9")},
                    // A byte-order mark, then one byte that is not UTF-8: the mark is no part of the text.
                    DecodeCase{"ByteOrderMarkThenWindows1252", "\xEF\xBB\xBF\"Caf\xE9\"",
                               QStringLiteral("\"Caf\u00E9\"")}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(GoalsFormat, EditorLineBreaksAreStoredAsCrLf) {
    EXPECT_EQ(editorTextToStored("a\nb\r\nc"), "a\r\nb\r\nc");
    EXPECT_EQ(storedTextToEditor("a\r\nb\nc"), "a\nb\nc");
}

} // namespace
} // namespace lumadex
