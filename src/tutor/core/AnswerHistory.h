#pragma once

#include "data/Database.h"
#include "tutor/core/Mastery.h"
#include "tutor/core/TestRun.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumadex {

// One answered question as the history keeps it.
struct HistoryAnswer {
    QDateTime when;
    qint64 testId = 0;
    qint64 cardId = 0;
    bool reversed = false;
    TestKind kind = TestKind::Keywords;
    int level = 0;              // Beginner 0, Intermediate 1, Advanced 2
    qint64 pickedCardId = 0;    // description: the card whose meaning was picked; 0 for none
    QStringList pickedKeywords; // keywords: the keywords ticked
    int score = 0;
    bool right = false; // wholly right: the right meaning, or every one of the card's keywords
};

// One test of the history, scored on the questions answered so far.
struct TestScore {
    qint64 id = 0;
    QDateTime started;
    TestKind kind = TestKind::Keywords;
    int level = 0;
    int questions = 0; // the cards the test was to ask
    int answered = 0;
    int points = 0;   // right meanings, or right keywords
    int possible = 0; // the points of the answered questions, all answered right
    double percent() const { return possible > 0 ? 100.0 * points / possible : 0.0; }
};

// The user's learning history: every answer given in a test, in a SQLite file of its own in the user's data
// folder. Each answer is its own transaction, on the disk before recordAnswer() returns, so a program that is
// killed loses at most the answer it was writing.
class AnswerHistory {
public:
    static constexpr const char* FileName = "history.sqlite";

    // Opens the history at `path`, starting an empty one when there is no file. Throws DbError when the file is
    // no history this program can read: no database, a damaged one, or tables of another shape.
    explicit AnswerHistory(const QString& path);

    const QString& path() const { return m_db.path(); }

    // A new test, before its first answer: its key for recordAnswer().
    qint64 startTest(const QDateTime& started, const TestOptions& options, int questions);
    // Adds one answer to its test, and moves the card's box by it. Throws DbError when the file cannot take it.
    void recordAnswer(const HistoryAnswer& answer);
    // The user says a card is known (up one box, as a right answer) or not (back to the first box).
    void markCard(qint64 cardId, bool known, const QDateTime& when);

    int answerCount();
    // Every answer, in the order given.
    std::vector<HistoryAnswer> answers();
    // Every test that has at least one answer, oldest first.
    std::vector<TestScore> testScores();
    // Every card answered or marked, by its ID.
    MasteryMap mastery();

private:
    void checkIntegrity();
    qint64 storedVersion();
    void createTables();
    void checkTables();
    void updateCard(qint64 cardId, bool right, const QDate& day, int answered);

    Database m_db;
};

// What opening the history at start-up came to: the history, or why there is none; and where a damaged file
// was set aside.
struct HistoryOpening {
    std::optional<AnswerHistory> history;
    QString setAsidePath; // the damaged file's new name; empty when nothing was set aside
    QString failure;      // why no history could be opened; empty when it was
};

// Opens the history at `path`, making its folder when missing. A file that cannot be read as a history is
// renamed beside itself (with the journal files that belong to it) and a new history is started in its place.
HistoryOpening openAnswerHistory(const QString& path);

} // namespace lumadex
