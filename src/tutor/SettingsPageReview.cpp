// The Settings page's review options: the right answer after each question, and the cards a deck takes.
#include "tutor/SettingsPage.h"

#include "platform/SettingsStore.h"
#include "tutor/core/TutorSession.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

const char* const ShowRightAnswerKey = "ShowRightAnswer";

} // namespace

QWidget* SettingsPage::buildReviewOptions() {
    auto* review = new QGroupBox(QStringLiteral("Review"));
    review->setObjectName(QStringLiteral("reviewBox"));
    m_showRightAnswer = new QCheckBox(QStringLiteral("Show the right answer after each question"));
    m_showRightAnswer->setObjectName(QStringLiteral("showRightAnswer"));
    auto* layout = new QVBoxLayout(review);
    layout->addWidget(m_showRightAnswer);
    return review;
}

// Stored the moment it is clicked, like the tray choice: it is a preference, not part of a deck.
void SettingsPage::storeShowRightAnswer() {
    SaveSetting(QLatin1String(ShowRightAnswerKey),
                m_showRightAnswer->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsPage::loadReviewOptions() {
    m_showRightAnswer->setChecked(GetSetting(QLatin1String(ShowRightAnswerKey), QStringLiteral("0")).trimmed() ==
                                  QLatin1String("1"));
}

bool SettingsPage::showsRightAnswer() const {
    return m_showRightAnswer->isChecked();
}

// A deck opened here studies all its cards; practising mistakes narrows it later.
bool SettingsPage::chooseStudiedCards() {
    m_session.studied.clear();
    return true;
}

} // namespace lumadex
