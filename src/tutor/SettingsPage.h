#pragma once

#include "tutor/StartupOptions.h"
#include "tutor/core/Deck.h"
#include "tutor/core/TestRun.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumadex {

struct TutorSession;

// The Settings page of the tutor: the card groups and test options, the user's defaults, the two commands
// that open the deck, the glossary shortcut and the start-up options.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(TutorSession& session, QWidget* parent = nullptr);

    // The stored defaults, read as the window opens; a value that cannot be read leaves the built-in default.
    void loadDefaults();
    void saveDefaults();

    // The test as the page's options choose it.
    TestOptions testOptions() const;
    // Whether the right answer is to be shown after each question of a test.
    bool showsRightAnswer() const;
    // The start-up frame's controls; their rules live in StartupOptions.
    StartupControls startupControls() const;
    void uncheckGlossaryShortcut();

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
    QWidget* buildReviewOptions();
    void connectHandlers();
    void loadReviewOptions();
    void saveReviewOptions();
    void storeShowRightAnswer();
    bool chooseStudiedCards();

    void updateForChosenGroups();
    void updateForMinorArcana();
    void keepOneSuitChecked(int suit);
    void updateForTestType(int type);
    void startMemorizing();
    void startTest();
    void enableGlossaryButton();
    void openGlossary();

    bool anyGroupChosen() const;
    bool isDescriptionTest() const;
    int difficulty() const;
    DeckChoice deckChoice() const;
    bool openDeck();

    TutorSession& m_session;

    QCheckBox* m_majorArcana = nullptr;
    QCheckBox* m_minorArcana = nullptr;
    std::array<QCheckBox*, 4> m_suitBoxes{}; // Cups, Wands, Pentacles, Swords
    QCheckBox* m_reversed = nullptr;
    std::array<QRadioButton*, 2> m_testTypes{}; // Description, Keywords
    std::array<QRadioButton*, 3> m_levels{};    // Beginner, Intermediate, Advanced
    QCheckBox* m_dueOnly = nullptr;
    QCheckBox* m_showRightAnswer = nullptr;
    QPushButton* m_memorizeButton = nullptr;
    QPushButton* m_testButton = nullptr;
    QPushButton* m_saveDefaultsButton = nullptr;
    QCheckBox* m_glossaryShortcut = nullptr;
    QPushButton* m_glossaryButton = nullptr;
    QRadioButton* m_runAtStartup = nullptr;
    QRadioButton* m_dontRunAtStartup = nullptr;
    QCheckBox* m_startInTray = nullptr;
};

} // namespace lumadex
