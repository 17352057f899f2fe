#pragma once

#include <QString>
#include <QStringList>

namespace lumadex {

// What the maintainer asked for on the command line.
struct PictureToolOptions {
    enum class Action {
        OpenWindow,
        Import, // store a folder of pictures and report, without a window
        Help,
        Wrong, // `error` says what
    };
    Action action = Action::OpenWindow;
    QString database; // the learn.dll to edit; empty: the one beside the program
    QString folder;   // for Import
    QString error;
};

// Reads the arguments that follow the program's name: [--database <file>] [--import <folder>] or --help; each
// option also as --name=value.
PictureToolOptions parsePictureToolOptions(const QStringList& arguments);

// The usage text, one line each.
QString pictureToolUsage();

} // namespace lumadex
