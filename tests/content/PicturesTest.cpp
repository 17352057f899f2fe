// The card pictures stored in learn.dll.
#include "ShippedData.h"

#include <QCryptographicHash>
#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace lumadex::test {
namespace {

TEST(Pictures, EveryCardHasAPortraitPngUnderEightyKilobytes) {
    const std::vector<CardRow>& cards = ShippedCards();
    ASSERT_EQ(cards.size(), 78u);
    for (const CardRow& card : cards) {
        SCOPED_TRACE(card.name.toStdString());
        EXPECT_TRUE(card.picture.startsWith("\x89PNG\r\n\x1a\n")) << "not PNG bytes";
        EXPECT_LT(card.picture.size(), 80 * 1024);
        QImage image;
        ASSERT_TRUE(image.loadFromData(card.picture)) << "the picture does not decode";
        EXPECT_GT(image.height(), image.width()) << "not portrait: " << image.width() << "x" << image.height();
        EXPECT_GE(image.width(), 200);
    }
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
