#include "platform/Platform.h"
#include "shell/modStartup.h"
#include "tutor/TutorNavigation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through EndProgram, not by accident

    lumadex::InstallDesktopPlatform();
    lumadex::InstallShellNavigation();
    lumadex::InstallTutorNavigation();

    if (!lumadex::StartProgram())
        return 0;
    return app.exec();
}
