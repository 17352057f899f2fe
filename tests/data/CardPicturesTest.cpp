#include "data/CardPictures.h"

#include "data/Recordset.h"

#include "Fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// A picture of noise, so that its file is large and every byte matters.
QImage noisePicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

QSet<QString> leftoverTempFiles() {
    const QStringList names = QDir(TempFolder()).entryList({QStringLiteral("TMP*")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

class ImageDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file(QStringLiteral("learn.dll"));
        test::ExecSql(path, {"CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, \"Group\" INTEGER, "
                             "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT)",
                             "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (1,'Null',0,NULL),"
                             "(2,'Empty',0,X''),(3,'Not a picture',0,X'00112233445566778899'),(4,'Blank',0,NULL)"});
        OpenDatabase(connection, path);
        OpenQuery(deck, connection, QStringLiteral("SELECT * FROM tblCards ORDER BY ID"));
    }

    QByteArray storedBytes(int id) {
        Recordset again;
        OpenQuery(again, connection, QStringLiteral("SELECT * FROM tblCards WHERE ID=%1").arg(id));
        return again.Value(QStringLiteral("PictureData")).toByteArray();
    }

    test::TempProgramFolder folder;
    QString path;
    Connection connection;
    Recordset deck;
};

TEST_F(ImageDbTest, TempFileNamesAreNewEmptyFilesWithTheirPrefix) {
    const QString first = MakeTempFileName(QStringLiteral("TMPX"));
    const QString second = MakeTempFileName(QStringLiteral("TMP"));
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        EXPECT_TRUE(name.startsWith(TempFolder() + QStringLiteral("TMP"))) << name.toStdString();
        EXPECT_EQ(QFileInfo(name).size(), 0);
        EXPECT_TRUE(QFile::remove(name));
    }
    EXPECT_TRUE(TempFolder().endsWith(QLatin1Char('/')));
}

TEST_F(ImageDbTest, RowsWithoutAPictureClearTheTargetAndLeaveNoTempFile) {
    const QSet<QString> before = leftoverTempFiles();
    for (int id : {1, 2, 3}) {
        deck.SetFilter(QStringLiteral("ID=%1").arg(id));
        QImage target(4, 4, QImage::Format_RGB32);
        EXPECT_FALSE(LoadPictureFromField(target, deck, QStringLiteral("PictureData"))) << id;
        EXPECT_TRUE(target.isNull()) << id;
    }
    deck.SetFilter(QStringLiteral("ID=99")); // no current row
    QImage target(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(LoadPictureFromField(target, deck, QStringLiteral("PictureData")));
    EXPECT_TRUE(target.isNull());
    EXPECT_EQ(leftoverTempFiles(), before);
}

TEST_F(ImageDbTest, SavedFileBytesAreStoredExactlyAndLoadBack) {
    const QImage picture = noisePicture(150, 150);
    const QByteArray large = encoded(picture, "JPG");
    const QByteArray small = encoded(QImage(10, 16, QImage::Format_RGB32), "PNG");
    ASSERT_GT(large.size(), 20000);
    const QString file = folder.file(QStringLiteral("card.jpg"));
    test::WriteBytes(file, large);

    deck.SetFilter(QStringLiteral("ID=4"));
    SavePictureData(deck, file);
    EXPECT_EQ(storedBytes(4), large);

    const QSet<QString> before = leftoverTempFiles();
    QImage target;
    EXPECT_TRUE(LoadPictureFromField(target, deck, QStringLiteral("PictureData")));
    EXPECT_EQ(target.size(), QSize(150, 150));
    EXPECT_EQ(leftoverTempFiles(), before);

    // A smaller picture over a larger one leaves only the new bytes.
    test::WriteBytes(file, small);
    SavePictureData(deck, file);
    EXPECT_EQ(storedBytes(4), small);
    EXPECT_TRUE(LoadPictureFromField(target, deck, QStringLiteral("PictureData")));
    EXPECT_EQ(target.size(), QSize(10, 16));
}

TEST_F(ImageDbTest, SavingAMissingFileThrowsAndKeepsTheRow) {
    deck.SetFilter(QStringLiteral("ID=3"));
    EXPECT_THROW(SavePictureData(deck, folder.file(QStringLiteral("missing.png"))), DbError);
    EXPECT_EQ(storedBytes(3), QByteArray::fromHex("00112233445566778899"));
}

} // namespace
