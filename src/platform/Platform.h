#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>

class QWidget;

namespace lumadex {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
// SaveDiscardCancel asks what becomes of unsaved work before leaving it; Escape answers Cancel.
enum class MsgButtons { Ok, YesNo, SaveDiscardCancel };
enum class MsgResult { Ok, Yes, No, Save, Discard, Cancel };

struct FileDialogSpec {
    QString title;
    QString filter;               // Qt filter text, entries separated by ";;"
    QString fileName;             // proposed name
    bool confirmOverwrite = true; // save dialogs
};

// The seams to the operating system. main() fills the record with the real services; tests replace
// single members with recorders.
struct Platform {
    std::function<MsgResult(QWidget* owner, const QString& text, MsgIcon, MsgButtons)> messageBox;
    std::function<QString(QWidget* owner, const FileDialogSpec&)> openFileName;
    std::function<QString(QWidget* owner, const FileDialogSpec&)> saveFileName;
    std::function<void(const QUrl&)> openUrl; // the user's default browser
    // What happens when no browser could be started for an address (none installed, or it failed); the desktop's
    // answer says so in a message, and the program shows its own help pages in its own browser window instead.
    std::function<void(const QUrl&)> openUrlFailed;
    std::function<bool()> hasInternetConnection;
    std::function<bool()> isSystemTrayAvailable; // a tray host (notification area) is running
    std::function<QDate()> today;
    std::function<std::uint32_t()> clockSeed; // seeds the quiz's generator
    std::function<QStringList()> commandLine; // the program's arguments, program name first
    std::function<bool()> isAnotherInstanceRunning;
    // The folder of the executable, without a trailing separator.
    std::function<QString()> programFolder;
    // The folder of what the program writes for this user (goals, merged glossary terms), without a trailing
    // separator; it may not exist yet.
    std::function<QString()> userDataFolder;
};

Platform& platform();

// Fills every member with the real service of this desktop.
void InstallDesktopPlatform();

// Gives the application the name the system knows it by, as the executable and the menu entry: the user's data
// folder (~/.local/share/lumadex) is named after it. Call after the application object is made.
void NameApplication();

} // namespace lumadex
