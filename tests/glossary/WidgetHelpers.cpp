/*
 * Helpers that let tests wait on a web view and drive the modal update progress window. LoadsAfter
 * and Evaluate block on signal waits or a nested event loop, each capped at 30 s.
 * DriveProgressWindowWhenShown and InterruptProgressWindowWhenShown only schedule a zero-delay
 * timer, so they must be called before the code that shows the window; when the timer fires, it
 * finds the visible UpdateProgressDialog among the top-level widgets and either ticks it until it
 * closes or closes it the way a user would. A static initializer registers the entry scheme at
 * load time.
 */
#include "WidgetHelpers.h"

#include "glossary/EntryScheme.h"
#include "glossary/UpdateProgressDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace lumadex::test {

namespace {
// The web engine learns of the lumadex: scheme before the test program's application object exists.
const bool schemeRegistered = [] {
    // Runs during static initialization; AA_ShareOpenGLContexts has to be set before the
    // application object is created.
    RegisterEntryScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();
} // namespace

::testing::AssertionResult LoadsAfter(QWebEngineView* view, const std::function<void()>& action,
                                      const QString& prefix) {
    // The spy is made before action() so that a load that finishes while action() runs is not
    // missed.
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    action();
    QStringList seen;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        // It waits only when no signal is queued, and always for the remaining time, so all passes
        // together stay within the 30 s.
        if (finished.isEmpty() && !finished.wait(int(deadline.remainingTime())))
            break;
        while (!finished.isEmpty()) {
            // The first argument of loadFinished is the success flag.
            const bool ok = finished.takeFirst().at(0).toBool();
            // A link read against the pages' base "lumadex:/" is the same address with a slash.
            QString address = view->url().toString();
            if (address.startsWith(QLatin1String("lumadex:/")))
                address.replace(QRegularExpression(QStringLiteral("^lumadex:/+")), QStringLiteral("lumadex:"));
            seen << (ok ? QStringLiteral("loaded ") : QStringLiteral("failed ")) + view->url().toString();
            if (ok && address.startsWith(prefix))
                return ::testing::AssertionSuccess();
        }
    }
    // On failure it lists every load seen and where the view ended up.
    return ::testing::AssertionFailure() << "no successful load of " << prefix.toStdString() << "; saw: ["
                                         << seen.join(QStringLiteral(", ")).toStdString() << "], now at "
                                         << view->url().toString().toStdString();
}

QVariant Evaluate(QWebEngineView* view, const QString& script) {
    QVariant result;
    bool done = false;
    QEventLoop loop;
    // The isolated world keeps the page's own scripts from interfering.
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        done = true;
        loop.quit();
    });
    // If no answer comes, the loop quits after 30 s and an invalid QVariant is returned.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // If the callback already ran, its quit happened before exec and would be lost, so the loop is
    // skipped.
    if (!done)
        loop.exec();
    return result;
}

namespace {

// Returns the first visible progress window, or null if none is shown.
UpdateProgressDialog* shownProgressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<UpdateProgressDialog*>(widget); progress && progress->isVisible())
            return progress;
    return nullptr;
}

} // namespace

void DriveProgressWindowWhenShown(int* ticks) {
    QTimer::singleShot(0, [ticks] {
        UpdateProgressDialog* progress = shownProgressWindow();
        if (!progress)
            return;
        // The merge runs on its own thread; the ticks begin once it is done, or the window closes at once.
        auto* timer = progress->findChild<QTimer*>(QStringLiteral("progressTimer"));
        // Waits until the countdown timer is running or the window has closed without one; after
        // 30 s it gives up and leaves ticks as counted.
        if (!QTest::qWaitFor([&] { return !progress->isVisible() || timer->isActive(); }, 30000))
            return;
        // Each advance() stands for one timer tick, and *ticks counts how many it took to close,
        // up to 100.
        while (progress->isVisible() && *ticks < 100) {
            progress->advance();
            ++*ticks;
        }
    });
}

void InterruptProgressWindowWhenShown(ProgressInterruption how) {
    QTimer::singleShot(0, [how] {
        UpdateProgressDialog* progress = shownProgressWindow();
        if (!progress)
            return;
        switch (how) {
        case ProgressInterruption::Cancel:
            progress->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            break;
        case ProgressInterruption::Escape:
            QTest::keyClick(progress, Qt::Key_Escape);
            break;
        case ProgressInterruption::Close:
            progress->close();
            break;
        }
    });
}

} // namespace lumadex::test
