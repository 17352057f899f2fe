// The Settings page's review options: the right answer after each question, and the cards a deck takes.
#include "tutor/SettingsPage.h"

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "tutor/core/Deck.h"
#include "tutor/core/Mastery.h"
#include "tutor/core/TutorSession.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

const char* const DueOnlyKey = "DueOnly";
const char* const ShowRightAnswerKey = "ShowRightAnswer";

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool storedFlag(const char* key) {
    return GetSetting(QLatin1String(key), QStringLiteral("0")).trimmed() == QLatin1String("1");
}

} // namespace

QWidget* SettingsPage::buildReviewOptions() {
    auto* review = new QGroupBox(QStringLiteral("Review"));
    review->setObjectName(QStringLiteral("reviewBox"));
    m_dueOnly = new QCheckBox(QStringLiteral("On&ly cards due for review"));
    m_dueOnly->setObjectName(QStringLiteral("dueOnly"));
    m_showRightAnswer = new QCheckBox(QStringLiteral("Show the right answer after each &question"));
    m_showRightAnswer->setObjectName(QStringLiteral("showRightAnswer"));
    auto* note = new QLabel(QStringLiteral("Lumadex remembers your answers. A card you answer right rests longer "
                                           "before it is due again; the Help explains the rule."));
    note->setObjectName(QStringLiteral("reviewNote"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #505050;"));
    auto* layout = new QVBoxLayout(review);
    layout->addWidget(m_dueOnly);
    layout->addWidget(m_showRightAnswer);
    layout->addWidget(note);
    return review;
}

// Stored the moment it is clicked, like the tray choice: it is a preference, not part of a deck.
void SettingsPage::storeShowRightAnswer() {
    SaveSetting(QLatin1String(ShowRightAnswerKey), flagText(m_showRightAnswer->isChecked()));
}

void SettingsPage::loadReviewOptions() {
    m_dueOnly->setChecked(storedFlag(DueOnlyKey));
    m_showRightAnswer->setChecked(storedFlag(ShowRightAnswerKey));
}

// The due cards are a choice of cards like the groups: saved with them as the defaults.
void SettingsPage::saveReviewOptions() {
    SaveSetting(QLatin1String(DueOnlyKey), flagText(m_dueOnly->isChecked()));
}

bool SettingsPage::showsRightAnswer() const {
    return m_showRightAnswer->isChecked();
}

// The cards of the opened deck to memorize and ask: all of them, or those due for review today. The whole deck
// stays open either way, for the wrong meanings of a test.
bool SettingsPage::chooseStudiedCards() {
    m_session.studied.clear();
    if (!m_dueOnly->isChecked())
        return true;
    MasteryMap mastery;
    try {
        if (m_session.history)
            mastery = m_session.history->mastery();
    } catch (const DbError&) {
        // Without the history every card counts as never reviewed, so every card is due.
    }
    m_session.studied = dueCards(cardIds(m_session.deck), mastery, platform().today());
    if (m_session.studied.empty()) {
        platform().messageBox(this, QStringLiteral("None of the chosen cards is due for review today."),
                              MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    return true;
}

} // namespace lumadex
