/*
 * Tests CardStore reading a learn.dll made in a temporary folder. The file holds nine cards stored
 * out of ID order across groups 0 to 4, and five keywords of cards 1 and 2. SetUp writes the file
 * through Database and Statement, then closes it, and each test opens a CardStore on the path.
 * storePicture opens its own Database for each write, and a write made after a CardStore is opened
 * is still read by it. The tests cover card and keyword order, names, picture bytes, the choice
 * between a stored picture and its small copy, and files that are no card file.
 */
#include "data/CardStore.h"

#include "data/CardPictures.h"
#include "data/Schema.h"

#include "Fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// A picture of noise, so that its file is large and every byte matters.
QByteArray noiseJpeg(int width, int height) {
    // The same seeded noise as elsewhere, encoded as a quality-95 JPEG so that its size is well
    // over 20000 bytes.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

struct CardRow {
    qint64 id;
    const char* name;
    int group;
};

// Stored out of ID order, so that the order read back is the store's doing. One name holds a quote.
const CardRow Cards[] = {{12, "Two of Swords", 4}, {1, "The Fool", 0},       {7, "Ace of Wands", 2},
                         {3, "Ace of Cups", 1},    {2, "The Magician", 0},   {9, "Ace of Pentacles", 3},
                         {4, "Two of Cups", 1},    {11, "Ace of Swords", 4}, {8, "The Page's Wand", 2}};

class CardStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file(QStringLiteral("learn.dll"));
        // Only this open uses Access::Create; CardStore later opens the file without it.
        Database db(path, Database::Access::Create);
        db.exec(schema::CardsTable);
        db.exec(schema::KeywordsTable);
        Statement card(db, "INSERT INTO tblCards (ID, Name, \"Group\", normalmeaning, ReversedMeaning) "
                           "VALUES (?, ?, ?, ?, ?)");
        for (const CardRow& row : Cards) {
            card.bind(1, row.id).bind(2, QString::fromLatin1(row.name)).bind(3, row.group);
            card.bind(4, QStringLiteral("Upright %1").arg(row.id)).bind(5, QStringLiteral("Reversed %1").arg(row.id));
            card.run();
            // The prepared insert is reset and reused for the next row.
            card.reset();
        }
        // Keyword rows of two cards, interleaved and out of Id order; one text repeats and one is null.
        Statement keyword(db, "INSERT INTO tblKeywords (Id, CardID, CardName, Keyword) VALUES (?, ?, '', ?)");
        const std::tuple<int, int, const char*> keywords[] = {
            {30, 1, "beginnings"}, {10, 1, "innocence"}, {20, 2, "skill"}, {15, 1, "innocence"}, {25, 2, nullptr}};
        // No text is bound for the null keyword; the tests read it back as a null QString.
        for (const auto& [id, cardId, text] : keywords) {
            keyword.bind(1, id).bind(2, cardId);
            if (text)
                keyword.bind(3, QString::fromLatin1(text));
            keyword.run();
            keyword.reset();
        }
    }

    // Opens a fresh connection for each write, so the fixture holds no connection open between
    // calls.
    void storePicture(qint64 id, const QByteArray& bytes) {
        Database db(path);
        Statement update(db, "UPDATE tblCards SET PictureData = ? WHERE ID = ?");
        // isNull tells QByteArray() from QByteArray(""): the first writes SQL NULL, the second an
        // empty blob, the EmptyBytes case.
        if (bytes.isNull())
            update.bindNull(1);
        else
            update.bindBlob(1, bytes);
        update.bind(2, id).run();
    }

    test::TempProgramFolder folder;
    QString path;
};

struct GroupCase {
    const char* name;
    std::vector<int> groups;
    std::vector<qint64> ids;
};

class CardStoreGroups : public CardStoreTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CardStoreGroups, HoldsTheCardsOfTheChosenGroupsInIdOrder) {
    CardStore store(path);
    std::vector<qint64> ids;
    // Cards come back in ascending ID, whatever order the groups were asked for.
    for (const Card& card : store.cardsOfGroups(GetParam().groups))
        ids.push_back(card.id);
    EXPECT_EQ(ids, GetParam().ids);
}

// GroupsOutOfOrder asks for {4,0,2} and expects 1, 2, 7, 8, 11, 12: sorted IDs, not grouped by the
// order asked. An empty list gives no cards.
INSTANTIATE_TEST_SUITE_P(Choices, CardStoreGroups,
                         ::testing::Values(GroupCase{"MajorArcana", {0}, {1, 2}}, GroupCase{"Swords", {4}, {11, 12}},
                                           GroupCase{"MinorArcana", {1, 2, 3, 4}, {3, 4, 7, 8, 9, 11, 12}},
                                           GroupCase{"GroupsOutOfOrder", {4, 0, 2}, {1, 2, 7, 8, 11, 12}},
                                           GroupCase{"AllGroups", {0, 1, 2, 3, 4}, {1, 2, 3, 4, 7, 8, 9, 11, 12}},
                                           GroupCase{"NoGroup", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardStoreTest, ACardCarriesItsNameGroupAndBothMeanings) {
    CardStore store(path);
    const std::vector<Card> cards = store.cardsOfGroups({2});
    ASSERT_EQ(cards.size(), 2u);
    // Group 2 holds IDs 7 and 8, so the second card is 8, whose name's apostrophe must survive the
    // round trip.
    const Card& card = cards[1];
    EXPECT_EQ(card.id, 8);
    EXPECT_EQ(card.name, QStringLiteral("The Page's Wand"));
    EXPECT_EQ(card.group, 2);
    EXPECT_EQ(card.uprightMeaning, QStringLiteral("Upright 8"));
    EXPECT_EQ(card.reversedMeaning, QStringLiteral("Reversed 8"));
    // A list naming group 0 twice throws std::invalid_argument.
    EXPECT_THROW(store.cardsOfGroups({0, 1, 2, 3, 4, 0}), std::invalid_argument);
}

TEST_F(CardStoreTest, KeywordsAreReadInTheOrderTheyWereStored) {
    CardStore store(path);
    // The expected lists follow Id order: card 1's keywords 10, 15 and 30, not their insertion
    // order 30, 10, 15. The repeated text is kept twice.
    EXPECT_EQ(store.keywordsOf(1), (QStringList{"innocence", "innocence", "beginnings"}));
    EXPECT_EQ(store.keywordsOf(2), (QStringList{"skill", QString()}));
    EXPECT_TRUE(store.keywordsOf(99).isEmpty());

    // All keywords of all cards in one list, again by Id: 10, 15, 20, 25, 30.
    const std::vector<CardKeyword> all = store.allKeywords();
    std::vector<std::pair<qint64, QString>> read;
    for (const CardKeyword& keyword : all)
        read.emplace_back(keyword.cardId, keyword.text);
    const std::vector<std::pair<qint64, QString>> expected{
        {1, "innocence"}, {1, "innocence"}, {2, "skill"}, {2, QString()}, {1, "beginnings"}};
    EXPECT_EQ(read, expected);
}

TEST_F(CardStoreTest, CardNamesCoverEveryGroup) {
    const QHash<qint64, QString> names = CardStore(path).cardNames();
    EXPECT_EQ(names.size(), qsizetype(std::size(Cards)));
    for (const CardRow& row : Cards)
        EXPECT_EQ(names.value(row.id), QString::fromLatin1(row.name));
}

TEST_F(CardStoreTest, PictureBytesComeBackUnchangedAndDecodeInMemory) {
    const QByteArray large = noiseJpeg(150, 150);
    const QByteArray small = test::PngBytes(QImage(10, 16, QImage::Format_RGB32));
    ASSERT_GT(large.size(), 20000);
    storePicture(1, large);
    storePicture(2, small);
    // No temporary file on the way: with no folder for one, the pictures still decode.
    const QByteArray tempFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.file(QStringLiteral("no-such-folder")).toUtf8());

    // With TMPDIR on a missing folder, the decodes below must work in memory.
    CardStore store(path);
    EXPECT_EQ(store.pictureBytes(1), large);
    EXPECT_EQ(store.pictureBytes(2), small);
    EXPECT_EQ(store.picture(1).size(), QSize(150, 150));
    EXPECT_EQ(store.picture(2).size(), QSize(10, 16));
    qputenv("TMPDIR", tempFolder);
}

struct MissingPicture {
    const char* name;
    qint64 id;
    QByteArray stored; // null: a null field
};

class CardStoreMissingPictures : public CardStoreTest, public ::testing::WithParamInterface<MissingPicture> {};

TEST_P(CardStoreMissingPictures, GiveANullImage) {
    // Always writes card 3, but the NoSuchCard case reads card 99, so its stored "x" is never
    // read.
    storePicture(3, GetParam().stored);
    CardStore store(path);
    EXPECT_TRUE(store.picture(GetParam().id).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardStoreMissingPictures,
    ::testing::Values(MissingPicture{"NullField", 3, QByteArray()}, MissingPicture{"EmptyBytes", 3, QByteArray("")},
                      MissingPicture{"NotAPicture", 3, QByteArray::fromHex("00112233445566778899")},
                      MissingPicture{"NoSuchCard", 99, QByteArray("x")}),
    [](const auto& info) { return std::string(info.param.name); });

// A face as the picture tool stores it: with a small copy, which here shows another colour so that it is known
// which of the two was read.
TEST_F(CardStoreTest, APictureIsReadFromItsSmallCopyWhereThatFillsTheBoxWithoutEnlarging) {
    QImage face(600, 1000, QImage::Format_RGB32);
    face.fill(Qt::darkGreen);
    {
        Database db(path);
        // The real store makes a 300x500 copy, which is then overwritten in yellow, so the pixel
        // colour shows which picture was read.
        storeCardPicture(db, 1, test::PngBytes(face));
        Statement mark(db, "UPDATE tblSmallPictures SET PictureData = ? WHERE CardID = 1");
        QImage small(300, 500, QImage::Format_RGB32);
        small.fill(Qt::yellow);
        mark.bindBlob(1, test::PngBytes(small)).run();
    }
    CardStore store(path);
    const struct {
        QSize device;
        bool small;
    } cases[] = {{{235, 392}, true},  {{300, 500}, true},  {{640, 500}, true},   {{300, 900}, true},
                 {{302, 504}, false}, {{470, 784}, false}, {{1200, 2000}, false}};
    for (const auto& c : cases) {
        const CardPicture picture = store.picture(1, c.device);
        const QSize size = c.small ? QSize(300, 500) : QSize(600, 1000);
        EXPECT_EQ(picture.image.size(), size) << c.device.width() << "x" << c.device.height();
        EXPECT_EQ(picture.image.pixelColor(5, 5), QColor(c.small ? Qt::yellow : Qt::darkGreen));
        EXPECT_EQ(picture.largest, !c.small);
    }
    // With no box, the stored picture itself is read.
    EXPECT_EQ(store.picture(1).size(), QSize(600, 1000)) << "read without a box: the stored picture";
    // A card whose picture fits the box has no small copy; so has every card of a file without the table.
    storePicture(2, test::PngBytes(QImage(10, 16, QImage::Format_RGB32)));
    EXPECT_EQ(store.picture(2, QSize(235, 392)).image.size(), QSize(10, 16));
    EXPECT_TRUE(store.picture(2, QSize(235, 392)).largest);
}

// Files made before the pictures moved behind the meanings hold PictureData fourth; every query names its fields,
// so they read the same.
TEST(CardStoreFiles, AFileWithThePicturesBeforeTheMeaningsReadsTheSame) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("learn.dll"));
    {
        Database db(path, Database::Access::Create);
        // The older layout puts PictureData fourth, between the group and the meanings.
        db.exec("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER NOT NULL, "
                "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT)");
        db.exec(schema::KeywordsTable);
        Statement card(db, "INSERT INTO tblCards VALUES (?, ?, ?, ?, ?, ?)");
        // The large JPEG makes each row span several pages between a card's name and its meanings.
        const QByteArray large = noiseJpeg(600, 1000); // its pages lie between a card's name and its meanings
        for (int id = 1; id <= 3; ++id) {
            // Card 2 is in group 1, so group 0 holds cards 1 and 3.
            card.bind(1, id).bind(2, QStringLiteral("Card %1").arg(id)).bind(3, id == 2 ? 1 : 0);
            card.bindBlob(4, large);
            card.bind(5, QStringLiteral("Upright %1").arg(id)).bind(6, QStringLiteral("Reversed %1").arg(id));
            card.run();
            card.reset();
        }
        // Card 3 gets a magenta PNG by a raw UPDATE; this file has no tblSmallPictures table.
        Statement picture(db, "UPDATE tblCards SET PictureData = ? WHERE ID = 3");
        QImage face(600, 1000, QImage::Format_RGB32);
        face.fill(Qt::magenta);
        picture.bindBlob(1, test::PngBytes(face)).run();
    }
    CardStore store(path);
    const std::vector<Card> cards = store.cardsOfGroups({0});
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].name, QStringLiteral("Card 1"));
    EXPECT_EQ(cards[0].uprightMeaning, QStringLiteral("Upright 1"));
    EXPECT_EQ(cards[1].name, QStringLiteral("Card 3"));
    EXPECT_EQ(cards[1].reversedMeaning, QStringLiteral("Reversed 3"));
    EXPECT_EQ(store.cardNames().value(2), QStringLiteral("Card 2"));
    EXPECT_EQ(store.picture(1).size(), QSize(600, 1000));
    // No small copies in such a file: the stored picture, whatever the box.
    const CardPicture small = store.picture(3, QSize(235, 392));
    // Pixel (300,500) exists only in the full 600x1000 picture, so reading it shows no copy was
    // used.
    EXPECT_EQ(small.image.pixelColor(300, 500), QColor(Qt::magenta));
    EXPECT_TRUE(small.largest);
}

TEST(CardStoreFiles, AFileThatIsNoCardFileFailsWithTheReason) {
    test::TempProgramFolder folder;
    const QString missing = folder.file(QStringLiteral("learn.dll"));
    // Braces build a temporary; with parentheses the statement would declare a variable named
    // missing instead of opening the file.
    EXPECT_THROW(CardStore{missing}, DbError);
    // Opening must never create the file it was asked to read.
    EXPECT_FALSE(QFile::exists(missing)) << "a missing file is never created";

    const QString text = folder.file(QStringLiteral("text.dll"));
    test::WriteBytes(text, QByteArray("this is no database, only some text"));
    try {
        CardStore store(text);
        FAIL() << "opened a text file";
    } catch (const DbError& error) {
        // The error message must name the path of the file that failed.
        EXPECT_TRUE(error.message().contains(text)) << error.what();
    }

    // A database without the card tables opens; its first read fails.
    const QString other = folder.file(QStringLiteral("other.dll"));
    test::ExecSql(other, {"CREATE TABLE other (x)"});
    // Opening succeeds on any SQLite database; each read then throws DbError because the card
    // tables are missing.
    CardStore store(other);
    EXPECT_THROW(store.cardsOfGroups({0}), DbError);
    EXPECT_THROW(store.keywordsOf(1), DbError);
    EXPECT_THROW(store.picture(1), DbError);
}

} // namespace
