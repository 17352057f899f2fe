#include "shell/CommandLine.h"

#include "platform/Version.h"

namespace lumadex {

namespace {

// The options QApplication reads itself, and whether each takes the next argument as its value. Session
// managers restart the program with -session, and a user may choose a platform or style.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"qmljsdebugger", false},  {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// Qt takes its options with one dash or two, and a value after "=" or as the next argument.
const QtOption* qtOption(const QString& argument) {
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    name = name.left(name.indexOf(QLatin1Char('=')));
    for (const QtOption& option : QtOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

CommandLineRequest wrong(const QString& error) {
    return {CommandLineRequest::Action::Wrong, error};
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {CommandLineRequest::Action::Help, {}};
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return {CommandLineRequest::Action::Version, {}};
        // Everything after this one is the web engine's, read when the glossary first opens.
        if (argument == QLatin1String("--webEngineArgs"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        const QtOption* option = qtOption(argument);
        if (!option)
            return wrong(QStringLiteral("lumadex: unknown option '%1' (try lumadex --help)").arg(argument));
        if (option->takesValue && !argument.contains(QLatin1Char('='))) {
            if (i + 1 == arguments.size())
                return wrong(QStringLiteral("lumadex: option '%1' needs a value").arg(argument));
            ++i;
        }
    }
    return {};
}

QString commandLineUsage() {
    return QStringLiteral(
        "Usage: lumadex [--help] [--version] [/STARTUP]\n"
        "Learn the tarot: a glossary of terms, a card tutor with tests, and learning goals.\n"
        "\n"
        "  -h, --help     show this help and end\n"
        "  -v, --version  show the version and end\n"
        "  /STARTUP       started with the log-in: go to the tray when \"Start at system tray\" is checked\n"
        "\n"
        "Qt's own options (-platform, -display, -style, -session, ...) are taken as well.\n"
        "Goals and merged glossary terms are kept in ~/.local/share/lumadex/, preferences in\n"
        "~/.config/lumadex/.\n");
}

QString versionText() {
    return QStringLiteral("Lumadex %1\n").arg(QLatin1String(ProgramVersion));
}

} // namespace lumadex
