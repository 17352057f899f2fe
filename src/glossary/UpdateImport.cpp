#include "glossary/UpdateImport.h"

#include "data/Database.h"
#include "glossary/UpdateProgressDialog.h"
#include "glossary/core/UpdateMerge.h"
#include "platform/Platform.h"

namespace lumadex {

namespace {

void tell(QWidget* owner, const QString& text, MsgIcon icon = MsgIcon::Information) {
    platform().messageBox(owner, text, icon, MsgButtons::Ok);
}

// Merges into the user's own file, leaving out what the shipped glossary has.
UpdateResult mergeIntoUsersTerms(const QString& updatePath, const GlossaryFiles& glossary) {
    try {
        const QSet<QString> shipped = glossaryLinks(glossary.shipped);
        createMergedGlossary(glossary.merged);
        return mergeGlossaryUpdate(updatePath, glossary.merged, shipped);
    } catch (const DbError& error) {
        UpdateResult failed;
        failed.outcome = UpdateResult::Outcome::GlossaryFailed;
        failed.reason = error.message();
        return failed;
    }
}

} // namespace

void importGlossaryUpdate(QWidget* owner, const GlossaryFiles& glossary, const std::function<void()>& afterProgress) {
    FileDialogSpec dialog;
    dialog.filter = QStringLiteral("Glossary update files (*.dll);;All files (*)");
    const QString file = platform().openFileName(owner, dialog);
    if (file.isEmpty())
        return;

    const UpdateResult result = mergeIntoUsersTerms(file, glossary);
    switch (result.outcome) {
    case UpdateResult::Outcome::NothingToUpdate:
        tell(owner, QStringLiteral("There is nothing to Update"));
        return;
    case UpdateResult::Outcome::WrongFile:
        tell(owner, QStringLiteral("This is the wrong file! Lookup online help"));
        return;
    case UpdateResult::Outcome::MissingField:
        tell(owner, QStringLiteral("This update file has no Key or Link field in its tarot table.\rNothing was added."),
             MsgIcon::Exclamation);
        return;
    case UpdateResult::Outcome::GlossaryFailed:
        tell(owner,
             QStringLiteral("The glossary tarot.dll could not be read or written, so nothing was added.\r") +
                 result.reason,
             MsgIcon::Exclamation);
        return;
    case UpdateResult::Outcome::Merged:
        break;
    }
    UpdateProgressDialog progress(owner);
    progress.exec();
    if (afterProgress)
        afterProgress();
    tell(owner, QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary "));
}

} // namespace lumadex
