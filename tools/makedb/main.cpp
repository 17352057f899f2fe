// Builds the program's data files from the reviewable sources in content/.
//   makedb learn <cards folder> <pictures folder> <out learn.dll>
//   makedb glossary <glossary folder> <stylesheet or -> <out tarot.dll>
#include "ContentReader.h"
#include "DatabaseWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args[1] == QLatin1String("learn")) {
            makedb::WriteLearnDatabase(args[4], makedb::ReadCards(args[2], args[3]));
            return 0;
        }
        if (args.size() == 5 && args[1] == QLatin1String("glossary")) {
            std::vector<makedb::Page> extra;
            if (args[3] != QLatin1String("-")) {
                QFile css(args[3]);
                if (!css.open(QIODevice::ReadOnly))
                    throw std::runtime_error("cannot read the stylesheet " + args[3].toStdString());
                extra.push_back({QStringLiteral("lumadex:style.css"), css.readAll()});
            }
            makedb::WriteGlossaryDatabase(args[4], makedb::ReadGlossary(args[2]), extra);
            return 0;
        }
        std::fprintf(stderr, "usage: makedb learn <cards> <pictures> <out> | makedb glossary <folder> <css|-> <out>\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makedb: %s\n", error.what());
    }
    return 1;
}
