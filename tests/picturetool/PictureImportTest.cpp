/*
 * Tests that a folder of picture files is matched to cards and stored in a card database. The
 * first test calls planPictureImport with in-memory cards and folder entries, and a callback that
 * records each file it is offered. The fixture builds a database of three cards, where card 3
 * already holds two bytes, and an empty scans folder. Each later test writes files into that
 * folder, runs importPictureFolder, and reads the pictures back through a new read-only Database.
 * It then checks the plan, pictureImportReport's lines and pictureImportExitStatus.
 */
#include "picturetool/PictureImport.h"

#include "data/CardPictures.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "picturetool/PictureFile.h"

#include "Fixtures.h"
#include "ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumadex;

namespace {

// Each call makes a 20x30 PNG of one colour, so giving each card a different colour tells their
// stored bytes apart.
QByteArray png(QColor colour) {
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(colour);
    return test::PngBytes(image);
}

// The lines of a report as one text, so that a failure prints them readably.
std::string lines(const QStringList& list) {
    return list.join(QLatin1Char('\n')).toStdString();
}

// A file whose name is not UTF-8, made from its raw bytes; Qt cannot name it, so it is removed here.
class RawNamedFile {
public:
    // O_EXCL makes creation fail if the name already exists. The failure is only an expectation,
    // so the test goes on and its later checks show the effect.
    explicit RawNamedFile(const QByteArray& path)
        : m_path(path) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(fd, 0) << path.constData();
        if (fd >= 0)
            ::close(fd);
    }
    ~RawNamedFile() { ::unlink(m_path.constData()); }

private:
    QByteArray m_path;
};

// Names are matched loosely: "02.jpg" reaches card 2 by ID despite the leading zero, "THE
// FOOL.png" reaches card 1 despite case and doubled space, and "ace_of_cups.gif" reaches card 23.
// Files are opened in entry order, and a card stops taking files once one is accepted. So
// "The-Fool.jpg" is never opened, while card 23 falls through the rejected .bmp to the .gif.
// Assignments come out ordered by card ID, and unused files in entry order.
TEST(PictureImportPlan, MatchesNamesFirstAndOpensOnlyFilesThatNameACardStillWithoutAPicture) {
    const std::vector<CardEntry> cards{{1, QStringLiteral("The Fool")},
                                       {2, QStringLiteral("The Magician")},
                                       {23, QStringLiteral("Ace of Cups")},
                                       {24, QStringLiteral("Two of Cups")}};
    // A non-empty second field marks an entry that is not a file; its text becomes the reason in
    // unusedFiles, and the entry is never offered.
    const std::vector<FolderEntry> entries{{QStringLiteral("02.jpg"), {}},
                                           {QStringLiteral("Ace of Cups.bmp"), {}},
                                           {QStringLiteral("ace_of_cups.gif"), {}},
                                           {QStringLiteral("THE  FOOL.png"), {}},
                                           {QStringLiteral("The-Fool.jpg"), {}},
                                           {QStringLiteral("Two of Cups.png"), QStringLiteral("a folder, not a file")},
                                           {QStringLiteral("notes.txt"), {}},
                                           {QStringLiteral("99.png"), {}}};
    QStringList offered;
    // The callback returns an empty string to accept a file, or the reason it cannot be used,
    // which the plan copies into unusedFiles.
    const PictureImportPlan plan = planPictureImport(cards, entries, [&](const CardEntry& card, const QString& file) {
        offered << QStringLiteral("%1 -> %2").arg(file).arg(card.id);
        return file.endsWith(QLatin1String(".bmp")) ? QStringLiteral("not a picture that can be read") : QString();
    });

    EXPECT_EQ(lines(offered), "02.jpg -> 2\nAce of Cups.bmp -> 23\nace_of_cups.gif -> 23\nTHE  FOOL.png -> 1")
        << "a file naming no card, a card already taken or an entry that is no file is never opened";
    ASSERT_EQ(plan.assignments.size(), 3u);
    EXPECT_EQ(plan.assignments[0].cardId, 1);
    EXPECT_EQ(plan.assignments[0].fileName, QStringLiteral("THE  FOOL.png"));
    EXPECT_EQ(plan.assignments[1].cardId, 2);
    EXPECT_EQ(plan.assignments[1].fileName, QStringLiteral("02.jpg"));
    EXPECT_EQ(plan.assignments[2].cardId, 23);
    EXPECT_EQ(plan.assignments[2].fileName, QStringLiteral("ace_of_cups.gif"));
    EXPECT_EQ(lines(plan.unusedFiles), "Ace of Cups.bmp: not a picture that can be read\n"
                                       "The-Fool.jpg: card 1 (The Fool) already takes THE  FOOL.png\n"
                                       "Two of Cups.png: a folder, not a file\n"
                                       "notes.txt: no card has this name or ID\n"
                                       "99.png: no card has this name or ID");
    // Card 24 ends without a file because its only candidate is a folder.
    ASSERT_EQ(plan.cardsWithoutFile.size(), 1u);
    EXPECT_EQ(plan.cardsWithoutFile[0].id, 24);
}

class PictureImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = folder.file(QStringLiteral("learn.dll"));
        pictures = folder.file(QStringLiteral("scans"));
        QDir().mkpath(pictures);
        // Card 3 starts with the bytes 01 02, so tests can tell whether a card no file matched
        // keeps its old picture.
        test::ExecSql(database, {schema::CardsTable,
                                 "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (1,'The Fool',0,NULL),"
                                 "(2,'The Magician',0,NULL),(3,'The High Priestess',0,X'0102')"});
    }
    // A fresh read-only connection on each call sees only what the import committed.
    QByteArray pictureOf(int id) {
        Database db(database, Database::Access::ReadOnly);
        return cardPictureBytes(db, id);
    }
    QString scan(const char* name) const { return pictures + QLatin1Char('/') + QLatin1String(name); }

    test::TempProgramFolder folder;
    QString database;
    QString pictures;
};

// "the_fool.png" matches card 1 by name and "2.png" matches card 2 by ID. The report gives the
// stored count first, then each unused file after "Not used: ", then each card left without a
// file.
TEST_F(PictureImportTest, StoresEveryMatchedFileAndReportsTheExtraFileAndTheCardWithoutOne) {
    const QByteArray fool = png(Qt::yellow);
    const QByteArray magician = png(Qt::darkRed);
    test::WriteBytes(scan("the_fool.png"), fool);
    test::WriteBytes(scan("2.png"), magician);
    test::WriteBytes(scan("Queen of Hearts.png"), png(Qt::magenta));

    const PictureImportResult result = importPictureFolder(database, pictures);
    ASSERT_TRUE(result.stored) << result.error.toStdString();
    EXPECT_EQ(pictureOf(1), fool);
    EXPECT_EQ(pictureOf(2), magician);
    EXPECT_EQ(pictureOf(3), QByteArray("\x01\x02")) << "a card without a file keeps what it had";
    EXPECT_EQ(pictureImportReport(result, database),
              (QStringList{QStringLiteral("Stored 2 card pictures in %1.").arg(database),
                           QStringLiteral("Not used: Queen of Hearts.png: no card has this name or ID"),
                           QStringLiteral("No picture file for card 3 (The High Priestess)")}));
}

// Faces painted at 600x1000 get a 300x500 copy for the tutor; those painted at 300x500 are their own.
TEST_F(PictureImportTest, EachLargeFaceIsStoredWithASmallCopy) {
    // The large face needs a small copy but the 300x500 one does not, so tblSmallPictures must
    // hold exactly one row, for card 1, at 300x500.
    QImage face(600, 1000, QImage::Format_RGB32);
    face.fill(Qt::darkBlue);
    test::WriteBytes(scan("The Fool.png"), test::PngBytes(face));
    test::WriteBytes(scan("2.png"), test::PngBytes(face.scaled(300, 500)));

    const PictureImportResult result = importPictureFolder(database, pictures);
    ASSERT_TRUE(result.stored) << result.error.toStdString();
    Database db(database, Database::Access::ReadOnly);
    Statement copies(db, "SELECT CardID, Width, Height FROM tblSmallPictures");
    ASSERT_TRUE(copies.next());
    EXPECT_EQ(copies.integer(0), 1);
    EXPECT_EQ(QSize(int(copies.integer(1)), int(copies.integer(2))), QSize(300, 500));
    EXPECT_FALSE(copies.next()) << "a copy of a 300x500 face";
}

// Status 1 means nothing was stored, 3 means some of the three cards got no file in this folder,
// and 0 means all three got one. In the "1.png" case the status is still 3, although card 3
// already holds bytes.
TEST_F(PictureImportTest, TheFirstLineAndTheExitStatusSayHowMuchWasStored) {
    const struct {
        QStringList files;
        const char* firstLine; // %1: the database
        int exitStatus;
    } cases[] = {
        {{}, "Nothing was stored in %1: no file in the folder is a picture of a card.", 1},
        {{QStringLiteral("notes.txt"), QStringLiteral("Queen of Hearts.png")},
         "Nothing was stored in %1: no file in the folder is a picture of a card.",
         1},
        {{QStringLiteral("1.png")}, "Stored 1 card picture in %1.", 3},
        {{QStringLiteral("1.png"), QStringLiteral("2.png")}, "Stored 2 card pictures in %1.", 3},
        {{QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")},
         "Stored 3 card pictures in %1.",
         0},
    };
    int number = 0;
    for (const auto& c : cases) {
        // Each case gets its own new subfolder so files from earlier cases are not seen again,
        // while the same database is reused throughout.
        const QString scans = folder.file(QStringLiteral("case%1").arg(++number));
        ASSERT_TRUE(QDir().mkpath(scans));
        for (const QString& file : c.files)
            test::WriteBytes(scans + QLatin1Char('/') + file, png(Qt::gray));

        const PictureImportResult result = importPictureFolder(database, scans);
        EXPECT_EQ(pictureImportReport(result, database).value(0).toStdString(),
                  QString::fromLatin1(c.firstLine).arg(database).toStdString());
        EXPECT_EQ(pictureImportExitStatus(result), c.exitStatus) << "case " << number;
    }
    // A database that does not exist also gives status 1.
    EXPECT_EQ(pictureImportExitStatus(importPictureFolder(folder.file(QStringLiteral("missing.dll")), pictures)), 1);
}

TEST_F(PictureImportTest, AFileOverTheLimitIsNeverReadAndTheCardKeepsItsPicture) {
    // Sparse files: a real picture at the start, then nothing but length, so no test writes a gigabyte.
    for (const qint64 size : {MaxPictureFileBytes + 1, qint64(1'100'000'000)}) {
        // Both sizes run the same body: just over MaxPictureFileBytes, and a size far beyond it.
        SCOPED_TRACE(size);
        const QByteArray fool = png(Qt::yellow);
        test::WriteBytes(scan("the_fool.png"), fool);
        test::WriteBytes(scan("The High Priestess.png"), png(Qt::cyan));
        // Resizing extends the valid PNG with length only, so the file would decode if it were
        // read; only its size can keep it out.
        ASSERT_TRUE(QFile::resize(scan("The High Priestess.png"), size));

        const PictureImportResult result = importPictureFolder(database, pictures);
        ASSERT_TRUE(result.stored) << result.error.toStdString();
        EXPECT_EQ(pictureOf(1), fool) << "the other cards are stored";
        EXPECT_EQ(pictureOf(3), QByteArray("\x01\x02")) << "the card keeps the picture it had";
        // The oversized file is the only unused entry, and its reason names the limit.
        ASSERT_EQ(result.plan.unusedFiles.size(), 1);
        EXPECT_TRUE(
            result.plan.unusedFiles[0].startsWith(QStringLiteral("The High Priestess.png: larger than 20 MB (")))
            << result.plan.unusedFiles[0].toStdString();
    }
}

TEST_F(PictureImportTest, AFailingWriteStoresNothingAtAll) {
    // A second database whose card 2 refuses any picture.
    database = folder.file(QStringLiteral("strict.dll"));
    // The CHECK constraint "locked" lets card 2 hold no picture, so storing 2.png fails after card
    // 1 may already have been written.
    test::ExecSql(database,
                  {"CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER, "
                   "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT, "
                   "CONSTRAINT locked CHECK (ID <> 2 OR PictureData IS NULL))",
                   "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0),(2,'The Magician',0)"});
    test::WriteBytes(scan("1.png"), png(Qt::yellow));
    test::WriteBytes(scan("2.png"), png(Qt::darkRed));

    const PictureImportResult result = importPictureFolder(database, pictures);
    EXPECT_FALSE(result.stored);
    // Card 1 still being null shows the writes share one transaction that is rolled back as a
    // whole.
    EXPECT_TRUE(pictureOf(1).isNull()) << "the first card's picture is rolled back with the rest";
    const QStringList report = pictureImportReport(result, database);
    ASSERT_EQ(report.size(), 1);
    EXPECT_TRUE(report[0].startsWith(QStringLiteral("Nothing was stored in %1: ").arg(database)));
    // The database's own error text, which names the constraint, reaches the single report line.
    EXPECT_TRUE(report[0].contains(QStringLiteral("locked")));
}

// Every directory entry is accounted for. A dot-file is not skipped but reported as naming no
// card, a folder and a pipe are refused by kind, and a name that is not UTF-8 is shown with its
// byte escaped.
TEST_F(PictureImportTest, ListsEveryEntryItDidNotUseWhateverItIs) {
    const QByteArray fool = png(Qt::yellow);
    test::WriteBytes(scan("1.png"), fool);
    test::WriteBytes(scan(".hidden.png"), png(Qt::blue));
    test::WriteBytes(scan("unrelated.png"), png(Qt::green));
    ASSERT_TRUE(QDir().mkpath(scan("notes")));
    // A pipe named after a card would block whoever opens it for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scan("The Magician.png")).constData(), 0644), 0);
    const RawNamedFile latin1(QFile::encodeName(pictures) + "/caf\xe9.png");

    const PictureImportResult result = importPictureFolder(database, pictures);
    ASSERT_TRUE(result.stored) << result.error.toStdString();
    EXPECT_EQ(pictureOf(1), fool);
    EXPECT_TRUE(pictureOf(2).isNull());
    EXPECT_EQ(lines(result.plan.unusedFiles), ".hidden.png: no card has this name or ID\n"
                                              "The Magician.png: not a regular file (a pipe, socket or device)\n"
                                              "caf\\xE9.png: the name is not UTF-8, so it names no card\n"
                                              "notes: a folder, not a file\n"
                                              "unrelated.png: no card has this name or ID");
}

// The database is created first and the folder sealed afterwards. The expected single line shows
// the read-only state is reported in words, and card 1 staying null shows nothing was written.
TEST_F(PictureImportTest, AReadOnlyDatabaseIsSaidInWordsBeforeAnyFileIsRead) {
    test::ReadOnlyFolder readOnly(folder.file(QStringLiteral("installed")));
    // Some environments cannot provide a folder the process is unable to write, so the test is
    // skipped there rather than failed.
    if (!readOnly.isReady())
        GTEST_SKIP() << "no read-only folder here: " << readOnly.whyNot().toStdString();
    database = readOnly.file(QStringLiteral("learn.dll"));
    test::ExecSql(database, {schema::CardsTable, "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0)"});
    ASSERT_TRUE(readOnly.seal());
    test::WriteBytes(scan("1.png"), png(Qt::yellow));

    const PictureImportResult result = importPictureFolder(database, pictures);
    EXPECT_EQ(lines(pictureImportReport(result, database)),
              QStringLiteral("Nothing was stored in %1: the file is read-only.").arg(database).toStdString());
    EXPECT_EQ(pictureImportExitStatus(result), 1);
    EXPECT_TRUE(pictureOf(1).isNull());
}

// A missing folder yields an exact message naming the path; for a missing database only a
// non-empty error and nothing stored are required.
TEST_F(PictureImportTest, AMissingFolderOrDatabaseStoresNothing) {
    EXPECT_EQ(importPictureFolder(database, folder.file(QStringLiteral("nowhere"))).error,
              QStringLiteral("The folder %1 does not exist.").arg(folder.file(QStringLiteral("nowhere"))));
    const PictureImportResult result = importPictureFolder(folder.file(QStringLiteral("missing.dll")), pictures);
    EXPECT_FALSE(result.stored);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
