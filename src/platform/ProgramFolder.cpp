#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace lumadex {

namespace {
QString& folderValue() {
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder() {
    QString& folder = folderValue();
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    return folder;
}

void SetProgramFolder(const QString& folder) {
    QString clean = QDir::cleanPath(folder);
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    folderValue() = clean;
}

QString ProgramFile(const QString& fileName) {
    return ProgramFolder() + QLatin1Char('/') + fileName;
}

} // namespace lumadex
