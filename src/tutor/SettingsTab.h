#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumadex {

struct TutorState;

// The Settings page of the tutor: the card groups and test options, the user's defaults, the two commands
// that open the deck, the glossary shortcut and the start-up options.
class SettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTab(TutorState& state, QWidget* parent = nullptr);

    QGroupBox* Frame4;
    QLabel* Label18;
    QCheckBox* chkMajor;
    QCheckBox* chkMinor;
    std::array<QCheckBox*, 4> chkGroup;
    QCheckBox* chkReversed;
    QLabel* Label21;
    QGroupBox* Frame2;
    QLabel* Label20;
    std::array<QRadioButton*, 2> optTestType;
    QGroupBox* Frame1;
    QLabel* Label19;
    std::array<QRadioButton*, 3> optDifficulty;
    QPushButton* cmdSetOption;
    QPushButton* cmdStartTest2;
    QPushButton* cmdSaveSettings;
    QGroupBox* fraDictionary;
    QCheckBox* chkDictionary;
    QPushButton* cmdDictionary;
    // The start-up options; their behaviour belongs to the start-up registration and the tray.
    QGroupBox* fraSystemTray;
    QRadioButton* optRun;
    QRadioButton* optDontRun;
    QCheckBox* chkSysTray;
    QLabel* Label14;

    void LoadTestSettings();
    void cmdSaveSettings_Click();
    void chkMajor_Click();
    void chkMinor_Click();
    void chkGroup_Click(int Index);
    void optTestType_Click(int Index);
    void cmdSetOption_Click();
    void cmdStartTest2_Click();
    void chkDictionary_Click();
    void cmdDictionary_Click();

    bool isDescriptionTest() const;
    int difficulty() const;

signals:
    void groupsChosenChanged(bool anyChosen);
    void memorizeRequested();
    void testRequested();
    void leaveForGlossary();

private:
    void buildControls();
    QWidget* buildObjectives();
    QWidget* buildTestOptions();
    QWidget* buildShortcuts();
    void connectHandlers();
    bool anyGroupChosen() const;
    bool openDeck();

    TutorState& state;
};

} // namespace lumadex
