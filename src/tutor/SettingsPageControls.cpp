// The controls of the Settings page and their places.
#include "tutor/SettingsPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// One column of the page: its frames from the top, the rest of the height left empty.
QWidget* stackedColumn(std::initializer_list<QWidget*> frames) {
    // Zero margins keep the frames flush with the column's edges in the page grid, and the closing
    // stretch takes any height the frames do not need.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QWidget* frame : frames)
        layout->addWidget(frame);
    layout->addStretch(1);
    return column;
}

// Returns the widget with its own type, so a name can be set in the same expression that stores
// the pointer.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* note(const QString& name, const QString& text) {
    auto* label = named(new QLabel(text), name);
    label->setWordWrap(true);
    // Plain text format, so a note's text is never taken as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #505050;"));
    return label;
}

QGroupBox* frame(const QString& name, const QString& title) {
    return named(new QGroupBox(title), name);
}

} // namespace

void SettingsPage::buildControls() {
    // Three columns of frames in row 0 and the command buttons in row 1; row 0 takes all the spare
    // height.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(buildObjectives(), 0, 0);
    grid->addWidget(buildTestOptions(), 0, 1);
    grid->addWidget(buildShortcuts(), 0, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 5);
    // Spare width is shared 5:5:4, so the shortcuts column gets four fourteenths of it and each of
    // the other two gets five.
    grid->setColumnStretch(2, 4);

    m_memorizeButton =
        named(new QPushButton(QStringLiteral("&Memorize Meaning / Keywords")), QStringLiteral("memorizeButton"));
    m_testButton = named(new QPushButton(QStringLiteral("&Test Me")), QStringLiteral("testButton"));
    m_saveDefaultsButton = named(new QPushButton(QStringLiteral("Sa&ve Current Settings As Default")),
                                 QStringLiteral("saveDefaultsButton"));
    for (QPushButton* button : {m_memorizeButton, m_testButton, m_saveDefaultsButton})
        button->setMinimumSize(button->sizeHint().width() + 24, 34);
    // Raises Test Me to 120 pixels when its hint plus 24 is narrower than that.
    m_testButton->setMinimumWidth(120);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_memorizeButton);
    commands->addWidget(m_testButton);
    // The stretch pushes the save button to the right edge, away from the two commands that open
    // the deck.
    commands->addStretch(1);
    commands->addWidget(m_saveDefaultsButton);
    grid->addLayout(commands, 1, 0, 1, 3);
}

QWidget* SettingsPage::buildObjectives() {
    QGroupBox* objectives = frame(QStringLiteral("objectivesBox"), QStringLiteral("Select Objectives"));
    QLabel* intro =
        note(QStringLiteral("objectivesNote"),
             QStringLiteral("Here you can select the cards you want to practice / memorize. You can change these "
                            "whenever you want or when you have cleared one objective."));
    m_majorArcana = named(new QCheckBox(QStringLiteral("Ma&jor Arcana")), QStringLiteral("majorArcana"));
    m_minorArcana = named(new QCheckBox(QStringLiteral("Mi&nor Arcana")), QStringLiteral("minorArcana"));
    // Labels and object names follow the order of m_suitBoxes and SuitKeys: Cups, Wands,
    // Pentacles, Swords.
    const char* const suits[] = {"&Cups", "&Wands", "&Pentacles", "&Swords"};
    const char* const suitNames[] = {"cupsBox", "wandsBox", "pentaclesBox", "swordsBox"};
    auto* suitBoxes = new QVBoxLayout;
    // Indents the suits 26 pixels under Minor Arcana.
    suitBoxes->setContentsMargins(26, 0, 0, 0);
    for (size_t suit = 0; suit < 4; ++suit) {
        m_suitBoxes[suit] = named(new QCheckBox(QLatin1String(suits[suit])), QLatin1String(suitNames[suit]));
        suitBoxes->addWidget(m_suitBoxes[suit]);
    }
    m_reversed = named(new QCheckBox(QStringLiteral("&Reversed")), QStringLiteral("reversedBox"));
    QLabel* reversedNote =
        note(QStringLiteral("reversedNote"),
             QStringLiteral("Since the keywords for both upright & reversed are the same, during keyword test, "
                            "reversed or upright will not be taken into account. Also during the memorizing "
                            "process everything - upright, reversed & keywords - are shown in one screen."));
    // The opening state is that of the defaults; stored preferences change it through the same rules as clicks.
    m_majorArcana->setChecked(true);
    // No handler is connected yet, because the constructor calls connectHandlers after
    // buildControls, so these setChecked calls run no enabling rules.
    m_minorArcana->setChecked(true);
    for (QCheckBox* suit : m_suitBoxes)
        suit->setChecked(true);
    // Starts disabled to match the Keywords test type checked below, for which updateForTestType
    // also disables it.
    m_reversed->setEnabled(false);

    auto* layout = new QVBoxLayout(objectives);
    layout->setSpacing(6);
    layout->addWidget(intro);
    layout->addSpacing(4);
    layout->addWidget(m_majorArcana);
    layout->addWidget(m_minorArcana);
    layout->addLayout(suitBoxes);
    layout->addSpacing(4);
    layout->addWidget(m_reversed);
    layout->addSpacing(10);
    layout->addWidget(reversedNote);

    // The objectives frame alone fills the first column.
    return stackedColumn({objectives});
}

QWidget* SettingsPage::buildTestOptions() {
    // Placed in front of both notes in this column.
    const QString onlyInTests = QStringLiteral("This option applies only when taking the test.          ");
    QGroupBox* testType = frame(QStringLiteral("testTypeBox"), QStringLiteral("Test Type"));
    QLabel* testTypeNote =
        note(QStringLiteral("testTypeNote"),
             onlyInTests + QStringLiteral("You can choose to take the test based on keywords or descriptions. It "
                                          "is important to remember that when doing an actual reading, the "
                                          "meaning of the card changes  depending upon the question asked. So "
                                          "knowing the keywords related to a particular card is more important. "));
    auto* typeLayout = new QVBoxLayout(testType);
    const char* const types[] = {"&Description", "&Keywords"};
    const char* const typeNames[] = {"descriptionTest", "keywordTest"};
    for (size_t type = 0; type < 2; ++type) {
        // Both buttons have the group box as their parent, so Qt's auto-exclusivity lets only one
        // of them be checked at a time.
        m_testTypes[type] = named(new QRadioButton(QLatin1String(types[type])), QLatin1String(typeNames[type]));
        typeLayout->addWidget(m_testTypes[type]);
    }
    // Keywords is the built-in test type, the same default loadDefaults uses for TestType.
    m_testTypes[1]->setChecked(true);
    typeLayout->addWidget(testTypeNote);

    QGroupBox* level = frame(QStringLiteral("levelBox"), QStringLiteral("Test Level"));
    QLabel* levelNote =
        note(QStringLiteral("levelNote"),
             onlyInTests + QStringLiteral("Here you can choose the level of difficulty while taking a test. The "
                                          "difficulty increases with each level.   "));
    auto* levelLayout = new QVBoxLayout(level);
    const char* const levels[] = {"Be&ginner", "&Intermediate", "&Advanced"};
    const char* const levelNames[] = {"beginnerLevel", "intermediateLevel", "advancedLevel"};
    for (size_t i = 0; i < 3; ++i) {
        m_levels[i] = named(new QRadioButton(QLatin1String(levels[i])), QLatin1String(levelNames[i]));
        levelLayout->addWidget(m_levels[i]);
    }
    // Beginner is the built-in level, matching the Difficulty default of 0.
    m_levels[0]->setChecked(true);
    levelLayout->addWidget(levelNote);

    // The review options sit in this middle column, under the level frame.
    return stackedColumn({testType, level, buildReviewOptions()});
}

QWidget* SettingsPage::buildShortcuts() {
    QGroupBox* glossary = frame(QStringLiteral("glossaryBox"), QStringLiteral("Dirav Urazevedoz"));
    m_glossaryShortcut = named(new QCheckBox(QStringLiteral("Dirav Ura&zevedoz")), QStringLiteral("glossaryShortcut"));
    m_glossaryButton = named(new QPushButton(QStringLiteral("N&ext >>")), QStringLiteral("glossaryButton"));
    // Starts disabled; enableGlossaryButton enables it only while the shortcut box is checked.
    m_glossaryButton->setEnabled(false);
    auto* glossaryLayout = new QHBoxLayout(glossary);
    glossaryLayout->addWidget(m_glossaryShortcut);
    glossaryLayout->addStretch(1);
    glossaryLayout->addWidget(m_glossaryButton);

    QGroupBox* startup = frame(QStringLiteral("startupBox"), QStringLiteral("Run on Windows Start-Up"));
    m_runAtStartup = named(new QRadioButton(QStringLiteral("R&un at start-up")), QStringLiteral("runAtStartup"));
    m_dontRunAtStartup =
        named(new QRadioButton(QStringLiteral("D&on't run at start-up")), QStringLiteral("dontRunAtStartup"));
    m_startInTray = named(new QCheckBox(QStringLiteral("Start at s&ystem tray")), QStringLiteral("startInTray"));
    // The start-up controls begin as not running at start-up, with the tray option disabled; after
    // that their rules are handled by StartupOptions through startupControls.
    m_dontRunAtStartup->setChecked(true);
    m_startInTray->setEnabled(false);
    QLabel* startupNote =
        note(QStringLiteral("startupNote"),
             QStringLiteral("This is a very important setting. Remember that if you want to get the most benefit "
                            "from this program then you must have it running at all times.          It is also "
                            "important that you keep your goals in mind, hence starting in system tray will be a "
                            "deterrent to those goals."));
    auto* startupLayout = new QVBoxLayout(startup);
    startupLayout->addWidget(m_runAtStartup);
    startupLayout->addWidget(m_dontRunAtStartup);
    startupLayout->addWidget(m_startInTray);
    startupLayout->addWidget(startupNote);

    // The shortcut and start-up frames stack in the third column.
    return stackedColumn({glossary, startup});
}

} // namespace lumadex
