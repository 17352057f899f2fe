#include "platform/ProgramFolder.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>

namespace lumadex {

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

QString ProgramFile(const QString& fileName) {
    return ProgramFolder() + QLatin1Char('/') + fileName;
}

} // namespace lumadex
