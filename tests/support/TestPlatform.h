#pragma once

#include "platform/Platform.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <vector>

namespace lumadex::test {

struct ShownMessage {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
};

// What the program asked of the operating system during a test, and the answers it is to get.
struct Recorder {
    std::vector<ShownMessage> messages;
    std::deque<MsgResult> answers; // for questions; Yes (or Save) when empty
    std::vector<QUrl> openedUrls;
    std::vector<QUrl> failedUrls;    // handed to openUrlFailed while no application answers it
    std::deque<QString> openAnswers; // file-open dialog results; "" (cancel) when empty
    std::deque<QString> saveAnswers; // file-save dialog results; "" (cancel) when empty
    std::vector<FileDialogSpec> dialogs;
    QDate today = QDate(2026, 6, 15);
    bool online = true;
    bool trayAvailable = false; // no tray host, as offscreen
    bool anotherInstance = false;
    QStringList commandLine{QStringLiteral("lumadex")};
    std::uint32_t seed = 12345;

    QStringList messageTexts() const;
};

Recorder& recorder();

// Fills every member of the platform record with a recorder; clears what earlier tests recorded.
void InstallRecordingPlatform();

} // namespace lumadex::test
