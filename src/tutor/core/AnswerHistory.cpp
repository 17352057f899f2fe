/*
 * Keeps the learning history in a SQLite file. The constructor checks the file's integrity,
 * version and columns, creates the four tables in a new file, and then turns on a write-ahead
 * journal with full sync. startTest adds a tests row whose id recordAnswer later adds to, so it
 * must come first. recordAnswer and markCard each write their row and bring the card's box and
 * tallies in cards up to date through updateCard, all in one transaction, so mastery() never has
 * to go through every answer. openAnswerHistory wraps the constructor: it moves an unreadable file
 * and its journals aside and starts a new history.
 */
#include "tutor/core/AnswerHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumadex {

namespace {

// The shape of the file; a file of another version is not read as a history.
constexpr int SchemaVersion = 1;

// answered and points start at 0 and grow with each recorded answer; per_question is the most one
// question can score, and testScores multiplies it by answered.
const char* const TestsTable = "CREATE TABLE tests (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, "
                               "kind INTEGER NOT NULL, level INTEGER NOT NULL, questions INTEGER NOT NULL, "
                               "per_question INTEGER NOT NULL, answered INTEGER NOT NULL DEFAULT 0, "
                               "points INTEGER NOT NULL DEFAULT 0)";
// picked_card is the only nullable column and stays NULL when no card was picked; picked_keywords
// holds the ticked keywords joined by line breaks.
const char* const AnswersTable =
    "CREATE TABLE answers (id INTEGER PRIMARY KEY, test INTEGER NOT NULL, "
    "answered_at INTEGER NOT NULL, card INTEGER NOT NULL, reversed INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, level INTEGER NOT NULL, picked_card INTEGER, "
    "picked_keywords TEXT NOT NULL, score INTEGER NOT NULL, wholly_right INTEGER NOT NULL)";

// Cards marked known or unknown on the memorize page.
const char* const MarksTable = "CREATE TABLE marks (id INTEGER PRIMARY KEY, marked_at INTEGER NOT NULL, "
                               "card INTEGER NOT NULL, known INTEGER NOT NULL)";
// Each card's box and tallies as the answers and marks above leave them, kept up to date in the same
// transaction, so that no reader needs to go through every answer.
const char* const CardsTable =
    "CREATE TABLE cards (card INTEGER PRIMARY KEY, box INTEGER NOT NULL, "
    "reviewed_day INTEGER NOT NULL, answered INTEGER NOT NULL, right_answers INTEGER NOT NULL)";

// Every column the program reads; preparing these fails on a table that lacks one.
const char* const ColumnChecks[] = {
    "SELECT id, started, kind, level, questions, per_question, answered, points FROM tests LIMIT 0",
    "SELECT id, test, answered_at, card, reversed, kind, level, picked_card, picked_keywords, score, wholly_right "
    "FROM answers LIMIT 0",
    "SELECT id, marked_at, card, known FROM marks LIMIT 0",
    "SELECT card, box, reviewed_day, answered, right_answers FROM cards LIMIT 0",
};

// The keywords ticked, one a line: a keyword never holds a line break of its own in learn.dll's lists.
QString joinedKeywords(const QStringList& keywords) {
    return keywords.join(QLatin1Char('\n'));
}

// Splitting an empty string would give one empty keyword, so an empty text reads back as no
// keywords at all.
QStringList splitKeywords(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Only 0 reads as a description test; any other stored value reads as keywords, which fits
// storedKind writing only 0 and 1.
TestKind kindOf(qint64 stored) {
    return stored == 0 ? TestKind::Description : TestKind::Keywords;
}

int storedKind(TestKind kind) {
    return kind == TestKind::Description ? 0 : 1;
}

} // namespace

// The integrity check runs first, so a file that is no database, or a damaged one, fails before
// any table is read or made.
AnswerHistory::AnswerHistory(const QString& path)
    : m_db(path, Database::Access::Create) {
    checkIntegrity();
    // A new file has user_version 0 and no answers table, so it gets the tables. Version 0 with
    // tables already there, or any version other than 1, throws; a file stamped 2, for example,
    // throws with (2) in the message.
    const qint64 version = storedVersion();
    if (version == 0 && !m_db.hasTable(QStringLiteral("answers")))
        createTables();
    else if (version != SchemaVersion)
        throw DbError(QStringLiteral("The file is no learning history of this version (%1).").arg(version));
    checkTables();
    // Written ahead to a journal that is synced at every commit: an answer is on the disk once recorded, and a
    // killed program leaves nothing half written.
    m_db.exec("PRAGMA journal_mode=WAL");
    m_db.exec("PRAGMA synchronous=FULL");
}

void AnswerHistory::checkIntegrity() {
    // quick_check(1) stops at the first problem. A sound file gives the single row ok; a missing
    // row leaves the verdict empty, which throws as well.
    Statement check(m_db, "PRAGMA quick_check(1)");
    const QString verdict = check.next() ? check.text(0) : QString();
    if (verdict != QLatin1String("ok"))
        throw DbError(QStringLiteral("The file is damaged: %1").arg(verdict));
}

qint64 AnswerHistory::storedVersion() {
    Statement version(m_db, "PRAGMA user_version");
    // A missing row gives -1, which the constructor's version test never accepts.
    return version.next() ? version.integer(0) : -1;
}

// The tables and the version stamp are committed together, so the file carries version 1 only
// along with its tables.
void AnswerHistory::createTables() {
    Transaction transaction(m_db);
    m_db.exec(TestsTable);
    m_db.exec(AnswersTable);
    m_db.exec(MarksTable);
    m_db.exec(CardsTable);
    m_db.exec("PRAGMA user_version=1");
    transaction.commit();
}

// Each statement is only prepared and never stepped, and LIMIT 0 would read nothing anyway; a
// missing column makes the preparation itself fail.
void AnswerHistory::checkTables() {
    for (const char* sql : ColumnChecks)
        Statement(m_db, sql);
}

qint64 AnswerHistory::startTest(const QDateTime& started, const TestOptions& options, int questions) {
    Statement insert(m_db, "INSERT INTO tests (started, kind, level, questions, per_question) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, started.toMSecsSinceEpoch()).bind(2, storedKind(options.kind)).bind(3, options.difficulty);
    // per_question is 1 for a description test and otherwise the answers count of the chosen
    // level. The tests row is written outside any transaction and stays even if no answer follows;
    // testScores skips it while answered is 0.
    insert.bind(4, questions).bind(5, options.kind == TestKind::Description ? 1 : levelFor(options.difficulty).answers);
    insert.run();
    return m_db.lastInsertId();
}

// The answer row, the test's tallies and the card's row are all written before the single commit
// at the end.
void AnswerHistory::recordAnswer(const HistoryAnswer& answer) {
    Transaction transaction(m_db);
    Statement insert(m_db, "INSERT INTO answers (test, answered_at, card, reversed, kind, level, picked_card, "
                           "picked_keywords, score, wholly_right) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, answer.testId).bind(2, answer.when.toMSecsSinceEpoch()).bind(3, answer.cardId);
    insert.bind(4, answer.reversed ? 1 : 0).bind(5, storedKind(answer.kind)).bind(6, answer.level);
    // Left unbound, parameter 7 stays NULL, which answers() reads back as 0.
    if (answer.pickedCardId != 0)
        insert.bind(7, answer.pickedCardId);
    insert.bind(8, joinedKeywords(answer.pickedKeywords)).bind(9, answer.score).bind(10, answer.right ? 1 : 0);
    insert.run();
    // Example: a test at answered 2 and points 7 that takes an answer scored 3 moves to answered 3
    // and points 10.
    Statement tally(m_db, "UPDATE tests SET answered = answered + 1, points = points + ? WHERE id = ?");
    tally.bind(1, answer.score).bind(2, answer.testId);
    tally.run();
    updateCard(answer.cardId, answer.right, answer.when.date(), 1);
    transaction.commit();
}

void AnswerHistory::markCard(qint64 cardId, bool known, const QDateTime& when) {
    Transaction transaction(m_db);
    Statement insert(m_db, "INSERT INTO marks (marked_at, card, known) VALUES (?, ?, ?)");
    insert.bind(1, when.toMSecsSinceEpoch()).bind(2, cardId).bind(3, known ? 1 : 0);
    insert.run();
    updateCard(cardId, known, when.date(), 0);
    transaction.commit();
}

// One step of the card's box by the Leitner rule; `answered` is 1 for a test's answer, 0 for a mark.
void AnswerHistory::updateCard(qint64 cardId, bool right, const QDate& day, int answered) {
    Statement read(m_db, "SELECT box, answered, right_answers FROM cards WHERE card = ?");
    read.bind(1, cardId);
    CardMastery card;
    if (read.next()) {
        card.box = int(read.integer(0));
        card.answered = int(read.integer(1));
        card.right = int(read.integer(2));
    }
    Statement write(m_db, "INSERT OR REPLACE INTO cards (card, box, reviewed_day, answered, right_answers) "
                          "VALUES (?, ?, ?, ?, ?)");
    write.bind(1, cardId).bind(2, nextBox(card.box, right)).bind(3, day.toJulianDay());
    // A mark passes answered 0, so it moves the box and sets reviewed_day but leaves both tallies.
    // A right test answer adds one to each tally, a wrong one only to answered. INSERT OR REPLACE
    // overwrites the row keyed on card.
    write.bind(4, card.answered + answered).bind(5, card.right + (answered > 0 && right ? 1 : 0));
    write.run();
}

MasteryMap AnswerHistory::mastery() {
    Statement query(m_db, "SELECT card, box, reviewed_day, answered, right_answers FROM cards");
    MasteryMap cards;
    while (query.next()) {
        CardMastery card;
        card.cardId = query.integer(0);
        // A stored box outside FirstBox to LastBox is clamped, so callers never see one out of
        // range.
        card.box = std::clamp(int(query.integer(1)), FirstBox, LastBox);
        card.lastReviewed = QDate::fromJulianDay(query.integer(2));
        card.answered = int(query.integer(3));
        card.right = int(query.integer(4));
        cards.insert(card.cardId, card);
    }
    return cards;
}

int AnswerHistory::answerCount() {
    Statement count(m_db, "SELECT count(*) FROM answers");
    return count.next() ? int(count.integer(0)) : 0;
}

std::vector<HistoryAnswer> AnswerHistory::answers() {
    Statement query(m_db, "SELECT test, answered_at, card, reversed, kind, level, picked_card, picked_keywords, "
                          "score, wholly_right FROM answers ORDER BY id");
    std::vector<HistoryAnswer> answers;
    while (query.next()) {
        HistoryAnswer answer;
        answer.testId = query.integer(0);
        answer.when = QDateTime::fromMSecsSinceEpoch(query.integer(1));
        answer.cardId = query.integer(2);
        answer.reversed = query.integer(3) != 0;
        answer.kind = kindOf(query.integer(4));
        answer.level = int(query.integer(5));
        answer.pickedCardId = query.isNull(6) ? 0 : query.integer(6);
        answer.pickedKeywords = splitKeywords(query.text(7));
        answer.score = int(query.integer(8));
        answer.right = query.integer(9) != 0;
        answers.push_back(std::move(answer));
    }
    return answers;
}

std::vector<TestScore> AnswerHistory::testScores() {
    Statement query(m_db, "SELECT id, started, kind, level, questions, answered, points, per_question FROM tests "
                          "WHERE answered > 0 ORDER BY started, id");
    std::vector<TestScore> scores;
    while (query.next()) {
        TestScore score;
        score.id = query.integer(0);
        score.started = QDateTime::fromMSecsSinceEpoch(query.integer(1));
        score.kind = kindOf(query.integer(2));
        score.level = int(query.integer(3));
        score.questions = int(query.integer(4));
        score.answered = int(query.integer(5));
        score.points = int(query.integer(6));
        // Example: per_question 4 and 3 answers give possible 12; with 9 points, percent() returns
        // 75.
        score.possible = score.answered * int(query.integer(7));
        scores.push_back(score);
    }
    return scores;
}

namespace {

// A name beside `path` that no file has: history.sqlite.damaged, then .damaged-2 and on.
QString setAsideName(const QString& path) {
    // Example: for history.sqlite the first candidate is history.sqlite.damaged; if it or its -wal
    // file exists, history.sqlite.damaged-2 is tried, then -3 and on.
    const QString stem = path + QStringLiteral(".damaged");
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

HistoryOpening openAnswerHistory(const QString& path) {
    HistoryOpening opening;
    // mkpath succeeds when the folder already exists, so only a folder that cannot be made stops
    // the opening here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        opening.failure = QStringLiteral("The folder %1 cannot be made.").arg(QFileInfo(path).absolutePath());
        return opening;
    }
    try {
        // A DbError from the constructor leaves history empty and falls through to setting the
        // file aside; other exceptions reach the caller.
        opening.history.emplace(path);
        return opening;
    } catch (const DbError&) {
        // Set aside below: renaming needs the file closed, which the failed opening has done.
    }
    const QString aside = setAsideName(path);
    if (!QFile::rename(path, aside)) {
        opening.failure = QStringLiteral("The file %1 cannot be read, nor moved aside.").arg(path);
        return opening;
    }
    opening.setAsidePath = aside;
    // The journal belongs to the damaged file: left behind, it would be read into the new one.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const QString file = path + QLatin1String(journal);
        if (QFileInfo::exists(file) && !QFile::rename(file, aside + QLatin1String(journal)))
            QFile::remove(file);
    }
    // If this second opening fails too, failure says why, and setAsidePath still tells where the
    // old file went.
    try {
        opening.history.emplace(path);
    } catch (const DbError& error) {
        opening.failure = error.message();
    }
    return opening;
}

} // namespace lumadex
