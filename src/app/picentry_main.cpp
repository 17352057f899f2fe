// The maintainer's tool for learn.dll: the picture and keyword window, or with --import a whole folder of card
// pictures stored at once.
#include "picturetool/CardPictureTool.h"
#include "picturetool/PictureImport.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace {

int usage(QTextStream& out) {
    out << "Usage: lumadex-picentry                    open the picture and keyword window\n"
           "       lumadex-picentry --import <folder>  store one picture per card from <folder>\n"
           "Both work on learn.dll beside this program. Picture files are named after the card\n"
           "(\"The Fool.jpg\", \"ace_of_cups.png\") or after its ID (\"1.png\", \"01.jpg\").\n";
    return 2;
}

int importFolder(const QString& folder) {
    QTextStream out(stdout);
    const QString database = lumadex::ProgramFile(QStringLiteral("learn.dll"));
    const lumadex::PictureImportResult result = lumadex::importPictureFolder(database, folder);
    for (const QString& line : lumadex::pictureImportReport(result, database))
        out << line << '\n';
    return lumadex::pictureImportExitStatus(result);
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--import")) {
        QCoreApplication app(argc, argv); // no window: runs without a display
        if (arguments.size() != 2) {
            QTextStream err(stderr);
            return usage(err);
        }
        return importFolder(arguments.at(1));
    }
    if (!arguments.isEmpty()) {
        QTextStream out(arguments.first() == QLatin1String("--help") ? stdout : stderr);
        const int code = usage(out);
        return arguments.first() == QLatin1String("--help") ? 0 : code;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumadex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumadex.svg")));
    lumadex::InstallDesktopPlatform();
    lumadex::CardPictureTool window;
    if (!window.openCards(lumadex::ProgramFile(QStringLiteral("learn.dll"))))
        return 1;
    window.show();
    return app.exec();
}
