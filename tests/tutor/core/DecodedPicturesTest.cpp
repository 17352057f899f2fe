#include "tutor/core/DecodedPictures.h"

#include "Fixtures.h"
#include "data/CardStore.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QImage plain(const QColor& colour) {
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A learn.dll of two cards: card 1 with a red picture, card 2 without one.
class DecodedPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Database db(path, Database::Access::Create);
        db.exec(schema::CardsTable);
        Statement insert(db, "INSERT INTO tblCards (ID, Name, \"Group\", PictureData) VALUES (?, ?, 0, ?)");
        insert.bind(1, 1).bind(2, QStringLiteral("Red")).bindBlob(3, test::PngBytes(plain(Qt::red))).run();
        insert.reset();
        insert.bind(1, 2).bind(2, QStringLiteral("None")).bindNull(3).run();
    }
    void repaintCardOne(const QColor& colour) {
        Database db(path, Database::Access::ReadWrite);
        Statement update(db, "UPDATE tblCards SET PictureData = ? WHERE ID = 1");
        update.bindBlob(1, test::PngBytes(plain(colour))).run();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("learn.dll"));
};

TEST_F(DecodedPicturesTest, APictureIsDecodedOnceAndKeptUntilCleared) {
    CardStore store(path);
    DecodedPictures pictures;
    EXPECT_TRUE(pictures.kept(1).isNull());
    EXPECT_EQ(pictures.picture(store, 1).pixelColor(5, 5), QColor(Qt::red));
    repaintCardOne(Qt::blue);
    EXPECT_EQ(pictures.picture(store, 1).pixelColor(5, 5), QColor(Qt::red)) << "kept, not read again";
    EXPECT_EQ(pictures.kept(1).pixelColor(5, 5), QColor(Qt::red));

    pictures.clear();
    EXPECT_EQ(pictures.picture(store, 1).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(pictures.picture(store, 2).isNull()) << "a card without a picture";
    EXPECT_TRUE(pictures.kept(2).isNull());
}

TEST_F(DecodedPicturesTest, APictureLargerThanTheLimitIsShownButNotKept) {
    CardStore store(path);
    DecodedPictures pictures(1000); // bytes; the 30x50 picture takes 6000
    EXPECT_FALSE(pictures.picture(store, 1).isNull());
    EXPECT_TRUE(pictures.kept(1).isNull());
}

} // namespace
