// The maintainer's tool for learn.dll: the picture and keyword window, or with --import a whole folder of card
// pictures stored at once.
#include "picturetool/CardPictureTool.h"
#include "picturetool/PictureImport.h"
#include "picturetool/PictureToolOptions.h"
#include "platform/KeyboardConventions.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace {

// The learn.dll to edit: the one given, or the program's own (beside it, or in share/lumadex when installed; known
// once the application object exists).
QString databaseOf(const lumadex::PictureToolOptions& options) {
    return options.database.isEmpty() ? lumadex::ProgramFile(QStringLiteral("learn.dll")) : options.database;
}

int importFolder(const QString& database, const QString& folder) {
    QTextStream out(stdout);
    const lumadex::PictureImportResult result = lumadex::importPictureFolder(database, folder);
    for (const QString& line : lumadex::pictureImportReport(result, database))
        out << line << '\n';
    return lumadex::pictureImportExitStatus(result);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    using Action = lumadex::PictureToolOptions::Action;
    const lumadex::PictureToolOptions options = lumadex::parsePictureToolOptions(arguments);
    if (options.action == Action::Help || options.action == Action::Wrong) {
        const bool help = options.action == Action::Help;
        QTextStream out(help ? stdout : stderr);
        if (!help)
            out << options.error << '\n';
        out << lumadex::pictureToolUsage();
        return help ? 0 : 2;
    }
    if (options.action == Action::Import) {
        QCoreApplication app(argc, argv); // no window: runs without a display
        return importFolder(databaseOf(options), options.folder);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumadex.svg")));
    lumadex::InstallDesktopPlatform();
    lumadex::InstallKeyboardConventions(); // Enter presses the focused button, and the focus shows from the start
    lumadex::CardPictureTool window;
    if (!window.openCards(databaseOf(options)))
        return 1;
    window.show();
    return app.exec();
}
