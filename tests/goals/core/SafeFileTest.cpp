// The safe whole-file writer lives in platform/core; its tests sit with its first user, the goals file.
#include "platform/core/SafeFile.h"

#include "Fixtures.h"
#include "QtPrinting.h"
#include "SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Reads a whole file for comparison. A file that cannot be opened reads as "<missing>", which
// keeps a missing file apart from an empty one.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A null `before` means no file exists before the write. An empty but non-null `before` creates an
// empty file first.
struct WriteCase {
    const char* name;
    QByteArray before; // the file's bytes before the write; null for no file
    QByteArray bytes;
};

// Names the case in test output instead of printing its bytes, which can be 300000 long.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

class SafeWrite : public testing::TestWithParam<WriteCase> {};

// The file must hold exactly the new bytes, and the folder must hold only file.txt, so no
// temporary file may remain after a successful write.
TEST_P(SafeWrite, LeavesExactlyTheNewBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    if (!GetParam().before.isNull())
        test::WriteBytes(path, GetParam().before);
    const FileWriteResult result = writeFileSafely(path, GetParam().bytes);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(readBytes(path), GetParam().bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"file.txt"}));
}

// The cases cover a new file, 5000 bytes cut down to 5 (old bytes past the new end must not
// survive), an empty write, and a 300000-byte write.
INSTANTIATE_TEST_SUITE_P(SafeFile, SafeWrite,
                         testing::Values(WriteCase{"NewFile", QByteArray(), "one\r\ntwo\r\n"},
                                         WriteCase{"ShorterOverLonger", QByteArray(5000, 'x'), "short"},
                                         WriteCase{"EmptyOverSome", "some", ""},
                                         WriteCase{"LargerThanAnyBuffer", "old", QByteArray(300000, 'y')}),
                         [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// The file is made owner-only before the write. Afterwards the owner's read and write bits must
// remain and no group or other bit may appear, so the rewritten file keeps the old file's
// permissions.
TEST(SafeFile, KeepsTheOldFilesPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("private.txt");
    test::WriteBytes(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(writeFileSafely(path, "new").ok);
    const QFileDevice::Permissions now = QFile::permissions(path);
    EXPECT_TRUE(now.testFlag(QFileDevice::ReadOwner) && now.testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(now &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

// The parent folder does not exist. The write must fail with a reason and leave the temporary
// folder empty, not even creating the missing folder.
TEST(SafeFile, AMissingFolderFailsWithAReasonAndCreatesNothing) {
    QTemporaryDir dir;
    const FileWriteResult result = writeFileSafely(dir.filePath("missing/file.txt"), "bytes");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// On a disk without room the old file keeps every byte, whatever the size of the write: small writes wait in
// a buffer until the commit, large ones go to the disk at once.
struct FullDiskCase {
    const char* name;
    QByteArray before; // null for no file
    bool fillFirst;    // take every free byte before the write
    qsizetype size;    // bytes to write
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class SafeWriteOnASmallDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(SafeWriteOnASmallDisk, FailsAndLeavesTheOldFile) {
    // Mounts a 64k filesystem; where that is impossible the test is skipped with the reason.
    test::SmallFilesystem disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    const FullDiskCase& c = GetParam();
    const QString path = disk.file("file.txt");
    if (!c.before.isNull())
        test::WriteBytes(path, c.before);
    // Filling the disk first leaves no room even for a 100-byte or 1-byte write. The 200000-byte
    // case needs no fill because it is larger than the whole disk.
    if (c.fillFirst) {
        ASSERT_TRUE(disk.fill());
    }
    // The listing is taken after the fill, so whatever the fill left on the disk counts as already
    // present.
    const QStringList filesBefore = QDir(disk.path()).entryList(QDir::Files);

    const FileWriteResult result = writeFileSafely(path, QByteArray(c.size, 'n'));
    EXPECT_FALSE(result.ok);
    // The error must carry the system's "No space left on device" text.
    EXPECT_TRUE(result.error.contains("No space left on device")) << result.error.toStdString();
    // With no old file there must still be none afterwards: a failed write leaves no partial new
    // file.
    EXPECT_EQ(readBytes(path), c.before.isNull() ? QByteArray("<missing>") : c.before);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), filesBefore) << "no temporary file stays behind";
}

// The cases: a full disk over an old file; a full disk with no old file; a write larger than the
// disk; and a full disk over an empty file.
INSTANTIATE_TEST_SUITE_P(SafeFile, SafeWriteOnASmallDisk,
                         testing::Values(FullDiskCase{"SmallWriteOnAFullDisk", "old goals\r\n", true, 100},
                                         FullDiskCase{"SmallWriteNoOldFile", QByteArray(), true, 100},
                                         FullDiskCase{"LargerThanTheDisk", "old goals\r\n", false, 200000},
                                         FullDiskCase{"EmptyOldFileSmallWrite", "", true, 1}),
                         [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumadex
