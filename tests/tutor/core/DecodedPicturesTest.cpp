/*
 * Tests the DecodedPictures cache against a temporary learn.dll that SetUp fills with two cards.
 * picture() reads and decodes through CardStore and may keep the result; kept() only looks in the
 * cache for a box size; clear() empties it. The tests change the stored bytes after a read, so a
 * red or green result shows a kept image and a blue one shows a fresh read. The cases cover a size
 * limit that stops keeping, and a small copy that is replaced once a box needs the full picture.
 */
#include "tutor/core/DecodedPictures.h"

#include "Fixtures.h"
#include "data/CardPictures.h"
#include "data/CardStore.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// A 30x50 RGB32 image takes 30*50*4 = 6000 bytes, which the size-limit test measures against.
QImage plain(const QColor& colour) {
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A learn.dll of two cards: card 1 with a red picture, card 2 without one.
class DecodedPicturesTest : public ::testing::Test {
protected:
    // Card 1 gets a red PNG and card 2 a NULL picture. reset() is needed so the prepared insert
    // can run a second time with new bindings.
    void SetUp() override {
        Database db(path, Database::Access::Create);
        db.exec(schema::CardsTable);
        Statement insert(db, "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (?, ?, 0, ?)");
        insert.bind(1, 1).bind(2, QStringLiteral("Red")).bindBlob(3, test::PngBytes(plain(Qt::red))).run();
        insert.reset();
        insert.bind(1, 2).bind(2, QStringLiteral("None")).bindNull(3).run();
    }
    // Replaces card 1's stored picture, so later reads show whether the cache was bypassed.
    void repaintCardOne(const QColor& colour) {
        Database db(path, Database::Access::ReadWrite);
        Statement update(db, "UPDATE tblCards SET PictureData = ? WHERE ID = 1");
        update.bindBlob(1, test::PngBytes(plain(colour))).run();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("learn.dll"));
};

// The display box the tests ask for. Box * 2 (470x784) is used as a box the small copy cannot
// fill.
const QSize Box(235, 392);

QColor colourOf(const CardPicture& picture) {
    return picture.image.pixelColor(5, 5);
}

TEST_F(DecodedPicturesTest, APictureIsDecodedOnceAndKeptUntilCleared) {
    CardStore store(path);
    DecodedPictures pictures;
    // Before any read, kept() finds nothing and returns a null image.
    EXPECT_TRUE(pictures.kept(1, Box).image.isNull());
    EXPECT_EQ(colourOf(pictures.picture(store, 1, Box)), QColor(Qt::red));
    repaintCardOne(Qt::blue);
    EXPECT_EQ(colourOf(pictures.picture(store, 1, Box)), QColor(Qt::red)) << "kept, not read again";
    EXPECT_EQ(colourOf(pictures.kept(1, Box)), QColor(Qt::red));

    pictures.clear();
    EXPECT_EQ(colourOf(pictures.picture(store, 1, Box)), QColor(Qt::blue));
    EXPECT_TRUE(pictures.picture(store, 2, Box).image.isNull()) << "a card without a picture";
    EXPECT_TRUE(pictures.kept(2, Box).image.isNull());
}

// A 1000-byte limit is below the 6000 bytes of card 1's picture, so it is returned but not cached.
TEST_F(DecodedPicturesTest, APictureLargerThanTheLimitIsShownButNotKept) {
    CardStore store(path);
    DecodedPictures pictures(1000); // bytes; the 30x50 picture takes 6000
    EXPECT_FALSE(pictures.picture(store, 1, Box).image.isNull());
    EXPECT_TRUE(pictures.kept(1, Box).image.isNull());
}

// A small copy serves the boxes it fills; a box that needs more reads the stored picture, which from then on serves
// every box.
TEST_F(DecodedPicturesTest, TheStoredPictureIsReadOnceABoxNeedsMoreThanTheSmallCopy) {
    {
        // A 600x1000 stored picture. At Box it is expected to come back as a 300x500 copy with
        // largest false.
        Database db(path, Database::Access::ReadWrite);
        QImage face(600, 1000, QImage::Format_RGB32);
        face.fill(Qt::green);
        storeCardPicture(db, 1, test::PngBytes(face));
    }
    CardStore store(path);
    DecodedPictures pictures;
    const CardPicture small = pictures.picture(store, 1, Box);
    EXPECT_EQ(small.image.size(), QSize(300, 500));
    EXPECT_FALSE(small.largest);
    EXPECT_TRUE(pictures.kept(1, Box * 2).image.isNull()) << "the small copy is not enough at twice the size";

    const CardPicture large = pictures.picture(store, 1, Box * 2);
    EXPECT_EQ(large.image.size(), QSize(600, 1000));
    EXPECT_TRUE(large.largest);
    // Offering the small copy after the large one must not replace the larger entry, as the loop
    // below checks at both sizes.
    pictures.keep(1, small);
    repaintCardOne(Qt::blue);
    for (const QSize& box : {Box, Box * 2}) {
        const CardPicture kept = pictures.picture(store, 1, box);
        EXPECT_EQ(kept.image.size(), QSize(600, 1000)) << "the larger one is kept, not read again";
        EXPECT_EQ(colourOf(kept), QColor(Qt::green));
    }
}

} // namespace
