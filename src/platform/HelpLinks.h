#pragma once

#include <QString>

class QUrl;

namespace lumadex {

// The maker's pages ship with the program as local help pages, so every link works offline.
QString OnlineHelpAddress();
QString HomePageAddress();
QString DownloadPageAddress();
QString CoBrandAddress();
QString FullBrandAddress();

// Opens an address in the user's default browser. Where none can be started, the platform's openUrlFailed answers.
void OpenWebPage(const QString& address);

// True for a page of the shipped help folder (a file: address inside it).
bool IsHelpPage(const QUrl& address);
// Says in a message box that no web browser could be started for `address`.
void TellAddressCannotBeOpened(const QUrl& address);

void OpenOnlineHelp();
void OpenHomePage();
void OpenDownloadPage();
void OpenCoBrandPage();
void OpenFullBrandPage();

} // namespace lumadex
