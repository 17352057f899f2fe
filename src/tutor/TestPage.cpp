/*
 * Runs one test on the opened deck: startTest shows the description or keyword answer panel,
 * builds a fresh TestRun and asks the first question. Each Next click goes through nextQuestion,
 * which records the answer on show, draws the next card and asks it, announcing each stage with a
 * signal and abandoning the test if the card data cannot be read. Next is enabled only once an
 * answer option is chosen or exactly the level's number of keywords is ticked.
 */
#include "tutor/TestPage.h"

#include "platform/Platform.h"
#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"
#include "tutor/core/Deck.h"
#include "tutor/core/TutorSession.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace lumadex {

TestPage::TestPage(TutorSession& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session) {
    setObjectName(QStringLiteral("testPage"));
    buildControls();
    connectHandlers();
}

void TestPage::connectHandlers() {
    connect(m_nextButton, &QPushButton::clicked, this, &TestPage::nextQuestion);
    // Queued, so the larger picture opens after the picture's own signal handling has returned.
    connect(m_picture, &PictureBox::largerPictureWanted, this, &TestPage::showLargerQuestionPicture,
            Qt::QueuedConnection);
    for (AnswerOption* option : m_answerOptions)
        connect(option, &AnswerOption::toggled, this, [this](bool on) {
            if (on)
                enableNextForAnswer();
        });
    // All 20 keyword boxes are connected; limitKeywordTicks counts only the first m_boxesInUse of
    // them.
    for (int box = 0; box < 20; ++box)
        connect(m_keywordBoxes[size_t(box)], &QCheckBox::toggled, this, [this, box] { limitKeywordTicks(box); });
}

void TestPage::startTest(const TestOptions& options) {
    const bool description = options.kind == TestKind::Description;
    m_answerPanels->setCurrentWidget(description ? m_descriptionPanel : m_keywordPanel);
    m_session.test = TestRun(options, cardIds(m_session.deck), platform().clockSeed(), m_session.studied);
    // While this is zero, limitKeywordTicks ignores every tick.
    m_boxesInUse = 0;
    m_keywords.reset();
    m_reversedLabel->clear();
    m_questionCount->clear();
    nextQuestion();
}

void TestPage::nextQuestion() {
    try {
        showNextQuestion();
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        emit testAbandoned();
    }
}

void TestPage::showNextQuestion() {
    TestRun& test = m_session.test;
    emit questionStarting();
    // Stays disabled until the new question is answered.
    m_nextButton->setEnabled(false);
    // The answer to the question on show is recorded before a new card is drawn.
    if (test.awaitsAnswer())
        recordAnswer();
    if (test.isFinished() || !test.drawNextCard()) {
        emit testEnded();
        return;
    }
    const bool asked = test.isDescription() ? askDescriptionQuestion() : askKeywordQuestion();
    if (!asked) {
        emit testAbandoned();
        return;
    }
    test.showQuestion();
    emit questionShown();
    m_picture->setFocus();
    // For example "3 of 22": the question number, then the deck size.
    m_questionCount->setText(QStringLiteral("%1 of %2").arg(test.questionNumber()).arg(test.deckSize()));
}

void TestPage::recordAnswer() {
    TestRun& test = m_session.test;
    if (test.isDescription()) {
        test.answerDescription(m_answerGroup->checkedId());
    } else {
        std::vector<int> ticked;
        // Only the boxes in use are read, and the indexes of the ticked ones form the answer.
        for (int box = 0; box < m_boxesInUse; ++box)
            if (m_keywordBoxes[size_t(box)]->isChecked())
                ticked.push_back(box);
        test.answerKeywords(ticked);
    }
    emit answerRecorded();
}

void TestPage::focusQuestionPicture() {
    m_picture->setFocus();
}

void TestPage::enableNextForAnswer() {
    m_nextButton->setEnabled(true);
    m_nextButton->setFocus();
}

// A keyword question takes exactly the level's number of ticks: one more is taken back with a message.
void TestPage::limitKeywordTicks(int box) {
    if (m_boxesInUse == 0)
        return; // no keyword question yet
    const int wanted = m_session.test.level().answers;
    const int ticked = int(std::count_if(m_keywordBoxes.begin(), m_keywordBoxes.begin() + m_boxesInUse,
                                         [](const QCheckBox* keyword) { return keyword->isChecked(); }));
    // With a level of 3 answers, a fourth tick is undone below; that setChecked(false) re-enters
    // this method with 3 ticked, which enables Next before the message shows.
    if (ticked == wanted) {
        enableNextForAnswer();
    } else if (ticked > wanted) {
        m_keywordBoxes[size_t(box)]->setChecked(false);
        platform().messageBox(this,
                              QStringLiteral("You can select only %1 keywords.\rPlease unselect one before selecting "
                                             "another keyword")
                                  .arg(wanted),
                              MsgIcon::Exclamation, MsgButtons::Ok);
    } else {
        m_nextButton->setEnabled(false);
    }
}

} // namespace lumadex
