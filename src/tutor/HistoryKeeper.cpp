#include "tutor/HistoryKeeper.h"

#include "platform/Platform.h"
#include "tutor/core/TutorSession.h"

#include <QDir>
#include <QStandardPaths>
#include <QTime>
#include <QWidget>

namespace lumadex {

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {

// The moment of an answer: the day as the platform gives it, the time of day as the clock does.
QDateTime answerTime() {
    return QDateTime(platform().today(), QTime::currentTime());
}

} // namespace

HistoryKeeper::HistoryKeeper(TutorSession& session, QWidget* window)
    : QObject(window)
    , m_session(session)
    , m_window(window) {}

void HistoryKeeper::open() {
    const QString path = QDir(userDataFolder()).filePath(QLatin1String(AnswerHistory::FileName));
    HistoryOpening opening = openAnswerHistory(path);
    m_session.history = std::move(opening.history);
    if (!opening.setAsidePath.isEmpty())
        tell(QStringLiteral("Your learning history could not be read. It has been set aside as\r%1\rand a new "
                            "history has been started.")
                 .arg(QDir::toNativeSeparators(opening.setAsidePath)));
    if (!opening.failure.isEmpty())
        tell(QStringLiteral("Your learning history cannot be kept in %1.\r%2\rThe tutor works as before, but your "
                            "answers are not remembered.")
                 .arg(QDir::toNativeSeparators(userDataFolder()), opening.failure));
}

void HistoryKeeper::recordLastAnswer() {
    const TestRun& test = m_session.test;
    if (!m_session.history || test.answers().empty())
        return;
    const AnsweredQuestion& given = test.answers().back();
    HistoryAnswer answer;
    answer.when = answerTime();
    answer.cardId = given.cardId;
    answer.reversed = given.reversed;
    answer.kind = test.options().kind;
    answer.level = test.options().difficulty;
    answer.pickedCardId = given.pickedCardId;
    answer.pickedKeywords = given.pickedKeywords;
    answer.score = given.score;
    answer.right = given.score >= test.fullScore();
    try {
        // A test's first answer starts its row: a test left before any answer leaves nothing behind. A row that
        // could not be started is tried again at the next answer rather than borrowing the last test's.
        if (test.answers().size() == 1 || m_testId == 0) {
            m_testId = 0;
            m_testId = m_session.history->startTest(answer.when, test.options(), test.deckSize());
        }
        answer.testId = m_testId;
        m_session.history->recordAnswer(answer);
    } catch (const DbError& error) {
        if (!m_writeFailureTold)
            tell(QStringLiteral("Your answer could not be added to your learning history.\r") + error.message());
        m_writeFailureTold = true;
    }
}

void HistoryKeeper::tell(const QString& text) {
    platform().messageBox(m_window, text, MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace lumadex
