// The glossary's first opening, as the user meets it: the launcher is up, the user chooses the glossary, and the
// program loads the glossary's library (and with it the web engine), shows its window and its first page.
//
//   glossary_open
// runs the program's own application object over the program folder ../bin beside this file's folder and prints
// "window_ms=<...> page_ms=<...> entry_ms=<...>": from the click to the glossary window on screen, to its first
// page loaded, and to the glossary's index page (served by the lumadex: scheme from tarot.dll) loaded after it.
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/GlossaryModule.h"
#include "shell/LauncherWindow.h"
#include "shell/LumadexApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace {

// The view is found by class name: like the program, this one links no web engine.
QObject* webView(QWidget* window) {
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QWebEngineView"))
            return child;
    return nullptr;
}

QMetaMethod loadFinished(QObject* view) {
    return view->metaObject()->method(view->metaObject()->indexOfSignal("loadFinished(bool)"));
}

int fail(const char* why) {
    std::fprintf(stderr, "glossary_open: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace lumadex;
    QApplication app(argc, argv);
    InstallDesktopPlatform();
    SetProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    // The first page is local, but offline the glossary shows its notice instead of the view.
    platform().hasInternetConnection = [] { return true; };
    platform().isAnotherInstanceRunning = [] { return false; };

    LumadexApp lumadex(GlossaryLibrary(ProgramFile(QLatin1String(GlossaryLibraryName))));
    lumadex.showLauncher();
    if (!QTest::qWaitForWindowExposed(lumadex.launcher()))
        return fail("the launcher never showed");
    auto* button = lumadex.launcher()->findChild<QPushButton*>(QStringLiteral("glossaryButton"));

    QElapsedTimer clock;
    clock.start();
    button->click();
    QWidget* glossary = lumadex.glossary();
    QObject* view = glossary ? webView(glossary) : nullptr;
    if (!view)
        return fail("the glossary did not open");
    QSignalSpy firstPage(view, loadFinished(view));
    if (!QTest::qWaitForWindowExposed(glossary))
        return fail("the glossary window never showed");
    const qint64 windowMs = clock.elapsed();
    if (firstPage.isEmpty() && !firstPage.wait(30000))
        return fail("the first page never loaded");
    const qint64 pageMs = clock.elapsed();

    QSignalSpy entry(view, loadFinished(view));
    view->setProperty("url", QUrl(QStringLiteral("lumadex:glossary/index")));
    if (!entry.wait(30000) || !entry.last().at(0).toBool())
        return fail("the index page did not load");
    std::printf("window_ms=%lld page_ms=%lld entry_ms=%lld\n", windowMs, pageMs, clock.elapsed());
    return 0;
}
