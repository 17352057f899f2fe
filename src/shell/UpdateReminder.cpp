/*
 * Decides at start-up whether to ask about updates, keeping the last day asked in settings. When
 * today lies more than 14 days from that day, in either direction, the user is asked, today is
 * stored again, and Yes opens the download page.
 */
#include "shell/UpdateReminder.h"

#include "platform/HelpLinks.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

namespace lumadex {

bool ReminderIsDue(const QDate& reminderDate, const QDate& today) {
    // Example: a date stored 20 days ago gives -20, so the reminder is due.
    const qint64 difference = today.daysTo(reminderDate);
    return difference < -14 || difference > 14;
}

void RunUpdateReminder() {
    const QDate today = platform().today();
    const QDate stored = QDate::fromString(GetSetting(QLatin1String(ReminderDateKey), QString()), Qt::ISODate);
    if (!stored.isValid()) {
        SaveSetting(QLatin1String(ReminderDateKey), today.toString(Qt::ISODate));
        return;
    }
    if (!ReminderIsDue(stored, today))
        return;
    const MsgResult answer = platform().messageBox(
        nullptr,
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
        MsgIcon::Information, MsgButtons::YesNo);
    SaveSetting(QLatin1String(ReminderDateKey), today.toString(Qt::ISODate));
    if (answer == MsgResult::Yes)
        OpenDownloadPage();
}

} // namespace lumadex
