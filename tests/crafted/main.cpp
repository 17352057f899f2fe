// Writes the crafted glossary update files into a folder: the seeds of the update files' fuzzer, and files to try the
// program with by hand.
//   make_crafted_updates <folder> [--large]
#include "CraftedUpdates.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || (args.size() == 3 && args[2] != QLatin1String("--large")) || args.size() > 3) {
        std::fprintf(stderr, "usage: make_crafted_updates <folder> [--large]\n");
        return 2;
    }
    const bool large = args.size() == 3;
    try {
        QDir().mkpath(args[1]);
        for (const lumadex::test::CraftedUpdate& update : lumadex::test::CraftedUpdates())
            if (large || !update.large)
                std::printf("%s: %s\n", qPrintable(lumadex::test::WriteCraftedUpdate(update, args[1])), update.fault);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_crafted_updates: %s\n", error.what());
        return 1;
    }
    return 0;
}
