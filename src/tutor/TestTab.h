#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lumadex {

class AnswerOption;
class PictureBox;
class SettingsTab;
struct TutorState;

// The Take Test page: one question for every card of the deck, in random order, scored as it is answered.
class TestTab : public QWidget {
    Q_OBJECT
public:
    TestTab(TutorState& state, const SettingsTab& settings, QWidget* parent = nullptr);

    QLabel* lblCardName;
    QLabel* lblIsReversed;
    QLabel* lblQCount;
    PictureBox* picResult;
    QStackedWidget* answerPanels; // the two panels lie on top of each other
    QWidget* picDescContainer;
    std::array<QFrame*, 7> Shape1;
    std::array<AnswerOption*, 7> optAnswer;
    QWidget* picKeywodContainer;
    QLabel* lblMaxKeyword;
    std::array<QCheckBox*, 20> chkKeywords;
    QPushButton* cmdNextQuestion;

    void cmdStartTest_Click();
    void cmdNextQuestion_Click();
    bool AskDescriptionQuestion();
    bool AskKeywordQuestion();
    void ShowQuestionPicture();
    void optAnswer_Click(int Index);
    void chkKeywords_Click(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void questionStarting(); // the Take Test tab is to be available
    void questionShown();    // the Take Test tab is to be selected
    void testEnded();
    void testAbandoned(); // the test cannot go on; the user has been told why

private:
    void buildControls();
    QWidget* buildDescriptionPanel();
    QWidget* buildKeywordPanel();
    void connectHandlers();
    void showNextQuestion();
    int answerScore() const;
    void refreshQuestionPicture();
    void fitAnswerOptions();

    TutorState& state;
    const SettingsTab& settings;
    QButtonGroup* answerGroup;
    QImage questionPicture; // upright, as read from the deck
};

} // namespace lumadex
