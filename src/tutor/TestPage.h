#pragma once

#include "data/CardStore.h"
#include "tutor/core/TestRun.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lumadex {

class AnswerOption;
class PictureBox;
struct TutorSession;

// The Take Test page: one question for every card of the deck, in random order, scored as it is answered.
class TestPage : public QWidget {
    Q_OBJECT
public:
    explicit TestPage(TutorSession& session, QWidget* parent = nullptr);

    // A new test over the session's deck, and its first question.
    void startTest(const TestOptions& options);
    // Records the answer to the question on show, then asks the next one or ends the test.
    void nextQuestion();
    void focusQuestionPicture();

signals:
    void questionStarting(); // the Take Test tab is to be available
    void questionShown();    // the Take Test tab is to be selected
    void answerRecorded();   // the answer to the question on show has been scored
    void testEnded();
    void testAbandoned(); // the test cannot go on; the user has been told why

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildDescriptionPanel();
    QWidget* buildKeywordPanel();
    void connectHandlers();

    void showNextQuestion();
    bool askDescriptionQuestion();
    bool askKeywordQuestion();
    void recordAnswer();
    void enableNextForAnswer();
    void limitKeywordTicks(int box);
    void showQuestionPicture(qint64 cardId);
    void showLargerQuestionPicture();
    void fitAnswerOptions();

    TutorSession& m_session;
    int m_boxesInUse = 0; // keyword boxes of the question on show; none before the first keyword question
    std::optional<std::vector<CardKeyword>> m_keywords; // every keyword of learn.dll, read once a test

    QLabel* m_cardName = nullptr;
    QLabel* m_reversedLabel = nullptr;
    QLabel* m_questionCount = nullptr;
    PictureBox* m_picture = nullptr;
    QStackedWidget* m_answerPanels = nullptr; // the two panels lie on top of each other
    QWidget* m_descriptionPanel = nullptr;
    std::array<QFrame*, 7> m_optionFrames{};
    std::array<AnswerOption*, 7> m_answerOptions{};
    QButtonGroup* m_answerGroup = nullptr;
    QWidget* m_keywordPanel = nullptr;
    QLabel* m_keywordPrompt = nullptr;
    std::array<QCheckBox*, 20> m_keywordBoxes{};
    QPushButton* m_nextButton = nullptr;
};

} // namespace lumadex
