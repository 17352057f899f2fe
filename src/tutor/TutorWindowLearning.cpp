// What the tutor window does with the learner's answers: the history, the verdict after each one, practising
// mistakes and the progress drawn.
#include "tutor/TutorWindow.h"

#include "platform/Platform.h"
#include "tutor/HistoryKeeper.h"
#include "tutor/ProgressPage.h"
#include "tutor/ResultsPage.h"
#include "tutor/SettingsPage.h"
#include "tutor/TestPage.h"
#include "tutor/core/Mistakes.h"

#include <QTabWidget>

namespace lumadex {

void TutorWindow::connectLearning() {
    // The history first: the answer is on the disk before anything is said about it.
    connect(m_testPage, &TestPage::answerRecorded, m_history, &HistoryKeeper::recordLastAnswer);
    connect(m_testPage, &TestPage::answerRecorded, this, &TutorWindow::showVerdict);
    connect(m_testPage, &TestPage::testEnded, m_progressPage, &ProgressPage::refresh);
    connect(m_resultsPage, &ResultsPage::practiseRequested, this, &TutorWindow::practiseCards);
}

void TutorWindow::showVerdict() {
    const TestRun& test = m_session.test;
    if (!m_settingsPage->showsRightAnswer() || test.answers().empty())
        return;
    platform().messageBox(this, verdictText(test, test.answers().back(), m_session.deck), MsgIcon::Information,
                          MsgButtons::Ok);
}

// A test of the same type and level as the last one, over just these cards.
void TutorWindow::practiseCards(const QList<qint64>& cardIds) {
    const TestOptions options = m_session.test.options();
    m_session.studied.assign(cardIds.begin(), cardIds.end());
    m_tabs->setTabEnabled(Test, true);
    m_tabs->setCurrentIndex(Test);
    m_testPage->startTest(options);
}

} // namespace lumadex
