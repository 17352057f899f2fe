// The controls of the Settings page and their places.
#include "tutor/SettingsTab.h"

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

// One column of the tab: its frames from the top, the rest of the height left empty.
QWidget* stackedColumn(std::initializer_list<QWidget*> frames) {
    // The column holds its frames with no outer margin, and the trailing stretch keeps them at the
    // top when the grid row is taller.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (QWidget* frame : frames)
        layout->addWidget(frame);
    layout->addStretch(1);
    return column;
}

// Returns the widget with its own type, so a call can be assigned straight to a typed member.
template <typename W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* note(const QString& name, const QString& text) {
    auto* label = named(new QLabel(text), name);
    label->setWordWrap(true);
    // Plain text, so the note's characters are shown as written and never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #505050;"));
    return label;
}

QGroupBox* frame(const QString& name, const QString& title) {
    return named(new QGroupBox(title), name);
}

} // namespace

void SettingsTab::buildControls() {
    // Row 0 holds the three option columns and takes all extra height; row 1 holds the commands
    // across all three. The constructor runs this before connectHandlers, so any state set while
    // building fires no rules.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->addWidget(buildObjectives(), 0, 0);
    grid->addWidget(buildTestOptions(), 0, 1);
    grid->addWidget(buildShortcuts(), 0, 2);
    grid->setRowStretch(0, 1);
    // Spare width is shared 5:5:4; for example, 280 extra pixels give the columns 100, 100 and 80.
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 5);
    grid->setColumnStretch(2, 4);

    cmdSetOption =
        named(new QPushButton(QStringLiteral("Memorize Meaning / Keywords")), QStringLiteral("cmdSetOption"));
    cmdStartTest2 = named(new QPushButton(QStringLiteral("Test Me")), QStringLiteral("cmdStartTest2"));
    cmdSaveSettings =
        named(new QPushButton(QStringLiteral("Save Current Settings As Default")), QStringLiteral("cmdSaveSettings"));
    for (QPushButton* button : {cmdSetOption, cmdStartTest2, cmdSaveSettings})
        button->setMinimumSize(button->sizeHint().width() + 24, 34);
    cmdStartTest2->setMinimumWidth(120);
    cmdSetOption->setDefault(true);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdSetOption);
    commands->addWidget(cmdStartTest2);
    commands->addStretch(1);
    commands->addWidget(cmdSaveSettings);
    // The commands row spans columns 0 to 2, with memorize and test on the left and the stretch
    // pushing the save button to the right edge.
    grid->addLayout(commands, 1, 0, 1, 3);
}

QWidget* SettingsTab::buildObjectives() {
    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral("Select Objectives"));
    Label18 = note(QStringLiteral("Label18"),
                   QStringLiteral("Here you can select the cards you want to practice / memorize. You can change these "
                                  "whenever you want or when you have cleared one objective."));
    chkMajor = named(new QCheckBox(QStringLiteral("Major Arcana")), QStringLiteral("chkMajor"));
    chkMinor = named(new QCheckBox(QStringLiteral("Minor Arcana")), QStringLiteral("chkMinor"));
    // Must stay in the order of GroupKeys in SettingsTab.cpp, since both pair index i with the
    // same suit.
    const char* const suits[] = {"Cups", "Wands", "Pentacles", "Swords"};
    auto* suitBoxes = new QVBoxLayout;
    // The 26-pixel left margin indents the suits under Minor Arcana, the box whose rule enables
    // and disables them.
    suitBoxes->setContentsMargins(26, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        chkGroup[size_t(i)] = named(new QCheckBox(QLatin1String(suits[i])), QStringLiteral("chkGroup(%1)").arg(i));
        suitBoxes->addWidget(chkGroup[size_t(i)]);
    }
    chkReversed = named(new QCheckBox(QStringLiteral("Reversed")), QStringLiteral("chkReversed"));
    Label21 = note(QStringLiteral("Label21"),
                   QStringLiteral("Since the keywords for both upright & reversed are the same, during keyword test, "
                                  "reversed or upright will not be taken into account. Also during the memorizing "
                                  "process everything - upright, reversed & keywords - are shown in one screen."));
    // The opening state is that of the defaults; stored preferences change it through the click rules.
    chkMajor->setChecked(true);
    chkMinor->setChecked(true);
    for (QCheckBox* suit : chkGroup)
        suit->setChecked(true);
    // Reversed starts disabled to match the opening Keywords test type, the case in which
    // optTestType_Click also disables it.
    chkReversed->setEnabled(false);

    auto* layout = new QVBoxLayout(Frame4);
    layout->setSpacing(6);
    layout->addWidget(Label18);
    layout->addSpacing(4);
    layout->addWidget(chkMajor);
    layout->addWidget(chkMinor);
    layout->addLayout(suitBoxes);
    layout->addSpacing(4);
    layout->addWidget(chkReversed);
    layout->addSpacing(10);
    layout->addWidget(Label21);

    return stackedColumn({Frame4});
}

QWidget* SettingsTab::buildTestOptions() {
    // This shared prefix, trailing spaces included, starts both test notes.
    const QString onlyInTests = QStringLiteral("This option applies only when taking the test.          ");
    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("Test Type"));
    Label20 =
        note(QStringLiteral("Label20"),
             onlyInTests + QStringLiteral("You can choose to take the test based on keywords or descriptions. It "
                                          "is important to remember that when doing an actual reading, the "
                                          "meaning of the card changes  depending upon the question asked. So "
                                          "knowing the keywords related to a particular card is more important. "));
    auto* typeLayout = new QVBoxLayout(Frame2);
    const char* const types[] = {"Description", "Keywords"};
    // Index 0 is Description, the index that isDescriptionTest and the stored TestType rely on.
    for (int i = 0; i < 2; ++i) {
        optTestType[size_t(i)] =
            named(new QRadioButton(QLatin1String(types[i])), QStringLiteral("optTestType(%1)").arg(i));
        typeLayout->addWidget(optTestType[size_t(i)]);
    }
    // Keywords here and Beginner below are the opening choices, the same ones storedChoice falls
    // back to when nothing valid is stored.
    optTestType[1]->setChecked(true);
    typeLayout->addWidget(Label20);

    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("Test Level"));
    Label19 = note(QStringLiteral("Label19"),
                   onlyInTests + QStringLiteral("Here you can choose the level of difficulty while taking a test. The "
                                                "difficulty increases with each level.   "));
    // Each set of radio buttons gets its own frame as parent, so type and level are exclusive
    // within their set but not with each other.
    auto* levelLayout = new QVBoxLayout(Frame1);
    const char* const levels[] = {"Beginner", "Intermediate", "Advanced"};
    for (int i = 0; i < 3; ++i) {
        optDifficulty[size_t(i)] =
            named(new QRadioButton(QLatin1String(levels[i])), QStringLiteral("optDifficulty(%1)").arg(i));
        levelLayout->addWidget(optDifficulty[size_t(i)]);
    }
    optDifficulty[0]->setChecked(true);
    levelLayout->addWidget(Label19);

    return stackedColumn({Frame2, Frame1});
}

QWidget* SettingsTab::buildShortcuts() {
    fraDictionary = frame(QStringLiteral("fraDictionary"), QStringLiteral("Dirav Urazevedoz"));
    chkDictionary = named(new QCheckBox(QStringLiteral("Dirav Urazevedoz")), QStringLiteral("chkDictionary"));
    cmdDictionary = named(new QPushButton(QStringLiteral("Next >>")), QStringLiteral("cmdDictionary"));
    // Stays disabled until chkDictionary is checked; chkDictionary_Click keeps the two in step.
    cmdDictionary->setEnabled(false);
    auto* dictionary = new QHBoxLayout(fraDictionary);
    dictionary->addWidget(chkDictionary);
    dictionary->addStretch(1);
    dictionary->addWidget(cmdDictionary);

    fraSystemTray = frame(QStringLiteral("fraSystemTray"), QStringLiteral("Run on Windows Start-Up"));
    optRun = named(new QRadioButton(QStringLiteral("Run at start-up")), QStringLiteral("optRun"));
    optDontRun = named(new QRadioButton(QStringLiteral("Don't run at start-up")), QStringLiteral("optDontRun"));
    chkSysTray = named(new QCheckBox(QStringLiteral("Start at system tray")), QStringLiteral("chkSysTray"));
    // Opening state: not run at start-up and the tray box disabled, as
    // StartupOptions::dontRunAtStartup leaves it; StartupOptions::restore sets the stored choice
    // later.
    optDontRun->setChecked(true);
    chkSysTray->setEnabled(false);
    Label14 = note(QStringLiteral("Label14"),
                   QStringLiteral("This is a very important setting. Remember that if you want to get the most benefit "
                                  "from this program then you must have it running at all times.          It is also "
                                  "important that you keep your goals in mind, hence starting in system tray will be a "
                                  "deterrent to those goals."));
    auto* startup = new QVBoxLayout(fraSystemTray);
    startup->addWidget(optRun);
    startup->addWidget(optDontRun);
    startup->addWidget(chkSysTray);
    startup->addWidget(Label14);

    // The shortcut frame sits above the start-up frame in the right-hand column.
    return stackedColumn({fraDictionary, fraSystemTray});
}

} // namespace lumadex
