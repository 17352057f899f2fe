/*
 * Reads the command line before any Qt application object exists, so help, version and
 * wrong-argument answers are printed and the process exits without needing a display. Only a Run
 * request builds the QApplication, names it, installs the desktop platform and hands control to
 * LumadexApp, together with the path of the glossary library in the program's library folder. The
 * event loop runs only when start() succeeds.
 */
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/CommandLine.h"
#include "shell/GlossaryModule.h"
#include "shell/LumadexApp.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    // Before the application object: --help and --version answer where there is no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const lumadex::CommandLineRequest request = lumadex::readCommandLine(arguments);
    using Action = lumadex::CommandLineRequest::Action;
    // Help and version text go to stdout with status 0; a wrong command line prints its error to
    // stderr with status 2.
    if (request.action != Action::Run) {
        const bool wrong = request.action == Action::Wrong;
        const QString text =
            wrong ? request.error + QLatin1Char('\n')
                  : (request.action == Action::Help ? lumadex::commandLineUsage() : lumadex::versionText());
        std::fputs(text.toLocal8Bit().constData(), wrong ? stderr : stdout);
        return wrong ? 2 : 0;
    }

    QApplication app(argc, argv);
    lumadex::NameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumadex.svg"))); // every window and the tray icon
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through endProgram(), not by accident

    lumadex::InstallDesktopPlatform();
    lumadex::LumadexApp lumadex(lumadex::GlossaryLibrary(lumadex::ProgramLibraryFolder() + QLatin1Char('/') +
                                                         QLatin1String(lumadex::GlossaryLibraryName)));
    // When start() returns false, the process ends with status 0 and the event loop never runs.
    if (!lumadex.start())
        return 0;
    return app.exec();
}
