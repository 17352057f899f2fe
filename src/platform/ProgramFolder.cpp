#include "platform/ProgramFolder.h"

#include "platform/InstallLayout.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumadex {

namespace {

// The program is installed when its data folder lies where the install puts it, relative to the executable.
// A build's bin/ has its data beside the executable instead; so has a folder copied elsewhere whole.
QString installedFolder(const char* relative) {
    const QString data = QDir::cleanPath(ProgramFolder() + QLatin1Char('/') + QLatin1String(InstalledDataFolder));
    if (!QFileInfo(data).isDir())
        return {};
    return QDir::cleanPath(ProgramFolder() + QLatin1Char('/') + QLatin1String(relative));
}

} // namespace

QString ProgramFolder() {
    if (platform().programFolder)
        return platform().programFolder();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void SetProgramFolder(const QString& folder) {
    QString clean = QDir::cleanPath(folder);
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    platform().programFolder = [clean] { return clean; };
}

QString ProgramDataFolder() {
    const QString installed = installedFolder(InstalledDataFolder);
    return installed.isEmpty() ? ProgramFolder() : installed;
}

QString ProgramLibraryFolder() {
    const QString installed = installedFolder(InstalledLibraryFolder);
    return installed.isEmpty() ? ProgramFolder() : installed;
}

QString ProgramFile(const QString& fileName) {
    return ProgramDataFolder() + QLatin1Char('/') + fileName;
}

} // namespace lumadex
