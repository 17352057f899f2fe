/*
 * Replaces each hook of the program's platform record with a lambda that writes down what it was
 * asked in one shared Recorder and answers from that Recorder's queues and fields. recorder()
 * holds the single Recorder for the whole test program. InstallRecordingPlatform resets it before
 * it sets the hooks, so a test primes answers or fields in recorder() after installing and reads
 * back what was recorded.
 */
#include "TestPlatform.h"

namespace lumadex::test {

QStringList Recorder::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts << message.text;
    return texts;
}

Recorder& recorder() {
    static Recorder record;
    return record;
}

void InstallRecordingPlatform() {
    // A fresh Recorder drops earlier messages and queued answers, and puts changed fields such as
    // online or today back to their defaults.
    recorder() = Recorder();
    Platform& p = platform();
    p.messageBox = [](QWidget*, const QString& text, MsgIcon icon, MsgButtons buttons) {
        Recorder& r = recorder();
        r.messages.push_back({text, icon, buttons});
        // A box with only Ok has no choice to make, so it takes nothing from the queue. For
        // example, with answers holding {No}, an Ok message returns Ok and the No waits for the
        // next question.
        if (buttons == MsgButtons::Ok)
            return MsgResult::Ok;
        if (r.answers.empty())
            return buttons == MsgButtons::SaveDiscardCancel ? MsgResult::Save : MsgResult::Yes;
        const MsgResult answer = r.answers.front();
        r.answers.pop_front();
        return answer;
    };
    // Both file dialogs share this helper. An empty queue gives an empty QString, which the
    // program takes as cancel.
    auto answerFrom = [](std::deque<QString>& queue) {
        if (queue.empty())
            return QString();
        const QString answer = queue.front();
        queue.pop_front();
        return answer;
    };
    p.openFileName = [answerFrom](QWidget*, const FileDialogSpec& dialog) {
        // The dialog's spec is recorded even when it is answered with a cancel.
        recorder().dialogs.push_back(dialog);
        return answerFrom(recorder().openAnswers);
    };
    p.saveFileName = [answerFrom](QWidget*, const FileDialogSpec& dialog) {
        recorder().dialogs.push_back(dialog);
        return answerFrom(recorder().saveAnswers);
    };
    // Each hook reads its recorder field when it is called, so a test may change online, today or
    // commandLine after installing.
    p.openUrl = [](const QUrl& url) { recorder().openedUrls.push_back(url); };
    p.openUrlFailed = [](const QUrl& url) { recorder().failedUrls.push_back(url); };
    p.hasInternetConnection = [] { return recorder().online; };
    p.isSystemTrayAvailable = [] { return recorder().trayAvailable; };
    p.today = [] { return recorder().today; };
    p.clockSeed = [] { return recorder().seed; };
    p.commandLine = [] { return recorder().commandLine; };
    p.isAnotherInstanceRunning = [] { return recorder().anotherInstance; };
}

} // namespace lumadex::test
