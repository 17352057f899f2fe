#include "glossary/UpdateImport.h"

#include "data/Database.h"
#include "glossary/UpdateProgressDialog.h"
#include "glossary/core/GlossaryFiles.h"
#include "glossary/core/UpdateMerge.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>
#include <new>

namespace lumadex {

namespace {

void tell(QWidget* owner, const QString& text, MsgIcon icon = MsgIcon::Information) {
    platform().messageBox(owner, text, icon, MsgButtons::Ok);
}

// The words for an exception nobody expected, said to the user rather than ending the program.
QString describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("There was not enough memory.");
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    return QStringLiteral("The cause is unknown.");
}

// What the merge came to, or the exception that stopped it.
struct MergeRun {
    UpdateResult result;
    std::exception_ptr failure;
};

// Runs the merge on a thread of its own while the progress window shows how far it has got; Cancel, or closing the
// window, stops it with nothing merged. The window stays until the merge has stopped.
MergeRun mergeWithProgress(QWidget* owner, const QString& updatePath, const GlossaryFiles& glossary) {
    UpdateProgressDialog progress(owner);
    std::atomic<bool> cancelled{false};
    MergeRun run;
    MergeControl control;
    control.cancelled = [&cancelled] { return cancelled.load(); };
    control.progress = [&progress](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(
            &progress, [&progress, done, total] { progress.showMergeProgress(done, total); }, Qt::QueuedConnection);
    };
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            // Into the user's own file, leaving out what the shipped glossary has.
            const QSet<QString> shipped = glossaryLinks(glossary.shipped);
            createMergedGlossary(glossary.merged);
            run.result = mergeGlossaryUpdate(updatePath, glossary.merged, control, shipped);
        } catch (const DbError& error) {
            run.result = {UpdateResult::Outcome::GlossaryFailed, 0, error.message()};
        } catch (...) {
            run.failure = std::current_exception();
        }
    }));
    QObject::connect(&progress, &UpdateProgressDialog::cancelRequested, &progress, [&cancelled] { cancelled = true; });
    QObject::connect(worker.get(), &QThread::finished, &progress, [&] {
        if (!run.failure && run.result.outcome == UpdateResult::Outcome::Merged)
            progress.startCountdown();
        else
            progress.finishNow();
    });
    // Started once the window is up, so that Cancel is there before the merge begins.
    QTimer::singleShot(0, &progress, [&worker] { worker->start(); });
    progress.exec();
    cancelled = true; // should the window have gone some other way
    worker->wait();
    return run;
}

void tellOutcome(QWidget* owner, const UpdateResult& result, const std::function<void()>& afterProgress) {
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
    case UpdateResult::Outcome::Refused:
        tell(owner, QStringLiteral("This update file cannot be used: %1.\rNothing was added.").arg(result.reason),
             MsgIcon::Exclamation);
        return;
    case UpdateResult::Outcome::Cancelled:
        tell(owner, QStringLiteral("The update was cancelled, so nothing was added."));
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
    if (afterProgress)
        afterProgress();
    tell(owner, QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary "));
}

} // namespace

void importGlossaryUpdate(QWidget* owner, const GlossaryFiles& glossary, const std::function<void()>& afterProgress) {
    // Whatever goes wrong in here is said in words; the program goes on.
    try {
        FileDialogSpec dialog;
        dialog.filter = QStringLiteral("Glossary update files (*.dll);;All files (*)");
        // The updates shipped with the program are where the user most likely wants to pick from.
        const QString shipped = ProgramFile(QStringLiteral("updates"));
        if (QFileInfo(shipped).isDir())
            dialog.fileName = shipped;
        const QString file = platform().openFileName(owner, dialog);
        if (file.isEmpty())
            return;
        const MergeRun run = mergeWithProgress(owner, file, glossary);
        if (run.failure) {
            tell(owner,
                 QStringLiteral("The update stopped on an unexpected error, so nothing was added.\r") +
                     describe(run.failure),
                 MsgIcon::Exclamation);
            return;
        }
        tellOutcome(owner, run.result, afterProgress);
    } catch (...) {
        tell(owner, QStringLiteral("The update stopped on an unexpected error.\r") + describe(std::current_exception()),
             MsgIcon::Exclamation);
    }
}

} // namespace lumadex
