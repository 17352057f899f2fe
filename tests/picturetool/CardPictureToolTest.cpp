/*
 * Tests the card picture tool's window against a throwaway card database built with SQL inside a
 * temporary program folder. The fixture makes the tables and cards, and `Tool` wraps one window
 * and finds its controls by object name. Each test drives buttons or keys, then checks three
 * things: what the window shows (by grabbing the picture box's pixels), what the recording
 * platform captured as messages and file dialogs, and what ended up in tblCards and tblKeywords.
 * File dialogs are answered from `openAnswers`, so an answer must be queued before the click that
 * opens the dialog, and `openCards` must succeed before any paging.
 */
#include "picturetool/CardPictureTool.h"

#include "data/Database.h"
#include "data/Schema.h"
#include "picturetool/PictureFile.h"
#include "platform/KeyboardConventions.h"

#include "Fixtures.h"
#include "KeyboardWalk.h"
#include "Mnemonics.h"
#include "ReadOnlyFolder.h"
#include "TestPlatform.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumadex;

namespace {

// Builds a 30x50 picture in one flat colour, so it has the same 3:5 shape as the cards. Because
// the colour is uniform, `shownColour` can tell which stored picture is on screen from the centre
// pixel alone.
QByteArray png(QColor colour) {
    QImage image(30, 50, QImage::Format_RGB32);
    image.fill(colour);
    return test::PngBytes(image);
}

// The tool's window and the controls a maintainer uses, found by their object names.
struct Tool {
    // Looks up each control by object name. Every lookup is checked with EXPECT_NE, so a renamed
    // control fails the test here instead of going unnoticed.
    Tool() {
        name = window.findChild<QLabel*>(QStringLiteral("cardName"));
        picture = window.findChild<QWidget*>(QStringLiteral("cardPicture"));
        previous = window.findChild<QPushButton*>(QStringLiteral("previousButton"));
        next = window.findChild<QPushButton*>(QStringLiteral("nextButton"));
        selectPicture = window.findChild<QPushButton*>(QStringLiteral("selectPictureButton"));
        keywordRows = window.findChild<QPushButton*>(QStringLiteral("keywordRowsButton"));
        for (QObject* control :
             std::initializer_list<QObject*>{name, picture, previous, next, selectPicture, keywordRows})
            EXPECT_NE(control, nullptr);
    }
    QString shownName() const { return name->text(); }
    // The colour in the middle of the picture box; 0 when the box shows only its light ground.
    QRgb shownColour() const {
        // `grab` renders the box as it is painted, so the result includes scaling and the ground
        // colour. The centre pixel is compared with the box's light ground 0xf4f1ea. For example,
        // a red picture gives 0xffff0000, while an empty box maps to 0.
        const QImage shown = picture->grab().toImage();
        const QRgb middle = shown.pixel(shown.width() / 2, shown.height() / 2);
        return middle == qRgb(0xf4, 0xf1, 0xea) ? 0 : middle;
    }
    // Where the box shows pixels of `colour`, in the box's own coordinates.
    QRect shownArea(QColor colour) const {
        const QImage shown = picture->grab().toImage();
        // Each matching pixel is joined in as a 1x1 rectangle, so the result is their bounding
        // rectangle. If no pixel matches, the result stays an empty QRect.
        QRect area;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == colour.rgb())
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    // The window owns the controls; the pointers below only refer to its children and are set in
    // the constructor body.
    CardPictureTool window;
    QLabel* name = nullptr;
    QWidget* picture = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
    QPushButton* selectPicture = nullptr;
    QPushButton* keywordRows = nullptr;
};

class CardPictureToolTest : public ::testing::Test {
protected:
    // The recording platform is installed before any window exists, so message boxes and file
    // dialogs are recorded instead of shown. Only the database path is chosen here; no file is
    // created, which the missing-database test depends on.
    void SetUp() override {
        test::InstallRecordingPlatform();
        database = folder.file(QStringLiteral("learn.dll"));
    }
    // Five cards; only the second has a picture (red).
    void makeFiveCards() {
        // Creates both tables from the schema, then cards 1 to 5 with Group 0 in a single insert.
        test::ExecSql(database, {schema::CardsTable, schema::KeywordsTable,
                                 "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0),"
                                 "(2,'The Magician',0),(3,'The High Priestess',0),(4,'The Empress',0),"
                                 "(5,'The Emperor',0)"});
        Database db(database);
        // The PNG bytes go in through a bound blob, unchanged. Only card 2 gets a picture, so
        // every other card's PictureData stays empty.
        Statement store(db, "UPDATE tblCards SET PictureData=? WHERE ID=2");
        store.bindBlob(1, png(Qt::red)).run();
    }
    // All 78 cards, named "Card 1" to "Card 78".
    void makeFullDeck() {
        // The recursive WITH counts i from 1 to 78, and each i becomes both the ID and the name
        // "Card i" in one statement.
        test::ExecSql(database, {schema::CardsTable, schema::KeywordsTable,
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 78) "
                                 "INSERT INTO tblCards (ID, Name, \"Group\") SELECT i, 'Card ' || i, 0 FROM n"});
    }
    // Opens a fresh read-only connection on each call, so it sees what the tool committed. It
    // returns a null array when no row matches; the tests also expect a null array for a card that
    // has no picture.
    QByteArray pictureOf(int id) {
        Database db(database, Database::Access::ReadOnly);
        Statement query(db, "SELECT PictureData FROM tblCards WHERE ID=?");
        query.bind(1, id);
        return query.next() ? query.blob(0) : QByteArray();
    }
    // Returns the first column of the first row, or -1 when the query yields no row.
    qint64 number(const char* sql) {
        Database db(database, Database::Access::ReadOnly);
        Statement query(db, sql);
        return query.next() ? query.integer(0) : -1;
    }

    // Owns the temporary directory that holds the database and the picture files the tests write.
    test::TempProgramFolder folder;
    QString database;
};

TEST_F(CardPictureToolTest, OpeningShowsNothingAndPagingStopsAtBothEnds) {
    makeFiveCards();
    Tool tool;
    // Before any click, the first card is current but nothing is shown: both the name and the
    // colour are empty.
    ASSERT_TRUE(tool.window.openCards(database));
    EXPECT_EQ(tool.window.windowTitle(), QStringLiteral("Lumadex v1.65"));
    EXPECT_EQ(tool.shownName(), QString());
    EXPECT_EQ(tool.shownColour(), 0u);

    // The first card is current but not shown, so Next shows the second. Moving before the first or past the
    // last card leaves the display as it was; the move back from there shows the end card again.
    struct Step {
        QPushButton* button;
        int clicks;
        const char* name;
        QRgb colour;
    };
    // Trace: Next goes from the unshown Fool to Magician (red). Prev shows Fool. A second Prev
    // moves before the first card but keeps Fool on screen, so the next Next lands on Fool, not
    // Magician. Four Nexts then reach Emperor (Magician, Priestess, Empress, Emperor). One more
    // moves past the end, and Prev comes back to Emperor.
    const Step steps[] = {
        {tool.next, 1, "The Magician", QColor(Qt::red).rgb()},
        {tool.previous, 1, "The Fool", 0},
        {tool.previous, 1, "The Fool", 0},
        {tool.next, 1, "The Fool", 0},
        {tool.next, 4, "The Emperor", 0},
        {tool.next, 1, "The Emperor", 0},
        {tool.previous, 1, "The Emperor", 0},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (int c = 0; c < steps[i].clicks; ++c)
            steps[i].button->click();
        EXPECT_EQ(tool.shownName(), QLatin1String(steps[i].name)) << "step " << i;
        EXPECT_EQ(tool.shownColour(), steps[i].colour) << "step " << i;
    }
    // Hitting either end is silent: no message is raised.
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(CardPictureToolTest, EveryButtonSaysWhatItDoesAndHasAMnemonic) {
    Tool tool;
    // The captions are sorted, so the order in which the buttons are created does not matter. An
    // exact match means no extra button exists.
    const QList<QPushButton*> buttons = tool.window.findChildren<QPushButton*>();
    QStringList captions;
    for (const QPushButton* button : buttons)
        captions << button->text();
    captions.sort();
    EXPECT_EQ(captions.join(QLatin1Char('|')).toStdString(), "&Add Keyword Rows|&Next|&Prev|&SelectPicture")
        << "a button with no action is no button";
    EXPECT_EQ(tool.keywordRows->text(), QStringLiteral("&Add Keyword Rows"));
    EXPECT_EQ(tool.shownName(), QString()) << "no placeholder text before the first card";
}

TEST_F(CardPictureToolTest, SelectPictureStoresTheFilesBytesAndPagingShowsItAgain) {
    makeFiveCards();
    const QByteArray blue = png(Qt::blue);
    test::WriteBytes(folder.file(QStringLiteral("magician.png")), blue);
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.next->click();

    // The queued path is what the recording file dialog returns for this click.
    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("magician.png")));
    tool.selectPicture->click();
    // Exactly one dialog was opened, and it offered the picture-file filter.
    ASSERT_EQ(test::recorder().dialogs.size(), 1u);
    EXPECT_EQ(test::recorder().dialogs[0].filter,
              QStringLiteral("All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif *.png)"));
    EXPECT_EQ(tool.shownColour(), QColor(Qt::blue).rgb());
    // The stored bytes equal the file's bytes exactly, so the file is stored without being
    // re-encoded.
    EXPECT_EQ(pictureOf(2), blue);

    // Paging away and back makes the window show card 2 again, now with the stored blue picture.
    tool.previous->click();
    tool.next->click();
    EXPECT_EQ(tool.shownName(), QStringLiteral("The Magician"));
    EXPECT_EQ(tool.shownColour(), QColor(Qt::blue).rgb());

    // No answer is queued, so the dialog returns nothing. That counts as a cancel and leaves the
    // stored picture as it was.
    tool.selectPicture->click(); // cancelled
    EXPECT_EQ(pictureOf(2), blue);
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(CardPictureToolTest, AFileThatIsNoPictureOrNoCurrentCardWritesNothing) {
    makeFiveCards();
    const QByteArray red = png(Qt::red);
    // Text saved under a .jpg name: the file must be refused because of its content, whatever its
    // extension.
    test::WriteBytes(folder.file(QStringLiteral("scan.jpg")), "this is a text file, not a JPEG");
    test::WriteBytes(folder.file(QStringLiteral("good.png")), png(Qt::green));
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.next->click();

    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("scan.jpg")));
    tool.selectPicture->click();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("scan.jpg is not a picture that can be shown.\rNothing was stored."));
    EXPECT_EQ(pictureOf(2), red);
    EXPECT_EQ(tool.shownColour(), QColor(Qt::red).rgb()) << "the card's own picture stays on screen";

    // From Magician, four Nexts go to Priestess, Empress, Emperor and then one step past the end,
    // where no card is current.
    for (int i = 0; i < 4; ++i)
        tool.next->click(); // now past the last card
    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("good.png")));
    tool.selectPicture->click();
    ASSERT_EQ(test::recorder().messages.size(), 2u);
    EXPECT_EQ(test::recorder().messages[1].text,
              QStringLiteral("There is no current card to take the picture.\rMove to a card with Next or Prev first."));
    // The dialog count stays at 1: the missing card is reported before any dialog is opened.
    EXPECT_EQ(test::recorder().dialogs.size(), 1u) << "no dialog without a card to give the picture to";
    EXPECT_TRUE(pictureOf(5).isNull());
}

// A maintainer with no mouse: Enter pages from the focus the tool opens with, an Alt key chooses the picture through
// the file dialog, and Shift+Tab reaches the way back.
TEST_F(CardPictureToolTest, TheKeyboardAlonePagesToACardAttachesAPictureAndPagesOn) {
    InstallKeyboardConventions(); // as the tool's main does
    makeFiveCards();
    const QByteArray blue = png(Qt::blue);
    test::WriteBytes(folder.file(QStringLiteral("priestess.png")), blue);
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.window.show();
    // Alt shortcuts only work in the active window, so the test waits for activation before
    // pressing keys.
    tool.window.activateWindow(); // the Alt keys answer in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool.window));
    // The window opens with focus on Next, so Return pages straight away.
    ASSERT_TRUE(tool.next->hasFocus()) << "paging is one key away";
    EXPECT_EQ(test::TabCycle(&tool.window),
              QStringList({"selectPictureButton", "keywordRowsButton", "previousButton", "nextButton"}));

    // Return and keypad Enter each press Next. Starting from the unshown Fool, the two presses
    // show Magician and then High Priestess.
    test::PressKey(&tool.window, Qt::Key_Return);
    test::PressKey(&tool.window, Qt::Key_Enter);
    ASSERT_EQ(tool.shownName(), QStringLiteral("The High Priestess"));

    test::recorder().openAnswers.push_back(folder.file(QStringLiteral("priestess.png")));
    // The Alt press reaches the button later through the event loop. The spy's `wait` keeps the
    // loop running until the button emits clicked.
    QSignalSpy chosen(tool.selectPicture, &QAbstractButton::clicked); // an Alt key presses a moment later
    test::PressKey(&tool.window, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(chosen.wait());
    EXPECT_EQ(test::recorder().dialogs.size(), 1u);
    // The picture is stored on card 3, the card shown when Alt+S was pressed.
    EXPECT_EQ(pictureOf(3), blue);
    EXPECT_EQ(tool.shownColour(), QColor(Qt::blue).rgb());

    ASSERT_TRUE(tool.next->hasFocus()) << "an Alt key presses its button without taking the focus from paging";
    test::PressKey(&tool.window, Qt::Key_Return);
    // Empress has no picture, so the box shows only its ground and the colour reads as 0.
    EXPECT_EQ(tool.shownName(), QStringLiteral("The Empress"));
    EXPECT_EQ(tool.shownColour(), 0u);
    // Shift+Tab moves from Next to Prev, the button just before Next in the tab cycle above.
    test::PressKey(&tool.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(tool.previous->hasFocus());
    test::PressKey(&tool.window, Qt::Key_Return);
    EXPECT_EQ(tool.shownName(), QStringLiteral("The High Priestess"));
    // High Priestess shows blue again after paging away, so the picture was read back from the
    // database and not kept on screen.
    EXPECT_EQ(tool.shownColour(), QColor(Qt::blue).rgb()) << "read back from the database";
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(CardPictureToolTest, EveryButtonHasItsOwnAltKeyAndShowsItsFocus) {
    InstallKeyboardConventions(); // as the tool's main does
    makeFiveCards();
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.window.show();
    tool.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool.window));
    // Each button's Alt key must be unique. FocusNotShown returns the controls that fail to show
    // focus, so an empty list is expected.
    EXPECT_TRUE(test::MnemonicsUnique(tool.window.findChildren<QAbstractButton*>()));
    EXPECT_EQ(test::FocusNotShown(&tool.window), QStringList());
}

TEST_F(CardPictureToolTest, OnlyARegularFileIsOpenedAndAnythingElseIsNamedInWords) {
    makeFiveCards();
    // A folder named like a picture file, to check that a folder is refused.
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("scans.png"))));
    // Opening a pipe for reading waits for a writer that never comes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(QStringLiteral("x.png"))).constData(), 0644), 0);
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.next->click();

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"scans.png", "scans.png: a folder, not a file.\rNothing was stored."},
        {"gone.png", "gone.png: cannot be read: No such file or directory.\rNothing was stored."},
        {"x.png", "x.png: not a regular file (a pipe, socket or device).\rNothing was stored."},
    };
    // Three cases: a folder, a path that never existed, and a FIFO. Messages are cleared before
    // each one so that exactly one message is counted per case, and card 2 must keep its red
    // picture every time. If the tool opened the FIFO for reading, this loop would hang.
    for (const auto& c : cases) {
        test::recorder().messages.clear();
        test::recorder().openAnswers.push_back(folder.file(QLatin1String(c.file)));
        tool.selectPicture->click();
        ASSERT_EQ(test::recorder().messages.size(), 1u) << c.file;
        EXPECT_EQ(test::recorder().messages[0].text.toStdString(), c.message);
        EXPECT_EQ(pictureOf(2), png(Qt::red)) << c.file;
    }
}

TEST_F(CardPictureToolTest, AFileOverTheLimitIsRefusedUnreadAndTheCardKeepsItsPicture) {
    makeFiveCards();
    const QString huge = folder.file(QStringLiteral("huge.png"));
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.next->click();
    // Sparse files: a real picture at the start, then nothing but length.
    for (const qint64 size : {MaxPictureFileBytes + 1, qint64(1'100'000'000)}) {
        // Labels any failure with the size being tested.
        SCOPED_TRACE(size);
        test::recorder().messages.clear();
        test::WriteBytes(huge, png(Qt::blue));
        ASSERT_TRUE(QFile::resize(huge, size));
        test::recorder().openAnswers.push_back(huge);
        tool.selectPicture->click();

        ASSERT_EQ(test::recorder().messages.size(), 1u);
        const QString text = test::recorder().messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("huge.png: larger than 20 MB (")) &&
                    text.endsWith(QStringLiteral("\rNothing was stored.")))
            << text.toStdString();
        EXPECT_EQ(pictureOf(2), png(Qt::red));
        // The red picture stays on screen; a refused file changes neither the display nor the
        // database.
        EXPECT_EQ(tool.shownColour(), QColor(Qt::red).rgb());
    }
}

TEST_F(CardPictureToolTest, ThePictureGrowsWithTheWindowAndKeepsTheCardsProportions) {
    // Cards are painted at 300x500 and soon at 600x1000: both are stored whole and shown whole.
    for (const QSize painted : {QSize(300, 500), QSize(600, 1000)}) {
        SCOPED_TRACE(painted.height());
        // Each size gets a fresh database. The removal at the end of the loop body lets
        // `makeFiveCards` create the tables and IDs 1 to 5 again without clashing.
        makeFiveCards();
        QImage card(painted, QImage::Format_RGB32);
        card.fill(Qt::darkBlue);
        const QByteArray bytes = test::PngBytes(card);
        test::WriteBytes(folder.file(QStringLiteral("card.png")), bytes);
        Tool tool;
        ASSERT_TRUE(tool.window.openCards(database));
        tool.window.show();
        tool.next->click();
        test::recorder().openAnswers.push_back(folder.file(QStringLiteral("card.png")));
        tool.selectPicture->click();
        ASSERT_EQ(pictureOf(2), bytes);

        QRect before;
        // Two window sizes are tried: the size hint, then twice the size hint. `before` starts as
        // an empty rectangle with height 0, so the first growth check only needs some picture to
        // be visible. The second check needs more than 1.5 times that height.
        for (const QSize window : {tool.window.sizeHint(), tool.window.sizeHint() * 2}) {
            tool.window.resize(window);
            const QRect shown = tool.shownArea(Qt::darkBlue);
            // The picture stays inside the box's contents, so it is never clipped.
            EXPECT_TRUE(tool.picture->contentsRect().contains(shown)) << window.height();
            // Width over height stays near 0.6 (300/500 or 600/1000), so the picture is never
            // stretched.
            EXPECT_NEAR(double(shown.width()) / shown.height(), 0.6, 0.01) << window.height();
            EXPECT_GT(shown.height(), before.height() * 3 / 2) << window.height();
            before = shown;
        }
        QFile::remove(database);
    }
}

TEST_F(CardPictureToolTest, KeywordRowsAreSevenPerCardAndPagingStartsAgainAtTheFirstCard) {
    makeFullDeck();
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.keywordRows->click();

    // 78 cards times 7 rows gives 546. Id is (card - 1) * 7 + k; for example, card 78 with k = 7
    // gives 77 * 7 + 7 = 546.
    EXPECT_EQ(number("SELECT COUNT(*) FROM tblKeywords"), 546);
    Database db(database, Database::Access::ReadOnly);
    // Reads card 1's seven rows and the very last row. Each keyword reads "Card n k", the card
    // name followed by the row's number within the card.
    Statement rows(db, "SELECT Id, CardID, CardName, Keyword FROM tblKeywords WHERE Id <= 7 OR Id = 546 ORDER BY Id");
    for (int k = 1; k <= 7; ++k) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.integer(0), k);
        EXPECT_EQ(rows.integer(1), 1);
        EXPECT_EQ(rows.text(2), QStringLiteral("Card 1"));
        EXPECT_EQ(rows.text(3), QStringLiteral("Card 1 %1").arg(k));
    }
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer(0), 546);
    EXPECT_EQ(rows.integer(1), 78);
    EXPECT_EQ(rows.text(3), QStringLiteral("Card 78 7"));

    // Exactly one Information message, which reports the count and says the filter is cleared.
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(QStringLiteral("546 keyword rows were written.\r")));
    EXPECT_TRUE(test::recorder().messages[0].text.contains(QStringLiteral("filter is cleared")));
    // After writing the rows, the tool shows Card 1, and Next reaches Card 2, so paging once again
    // covers every card.
    EXPECT_EQ(tool.shownName(), QStringLiteral("Card 1"));
    tool.next->click();
    EXPECT_EQ(tool.shownName(), QStringLiteral("Card 2")) << "paging sees every card again";
}

TEST_F(CardPictureToolTest, KeywordRowsStopAtTheFirstRowThatCannotBeWrittenAndKeepTheRowsBefore) {
    makeFullDeck();
    // Takes Id 10 in advance. With Id = (card - 1) * 7 + k, Id 10 is card 2's third row, so rows 1
    // to 9 are written and row 10 collides.
    test::ExecSql(database, {"INSERT INTO tblKeywords VALUES (10, 99, 'Earlier', 'kept')"});
    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    tool.keywordRows->click();

    // 9 new rows plus the row added beforehand make 10, so the rows written before the failure are
    // kept, not rolled back.
    EXPECT_EQ(number("SELECT COUNT(*) FROM tblKeywords"), 10);
    EXPECT_EQ(number("SELECT MAX(Id) FROM tblKeywords WHERE CardID < 99"), 9);
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    const QString text = test::recorder().messages[0].text;
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    // The message names the row and the card, explains the duplicate Id, and gives how many rows
    // were written before it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Keyword row 10 (card 2) could not be written:\rtblKeywords already "
                                               "holds a keyword row with Id 10, so the keywords exist already.\r"
                                               "9 rows were written before it.\r")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("constraint"))) << "no raw engine message";
}

TEST_F(CardPictureToolTest, AReadOnlyDatabaseIsSaidAtTheStartAndOnlyPagingIsOn) {
    test::ReadOnlyFolder readOnly(folder.file(QStringLiteral("installed")));
    // Skips the test when no read-only folder can be made here, giving the reason.
    if (!readOnly.isReady())
        GTEST_SKIP() << "no read-only folder here: " << readOnly.whyNot().toStdString();
    database = readOnly.file(QStringLiteral("learn.dll"));
    // The cards are made before `seal`, so the database is created while the folder can still be
    // written.
    makeFiveCards();
    ASSERT_TRUE(readOnly.seal());

    Tool tool;
    ASSERT_TRUE(tool.window.openCards(database));
    // The read-only state is reported while opening, before any store is attempted.
    ASSERT_EQ(test::recorder().messages.size(), 1u) << "said before anything is tried";
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(test::recorder().messages[0].text.toStdString(),
              (database + QStringLiteral(" cannot be changed: the file is read-only.\rPictures and keyword rows cannot "
                                         "be stored. To edit a copy, start the tool with --database and the copy's "
                                         "path."))
                  .toStdString());
    // A notice label stays visible and names the database path, in addition to the message box.
    const auto* notice = tool.window.findChild<QLabel*>(QStringLiteral("readOnlyNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(notice->text().contains(database));
    // Both storing buttons are disabled, while paging still works.
    EXPECT_FALSE(tool.selectPicture->isEnabled());
    EXPECT_FALSE(tool.keywordRows->isEnabled());

    // Next, Next, Prev goes Magician, Priestess, Magician; the red picture is still read from the
    // read-only file.
    tool.next->click();
    tool.next->click();
    tool.previous->click();
    EXPECT_EQ(tool.shownName(), QStringLiteral("The Magician"));
    EXPECT_EQ(tool.shownColour(), QColor(Qt::red).rgb());
    // Paging raises no further message.
    EXPECT_EQ(test::recorder().messages.size(), 1u);
}

TEST_F(CardPictureToolTest, AMissingDatabaseIsReportedAndTheButtonsAreOff) {
    Tool tool;
    // `database` was never created because no cards were made, so opening fails.
    EXPECT_FALSE(tool.window.openCards(database));
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
        QStringLiteral("The card database could not be opened:\r") + database + QLatin1Char('\r')));
    // With no database open, all four buttons are disabled, paging included.
    for (QPushButton* button : {tool.previous, tool.next, tool.selectPicture, tool.keywordRows})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // A failed open leaves no database file behind.
    EXPECT_FALSE(QFile::exists(database)) << "the tool never makes a database";
}

} // namespace
