/*
 * Turns the arguments after the program's name into a PictureToolOptions, and gives the usage
 * text. The parser walks the list once and takes each option's value either after "=" or from the
 * next argument. The first error stops the walk and returns a value whose action is Wrong, with
 * only `error` filled in. The action stays OpenWindow unless --import was given.
 */
#include "picturetool/PictureToolOptions.h"

namespace lumadex {

namespace {

// Database and folder stay empty here, so a caller should read only `error` when the action is
// Wrong.
PictureToolOptions wrong(const QString& error) {
    PictureToolOptions options;
    options.action = PictureToolOptions::Action::Wrong;
    options.error = error;
    return options;
}

} // namespace

PictureToolOptions parsePictureToolOptions(const QStringList& arguments) {
    PictureToolOptions options;
    bool haveDatabase = false;
    bool haveFolder = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Help drops every option read so far, but an error in an earlier argument has already
        // returned first.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            PictureToolOptions help;
            help.action = PictureToolOptions::Action::Help;
            return help;
        }
        QString name = argument;
        QString value;
        bool hasValue = false;
        // "=" splits only a "--" argument, at the first "=": "--database=a=b.dll" gives the name
        // "--database" and the value "a=b.dll", while "-h=x" stays whole and is unknown.
        if (const qsizetype equals = argument.indexOf(QLatin1Char('='));
            argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasValue = true;
        }
        QString* target = nullptr;
        bool* seen = nullptr;
        if (name == QLatin1String("--database")) {
            target = &options.database;
            seen = &haveDatabase;
        } else if (name == QLatin1String("--import")) {
            target = &options.folder;
            seen = &haveFolder;
        } else {
            return wrong(QStringLiteral("Unknown argument: %1").arg(argument));
        }
        // A repeat fails before its value is read, so "--import a --import b" is refused.
        if (*seen)
            return wrong(QStringLiteral("%1 is given twice.").arg(name));
        if (!hasValue) {
            // The next argument is taken as the value whatever it looks like: "--database
            // --import" makes "--import" the database.
            if (i + 1 == arguments.size())
                return wrong(QStringLiteral("%1 needs a value.").arg(name));
            value = arguments.at(++i);
        }
        // An empty value is refused in both forms, "--import=" and "--import" followed by "".
        if (value.isEmpty())
            return wrong(QStringLiteral("%1 needs a value.").arg(name));
        *target = value;
        *seen = true;
    }
    // Only a folder turns on Import; --database alone keeps OpenWindow.
    if (haveFolder)
        options.action = PictureToolOptions::Action::Import;
    return options;
}

QString pictureToolUsage() {
    return QStringLiteral(
        "Usage: lumadex-picentry [--database <file>]                    open the picture and keyword window\n"
        "       lumadex-picentry [--database <file>] --import <folder>  store one picture per card from <folder>\n"
        "Both edit <file>, by default the program's learn.dll: beside this program, or in share/lumadex/ when\n"
        "installed. Picture files are named after the card (\"The Fool.jpg\", \"ace_of_cups.png\") or after its\n"
        "ID (\"1.png\", \"01.jpg\"); files over 20 MB are refused unread. Exit status of --import: 0 all stored,\n"
        "3 stored with files or cards listed as left out, 1 nothing stored, 2 wrong arguments.\n");
}

} // namespace lumadex
