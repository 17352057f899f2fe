/*
 * Tests the Recordset, Connection and Field layer, which gives record-set style access over the
 * same database files: cursor moves with BOF and EOF, filters, AddNew and Update, and chunked blob
 * fields. The fixture seeds tblCards, which has a PictureData blob column, and an empty
 * tblKeywords, then opens its Connection through OpenDatabase. query() opens a Recordset through
 * OpenQuery. Writes are checked by opening the file again through a second Connection, and every
 * failure is expected as a DbError.
 */
#include "data/Recordset.h"

#include "Fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.file(QStringLiteral("learn.dll"));
        test::ExecSql(
            path,
            {
                "CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, \"Group\" INTEGER, PictureData BLOB)",
                "INSERT INTO tblCards VALUES (1,'The Fool',0,NULL),(2,'The Magician',0,NULL),(3,'Ace of Cups',1,NULL),"
                "(4,'Two of Cups',1,NULL),(5,'Ace of Wands',2,NULL)",
                "CREATE TABLE tblKeywords (Id INTEGER PRIMARY KEY, CardID INTEGER, CardName TEXT, Keyword TEXT)",
            });
        OpenDatabase(connection, path);
    }

    // Opens a new Recordset on the fixture's connection and returns it by value.
    Recordset query(const char* sql) {
        Recordset rs;
        OpenQuery(rs, connection, QString::fromLatin1(sql));
        return rs;
    }

    test::TempProgramFolder folder;
    QString path;
    Connection connection;
};

TEST_F(RecordsetTest, ConnectionStringNamesDriverPasswordAndFile) {
    // The string names the driver, an empty user id and a password, and ends with the file path.
    EXPECT_EQ(connection.ConnectionString(),
              QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb);UID=;PWD=Xk7Qm2Lr9Tb4Vw8Zp3;DBQ=") + path);
    EXPECT_EQ(connection.CursorLocation(), 3);
}

TEST_F(RecordsetTest, GroupQueryIsQuotedForTheEngineAndOrdered) {
    // EngineQueryText wraps each bare Group in double quotes before the engine sees the query.
    EXPECT_EQ(EngineQueryText(QStringLiteral("SELECT * FROM tblCards WHERE (Group=0) OR (Group=2) ORDER BY ID")),
              QStringLiteral("SELECT * FROM tblCards WHERE (\"Group\"=0) OR (\"Group\"=2) ORDER BY ID"));
    Recordset rs = query("SELECT * FROM tblCards WHERE (Group=0) OR (Group=2) ORDER BY ID");
    // Groups 0 and 2 give IDs 1, 2 and 5.
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("The Fool"));
    // From the first row, Move(2) lands on the third row, ID 5.
    rs.Move(2);
    EXPECT_EQ(rs.Integer(QStringLiteral("ID")), 5);
}

TEST_F(RecordsetTest, MovesReachBofAndEof) {
    Recordset rs = query("SELECT * FROM tblCards");
    EXPECT_FALSE(rs.IsBOF());
    rs.Move(0);
    // Move(0) stays on row 1, and "Id" finds the ID column.
    EXPECT_EQ(rs.Integer(QStringLiteral("Id")), 1) << "Move 0 leaves the row unchanged; names ignore case";
    rs.MovePrevious();
    // Stepping back from the first row sets BOF, and reading a field there throws.
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.Value(QStringLiteral("Name")), DbError);
    rs.MoveFirst();
    // Five steps from the first of five rows move past the last row into EOF, and a further
    // MoveNext throws.
    for (int i = 0; i < 5; ++i)
        rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.MoveNext(), DbError);
    rs.MovePrevious();
    EXPECT_EQ(rs.Text(QStringLiteral("NAME")), QStringLiteral("Ace of Wands"));
}

TEST_F(RecordsetTest, EmptyResultIsBothBofAndEof) {
    // When no row matches, the recordset is both BOF and EOF.
    Recordset rs = query("SELECT DISTINCT * FROM tblKeywords WHERE CardID=99");
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(RecordsetTest, FilterNarrowsToOneCardAndClears) {
    Recordset rs = query("SELECT * FROM tblCards");
    rs.Move(3);
    // The filter applies even though the cursor was moved before, and it makes the matching card
    // current.
    rs.SetFilter(QStringLiteral("ID=5"));
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(QStringLiteral("Name")), QStringLiteral("Ace of Wands"));
    rs.SetFilter(QStringLiteral("ID=42"));
    EXPECT_EQ(rs.RecordCount(), 0);
    // A null QString clears the filter.
    rs.SetFilter(QString());
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.Integer(QStringLiteral("ID")), 1) << "clearing the filter makes the first row current";
    // A filter using LIKE is refused.
    EXPECT_THROW(rs.SetFilter(QStringLiteral("Name LIKE 'x'")), DbError);
}

TEST_F(RecordsetTest, AddNewAndUpdateReachTheFile) {
    Recordset keywords = query("SELECT * FROM tblKeywords");
    // Each pass runs AddNew, sets the fields, then writes the row with Update.
    for (int k = 1; k <= 2; ++k) {
        keywords.AddNew();
        keywords.SetValue(QStringLiteral("Id"), k);
        keywords.SetValue(QStringLiteral("CardID"), 1);
        keywords.SetValue(QStringLiteral("Keyword"), QStringLiteral("The Fool %1").arg(k));
        keywords.Update();
    }
    EXPECT_EQ(keywords.RecordCount(), 2);

    Recordset cards = query("SELECT * FROM tblCards");
    // Move(1) from the first row selects ID 2.
    cards.Move(1);
    cards.SetValue(QStringLiteral("Name"), QStringLiteral("The Juggler"));
    cards.Update();

    Connection other;
    OpenDatabase(other, path);
    Recordset reread;
    OpenQuery(reread, other, QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE CardID=1"));
    ASSERT_EQ(reread.RecordCount(), 2);
    reread.MoveNext();
    EXPECT_EQ(reread.Text(QStringLiteral("keyword")), QStringLiteral("The Fool 2"));
    // A recordset from a DISTINCT query refuses AddNew.
    EXPECT_THROW(reread.AddNew(), DbError) << "a DISTINCT query cannot be written back";
    // OpenQuery reopens the existing reread on a new query.
    OpenQuery(reread, other, QStringLiteral("SELECT * FROM tblCards WHERE ID=2"));
    EXPECT_EQ(reread.Text(QStringLiteral("Name")), QStringLiteral("The Juggler"));
}

TEST_F(RecordsetTest, DuplicateKeyFailsAndKeepsEarlierRows) {
    Recordset keywords = query("SELECT * FROM tblKeywords");
    keywords.AddNew();
    keywords.SetValue(QStringLiteral("Id"), 1);
    keywords.Update();
    keywords.AddNew();
    keywords.SetValue(QStringLiteral("Id"), 1);
    // The second row reuses Id 1, so Update throws and the first row stays.
    EXPECT_THROW(keywords.Update(), DbError);
    Recordset reread = query("SELECT * FROM tblKeywords");
    EXPECT_EQ(reread.RecordCount(), 1);
}

TEST_F(RecordsetTest, ChunksReplaceThenAppendOnOneRow) {
    Recordset cards = query("SELECT * FROM tblCards");
    // The first Update writes 30000 bytes of 'a' into the first card.
    cards.Fields(QStringLiteral("PictureData")).AppendChunk(QByteArray(30000, 'a'));
    cards.Update();
    cards.Fields(QStringLiteral("PictureData")).AppendChunk(QByteArray("xy"));
    cards.Fields(QStringLiteral("PictureData")).AppendChunk(QByteArray("z"));
    // The first chunk after an Update replaces the field, and later chunks append to it, so the
    // field now holds xy followed by z.
    cards.Update();

    Recordset reread = query("SELECT * FROM tblCards");
    Field picture = reread.Fields(QStringLiteral("PictureData"));
    EXPECT_EQ(picture.ActualSize(), 3) << "a smaller picture over a larger one leaves only the new bytes";
    EXPECT_EQ(picture.GetChunk(picture.ActualSize()), QByteArray("xyz"));
    reread.MoveNext();
    // The second card's PictureData is NULL, and GetChunk on it throws.
    EXPECT_THROW(reread.Fields(QStringLiteral("PictureData")).GetChunk(10), DbError) << "a null field has no bytes";
}

// The Recordset must still update after the Connection variable it was opened through has been
// destroyed.
TEST_F(RecordsetTest, RecordsetOutlivesTheConnectionVariable) {
    Recordset rs;
    {
        Connection local;
        OpenDatabase(local, path);
        OpenQuery(rs, local, QStringLiteral("SELECT * FROM tblCards"));
    }
    rs.SetValue(QStringLiteral("Name"), QStringLiteral("Le Mat"));
    EXPECT_NO_THROW(rs.Update());
}

struct BadOpen {
    const char* name;
    QByteArray bytes; // empty name: no file at all
};

class BadDatabaseTest : public ::testing::TestWithParam<BadOpen> {};

// After a failed open, the connection stays closed but keeps the connection string for the path,
// and a query through it throws.
TEST_P(BadDatabaseTest, FailsWithAClearErrorAndLeavesAClosedConnection) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("tarot.dll"));
    if (!GetParam().bytes.isNull())
        test::WriteBytes(path, GetParam().bytes);
    Connection connection;
    try {
        OpenDatabase(connection, path);
        FAIL() << "opened " << GetParam().name;
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().contains(path)) << error.what();
    }
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(connection.ConnectionString(), ConnectionStringFor(path));
    Recordset rs;
    EXPECT_THROW(OpenQuery(rs, connection, QStringLiteral("Select * from tarot")), DbError);
    // The file exists afterwards only when the test wrote it.
    EXPECT_FALSE(QFile::exists(path) && GetParam().bytes.isNull()) << "a missing file is never created";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDatabaseTest,
    ::testing::Values(BadOpen{"missing", QByteArray()}, BadOpen{"text", QByteArray("Key,Link\nFool,x\n").repeated(200)},
                      BadOpen{"truncated header", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xff')}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// Both a missing table and malformed text throw from OpenQuery.
TEST(QueryErrors, MissingTableAndBadTextFail) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("update.dll"));
    test::ExecSql(path, {"CREATE TABLE other (x)"});
    Connection connection;
    OpenDatabase(connection, path);
    Recordset rs;
    EXPECT_THROW(OpenQuery(rs, connection, QStringLiteral("Select * from tarot")), DbError);
    EXPECT_THROW(OpenQuery(rs, connection, QStringLiteral("Selec * frm")), DbError);
}

TEST(QueryErrors, ViewsInAStrangersFileAreRefused) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("update.dll"));
    // A view named like the table, reading a file: a stranger's update file must not get to run it.
    test::ExecSql(path, {"CREATE TABLE real (Key, Link, Names)", "CREATE VIEW tarot AS SELECT * FROM real"});
    Connection connection;
    OpenDatabase(connection, path);
    Recordset rs;
    // Opening a query that would read through the planted view throws.
    EXPECT_THROW(OpenQuery(rs, connection, QStringLiteral("Select * from tarot")), DbError);
}

} // namespace
