#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "shell/GlossaryModule.h"
#include "shell/LumadexApp.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumadex.svg"))); // every window and the tray icon
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through endProgram(), not by accident

    lumadex::InstallDesktopPlatform();
    lumadex::LumadexApp lumadex(
        lumadex::GlossaryLibrary(lumadex::ProgramFile(QLatin1String(lumadex::GlossaryLibraryName))));
    if (!lumadex.start())
        return 0;
    return app.exec();
}
