/*
 * Builds file: addresses for pages of the help folder beside the program, and opens them through
 * the platform's openUrl hook. Nothing happens when that hook is not installed. IsHelpPage tells
 * whether an address lies in the same folder, so that such links can be treated as the program's
 * own.
 */
#include "platform/HelpLinks.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QUrl>

namespace lumadex {

namespace {
QString helpPage(const char* fileName) {
    // For example, "index.html" becomes the file: address of help/index.html under ProgramFile's
    // folder.
    return QUrl::fromLocalFile(ProgramFile(QStringLiteral("help/") + QLatin1String(fileName))).toString();
}
} // namespace

QString OnlineHelpAddress() {
    return helpPage("help.html");
}
QString HomePageAddress() {
    return helpPage("index.html");
}
QString DownloadPageAddress() {
    return helpPage("download.html");
}
QString CoBrandAddress() {
    return helpPage("cobrand.html");
}
QString FullBrandAddress() {
    return helpPage("fullbrand.html");
}

void OpenWebPage(const QString& address) {
    if (platform().openUrl)
        platform().openUrl(QUrl(address));
}

bool IsHelpPage(const QUrl& address) {
    if (!address.isLocalFile())
        return false;
    // The trailing "/" keeps a sibling such as "helpful/" from matching, and cleanPath turns
    // "help/../x" into a path outside the folder before the comparison.
    const QString folder = QDir::cleanPath(ProgramFile(QStringLiteral("help"))) + QLatin1Char('/');
    return QDir::cleanPath(address.toLocalFile()).startsWith(folder);
}

void TellAddressCannotBeOpened(const QUrl& address) {
    // Without a message box hook the failure passes silently.
    if (platform().messageBox)
        platform().messageBox(
            nullptr, QStringLiteral("No web browser could be started to open %1.").arg(address.toDisplayString()),
            MsgIcon::Exclamation, MsgButtons::Ok);
}

void OpenOnlineHelp() {
    OpenWebPage(OnlineHelpAddress());
}
void OpenHomePage() {
    OpenWebPage(HomePageAddress());
}
void OpenDownloadPage() {
    OpenWebPage(DownloadPageAddress());
}
void OpenCoBrandPage() {
    OpenWebPage(CoBrandAddress());
}
void OpenFullBrandPage() {
    OpenWebPage(FullBrandAddress());
}

} // namespace lumadex
