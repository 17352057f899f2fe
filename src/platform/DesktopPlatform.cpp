#include "platform/Platform.h"

#include "platform/HelpLinks.h"
#include "platform/MessageIcons.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>

#include <chrono>
#include <memory>

namespace lumadex {

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::SaveDiscardCancel:
        return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MsgResult fromQtAnswer(int answer) {
    switch (answer) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Save:
        return MsgResult::Save;
    case QMessageBox::Discard:
        return MsgResult::Discard;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::Ok;
    }
}

MsgResult showMessage(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons) {
    // Messages join their lines with a carriage return; a label needs a line feed to break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQtIcon(icon), QString::fromLatin1(AppTitle), shown, toQtButtons(buttons), owner);
    box.setTextFormat(Qt::PlainText);
    SetMessageIcon(box, icon); // the style's own pictures are blurred on a high-density screen
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    // Closed by its title bar, a question answers No, or Cancel: nothing is done.
    const MsgResult result = fromQtAnswer(answer);
    if (buttons == MsgButtons::YesNo)
        return result == MsgResult::Yes ? result : MsgResult::No;
    return result == MsgResult::Save || result == MsgResult::Discard ? result : MsgResult::Cancel;
}

// Opens an address with the desktop's opener, and finds out whether it worked: a browser that cannot be started
// must not pass for one that opened the page. The opener may run as long as the browser it starts, so it is
// waited for without blocking, and never stopped: the process outlives this program if need be (it has no parent).
void openInBrowser(const QUrl& url) {
    auto* opener = new QProcess;
    auto failed = [opener, url] {
        opener->deleteLater();
        if (platform().openUrlFailed)
            platform().openUrlFailed(url);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        else
            opener->deleteLater();
    });
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

bool interfaceIsOnline() {
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!nic.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool hasConnection() {
    // NetworkManager is the default backend and is often absent; glib's is usually there.
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info && !QNetworkInformation::loadDefaultBackend())
        QNetworkInformation::loadBackendByName(QStringLiteral("glib"));
    info = QNetworkInformation::instance();
    if (info && info->reachability() != QNetworkInformation::Reachability::Unknown)
        return info->reachability() == QNetworkInformation::Reachability::Online;
    return interfaceIsOnline();
}

bool anotherInstanceRunning() {
    // The lock lives as long as the process; a lock left by a dead process is taken over.
    static std::unique_ptr<QLockFile> lock;
    if (lock && lock->isLocked())
        return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + QLatin1String(".lock"));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return false;
    return lock->error() == QLockFile::LockFailedError;
}

} // namespace

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("lumadex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lumadex"));
}

void InstallDesktopPlatform() {
    Platform& p = platform();
    p.messageBox = showMessage;
    p.openFileName = [](QWidget* owner, const FileDialogSpec& dialog) {
        return QFileDialog::getOpenFileName(owner, dialog.title, dialog.fileName, dialog.filter);
    };
    p.saveFileName = [](QWidget* owner, const FileDialogSpec& dialog) {
        QFileDialog::Options options;
        if (!dialog.confirmOverwrite)
            options |= QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(owner, dialog.title, dialog.fileName, dialog.filter, nullptr, options);
    };
    p.openUrl = openInBrowser;
    p.openUrlFailed = TellAddressCannotBeOpened;
    p.hasInternetConnection = hasConnection;
    p.isSystemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    p.today = [] { return QDate::currentDate(); };
    p.clockSeed = [] {
        return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    };
    p.commandLine = [] { return QCoreApplication::arguments(); };
    p.isAnotherInstanceRunning = anotherInstanceRunning;
    p.programFolder = [] { return QCoreApplication::applicationDirPath(); };
    // ~/.local/share/lumadex: named after the application, which main() names after the executable.
    p.userDataFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); };
}

} // namespace lumadex
