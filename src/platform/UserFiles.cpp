/*
 * Resolves the user's data folder: the platform's override when set, else Qt's AppDataLocation,
 * with redundant separators and dot segments cleaned away. File paths join it with '/'.
 */
#include "platform/UserFiles.h"

#include "platform/Platform.h"

#include <QDir>
#include <QStandardPaths>

namespace lumadex {

QString UserDataFolder() {
    const QString folder = platform().userDataFolder
                               ? platform().userDataFolder()
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(folder);
}

QString UserFile(const QString& fileName) {
    return UserDataFolder() + QLatin1Char('/') + fileName;
}

} // namespace lumadex
