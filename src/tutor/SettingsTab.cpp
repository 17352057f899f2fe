/*
 * Loads and saves the page's card groups, test type and level as stored defaults, keeps the boxes
 * consistent as they change, and opens the deck for the two study commands. The constructor builds
 * the controls and then connects each signal to its rule, so a later setChecked, as in
 * LoadTestSettings, runs the same rule a click does. openDeck turns the chosen groups into a query
 * and hands the connection and records to the shared TutorState before memorizeRequested or
 * testRequested goes out.
 */
#include "tutor/SettingsTab.h"

#include "data/Recordset.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "tutor/DeckQuery.h"
#include "tutor/TutorState.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace lumadex {

namespace {

// Setting keys of the four suits, in the order of chkGroup: saving and loading pair index i with
// key i.
const char* const GroupKeys[] = {"Cups", "Wands", "Pentacles", "Swords"};

// A stored choice from 0 to `highest`; anything else is read as the default.
int storedChoice(const char* key, int defaultValue, int highest) {
    bool ok = false;
    const int value = GetSetting(QLatin1String(key), QString::number(defaultValue)).trimmed().toInt(&ok);
    // A stored "2" with highest 1, or text that toInt rejects, gives defaultValue, so the result
    // is always a usable index into the option arrays.
    return ok && value >= 0 && value <= highest ? value : defaultValue;
}

QString flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SettingsTab::SettingsTab(TutorState& state, QWidget* parent)
    : QWidget(parent)
    , state(state) {
    setObjectName(QStringLiteral("SettingsTab"));
    buildControls();
    connectHandlers();
}

void SettingsTab::connectHandlers() {
    connect(chkMajor, &QCheckBox::toggled, this, &SettingsTab::chkMajor_Click);
    connect(chkMinor, &QCheckBox::toggled, this, &SettingsTab::chkMinor_Click);
    for (int i = 0; i < 4; ++i)
        connect(chkGroup[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkGroup_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(optTestType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the button that loses its check; only the newly checked one
            // runs the rule, so it runs once per change.
            if (on)
                optTestType_Click(i);
        });
    connect(cmdSetOption, &QPushButton::clicked, this, &SettingsTab::cmdSetOption_Click);
    connect(cmdStartTest2, &QPushButton::clicked, this, &SettingsTab::cmdStartTest2_Click);
    connect(cmdSaveSettings, &QPushButton::clicked, this, &SettingsTab::cmdSaveSettings_Click);
    connect(chkDictionary, &QCheckBox::toggled, this, &SettingsTab::chkDictionary_Click);
    connect(cmdDictionary, &QPushButton::clicked, this, &SettingsTab::cmdDictionary_Click);
    // optRun, optDontRun and chkSysTray get their handlers with the start-up registration and the tray.
}

void SettingsTab::LoadTestSettings() {
    // Each setChecked that changes a box emits toggled, so the arcana and suit rules run just as
    // they would for a click.
    chkMajor->setChecked(storedChoice("MajorArcana", 1, 1) == 1);
    chkMinor->setChecked(storedChoice("MinorArcana", 1, 1) == 1);
    for (int i = 0; i < 4; ++i)
        chkGroup[size_t(i)]->setChecked(storedChoice(GroupKeys[i], 1, 1) == 1);
    optTestType[size_t(storedChoice("TestType", 1, 1))]->setChecked(true);
    optDifficulty[size_t(storedChoice("Difficulty", 0, 2))]->setChecked(true);
}

void SettingsTab::cmdSaveSettings_Click() {
    SaveSetting(QStringLiteral("MajorArcana"), flag(chkMajor));
    SaveSetting(QStringLiteral("MinorArcana"), flag(chkMinor));
    for (int i = 0; i < 4; ++i)
        SaveSetting(QLatin1String(GroupKeys[i]), flag(chkGroup[size_t(i)]));
    // TestType is stored as the index of the checked option, 0 for Description, so
    // LoadTestSettings can use it directly as an index.
    SaveSetting(QStringLiteral("TestType"), QString::number(isDescriptionTest() ? 0 : 1));
    SaveSetting(QStringLiteral("Difficulty"), QString::number(difficulty()));
    SaveSetting(QStringLiteral("RunAtSysTray"),
                chkSysTray->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

bool SettingsTab::anyGroupChosen() const {
    return chkMajor->isChecked() || chkMinor->isChecked();
}

bool SettingsTab::isDescriptionTest() const {
    return optTestType[0]->isChecked();
}

int SettingsTab::difficulty() const {
    return optDifficulty[0]->isChecked() ? 0 : optDifficulty[1]->isChecked() ? 1 : 2;
}

void SettingsTab::chkMajor_Click() {
    chkReversed->setEnabled(anyGroupChosen());
    emit groupsChosenChanged(anyGroupChosen());
}

void SettingsTab::chkMinor_Click() {
    chkMajor_Click();
    for (QCheckBox* suit : chkGroup)
        suit->setEnabled(chkMinor->isChecked());
}

void SettingsTab::chkGroup_Click(int Index) {
    // At least one suit always stays checked.
    if (std::none_of(chkGroup.begin(), chkGroup.end(), [](QCheckBox* suit) { return suit->isChecked(); }))
        chkGroup[size_t(Index)]->setChecked(true);
}

void SettingsTab::optTestType_Click(int Index) {
    // chkReversed is enabled here only for Description (index 0); chkMajor_Click sets the same box
    // by its own rule, so whichever ran last decides.
    chkReversed->setEnabled(Index == 0);
}

bool SettingsTab::openDeck() {
    std::array<bool, 4> suits{};
    for (size_t i = 0; i < 4; ++i)
        suits[i] = chkGroup[i]->isChecked() && chkGroup[i]->isEnabled();
    const QString query = BuildDeckQuery(chkMajor->isChecked(), suits);
    if (!anyGroupChosen() || query.isEmpty()) {
        platform().messageBox(this, QStringLiteral("Select at least one option."), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    try {
        Connection connection;
        Recordset deck;
        OpenDatabase(connection, ProgramFile(QStringLiteral("learn.dll")));
        OpenQuery(deck, connection, query);
        if (deck.RecordCount() == 0) {
            platform().messageBox(this, QStringLiteral("The card file learn.dll holds no cards of the chosen groups."),
                                  MsgIcon::Exclamation, MsgButtons::Ok);
            return false;
        }
        // The shared state takes the connection and records only after a non-empty result; on any
        // failure it keeps what it held before.
        state.connection = connection;
        state.deck = deck;
        return true;
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card file learn.dll cannot be opened.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
}

void SettingsTab::cmdSetOption_Click() {
    if (openDeck())
        emit memorizeRequested();
}

void SettingsTab::cmdStartTest2_Click() {
    if (openDeck())
        emit testRequested();
}

void SettingsTab::chkDictionary_Click() {
    cmdDictionary->setEnabled(chkDictionary->isChecked());
}

void SettingsTab::cmdDictionary_Click() {
    emit leaveForGlossary();
}

} // namespace lumadex
