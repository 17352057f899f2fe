#pragma once

#include <QString>
#include <QStringList>

namespace lumadex {

// What the program's arguments ask for. Read before the application object exists, so that --help and
// --version answer on a machine without a display.
struct CommandLineRequest {
    enum class Action {
        Run,     // start the program; "/STARTUP" and Qt's own options are left for later
        Help,    // print the usage and end with 0
        Version, // print the version and end with 0
        Wrong,   // print `error` and end with 2
    };
    Action action = Action::Run;
    QString error; // one line, for Wrong
};

// Reads the arguments after the program name. An option that neither this program nor Qt knows is Wrong;
// words that are not options are left alone, as they always were.
CommandLineRequest readCommandLine(const QStringList& arguments);

// The text of --help and of --version, each ending with a line feed.
QString commandLineUsage();
QString versionText();

} // namespace lumadex
