#include "platform/ProgramFolder.h"

#include "platform/Platform.h"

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
    platform().programFolder = [] { return QStringLiteral("/usr/lib/lumadex"); };
    EXPECT_EQ(ProgramFile(QStringLiteral("help/index.html")), QStringLiteral("/usr/lib/lumadex/help/index.html"));
    platform().programFolder = previous;
}

} // namespace
