#include "shell/MovingIn.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFiles.h"
#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace lumadex {

namespace {

const QString GoalsFileName = QStringLiteral("goals.txt");

// Where earlier builds kept the program folder: beside the executable, or in lib/lumadex when installed.
QStringList earlierProgramFolders() {
    QStringList folders{QDir::cleanPath(ProgramFolder())};
    const QString libraries = QDir::cleanPath(ProgramLibraryFolder());
    if (!folders.contains(libraries))
        folders << libraries;
    return folders;
}

void tell(QWidget* owner, const QString& text, MsgIcon icon) {
    if (platform().messageBox)
        platform().messageBox(owner, text, icon, MsgButtons::Ok);
}

void moveInGoals(QWidget* owner) {
    const QString target = UserFile(GoalsFileName);
    if (QFileInfo::exists(target))
        return;
    for (const QString& folder : earlierProgramFolders()) {
        const QString earlier = folder + QLatin1Char('/') + GoalsFileName;
        if (!QFileInfo(earlier).isFile())
            continue;
        QFile file(earlier);
        QString reason;
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
        } else {
            const QByteArray bytes = file.readAll();
            FileWriteResult done = makeFolderFor(target);
            if (done.ok)
                done = writeFileSafely(target, bytes);
            reason = done.error;
            if (done.ok) {
                tell(owner,
                     QStringLiteral("Your goals were copied from %1 to %2, where Lumadex keeps them from now on.\r"
                                    "The old file stays where it was.")
                         .arg(QDir::toNativeSeparators(earlier), QDir::toNativeSeparators(target)),
                     MsgIcon::Information);
                return;
            }
        }
        tell(owner,
             QStringLiteral("Your goals in %1 could not be copied to %2: %3\rThe old file stays where it was.")
                 .arg(QDir::toNativeSeparators(earlier), QDir::toNativeSeparators(target), reason),
             MsgIcon::Exclamation);
        return;
    }
}

} // namespace

void moveInEarlierFiles(QWidget* owner) {
    moveInGoals(owner);
}

void prepareUserDataFolder() {
    (void)makeFolderFor(UserFile(GoalsFileName));
}

} // namespace lumadex
