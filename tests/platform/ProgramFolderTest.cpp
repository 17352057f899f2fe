/*
 * Tests how the program folder is stored and how files, data and libraries are found from it.
 * SetProgramFolder stores a normalized path through the platform record's programFolder function.
 * ProgramFolder, ProgramFile and the data and library lookups read through that function. Each
 * fixture saves the function when it is built and restores it in TearDown.
 */
#include "platform/ProgramFolder.h"

#include "platform/Platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

struct FolderCase {
    const char* given;
    const char* folder;
};

class ProgramFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    void TearDown() override { platform().programFolder = previous; }
    std::function<QString()> previous = platform().programFolder;
};

TEST_P(ProgramFolderTest, IsKeptByThePlatformWithoutATrailingSeparator) {
    SetProgramFolder(QLatin1String(GetParam().given));
    // For example ".../Tarot Tools//bin/../" loses the double slash, the "bin/.." pair and the
    // trailing slash.
    EXPECT_EQ(platform().programFolder(), QLatin1String(GetParam().folder));
    EXPECT_EQ(ProgramFolder(), QLatin1String(GetParam().folder));
    EXPECT_EQ(ProgramFile(QStringLiteral("tarot.dll")),
              QLatin1String(GetParam().folder) + QStringLiteral("/tarot.dll"));
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramFolderTest,
                         ::testing::Values(FolderCase{"/opt/lumadex", "/opt/lumadex"},
                                           FolderCase{"/opt/lumadex/", "/opt/lumadex"},
                                           FolderCase{"/home/ann/Tarot Tools//bin/../", "/home/ann/Tarot Tools"}));

TEST(ProgramFolder, FollowsWhateverThePlatformRecordHolds) {
    const std::function<QString()> previous = platform().programFolder;
    // Setting the function directly bypasses SetProgramFolder and shows that ProgramFile reads the
    // function at each call.
    platform().programFolder = [] { return QStringLiteral("/usr/lib/lumadex"); };
    EXPECT_EQ(ProgramFile(QStringLiteral("help/index.html")), QStringLiteral("/usr/lib/lumadex/help/index.html"));
    platform().programFolder = previous;
}

// Installed, the executable is in bin/ and its data in share/lumadex/; a build keeps everything in its bin/.
struct LayoutCase {
    const char* name;
    const char* made;       // folders made under a fresh root, separated by ';'
    const char* executable; // the program folder, under the root
    const char* data;       // where the read-only data is looked for
    const char* libraries;  // where the glossary's library is looked for
};

class ProgramLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    void TearDown() override { platform().programFolder = previous; }
    std::function<QString()> previous = platform().programFolder;
};

TEST_P(ProgramLayoutTest, DataAndLibrariesAreFoundRelativeToTheExecutable) {
    const LayoutCase& c = GetParam();
    QTemporaryDir root;
    // The folders are made before SetProgramFolder because the results depend on which of them
    // exist. Without share/lumadex, as in bin_without_share, data and libraries both stay in bin.
    for (const QString& folder : QString::fromUtf8(c.made).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    SetProgramFolder(root.filePath(QLatin1String(c.executable)));
    EXPECT_EQ(ProgramDataFolder(), root.filePath(QLatin1String(c.data)));
    // Program files resolve under the data folder, which is not always the executable's folder.
    EXPECT_EQ(ProgramFile(QStringLiteral("learn.dll")), root.filePath(QLatin1String(c.data)) + "/learn.dll");
    EXPECT_EQ(ProgramLibraryFolder(), root.filePath(QLatin1String(c.libraries)));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramLayoutTest,
    ::testing::Values(LayoutCase{"build_folder", "build/bin", "build/bin", "build/bin", "build/bin"},
                      LayoutCase{"installed", "usr/bin;usr/share/lumadex;usr/lib/lumadex", "usr/bin",
                                 "usr/share/lumadex", "usr/lib/lumadex"},
                      LayoutCase{"installed_prefix_with_space", "opt/Tarot Tools/bin;opt/Tarot Tools/share/lumadex",
                                 "opt/Tarot Tools/bin", "opt/Tarot Tools/share/lumadex", "opt/Tarot Tools/lib/lumadex"},
                      LayoutCase{"bin_without_share", "usr/bin;usr/lib/lumadex", "usr/bin", "usr/bin", "usr/bin"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
