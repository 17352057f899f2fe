/*
 * Runs a test on the Take Test page against the shared TutorState and the settings page. A start
 * resets the test state, seeds the random source and asks the first question. Each Next click
 * records the question on show, then draws an unasked card, or ends the test once every deck
 * record has been asked. Signals tell the window which tab to make available or select, and when
 * the test ends or is abandoned. Clicks on options and keyword boxes decide when Next may be
 * pressed.
 */
#include "tutor/TestTab.h"

#include "platform/Platform.h"
#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"
#include "tutor/SettingsTab.h"
#include "tutor/TutorState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace lumadex {

TestTab::TestTab(TutorState& state, const SettingsTab& settings, QWidget* parent)
    : QWidget(parent)
    , state(state)
    , settings(settings) {
    setObjectName(QStringLiteral("TestTab"));
    // The controls are built before connectHandlers, which connects their pointers.
    buildControls();
    connectHandlers();
}

void TestTab::connectHandlers() {
    connect(cmdNextQuestion, &QPushButton::clicked, this, &TestTab::cmdNextQuestion_Click);
    for (int i = 0; i < 7; ++i)
        connect(optAnswer[size_t(i)], &AnswerOption::toggled, this, [this, i](bool on) {
            if (on)
                optAnswer_Click(i);
        });
    for (int i = 0; i < 20; ++i)
        connect(chkKeywords[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkKeywords_Click(i); });
    // The picture is drawn again whenever its box changes size.
    connect(picResult, &PictureBox::resized, this, &TestTab::refreshQuestionPicture);
}

void TestTab::cmdStartTest_Click() {
    answerPanels->setCurrentWidget(settings.isDescriptionTest() ? picDescContainer : picKeywodContainer);
    state.test = TestState();
    lblIsReversed->clear();
    lblQCount->clear();
    // A clock seed makes the order of questions vary from one test to the next.
    state.random.Seed(platform().clockSeed());
    cmdNextQuestion_Click();
}

void TestTab::cmdNextQuestion_Click() {
    try {
        showNextQuestion();
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        emit testAbandoned();
    }
}

void TestTab::showNextQuestion() {
    TestState& test = state.test;
    Recordset& deck = state.deck;
    emit questionStarting();
    cmdNextQuestion->setEnabled(false);
    // The filter is cleared so that RecordCount and the walk below cover the whole deck.
    deck.SetFilter(QString());
    // Nothing is on show before the first question, so nothing is recorded. After that, the
    // question on show is stored with its reversed flag and score, which keeps the three vectors
    // the same length.
    if (!test.firstQuestion) {
        test.askedIds.push_back(test.currentCardId);
        test.reversedFlags.push_back(test.currentReversed);
        test.scores.push_back(answerScore());
    }
    // Ends once the answers equal the deck's records. Example: a deck of 10 ends on the eleventh
    // call, after the tenth answer is stored. Description tests count the scores of 1; keyword
    // tests leave 0 here.
    if (int(test.askedIds.size()) >= deck.RecordCount()) {
        test.correctTotal =
            settings.isDescriptionTest() ? int(std::count(test.scores.begin(), test.scores.end(), 1)) : 0;
        emit testEnded();
        return;
    }

    std::vector<qint64> ids;
    for (deck.MoveFirst(); !deck.IsEOF(); deck.MoveNext())
        ids.push_back(deck.Integer(QStringLiteral("Id")));
    // DrawQuestionRow is given the ids already asked and returns an index into ids.
    test.currentCardId = ids[size_t(DrawQuestionRow(state.random, ids, test.askedIds))];
    const bool built = settings.isDescriptionTest() ? AskDescriptionQuestion() : AskKeywordQuestion();
    if (!built) {
        emit testAbandoned();
        return;
    }

    emit questionShown();
    // Only a question that was shown clears firstQuestion, so an abandoned first question records
    // nothing.
    test.firstQuestion = false;
    picResult->setFocus();
    ++test.questionNumber;
    // Example: the third question of a deck of 12 reads "3 of 12".
    lblQCount->setText(QStringLiteral("%1 of %2").arg(test.questionNumber).arg(deck.RecordCount()));
}

// A description answer scores 1 when the checked option is tagged "True", and 0 otherwise. A
// keyword answer counts the ticked boxes among the positions held as correct.
int TestTab::answerScore() const {
    if (settings.isDescriptionTest()) {
        for (const AnswerOption* option : optAnswer)
            if (option->isChecked() && option->Tag == QLatin1String("True"))
                return 1;
        return 0;
    }
    return int(std::count_if(state.test.correctPositions.begin(), state.test.correctPositions.end(),
                             [this](int position) { return chkKeywords[size_t(position)]->isChecked(); }));
}

void TestTab::optAnswer_Click(int) {
    cmdNextQuestion->setEnabled(true);
    cmdNextQuestion->setFocus();
}

void TestTab::chkKeywords_Click(int Index) {
    if (state.test.boxCount == 0)
        return; // no keyword question yet
    const int wanted = state.test.answerCount;
    // Only the boxes in use are counted.
    const int ticked = int(std::count_if(chkKeywords.begin(), chkKeywords.begin() + state.test.boxCount,
                                         [](const QCheckBox* box) { return box->isChecked(); }));
    // When ticked equals wanted, Next is enabled.
    if (ticked == wanted) {
        cmdNextQuestion->setEnabled(true);
        cmdNextQuestion->setFocus();
    } else if (ticked > wanted) {
        // The extra box is unticked, and its toggled signal runs this method again. Ticked is now
        // back at wanted, so Next stays enabled; then the user is told.
        chkKeywords[size_t(Index)]->setChecked(false);
        platform().messageBox(this,
                              QStringLiteral("You can select only %1 keywords.\rPlease unselect one before selecting "
                                             "another keyword")
                                  .arg(wanted),
                              MsgIcon::Exclamation, MsgButtons::Ok);
    } else {
        // Fewer ticks than wanted disable Next again, for example after unticking one of three.
        cmdNextQuestion->setEnabled(false);
    }
}

} // namespace lumadex
