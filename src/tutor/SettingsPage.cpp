/*
 * Runs the tutor's Settings page. It keeps the enabling rules among the group, suit and test-type
 * controls, stores and restores them as defaults, and turns a click on Memorize or Test into an
 * opened deck. The constructor builds the controls first and connects the handlers afterwards, so
 * the setChecked calls in loadDefaults go through the same toggled handlers a click would.
 * openDeck reads the chosen groups from learn.dll into the session, and startMemorizing and
 * startTest emit their signals only when it succeeds, chooseStudiedCards included.
 */
#include "tutor/SettingsPage.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "tutor/core/TutorSession.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace lumadex {

namespace {

// Same order as m_suitBoxes, so one index names both a suit's box and its settings key.
const char* const SuitKeys[] = {"Cups", "Wands", "Pentacles", "Swords"};

// A stored choice from 0 to `highest`; anything else is read as the default.
int storedChoice(const char* key, int defaultValue, int highest) {
    bool ok = false;
    const int value = GetSetting(QLatin1String(key), QString::number(defaultValue)).trimmed().toInt(&ok);
    // For example, with highest 2, " 2 " is read as 2, while "7" and "abc" fall back to the
    // default.
    return ok && value >= 0 && value <= highest ? value : defaultValue;
}

QString flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SettingsPage::SettingsPage(TutorSession& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session) {
    setObjectName(QStringLiteral("settingsPage"));
    buildControls();
    connectHandlers();
}

void SettingsPage::connectHandlers() {
    connect(m_majorArcana, &QCheckBox::toggled, this, &SettingsPage::updateForChosenGroups);
    connect(m_minorArcana, &QCheckBox::toggled, this, &SettingsPage::updateForMinorArcana);
    for (int suit = 0; suit < 4; ++suit)
        connect(m_suitBoxes[size_t(suit)], &QCheckBox::toggled, this, [this, suit] { keepOneSuitChecked(suit); });
    for (int type = 0; type < 2; ++type)
        connect(m_testTypes[size_t(type)], &QRadioButton::toggled, this, [this, type](bool on) {
            if (on)
                updateForTestType(type);
        });
    connect(m_memorizeButton, &QPushButton::clicked, this, &SettingsPage::startMemorizing);
    connect(m_testButton, &QPushButton::clicked, this, &SettingsPage::startTest);
    connect(m_saveDefaultsButton, &QPushButton::clicked, this, &SettingsPage::saveDefaults);
    connect(m_glossaryShortcut, &QCheckBox::toggled, this, &SettingsPage::enableGlossaryButton);
    connect(m_glossaryButton, &QPushButton::clicked, this, &SettingsPage::openGlossary);
    // Unlike toggled, clicked is not emitted by setChecked, so only the user's own clicks store
    // this option.
    connect(m_showRightAnswer, &QCheckBox::clicked, this, &SettingsPage::storeShowRightAnswer);
    // The start-up options get their handlers from StartupOptions.
}

void SettingsPage::loadDefaults() {
    m_majorArcana->setChecked(storedChoice("MajorArcana", 1, 1) == 1);
    m_minorArcana->setChecked(storedChoice("MinorArcana", 1, 1) == 1);
    for (int suit = 0; suit < 4; ++suit)
        m_suitBoxes[size_t(suit)]->setChecked(storedChoice(SuitKeys[suit], 1, 1) == 1);
    // 0 is Description and 1 is Keywords, the same numbers saveDefaults writes; storedChoice keeps
    // the index inside the array.
    m_testTypes[size_t(storedChoice("TestType", 1, 1))]->setChecked(true);
    // 0 to 2 index Beginner, Intermediate and Advanced.
    m_levels[size_t(storedChoice("Difficulty", 0, 2))]->setChecked(true);
    loadReviewOptions();
}

void SettingsPage::saveDefaults() {
    SaveSetting(QStringLiteral("MajorArcana"), flag(m_majorArcana));
    SaveSetting(QStringLiteral("MinorArcana"), flag(m_minorArcana));
    for (int suit = 0; suit < 4; ++suit)
        SaveSetting(QLatin1String(SuitKeys[suit]), flag(m_suitBoxes[size_t(suit)]));
    SaveSetting(QStringLiteral("TestType"), QString::number(isDescriptionTest() ? 0 : 1));
    SaveSetting(QStringLiteral("Difficulty"), QString::number(difficulty()));
    // Stored as True or False, unlike the 1 and 0 of the check boxes above.
    SaveSetting(QStringLiteral("RunAtSysTray"),
                m_startInTray->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    saveReviewOptions();
}

TestOptions SettingsPage::testOptions() const {
    return {isDescriptionTest() ? TestKind::Description : TestKind::Keywords, difficulty(), m_reversed->isChecked()};
}

StartupControls SettingsPage::startupControls() const {
    return {m_runAtStartup, m_dontRunAtStartup, m_startInTray};
}

void SettingsPage::uncheckGlossaryShortcut() {
    m_glossaryShortcut->setChecked(false);
}

bool SettingsPage::anyGroupChosen() const {
    return m_majorArcana->isChecked() || m_minorArcana->isChecked();
}

bool SettingsPage::isDescriptionTest() const {
    return m_testTypes[0]->isChecked();
}

int SettingsPage::difficulty() const {
    // Returns 2 whenever neither of the first two levels is checked.
    return m_levels[0]->isChecked() ? 0 : m_levels[1]->isChecked() ? 1 : 2;
}

void SettingsPage::updateForChosenGroups() {
    m_reversed->setEnabled(anyGroupChosen());
    // Emitted with the current state on every toggle of either group box, even when that state has
    // not changed.
    emit groupsChosenChanged(anyGroupChosen());
}

void SettingsPage::updateForMinorArcana() {
    updateForChosenGroups();
    // The suits keep their checks while disabled, and deckChoice ignores them then.
    for (QCheckBox* suit : m_suitBoxes)
        suit->setEnabled(m_minorArcana->isChecked());
}

void SettingsPage::keepOneSuitChecked(int suit) {
    // Unchecking the last checked suit checks it again; the nested toggled signal runs this once
    // more, finds one box checked and stops.
    if (std::none_of(m_suitBoxes.begin(), m_suitBoxes.end(), [](QCheckBox* box) { return box->isChecked(); }))
        m_suitBoxes[size_t(suit)]->setChecked(true);
}

void SettingsPage::updateForTestType(int type) {
    // Only a description question can show its card reversed.
    m_reversed->setEnabled(type == 0);
}

DeckChoice SettingsPage::deckChoice() const {
    DeckChoice choice;
    choice.majorArcana = m_majorArcana->isChecked();
    for (size_t suit = 0; suit < 4; ++suit)
        choice.suits[suit] = m_suitBoxes[suit]->isChecked() && m_suitBoxes[suit]->isEnabled();
    return choice;
}

bool SettingsPage::openDeck() {
    const std::vector<int> groups = chosenGroups(deckChoice());
    if (!anyGroupChosen() || groups.empty()) {
        platform().messageBox(this, QStringLiteral("Select at least one option."), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    try {
        CardStore store(ProgramFile(QStringLiteral("learn.dll")));
        std::vector<Card> deck = store.cardsOfGroups(groups);
        if (deck.empty()) {
            platform().messageBox(this, QStringLiteral("The card file learn.dll holds no cards of the chosen groups."),
                                  MsgIcon::Exclamation, MsgButtons::Ok);
            return false;
        }
        // Assigned only once the deck is known to be non-empty; an empty result or a DbError
        // leaves the previous store and deck in place.
        m_session.store = std::move(store);
        m_session.deck = std::move(deck);
        m_session.pictures.clear(); // the file may have been changed since the last deck
        // The new deck stays in the session even when chooseStudiedCards returns false.
        return chooseStudiedCards();
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card file learn.dll cannot be opened.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
}

void SettingsPage::startMemorizing() {
    if (openDeck())
        emit memorizeRequested();
}

void SettingsPage::startTest() {
    if (openDeck())
        emit testRequested();
}

void SettingsPage::enableGlossaryButton() {
    m_glossaryButton->setEnabled(m_glossaryShortcut->isChecked());
}

void SettingsPage::openGlossary() {
    emit leaveForGlossary();
}

} // namespace lumadex
