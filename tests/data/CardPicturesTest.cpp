/*
 * Tests the card picture functions against a temporary learn.dll whose tblCards holds four rows: a
 * null picture, an empty one, ten bytes that are no picture, and a blank card 4 that the tests
 * write to. Each test gets a fresh folder and Database from the fixture. Helpers encode images in
 * memory, make noise pictures that compress poorly, and read a card's small copy back from
 * tblSmallPictures. The tests cover raw reads, stores with and without a small copy, a failed
 * store leaving the data unchanged, and decoding that must match Qt's own reader.
 */
#include "data/CardPictures.h"

#include "data/CardStore.h"
#include "data/Schema.h"

#include "Fixtures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>

#include <optional>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Saves through a QBuffer into a byte array, so no file is written; quality 95 keeps a JPEG of
// noise large.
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
    // The fixed seed 7 gives the same picture and the same encoded bytes on every run; ORing
    // 0xff000000 makes each pixel opaque.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

// Points the temporary folder at a place where no file can be made, for as long as it lives.
class NoTemporaryFolder {
public:
    // Saves TMPDIR before pointing it at a folder that does not exist, so any decode that needed a
    // temporary file would fail while the guard lives.
    NoTemporaryFolder()
        : m_previous(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", "/nonexistent/lumadex-no-temp");
    }
    ~NoTemporaryFolder() {
        // qgetenv gives a null array when the variable was unset, so it is unset again rather than
        // set to an empty value.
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
        // Rows 1 to 3 cover a null field, an empty blob and bytes that are no picture; card 4
        // starts with no picture and is the one the tests store into.
        test::ExecSql(path, {schema::CardsTable,
                             "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (1,'Null',0,NULL),"
                             "(2,'Empty',0,X''),(3,'Not a picture',0,X'00112233445566778899'),(4,'Blank',0,NULL)"});
        // The Database is held in an optional so it opens after the file exists and can be closed
        // with reset before another reader opens the same file.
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
    // Card 99 does not exist and reads as empty bytes, like a null or empty field. Card 3's bytes
    // come back exactly, though they do not decode.
    for (const Case& c : {Case{1, QByteArray()}, Case{2, QByteArray()},
                          Case{3, QByteArray::fromHex("00112233445566778899")}, Case{99, QByteArray()}}) {
        const QByteArray bytes = cardPictureBytes(*db, c.id);
        EXPECT_EQ(bytes, c.stored) << c.id;
        EXPECT_TRUE(decodePicture(bytes).isNull()) << c.id;
    }
}

TEST_F(CardPicturesTest, StoredFileBytesAreExactAndDecodeFromMemory) {
    // A noise JPEG of over 20000 bytes, so any truncation or padding of the stored blob shows in
    // the comparison.
    const QByteArray large = encoded(noisePicture(150, 150), "JPG");
    const QByteArray small = encoded(QImage(10, 16, QImage::Format_RGB32), "PNG");
    ASSERT_GT(large.size(), 20000);
    const QString file = folder.file(QStringLiteral("card.jpg"));

    test::WriteBytes(file, large);
    storeCardPictureFile(*db, 4, file);
    EXPECT_EQ(cardPictureBytes(*db, 4), large);
    {
        const NoTemporaryFolder noTemp;
        // Decoding runs while TMPDIR points nowhere, which shows the picture is decoded from
        // memory.
        EXPECT_EQ(decodePicture(cardPictureBytes(*db, 4)).size(), QSize(150, 150));
    }

    // A smaller picture over a larger one leaves only the new bytes.
    test::WriteBytes(file, small);
    // The 10x16 PNG replaces the 150x150 JPEG; equal bytes prove no tail of the larger file
    // remains.
    storeCardPictureFile(*db, 4, file);
    EXPECT_EQ(cardPictureBytes(*db, 4), small);
    EXPECT_EQ(decodePicture(cardPictureBytes(*db, 4)).size(), QSize(10, 16));
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899")) << "other cards keep theirs";
}

TEST_F(CardPicturesTest, AMissingFileOrCardThrowsAndChangesNothing) {
    const QString picture = folder.file(QStringLiteral("card.png"));
    test::WriteBytes(picture, encoded(QImage(4, 4, QImage::Format_RGB32), "PNG"));
    try {
        // Storing from a path that does not exist must throw a DbError whose message names the
        // file, and must leave card 3's bytes unchanged.
        storeCardPictureFile(*db, 3, folder.file(QStringLiteral("missing.png")));
        ADD_FAILURE() << "stored a missing file";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("missing.png"))) << error.what();
    }
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899"));

    // An unknown ID throws, and the row count stays at 4: the store only updates existing cards.
    EXPECT_THROW(storeCardPictureFile(*db, 99, picture), DbError);
    Statement count(*db, "SELECT COUNT(*) FROM tblCards");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(0), 4) << "no card is made for an unknown ID";
}

// A palette face of four flat quarters, each in its own colour, so any copy of it shows where each quarter went.
QImage quarteredFace(QSize size, int colours) {
    // Each pixel's index is its quarter: the right half adds 1 and the bottom half adds 2, so
    // indices 0 to 3 are used and the other colours only set the table's size. Index 0 is
    // (0,255,0) and index 1 is (40,252,97).
    QImage face(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 40 % 256, 255 - i * 3, i * 97 % 256);
    face.setColorTable(table);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = face.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = uchar((x < size.width() / 2 ? 0 : 1) + (y < size.height() / 2 ? 0 : 2));
    }
    return face;
}

struct SmallCopy {
    QSize size;
    QImage picture;
};

// Gives nullopt when the card has no row in tblSmallPictures. The size comes from the stored Width
// and Height fields, and the picture from decoding the blob.
std::optional<SmallCopy> smallCopyOf(Database& db, qint64 cardId) {
    Statement query(db, "SELECT Width, Height, PictureData FROM tblSmallPictures WHERE CardID = ?");
    query.bind(1, cardId);
    if (!query.next())
        return std::nullopt;
    return SmallCopy{QSize(int(query.integer(0)), int(query.integer(1))), decodePicture(query.blob(2))};
}

TEST_F(CardPicturesTest, ALargePictureIsStoredWithASmallCopyOfItAndASmallOneWithout) {
    // A 600x1000 face with a 200-colour palette; its copy is expected at half size, 300x500.
    const QImage face = quarteredFace(QSize(600, 1000), 200);
    storeCardPicture(*db, 4, test::PngBytes(face));
    EXPECT_EQ(cardPictureBytes(*db, 4), test::PngBytes(face)) << "the stored picture is the file's bytes";
    std::optional<SmallCopy> small = smallCopyOf(*db, 4);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size, QSize(300, 500));
    EXPECT_EQ(small->picture.size(), QSize(300, 500));
    EXPECT_EQ(small->picture.format(), QImage::Format_Indexed8) << "in the face's own palette";
    // Each copy point doubled lands in the same quarter of the face: (230,380) becomes (460,760),
    // bottom right, index 3.
    for (const QPoint& inQuarter : {QPoint(70, 120), QPoint(230, 120), QPoint(70, 380), QPoint(230, 380)})
        EXPECT_EQ(small->picture.pixel(inQuarter), face.pixel(inQuarter * 2)) << "at " << inQuarter.x();

    // A scan in true colour keeps its shape: the copy fits the box.
    const QImage scan = noisePicture(400, 800);
    // A 400x800 scan scaled by 500/800 gives 250x500: the height bound, as the face's did at
    // 300x500.
    storeCardPicture(*db, 4, encoded(scan, "JPG"));
    small = smallCopyOf(*db, 4);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size, QSize(250, 500));
    EXPECT_EQ(small->picture.size(), QSize(250, 500));

    // A picture that fits the box is its own small copy: the old one goes.
    storeCardPicture(*db, 4, test::PngBytes(quarteredFace(QSize(300, 500), 4)));
    // A 300x500 picture needs no copy, and the copy left by the scan is removed.
    EXPECT_FALSE(smallCopyOf(*db, 4));
}

TEST_F(CardPicturesTest, ASmallCopyIsNotUsedOnceThePictureIsStoredAnyOtherWay) {
    const QImage face = quarteredFace(QSize(600, 1000), 4);
    storeCardPicture(*db, 4, test::PngBytes(face));
    storeCardPicture(*db, 3, test::PngBytes(face));
    // As the picture tool before small copies would store a picture, or anyone with an SQL shell.
    Statement update(*db, "UPDATE tblCards SET PictureData = ? WHERE ID = 4");
    update.bindBlob(1, test::PngBytes(QImage(10, 16, QImage::Format_RGB32))).run();
    // Closes this connection before CardStore opens the same file.
    db.reset();

    CardStore store(path);
    // With a 235x392 box, card 4 yields its new 10x16 picture, not the stale 300x500 copy, while
    // card 3 still yields its copy.
    EXPECT_EQ(store.picture(4, QSize(235, 392)).image.size(), QSize(10, 16));
    EXPECT_EQ(store.picture(3, QSize(235, 392)).image.size(), QSize(300, 500)) << "other cards keep theirs";
}

TEST_F(CardPicturesTest, AFailedStoreLeavesThePictureAsItWas) {
    // A small copy that cannot be written: the picture is not changed either.
    db->exec("CREATE TABLE tblSmallPictures (CardID INTEGER PRIMARY KEY, Width INTEGER NOT NULL, Height INTEGER NOT "
             "NULL, SourceBytes INTEGER NOT NULL, PictureData BLOB NOT NULL, CHECK (Width < 0))");
    // A 600x1000 face needs a small copy, so the store throws and card 3 keeps its bytes.
    EXPECT_THROW(storeCardPicture(*db, 3, test::PngBytes(quarteredFace(QSize(600, 1000), 4))), DbError);
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899"));
    // Inside a transaction of the caller's, which goes on.
    Transaction transaction(*db);
    EXPECT_THROW(storeCardPicture(*db, 3, test::PngBytes(quarteredFace(QSize(600, 1000), 4))), DbError);
    storeCardPicture(*db, 4, test::PngBytes(quarteredFace(QSize(30, 50), 4)));
    transaction.commit();
    EXPECT_EQ(cardPictureBytes(*db, 3), QByteArray::fromHex("00112233445566778899"));
    EXPECT_EQ(decodePicture(cardPictureBytes(*db, 4)).size(), QSize(30, 50));
}

// The card faces are decoded by libpng directly; every picture decodes to the image Qt's own reader makes of it,
// whichever of the two reads it.
TEST(DecodePicture, GivesWhatQtsReaderGives) {
    QImage transparent = quarteredFace(QSize(60, 100), 40);
    QList<QRgb> seeThrough = transparent.colorTable();
    // Colour 1, the top-right quarter, becomes fully transparent.
    seeThrough[1] = qRgba(10, 20, 30, 0);
    transparent.setColorTable(seeThrough);
    QImage strayIndex = quarteredFace(QSize(60, 100), 40);
    for (int x = 0; x < 20; ++x)
        strayIndex.scanLine(7)[x] = 200; // names no colour of the 40
    QImage gammaSet = quarteredFace(QSize(60, 100), 40);
    // A gamma of 1.8 instead of sRGB's own curve.
    gammaSet.setColorSpace(QColorSpace(QColorSpace::Primaries::SRgb, 1.8f)); // written as gAMA and cHRM
    const QByteArray face = test::PngBytes(quarteredFace(QSize(600, 1000), 256));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"palette of 256 colours", face},
        {"palette of 40 colours", test::PngBytes(quarteredFace(QSize(60, 100), 40))},
        {"palette missing a colour", test::PngBytes(strayIndex)},
        {"palette of 4 colours, packed", test::PngBytes(quarteredFace(QSize(60, 100), 4))},
        {"palette with transparency", test::PngBytes(transparent)},
        {"palette with a colour space of its own", test::PngBytes(gammaSet)},
        {"true colour", test::PngBytes(noisePicture(60, 100))},
        {"JPEG", encoded(noisePicture(60, 100), "JPG")},
        {"cut short", face.left(face.size() / 2)},
        {"signature only", face.left(40)},
    };
    // Both readers must agree on whether the image is null, on its format and, after conversion to
    // ARGB32, on every pixel, truncated files included.
    for (const auto& c : cases) {
        const QImage qt = QImage::fromData(c.bytes);
        const QImage ours = decodePicture(c.bytes);
        EXPECT_EQ(ours.isNull(), qt.isNull()) << c.name;
        EXPECT_EQ(ours.format(), qt.format()) << c.name;
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), qt.convertToFormat(QImage::Format_ARGB32)) << c.name;
    }
}

} // namespace
