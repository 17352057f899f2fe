/*
 * Tests that answers and test scores written through openAnswerHistory survive reopening and a
 * killed process, and that a file which is no usable history is renamed beside its path and
 * replaced by a new, empty history. descriptionAnswer and keywordAnswer build answers whose fields
 * all follow from their arguments. expectSame compares every field, so an answer read back can be
 * checked against the one written. Each test works inside its own temporary folder.
 */
#include "tutor/core/AnswerHistory.h"

#include "Fixtures.h"
#include "QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace lumadex;

namespace {

// A fixed base time, so every timestamp compares exactly after it is read back.
const QDateTime Monday(QDate(2026, 6, 15), QTime(9, 30));

// The minutes shift the time after Monday, and even card ids are reversed. A pick equal to the
// card scores 1 and counts as right; for example, card 7 with pick 12 scores 0 and is wrong.
HistoryAnswer descriptionAnswer(qint64 testId, qint64 card, qint64 picked, int minutes) {
    HistoryAnswer answer;
    answer.when = Monday.addSecs(60 * minutes);
    answer.testId = testId;
    answer.cardId = card;
    answer.reversed = card % 2 == 0;
    answer.kind = TestKind::Description;
    answer.level = 1;
    answer.pickedCardId = picked;
    answer.score = picked == card ? 1 : 0;
    answer.right = picked == card;
    return answer;
}

// Keyword answers fall one day after Monday at level 0; only a score of 3 is wholly right.
HistoryAnswer keywordAnswer(qint64 testId, qint64 card, QStringList ticked, int score) {
    HistoryAnswer answer;
    answer.when = Monday.addDays(1);
    answer.testId = testId;
    answer.cardId = card;
    answer.kind = TestKind::Keywords;
    answer.level = 0;
    answer.pickedKeywords = std::move(ticked);
    answer.score = score;
    answer.right = score == 3;
    return answer;
}

void expectSame(const HistoryAnswer& read, const HistoryAnswer& written) {
    EXPECT_EQ(read.when, written.when);
    EXPECT_EQ(read.testId, written.testId);
    EXPECT_EQ(read.cardId, written.cardId);
    EXPECT_EQ(read.reversed, written.reversed);
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.level, written.level);
    EXPECT_EQ(read.pickedCardId, written.pickedCardId);
    EXPECT_EQ(read.pickedKeywords, written.pickedKeywords);
    EXPECT_EQ(read.score, written.score);
    EXPECT_EQ(read.right, written.right);
}

class History : public ::testing::Test {
protected:
    // The history lies two folders below the temporary folder, neither of which exists yet, so
    // opening must create them.
    QString path() const { return dir.filePath(QStringLiteral("data/lumadex/history.sqlite")); }
    QTemporaryDir dir;
};

TEST_F(History, EveryAnswerAndTestScoreSurvivesARestart) {
    std::vector<HistoryAnswer> written;
    {
        // The scope ends here, so the history is destroyed before the same path is opened again.
        HistoryOpening opening = openAnswerHistory(path());
        ASSERT_TRUE(opening.history) << opening.failure.toStdString();
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        AnswerHistory& history = *opening.history;
        // startTest returns the id that answers refer to; its last argument is the number of
        // questions, read back as questions.
        const qint64 first = history.startTest(Monday, {TestKind::Description, 1, true}, 3);
        written.push_back(descriptionAnswer(first, 4, 4, 1));
        written.push_back(descriptionAnswer(first, 7, 12, 2));
        written.push_back(descriptionAnswer(first, 9, 0, 3)); // nothing picked
        const qint64 second = history.startTest(Monday.addDays(1), {TestKind::Keywords, 0, false}, 14);
        written.push_back(keywordAnswer(second, 3, {QStringLiteral("calm"), QStringLiteral("tide, turning")}, 1));
        history.startTest(Monday.addDays(2), {TestKind::Keywords, 2, false}, 14); // left before its first answer
        for (const HistoryAnswer& answer : written)
            history.recordAnswer(answer);
    }
    // The history is reopened with the constructor directly, not through openAnswerHistory.
    AnswerHistory reopened(path());
    EXPECT_EQ(reopened.answerCount(), 4);
    const std::vector<HistoryAnswer> read = reopened.answers();
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(read[i], written[i]);
    }

    const std::vector<TestScore> scores = reopened.testScores();
    ASSERT_EQ(scores.size(), 2u) << "a test with no answer has no score";
    EXPECT_EQ(scores[0].started, Monday);
    EXPECT_EQ(scores[0].kind, TestKind::Description);
    EXPECT_EQ(scores[0].level, 1);
    EXPECT_EQ(scores[0].questions, 3);
    EXPECT_EQ(scores[0].answered, 3);
    // Card 4 is right and cards 7 and 9 are wrong, so one point out of three gives 100/3 percent.
    EXPECT_DOUBLE_EQ(scores[0].percent(), 100.0 / 3);
    EXPECT_EQ(scores[1].kind, TestKind::Keywords);
    // The keyword test has 14 questions but only one answer, scoring 1 of 3, so its percent is
    // also 100/3: it is taken over the answers given, not over the questions.
    EXPECT_EQ(scores[1].possible, 3) << "three keywords a Beginner question";
    EXPECT_DOUBLE_EQ(scores[1].percent(), 100.0 / 3);
}

// The child process records five answers, starts writing a sixth and is killed before that one is committed.
TEST_F(History, AKilledProgramLosesOnlyTheAnswerItWasWriting) {
    // EXPECT_EXIT runs the block in a child process; only this parent process goes on to read the
    // file.
    EXPECT_EXIT(
        {
            HistoryOpening opening = openAnswerHistory(path());
            AnswerHistory& history = *opening.history;
            const qint64 test = history.startTest(Monday, {TestKind::Description, 0, false}, 14);
            for (int card = 1; card <= 5; ++card)
                history.recordAnswer(descriptionAnswer(test, card, card, card));
            Database sixth(path());
            Transaction transaction(sixth);
            sixth.exec("INSERT INTO answers (test, answered_at, card, reversed, kind, level, picked_keywords, score, "
                       "wholly_right) VALUES (1, 0, 6, 0, 0, 0, '', 1, 1)");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    HistoryOpening opening = openAnswerHistory(path());
    ASSERT_TRUE(opening.history) << opening.failure.toStdString();
    EXPECT_TRUE(opening.setAsidePath.isEmpty()) << "the killed program left no damage";
    const std::vector<HistoryAnswer> read = opening.history->answers();
    ASSERT_EQ(read.size(), 5u);
    for (int card = 1; card <= 5; ++card)
        expectSame(read[size_t(card - 1)], descriptionAnswer(1, card, card, card));
}

// -- A file that is no history ------------------------------------------------------------------------------------

struct DamagedFile {
    const char* name;
    std::function<void(const QString& path)> damage;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that is missing or cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A real history of one answer.
void writeHistory(const QString& path) {
    HistoryOpening opening = openAnswerHistory(path);
    const qint64 test = opening.history->startTest(Monday, {TestKind::Keywords, 2, false}, 1);
    opening.history->recordAnswer(keywordAnswer(test, 1, {QStringLiteral("calm")}, 1));
}

void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    file.write(bytes);
}

class DamagedHistory : public History, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedHistory, IsSetAsideUnchangedAndANewHistoryStarted) {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    GetParam().damage(path());
    const QByteArray damaged = contentsOf(path());

    HistoryOpening opening = openAnswerHistory(path());
    ASSERT_TRUE(opening.history) << opening.failure.toStdString();
    EXPECT_TRUE(opening.failure.isEmpty());
    EXPECT_EQ(opening.setAsidePath, path() + QStringLiteral(".damaged"));
    EXPECT_EQ(contentsOf(opening.setAsidePath), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(opening.history->answerCount(), 0);

    // The new history works, and keeps what it is given.
    const qint64 test = opening.history->startTest(Monday, {TestKind::Description, 0, false}, 1);
    opening.history->recordAnswer(descriptionAnswer(test, 2, 2, 0));
    // Resetting closes the new history before a fresh AnswerHistory reads the same path.
    opening.history.reset();
    EXPECT_EQ(AnswerHistory(path()).answerCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistory,
    ::testing::Values(
        DamagedFile{"Text",
                    [](const QString& path) { test::WriteBytes(path, QByteArray("when,card\n").repeated(300)); }},
        DamagedFile{"TablesOfAnotherShape",
                    [](const QString& path) {
                        // A database that reports user_version 1 but whose tables lack the
                        // history's columns.
                        test::ExecSql(path, {"CREATE TABLE answers (id INTEGER PRIMARY KEY, card)",
                                             "CREATE TABLE tests (id INTEGER PRIMARY KEY)", "PRAGMA user_version=1"});
                    }},
        DamagedFile{"ANewerVersion",
                    [](const QString& path) {
                        writeHistory(path);
                        // A real history whose user_version is then raised to 2.
                        test::ExecSql(path, {"PRAGMA user_version=2"});
                    }},
        DamagedFile{"PagesOverwritten",
                    [](const QString& path) {
                        writeHistory(path);
                        // Enough answers for many pages, one of which is then overwritten.
                        test::ExecSql(path,
                                      {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                       "WHERE i < 2000) INSERT INTO answers (test, answered_at, card, reversed, "
                                       "kind, level, picked_keywords, score, wholly_right) SELECT 1, i, i % 78, 0, 1, "
                                       "2, printf('keyword %d', i), 1, 0 FROM n"});
                        const qint64 size = QFileInfo(path).size();
                        overwrite(path, size / 2, QByteArray(4096, '\x5a'));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Beside the damaged file lies the journal of a live history: it must not be read into the new one.
TEST_F(History, ANewHistoryNeverTakesInTheJournalOfTheDamagedFile) {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    const QString other = dir.filePath(QStringLiteral("other.sqlite"));
    HistoryOpening live = openAnswerHistory(other);
    const qint64 test = live.history->startTest(Monday, {TestKind::Description, 0, false}, 3);
    for (int card = 1; card <= 3; ++card)
        live.history->recordAnswer(descriptionAnswer(test, card, card, card));
    test::WriteBytes(path(), QByteArray("no database"));
    // The live history's write-ahead log is copied beside the damaged path, where SQLite looks for
    // the log of a database at that path.
    ASSERT_TRUE(QFile::copy(other + QStringLiteral("-wal"), path() + QStringLiteral("-wal")));

    HistoryOpening opening = openAnswerHistory(path());
    ASSERT_TRUE(opening.history) << opening.failure.toStdString();
    // None of the three answers in the copied log may appear, and neither may the live history's
    // test.
    EXPECT_EQ(opening.history->answerCount(), 0);
    EXPECT_TRUE(opening.history->testScores().empty());
}

TEST_F(History, ADamagedFileSetAsideBeforeIsNotOverwritten) {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // An earlier set-aside file already holds .damaged, so the new one must take .damaged-2 and
    // the old one must keep its contents.
    test::WriteBytes(path() + QStringLiteral(".damaged"), QByteArray("set aside last week"));
    test::WriteBytes(path(), QByteArray("damaged today"));
    HistoryOpening opening = openAnswerHistory(path());
    EXPECT_EQ(opening.setAsidePath, path() + QStringLiteral(".damaged-2"));
    EXPECT_EQ(contentsOf(path() + QStringLiteral(".damaged")), QByteArray("set aside last week"));
    EXPECT_EQ(contentsOf(opening.setAsidePath), QByteArray("damaged today"));
}

TEST_F(History, AFolderThatCannotBeMadeLeavesNoHistoryAndSaysWhy) {
    // A plain file named data stops the data folder from being made, so there is no history, only
    // a failure text.
    test::WriteBytes(dir.filePath(QStringLiteral("data")), QByteArray("a file where the folder should be"));
    HistoryOpening opening = openAnswerHistory(path());
    EXPECT_FALSE(opening.history);
    EXPECT_TRUE(opening.failure.contains(QStringLiteral("cannot be made"))) << opening.failure.toStdString();
}

} // namespace
