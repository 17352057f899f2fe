#include "glossary/EntryScheme.h"
#include "glossary/Glossary.h"
#include "platform/Platform.h"
#include "shell/Startup.h"
#include "tutor/TutorNavigation.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    lumadex::RegisterEntryScheme(); // the web engine must know the scheme before the application exists
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumadex.svg"))); // every window and the tray icon
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through EndProgram, not by accident

    lumadex::InstallDesktopPlatform();
    lumadex::InstallShellNavigation();
    lumadex::InstallTutorNavigation();
    lumadex::InstallGlossaryNavigation();

    if (!lumadex::StartProgram())
        return 0;
    return app.exec();
}
