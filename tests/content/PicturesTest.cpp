// The card pictures stored in learn.dll.
#include "ShippedData.h"

#include "data/CardPictures.h"
#include "data/CardStore.h"

#include <QCryptographicHash>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace lumadex::test {
namespace {

// The faces are painted at 600x1000 so they stay sharp at a device pixel ratio of 2, as 8-bit palette PNGs
// because those decode in about half the time of true colour ones, which the tutor pays on every card shown.
TEST(Pictures, EveryCardHasA600By1000PalettePngUnder96Kilobytes) {
    const std::vector<CardRow>& cards = ShippedCards();
    ASSERT_EQ(cards.size(), 78u);
    qint64 total = 0;
    for (const CardRow& card : cards) {
        SCOPED_TRACE(card.name.toStdString());
        total += card.picture.size();
        EXPECT_TRUE(card.picture.startsWith("\x89PNG\r\n\x1a\n")) << "not PNG bytes";
        EXPECT_LT(card.picture.size(), 96 * 1024);
        QImage image;
        ASSERT_TRUE(image.loadFromData(card.picture)) << "the picture does not decode";
        EXPECT_EQ(image.size(), QSize(600, 1000));
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << "not a palette picture";
    }
    // The pictures are most of learn.dll: a repainting that bloats them shows here first.
    EXPECT_LT(total, 4 * 1024 * 1024);
}

// Where a card's box takes no more than 300x500 pixels the tutor decodes a small copy of its face: that copy must
// be the same picture, and cheap to decode (a palette PNG, like the face).
TEST(Pictures, EveryFaceHasAPalette300By500CopyOfItself) {
    CardStore store(BinDir() + QStringLiteral("/learn.dll"));
    const QSize box(235, 392);
    qint64 total = 0;
    for (const CardRow& card : ShippedCards()) {
        SCOPED_TRACE(card.name.toStdString());
        const CardPictureBytes small = store.pictureBytes(card.id, box);
        ASSERT_FALSE(small.largest) << "no small copy";
        total += small.bytes.size();
        EXPECT_TRUE(small.bytes.startsWith("\x89PNG\r\n\x1a\n")) << "not PNG bytes";
        const QImage copy = decodePicture(small.bytes);
        ASSERT_EQ(copy.size(), QSize(300, 500));
        EXPECT_EQ(copy.format(), QImage::Format_Indexed8);
        // Each pixel differs from the face scaled down by no more than taking the nearest palette colour does.
        const QImage face = decodePicture(card.picture)
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shown = copy.convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QRgb a = face.pixel(x, y), b = shown.pixel(x, y);
                difference +=
                    std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        EXPECT_LT(difference / (3.0 * face.width() * face.height()), 6.0) << "not a copy of the face";
    }
    EXPECT_LT(total, 1280 * 1024);
}

TEST(Pictures, NoTwoCardsLookAlike) {
    std::map<QByteArray, QString> seen;
    for (const CardRow& card : ShippedCards()) {
        QImage image;
        if (!image.loadFromData(card.picture))
            continue; // the test above reports it
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
            QCryptographicHash::Sha256);
        const auto [it, added] = seen.emplace(digest, card.name);
        EXPECT_TRUE(added) << card.name.toStdString() << " has the same picture as " << it->second.toStdString();
    }
}

} // namespace
} // namespace lumadex::test
