#include "data/CardPictures.h"

#include "data/Schema.h"

#include "Fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <optional>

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

// Points the temporary folder at a place where no file can be made, for as long as it lives.
class NoTemporaryFolder {
public:
    NoTemporaryFolder()
        : m_previous(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", "/nonexistent/lumadex-no-temp");
    }
    ~NoTemporaryFolder() {
        if (m_previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previous);
    }

private:
    QByteArray m_previous;
};

class CardPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file(QStringLiteral("learn.dll"));
        test::ExecSql(path, {schema::CardsTable,
                             "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (1,'Null',0,NULL),"
                             "(2,'Empty',0,X''),(3,'Not a picture',0,X'00112233445566778899'),(4,'Blank',0,NULL)"});
        db.emplace(path);
    }

    test::TempProgramFolder folder;
    QString path;
    std::optional<Database> db;
};

TEST_F(CardPicturesTest, CardsWithoutAReadablePictureDecodeToANullImage) {
    struct Case {
        int id;
        QByteArray stored;
    };
    for (const Case& c : {Case{1, QByteArray()}, Case{2, QByteArray()},
                          Case{3, QByteArray::fromHex("00112233445566778899")}, Case{99, QByteArray()}}) {
        const QByteArray bytes = cardPictureBytes(*db, c.id);
        EXPECT_EQ(bytes, c.stored) << c.id;
        EXPECT_TRUE(decodePicture(bytes).isNull()) << c.id;
    }
}

TEST_F(CardPicturesTest, StoredFileBytesAreExactAndDecodeFromMemory) {
    const QByteArray large = encoded(noisePicture(150, 150), "JPG");
    const QByteArray small = encoded(QImage(10, 16, QImage::Format_RGB32), "PNG");
    ASSERT_GT(large.size(), 20000);
    const QString file = folder.file(QStringLiteral("card.jpg"));

    test::WriteBytes(file, large);
    storeCardPictureFile(*db, 4, file);
    EXPECT_EQ(cardPictureBytes(*db, 4), large);
    {
        const NoTemporaryFolder noTemp;
        EXPECT_EQ(decodePicture(cardPictureBytes(*db, 4)).size(), QSize(150, 150));
    }

    // A smaller picture over a larger one leaves only the new bytes.
    test::WriteBytes(file, small);
    storeCardPictureFile(*db, 4, file);
    EXPECT_EQ(cardPictureBytes(*db, 4), small);
    EXPECT_EQ(decodePicture(cardPictureBytes(*db, 4)).size(), QSize(10, 16));
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899")) << "other cards keep theirs";
}

TEST_F(CardPicturesTest, AMissingFileOrCardThrowsAndChangesNothing) {
    const QString picture = folder.file(QStringLiteral("card.png"));
    test::WriteBytes(picture, encoded(QImage(4, 4, QImage::Format_RGB32), "PNG"));
    try {
        storeCardPictureFile(*db, 3, folder.file(QStringLiteral("missing.png")));
        ADD_FAILURE() << "stored a missing file";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("missing.png"))) << error.what();
    }
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899"));

    EXPECT_THROW(storeCardPictureFile(*db, 99, picture), DbError);
    Statement count(*db, "SELECT COUNT(*) FROM tblCards");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(0), 4) << "no card is made for an unknown ID";
}

} // namespace
