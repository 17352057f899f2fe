/*
 * Moves user data that earlier builds kept in their program folder into the user's own files, at
 * start. moveInEarlierFiles runs the goals step and then the merged-terms step. Each step looks in
 * the program folder and then the library folder, acts on the first usable file it finds, and
 * stops there whether that worked or not. It reports the result through the platform's message box
 * when one is set. The old files are only read, never changed or removed. prepareUserDataFolder
 * only makes the folder the goals file goes into.
 */
#include "shell/MovingIn.h"

#include "data/Database.h"
#include "glossary/core/GlossaryFiles.h"
#include "glossary/core/UpdateMerge.h"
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
    // cleanPath on both paths makes the contains check compare tidied paths, so one folder written
    // two ways, such as with a trailing slash, is searched only once.
    QStringList folders{QDir::cleanPath(ProgramFolder())};
    const QString libraries = QDir::cleanPath(ProgramLibraryFolder());
    if (!folders.contains(libraries))
        folders << libraries;
    return folders;
}

void tell(QWidget* owner, const QString& text, MsgIcon icon) {
    // With no message-box hook set, the text is dropped and the step goes on quietly.
    if (platform().messageBox)
        platform().messageBox(owner, text, icon, MsgButtons::Ok);
}

void moveInGoals(QWidget* owner) {
    const QString target = UserFile(GoalsFileName);
    // Any existing target, even an empty one, skips the step, so goals the user already has are
    // never overwritten.
    if (QFileInfo::exists(target))
        return;
    for (const QString& folder : earlierProgramFolders()) {
        const QString earlier = folder + QLatin1Char('/') + GoalsFileName;
        // isFile rules out both a missing path and a folder of that name.
        if (!QFileInfo(earlier).isFile())
            continue;
        QFile file(earlier);
        QString reason;
        if (!file.open(QIODevice::ReadOnly)) {
            reason = file.errorString();
        } else {
            const QByteArray bytes = file.readAll();
            // The write runs only once the folder stands; reason ends as the error of whichever
            // call failed, or empty on success.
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
        // A failure also stops the search, so later folders are not tried and the user sees only
        // one message.
        return;
    }
}

bool sameFile(const QString& one, const QString& other) {
    const QString real = QFileInfo(one).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so two missing paths never count as the same;
    // links and different spellings resolve to one path.
    return !real.isEmpty() && real == QFileInfo(other).canonicalFilePath();
}

// An earlier build merged update files into the tarot.dll of its program folder. The rows of such a file that the
// shipped glossary lacks are the user's merged terms: they go into the user's merged-terms file, with their pages.
void moveInMergedTerms(QWidget* owner) {
    const QString target = UserFile(QLatin1String(MergedTermsFileName));
    // size() is 0 for a missing file, so both a missing and an empty merged-terms file let the
    // step go on.
    if (QFileInfo(target).size() > 0)
        return;
    const QString shipped = ProgramFile(QStringLiteral("tarot.dll"));
    for (const QString& folder : earlierProgramFolders()) {
        const QString earlier = folder + QStringLiteral("/tarot.dll");
        // A candidate that is the shipped file itself holds nothing of the user's, so it is passed
        // over.
        if (!QFileInfo(earlier).isFile() || sameFile(earlier, shipped))
            continue;
        QString reason;
        try {
            const QSet<QString> shippedLinks = glossaryLinks(shipped);
            // What is left are the earlier file's links that the shipped glossary lacks: for
            // example, 120 links with 118 shipped leaves 2, and the merge goes on.
            if (glossaryLinks(earlier).subtract(shippedLinks).isEmpty())
                return; // nothing in it is the user's
            createMergedGlossary(target);
            const UpdateResult result = mergeGlossaryUpdate(earlier, target, {}, shippedLinks);
            // Every outcome except GlossaryFailed counts as copied, and result.added gives the
            // number shown.
            if (result.outcome != UpdateResult::Outcome::GlossaryFailed) {
                tell(owner,
                     QStringLiteral("%1 glossary %2 you merged earlier %3 copied from %4 to %5, where Lumadex keeps "
                                    "them from now on.\rThe old file stays where it was.")
                         .arg(result.added)
                         .arg(result.added == 1 ? QStringLiteral("term") : QStringLiteral("terms"),
                              result.added == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                              QDir::toNativeSeparators(earlier), QDir::toNativeSeparators(target)),
                     MsgIcon::Information);
                return;
            }
            reason = result.reason;
        } catch (const DbError& error) {
            reason = error.message();
        }
        tell(owner,
             QStringLiteral("The glossary terms you merged into %1 could not be copied to %2: %3\rThe old file stays "
                            "where it was.")
                 .arg(QDir::toNativeSeparators(earlier), QDir::toNativeSeparators(target), reason),
             MsgIcon::Exclamation);
        return;
    }
}

} // namespace

void moveInEarlierFiles(QWidget* owner) {
    // The goals step runs first, then the merged terms; each one reports on its own.
    moveInGoals(owner);
    moveInMergedTerms(owner);
}

void prepareUserDataFolder() {
    (void)makeFolderFor(UserFile(GoalsFileName));
}

} // namespace lumadex
