#include "data/CardPictureTool.h"

#include "data/Recordset.h"

#include "Fixtures.h"
#include "TestPlatform.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

QByteArray png(QColor colour) {
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(colour);
    return test::PngBytes(image);
}

const char* const CardTable = "CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER, "
                              "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT)";
const char* const KeywordTable =
    "CREATE TABLE tblKeywords (Id INTEGER PRIMARY KEY, CardID INTEGER NOT NULL, CardName TEXT, Keyword TEXT)";

class PicEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        database = folder.file(QStringLiteral("learn.dll"));
    }
    // Five cards; only the second has a picture (red).
    void makeFiveCards() {
        test::ExecSql(database, {CardTable, KeywordTable,
                                 "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0),"
                                 "(2,'The Magician',0),(3,'The High Priestess',0),(4,'The Empress',0),"
                                 "(5,'The Emperor',0)"});
        storePicture(2, png(Qt::red));
    }
    // All 78 cards, named "Card 1" to "Card 78".
    void makeFullDeck() {
        test::ExecSql(database, {CardTable, KeywordTable,
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 78) "
                                 "INSERT INTO tblCards (ID, Name, \"Group\") SELECT i, 'Card ' || i, 0 FROM n"});
    }
    void storePicture(int id, const QByteArray& bytes) {
        Connection c;
        OpenDatabase(c, database);
        Recordset row;
        OpenQuery(row, c, QStringLiteral("SELECT * FROM tblCards WHERE ID=%1").arg(id));
        row.Fields(QStringLiteral("PictureData")).AppendChunk(bytes);
        row.Update();
    }
    QVariant stored(const QString& sql, const QString& field) {
        Connection c;
        OpenDatabase(c, database);
        Recordset rs;
        OpenQuery(rs, c, sql);
        return rs.IsEOF() ? QVariant() : rs.Value(field);
    }
    QByteArray pictureOf(int id) {
        return stored(QStringLiteral("SELECT * FROM tblCards WHERE ID=%1").arg(id), QStringLiteral("PictureData"))
            .toByteArray();
    }
    static QRgb centre(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2); }

    test::TempProgramFolder folder;
    QString database;
};

TEST_F(PicEntryTest, OpeningShowsNothingNextShowsTheSecondCardAndTheEndsHold) {
    makeFiveCards();
    CardPictureTool window;
    ASSERT_TRUE(window.Form_Load());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lumadex v1.65"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Label1"));
    EXPECT_TRUE(window.picture().isNull());

    window.Command2->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Magician"));
    ASSERT_FALSE(window.picture().isNull());
    EXPECT_EQ(centre(window.picture()), QColor(Qt::red).rgb());

    window.Command3->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Fool"));
    EXPECT_TRUE(window.picture().isNull()) << "a card without a picture leaves the box empty";

    window.Command3->click(); // before the first card: the display stays
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Fool"));
    window.Command2->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Fool"));

    for (int i = 0; i < 4; ++i)
        window.Command2->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Emperor"));
    window.Command2->click(); // past the last card: the display stays
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Emperor"));
    window.Command3->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Emperor"));
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(PicEntryTest, SetPictureStoresTheFilesBytesAndPagingShowsItAgain) {
    makeFiveCards();
    const QByteArray blue = png(Qt::blue);
    test::WriteBytes(folder.file(QStringLiteral("magician.png")), blue);
    CardPictureTool window;
    ASSERT_TRUE(window.Form_Load());
    window.Command2->click();

    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("magician.png")));
    window.cmdSetPicture->click();
    ASSERT_EQ(test::recorder().dialogs.size(), 1u);
    EXPECT_EQ(test::recorder().dialogs[0].filter,
              QStringLiteral("All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif *.png)"));
    EXPECT_EQ(centre(window.picture()), QColor(Qt::blue).rgb());
    EXPECT_EQ(pictureOf(2), blue);

    window.Command3->click();
    window.Command2->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("The Magician"));
    EXPECT_EQ(centre(window.picture()), QColor(Qt::blue).rgb());

    window.cmdSetPicture->click(); // cancelled
    EXPECT_EQ(pictureOf(2), blue);
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(PicEntryTest, AFileThatIsNoPictureOrNoCurrentCardWritesNothing) {
    makeFiveCards();
    const QByteArray red = png(Qt::red);
    test::WriteBytes(folder.file(QStringLiteral("scan.jpg")), "this is a text file, not a JPEG");
    test::WriteBytes(folder.file(QStringLiteral("good.png")), png(Qt::green));
    CardPictureTool window;
    ASSERT_TRUE(window.Form_Load());
    window.Command2->click();

    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("scan.jpg")));
    window.cmdSetPicture->click();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("scan.jpg is not a picture that can be shown.\rNothing was stored."));
    EXPECT_EQ(pictureOf(2), red);
    EXPECT_EQ(centre(window.picture()), QColor(Qt::red).rgb()) << "the card's own picture stays on screen";

    for (int i = 0; i < 4; ++i)
        window.Command2->click(); // now past the last card
    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("good.png")));
    window.cmdSetPicture->click();
    ASSERT_EQ(test::recorder().messages.size(), 2u);
    EXPECT_EQ(test::recorder().messages[1].text,
              QStringLiteral("There is no current card to take the picture.\rMove to a card with Next or Prev first."));
    EXPECT_EQ(test::recorder().dialogs.size(), 1u) << "no dialog without a card to give the picture to";
    EXPECT_TRUE(pictureOf(5).isNull());
}

TEST_F(PicEntryTest, Command4WritesSevenKeywordRowsPerCardAndClearsTheFilter) {
    makeFullDeck();
    CardPictureTool window;
    ASSERT_TRUE(window.Form_Load());
    window.Command4->click();

    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) AS n FROM tblKeywords"), QStringLiteral("n")).toInt(), 546);
    Connection c;
    OpenDatabase(c, database);
    Recordset rows;
    OpenQuery(rows, c, QStringLiteral("SELECT * FROM tblKeywords ORDER BY Id"));
    for (int k = 1; k <= 7; ++k, rows.MoveNext()) {
        EXPECT_EQ(rows.Integer(QStringLiteral("Id")), k);
        EXPECT_EQ(rows.Integer(QStringLiteral("CardID")), 1);
        EXPECT_EQ(rows.Text(QStringLiteral("CardName")), QStringLiteral("Card 1"));
        EXPECT_EQ(rows.Text(QStringLiteral("Keyword")), QStringLiteral("Card 1 %1").arg(k));
    }
    rows.Move(546 - 8);
    EXPECT_EQ(rows.Integer(QStringLiteral("Id")), 546);
    EXPECT_EQ(rows.Integer(QStringLiteral("CardID")), 78);
    EXPECT_EQ(rows.Text(QStringLiteral("Keyword")), QStringLiteral("Card 78 7"));

    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(QStringLiteral("546 keyword rows were written.\r")));
    EXPECT_TRUE(test::recorder().messages[0].text.contains(QStringLiteral("filter is cleared")));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Card 1"));
    window.Command2->click();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Card 2")) << "paging sees every card again";
}

TEST_F(PicEntryTest, Command4StopsAtTheFirstRowThatCannotBeWrittenAndKeepsTheRowsBefore) {
    makeFullDeck();
    test::ExecSql(database, {"INSERT INTO tblKeywords VALUES (10, 99, 'Earlier', 'kept')"});
    CardPictureTool window;
    ASSERT_TRUE(window.Form_Load());
    window.Command4->click();

    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) AS n FROM tblKeywords"), QStringLiteral("n")).toInt(), 10);
    EXPECT_EQ(
        stored(QStringLiteral("SELECT MAX(Id) AS m FROM tblKeywords WHERE CardID < 99"), QStringLiteral("m")).toInt(),
        9);
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    const QString text = test::recorder().messages[0].text;
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Keyword row 10 (card 2) could not be written:\r")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r9 rows were written before it.\r"))) << text.toStdString();
}

TEST_F(PicEntryTest, AMissingDatabaseIsReportedAndTheButtonsAreOff) {
    CardPictureTool window;
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
        QStringLiteral("The card database could not be opened:\r") + database + QLatin1Char('\r')));
    EXPECT_FALSE(window.Command2->isEnabled());
    EXPECT_FALSE(window.cmdSetPicture->isEnabled());
    EXPECT_FALSE(window.Command4->isEnabled());
}

} // namespace
