// The program's arguments, read before a display is needed.
#include "shell/CommandLine.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Action = CommandLineRequest::Action;

// Accepted command lines leave error unset and so expect no error text.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    Action action;
    const char* error = "";
};

class CommandLineTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, AsksForWhatTheArgumentsSay) {
    const ArgumentsCase& c = GetParam();
    const CommandLineRequest request = readCommandLine(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.error, QString::fromUtf8(c.error));
    // Every error must fit on one line.
    EXPECT_FALSE(request.error.contains(QLatin1Char('\n'))) << "one line";
}

// Qt's own options with their values (-platform, -session and its value, -style=Fusion), the web
// engine block, /STARTUP and plain words all still run. A help or version switch wins even after
// /STARTUP. A word after an option that takes a value is that value, so -display --help runs. Only
// an unknown dashed option, or a value-taking option left at the end, is wrong.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        ArgumentsCase{"none", {}, Action::Run}, ArgumentsCase{"startup_switch", {"/STARTUP"}, Action::Run},
        ArgumentsCase{"help", {"--help"}, Action::Help},
        ArgumentsCase{"short_help_after_startup", {"/STARTUP", "-h"}, Action::Help},
        ArgumentsCase{"version", {"--version"}, Action::Version},
        ArgumentsCase{"short_version", {"-v"}, Action::Version},
        ArgumentsCase{"qt_platform_with_value", {"-platform", "offscreen", "/STARTUP"}, Action::Run},
        ArgumentsCase{"qt_style_with_equals", {"-style=Fusion"}, Action::Run},
        ArgumentsCase{"session_restore", {"-session", "10d4a5e", "--reverse"}, Action::Run},
        ArgumentsCase{"web_engine_arguments", {"--webEngineArgs", "--no-sandbox"}, Action::Run},
        ArgumentsCase{"plain_word", {"notes.txt"}, Action::Run},
        ArgumentsCase{"unknown_long",
                      {"--frobnicate"},
                      Action::Wrong,
                      "lumadex: unknown option '--frobnicate' (try lumadex --help)"},
        ArgumentsCase{
            "unknown_short", {"/STARTUP", "-x"}, Action::Wrong, "lumadex: unknown option '-x' (try lumadex --help)"},
        ArgumentsCase{"value_taken_as_value_not_option", {"-display", "--help"}, Action::Run},
        ArgumentsCase{"missing_value", {"-display"}, Action::Wrong, "lumadex: option '-display' needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

// The version text carries its own trailing newline, unlike the one-line errors.
TEST(CommandLineText, VersionAndHelpNameTheProgram) {
    EXPECT_EQ(versionText(), QStringLiteral("Lumadex 1.65\n"));
    EXPECT_TRUE(commandLineUsage().startsWith(QStringLiteral("Usage: lumadex ")));
    EXPECT_TRUE(commandLineUsage().contains(QStringLiteral("/STARTUP")));
}

} // namespace
} // namespace lumadex
