/*
 * Tests the autostart entry functions, each against a fresh XDG_CONFIG_HOME and a recording
 * platform that collects message boxes instead of showing them. The fixture points the program
 * folder at a fixed path, so the Exec line written into the entry is known in advance, and
 * restores both settings afterwards. The cases cover writing, rewriting and removing the entry,
 * entries switched off by desktop keys, damaged entries, folders that cannot be made or written,
 * and quoting of the executable path.
 */
#include "platform/AutostartEntry.h"

#include "Fixtures.h"
#include "TestPlatform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Gives an empty array when the file cannot be opened, so a missing entry never equals any
// expected text.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The exact text expected in the entry for a program folder: the test program's own name after the
// folder, wrapped in double quotes and followed by /STARTUP.
QString entryFor(const QString& folder) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Lumadex\nExec=\"%1/platform_tests\" /STARTUP\n")
        .arg(folder);
}

// Every test gets its own configuration home; the module must read the variable at each call.
class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        // Pointing the variable at the per-test temporary folder keeps every test away from the
        // real autostart folder.
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        previousFolder = ProgramFolder();
        SetProgramFolder(QStringLiteral("/opt/lumadex"));
    }
    void TearDown() override {
        // Gives the owner full access again so QTemporaryDir can delete the folder after the
        // read-only test; when the folder is missing the call just returns false.
        QFile::setPermissions(autostart(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", previousConfig);
        SetProgramFolder(previousFolder);
    }
    QString autostart() const { return home.path() + QLatin1String("/autostart"); }
    QString entry() const { return autostart() + QLatin1String("/platform_tests.desktop"); }

    QTemporaryDir home;
    QByteArray previousConfig;
    QString previousFolder;
};

TEST_F(AutostartTest, EntryIsWrittenFoundRewrittenWithANewFolderAndRemoved) {
    EXPECT_EQ(AutostartEntryPath(), entry());
    EXPECT_FALSE(IsRunAtStartup());

    SetRunAtStartup(true);
    EXPECT_TRUE(IsRunAtStartup());
    EXPECT_EQ(QString::fromUtf8(readAll(entry())), entryFor(QStringLiteral("/opt/lumadex")));

    SetProgramFolder(QStringLiteral("/home/ann/Tarot Tools"));
    SetRunAtStartup(true);
    EXPECT_EQ(QString::fromUtf8(readAll(entry())), entryFor(QStringLiteral("/home/ann/Tarot Tools")));
    // Listing with Hidden also catches dot-named temporary files that a write-then-rename could
    // leave behind.
    EXPECT_EQ(QDir(autostart()).entryList(QDir::Files | QDir::Hidden), QStringList{"platform_tests.desktop"})
        << "no temporary file is left beside the entry";

    SetRunAtStartup(false);
    EXPECT_FALSE(IsRunAtStartup());
    EXPECT_FALSE(QFileInfo::exists(entry()));
    // A second removal finds nothing to remove and must stay silent.
    SetRunAtStartup(false);
    EXPECT_TRUE(test::recorder().messages.empty()) << "removing a missing entry reports nothing";
}

struct SwitchCase {
    const char* addedLines; // after the entry's own lines
    bool runs;
};

// Lets gtest print a case as its added text, with line breaks escaped, in failure output.
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << '"' << QByteArray(c.addedLines).replace('\n', "\\n").replace('\r', "\\r").toStdString() << '"';
}

class AutostartSwitchTest : public AutostartTest, public ::testing::WithParamInterface<SwitchCase> {};

// Desktops' settings switch an entry off without removing it; such an entry is the user's, and stays as it is.
TEST_P(AutostartSwitchTest, AnEntrySwitchedOffByTheDesktopReadsAsNotRunningAndIsKept) {
    QDir().mkpath(autostart());
    // The extra lines come after the entry's own [Desktop Entry] lines. So in the case
    // "Hidden=true then Hidden=false" the later key wins and the entry runs. A Hidden key inside a
    // [Desktop Action] group is ignored, but the last case goes back to [Desktop Entry], where its
    // Hidden=true switches the entry off.
    const QByteArray text = entryFor(QStringLiteral("/opt/lumadex")).toUtf8() + GetParam().addedLines;
    test::WriteBytes(entry(), text);
    EXPECT_EQ(IsRunAtStartup(), GetParam().runs);
    if (!GetParam().runs) {
        SetRunAtStartup(false);
        EXPECT_EQ(readAll(entry()), text) << "removing an entry that is already off leaves it alone";
        EXPECT_TRUE(test::recorder().messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EntryTexts, AutostartSwitchTest,
    ::testing::Values(SwitchCase{"", true}, SwitchCase{"Hidden=true\n", false}, SwitchCase{"Hidden=false\n", true},
                      SwitchCase{"Hidden = true\r\n", false}, SwitchCase{"X-GNOME-Autostart-enabled=false\n", false},
                      SwitchCase{"X-GNOME-Autostart-enabled=true\n", true}, SwitchCase{"#Hidden=true\n", true},
                      SwitchCase{"Hidden=true\nHidden=false\n", true},
                      SwitchCase{"[Desktop Action Quiz]\nHidden=true\n", true},
                      SwitchCase{"[Desktop Action Quiz]\nExec=x\n[Desktop Entry]\nHidden=true\n", false}));

// The variable is changed after SetUp, so code that cached the path would write under the
// fixture's home instead; the deep path also needs missing parent folders made.
TEST_F(AutostartTest, MissingConfigHomeIsCreatedAndTheVariableIsReadAtEachCall) {
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", (other.path() + QLatin1String("/deep/config")).toUtf8());
    SetRunAtStartup(true);
    EXPECT_TRUE(QFileInfo::exists(other.path() + QLatin1String("/deep/config/autostart/platform_tests.desktop")));
    EXPECT_FALSE(QFileInfo::exists(entry()));
}

TEST_F(AutostartTest, DamagedEntryCountsAsPresentAndIsRewritten) {
    QDir().mkpath(autostart());
    // The explicit length of 19 keeps the leading zero byte, which would otherwise end a
    // char-pointer string.
    test::WriteBytes(entry(), QByteArray("\x00\xff garbage [Desktop", 19));
    EXPECT_TRUE(IsRunAtStartup());
    SetRunAtStartup(true);
    EXPECT_EQ(QString::fromUtf8(readAll(entry())), entryFor(QStringLiteral("/opt/lumadex")));
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(AutostartTest, FolderThatCannotBeMadeGivesTheOpeningMessage) {
    // A plain file sits where the autostart folder must go, so making the folder fails with
    // ENOTDIR.
    test::WriteBytes(autostart(), "a file where the folder belongs");
    SetRunAtStartup(true);
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text, QStringLiteral("Error %1 opening key\r\n").arg(ENOTDIR));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::None);
    EXPECT_EQ(test::recorder().messages[0].buttons, MsgButtons::Ok);
}

TEST_F(AutostartTest, ReadOnlyFolderGivesTheOpeningMessageAndWritesNothing) {
    QDir().mkpath(autostart());
    QFile::setPermissions(autostart(), QFile::ReadOwner | QFile::ExeOwner);
    // Root passes access() whatever the permission bits, so the failure cannot be seen and the
    // test is skipped.
    if (::access(QFile::encodeName(autostart()).constData(), W_OK) == 0)
        GTEST_SKIP() << "this user may write to a read-only folder (root)";
    SetRunAtStartup(true);
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Error %1 opening key\r\n").arg(EACCES)});
    EXPECT_FALSE(IsRunAtStartup());
}

TEST_F(AutostartTest, EntryThatCannotBeReplacedGivesTheSettingMessage) {
    // A folder in the entry's place: present, but no file can be renamed over it.
    QDir().mkpath(entry() + QLatin1String("/inside"));
    // A folder at the entry's path counts as an existing entry.
    EXPECT_TRUE(IsRunAtStartup());
    SetRunAtStartup(true);
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Error %1 setting key\r\n").arg(EISDIR)});
    // The failed replace must not leave its temporary file behind.
    EXPECT_EQ(QDir(autostart()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "no temporary file left";
}

struct QuoteCase {
    const char* path;
    const char* execArgument;
};

class QuoteExecTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteExecTest, FollowsTheDesktopEntryQuotingRules) {
    EXPECT_EQ(QuoteExecArgument(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().execArgument));
}

// In each expected raw string, a double quote, backtick, dollar or backslash in the path gets a
// doubled backslash before it, and % is doubled. Spaces and non-ASCII letters pass unchanged
// inside the quotes; for example /a`b becomes "/a\\`b".
INSTANTIATE_TEST_SUITE_P(Paths, QuoteExecTest,
                         ::testing::Values(QuoteCase{"/usr/lib/lumadex/lumadex", R"("/usr/lib/lumadex/lumadex")"},
                                           QuoteCase{"/home/ann/My Tarot/lumadex", R"("/home/ann/My Tarot/lumadex")"},
                                           QuoteCase{R"(/a "b"/c)", R"("/a \\"b\\"/c")"},
                                           QuoteCase{"/a`b", R"("/a\\`b")"},
                                           QuoteCase{"/price $5/x", R"("/price \\$5/x")"},
                                           QuoteCase{R"(/back\slash)", R"("/back\\\\slash")"},
                                           QuoteCase{"/100%/x", R"("/100%%/x")"},
                                           QuoteCase{"/Tarot Übungen", R"("/Tarot Übungen")"}));

} // namespace
