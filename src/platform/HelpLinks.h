#pragma once

#include <QString>

namespace lumadex {

// The maker's pages ship with the program as local help pages, so every link works offline.
QString OnlineHelpAddress();
QString HomePageAddress();
QString DownloadPageAddress();
QString CoBrandAddress();
QString FullBrandAddress();

// Opens an address in the user's default browser; the outcome is not examined.
void OpenWebPage(const QString& address);

void OpenOnlineHelp();
void OpenHomePage();
void OpenDownloadPage();
void OpenCoBrandPage();
void OpenFullBrandPage();

} // namespace lumadex
