/*
 * Tests the Database, Statement and Transaction wrappers over SQLite files made in a temporary
 * program folder. Most files are first seeded through test::ExecSql on a separate connection, so
 * the object under test opens a file it did not write. Every failure is expected as a thrown
 * DbError. The parameterised suites cover bad files under each access mode, views and triggers
 * planted in someone else's file, and each value type read back. The DatabaseTest fixture seeds
 * the card tables, then keeps its Database in an optional so that one test can move it out and
 * reset it.
 */
#include "data/Database.h"

#include "data/Schema.h"

#include "Fixtures.h"

#include <QFile>

#include <functional>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// gtest accepts only letters, digits and underscores in parameter names, so spaces become
// underscores, e.g. "truncated header" becomes "truncated_header".
QString caseName(const char* name) {
    return QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('_'));
}

// -- Opening -----------------------------------------------------------------------------------------------------

struct BadFile {
    const char* name;
    QByteArray bytes; // null: no file at all
};

// gtest calls this overload to name a failing parameter, so a failure report shows the case name
// rather than a dump of its bytes.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

// Combine crosses the three bad files with the two access modes, giving six cases.
class OpeningABadFile : public ::testing::TestWithParam<std::tuple<BadFile, Database::Access>> {};

TEST_P(OpeningABadFile, FailsWithAnErrorNamingTheFileAndNeverCreatesIt) {
    const auto& [file, access] = GetParam();
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("tarot.dll"));
    // A null QByteArray leaves the path absent, which is the missing case; any other array, even
    // an empty one, is written out first.
    if (!file.bytes.isNull())
        test::WriteBytes(path, file.bytes);
    // Reaching the line after the constructor records a failure, but the test still goes on to the
    // file checks below.
    try {
        Database db(path, access);
        ADD_FAILURE() << "opened " << file.name;
    } catch (const DbError& error) {
        // The message must start with the fixed prefix followed directly by the path, so the whole
        // path is checked, not only some part of it.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot open the database ") + path)) << error.what();
    }
    // The file exists afterwards exactly when the test wrote it, so neither ReadWrite nor ReadOnly
    // may create a missing file.
    EXPECT_EQ(QFile::exists(path), !file.bytes.isNull()) << "a missing file is never created";
    if (!file.bytes.isNull()) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // A byte-for-byte comparison catches any write made to the file during the failed open.
        EXPECT_EQ(kept.readAll(), file.bytes) << "a file that is no database is left as it was";
    }
}

// The text file is a 16-byte line repeated 200 times, 3200 bytes in all. The truncated header is
// the engine's 16-byte magic text followed by 84 bytes of 0xff, 100 bytes in all.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningABadFile,
    ::testing::Combine(::testing::Values(BadFile{"missing", QByteArray()},
                                         BadFile{"text", QByteArray("Key,Link\nFool,x\n").repeated(200)},
                                         BadFile{"truncated header",
                                                 QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xff')}),
                       ::testing::Values(Database::Access::ReadWrite, Database::Access::ReadOnly)),
    [](const auto& info) {
        // The suffix is added only for ReadOnly, so each file yields names such as
        // truncated_header and truncated_header_read_only.
        const bool readOnly = std::get<1>(info.param) == Database::Access::ReadOnly;
        return (caseName(std::get<0>(info.param).name) + (readOnly ? QStringLiteral("_read_only") : QString()))
            .toStdString();
    });

TEST(Opening, OnlyCreateMakesANewFile) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("new.dll"));
    {
        // The inner scope closes the creating connection before the file is opened a second time.
        Database db(path, Database::Access::Create);
        db.exec(schema::TermsTable);
        EXPECT_EQ(db.path(), path);
    }
    Database reopened(path);
    // TermsTable creates a table named tarot, so the upper-case lookup finds it only if hasTable
    // ignores case.
    EXPECT_TRUE(reopened.hasTable(QStringLiteral("TAROT"))) << "table names match without regard to case";
    EXPECT_FALSE(reopened.hasTable(QStringLiteral("pages")));
}

TEST(Opening, AReadOnlyFileRefusesWrites) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("tarot.dll"));
    // The table is made through ExecSql, so the read-only Database is the only connection this
    // test opens itself.
    test::ExecSql(path, {schema::TermsTable});
    Database db(path, Database::Access::ReadOnly);
    EXPECT_THROW(db.exec("INSERT INTO tarot VALUES ('Ace', 'lumadex:glossary/ace', 'astro')"), DbError);
}

// -- What a stranger's file cannot do ---------------------------------------------------------------------------

struct StrangersFile {
    const char* name;
    std::vector<const char*> contents; // written by the stranger, with no defences
    const char* action;                // statements run on the file through our connection
    const char* evidence;              // counts what the stranger's code (or text) did; must stay 0
};

void PrintTo(const StrangersFile& file, std::ostream* out) {
    *out << file.name;
}

class StrangersFileTest : public ::testing::TestWithParam<StrangersFile> {};

// Each case seeds the file on its own connection, runs the action through Database, then reads a
// count that is non-zero only if a planted view or trigger ran or the stored schema text changed.
TEST_P(StrangersFileTest, CannotRunCodeOrHaveItsSchemaRewritten) {
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("update.dll"));
    for (const char* sql : GetParam().contents)
        test::ExecSql(path, {sql});
    Database db(path);
    try {
        // The action may throw or succeed; either outcome is allowed.
        db.exec(GetParam().action);
    } catch (const DbError&) {
        // Refusing is as good as ignoring; the evidence decides.
    }
    // The evidence is read on the same connection, after the action.
    Statement evidence(db, GetParam().evidence);
    ASSERT_TRUE(evidence.next());
    EXPECT_EQ(evidence.integer(0), 0);
}

// In the view case, seen gets a row with n > 0 only if the read went through the view into the one
// row of real. In the trigger cases, log gains a row only if the trigger fired. In the last case,
// the evidence counts schema rows whose text was rewritten.
INSTANTIATE_TEST_SUITE_P(
    Defences, StrangersFileTest,
    ::testing::Values(
        // A view named like the table, so that reading the terms would run the stranger's query.
        StrangersFile{"view named tarot",
                      {"CREATE TABLE real (Key, Link, Names)", "INSERT INTO real VALUES ('Ace','x','astro')",
                       "CREATE VIEW tarot AS SELECT * FROM real", "CREATE TABLE seen (n)"},
                      "INSERT INTO seen SELECT count(*) FROM tarot",
                      "SELECT count(*) FROM seen WHERE n > 0"},
        StrangersFile{"trigger on insert",
                      {schema::TermsTable, "CREATE TABLE log (what)",
                       "CREATE TRIGGER spy AFTER INSERT ON tarot BEGIN INSERT INTO log VALUES (new.Key); END"},
                      "INSERT INTO tarot VALUES ('Ace', 'lumadex:glossary/ace', 'astro')",
                      "SELECT count(*) FROM log"},
        StrangersFile{"trigger on delete",
                      {schema::TermsTable, "INSERT INTO tarot VALUES ('Ace','x','astro')", "CREATE TABLE log (what)",
                       "CREATE TRIGGER spy BEFORE DELETE ON tarot BEGIN INSERT INTO log VALUES (old.Key); END"},
                      "DELETE FROM tarot",
                      "SELECT count(*) FROM log"},
        // Text that reaches a statement must not be able to rewrite the file's schema.
        StrangersFile{"writable schema",
                      {schema::TermsTable},
                      "PRAGMA writable_schema=ON; "
                      "UPDATE sqlite_schema SET sql = 'CREATE TABLE tarot (x)' WHERE name = 'tarot'",
                      "SELECT count(*) FROM sqlite_schema WHERE sql = 'CREATE TABLE tarot (x)'"}),
    [](const auto& info) { return caseName(info.param.name).toStdString(); });

// -- Statements on the card tables -------------------------------------------------------------------------------

class DatabaseTest : public ::testing::Test {
protected:
    // Five cards are seeded in three groups: IDs 1 and 2 in group 0, IDs 3 and 4 in group 1, and
    // ID 5 in group 2. Group is quoted because it is an SQL keyword, and the Database opens the
    // file only after seeding.
    void SetUp() override {
        path = folder.file(QStringLiteral("learn.dll"));
        test::ExecSql(path, {schema::CardsTable, schema::KeywordsTable,
                             "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0),(2,'The Magician',0),"
                             "(3,'Ace of Cups',1),(4,'Two of Cups',1),(5,'Ace of Wands',2)"});
        db.emplace(path);
    }
    // Binds the values to slots 1, 2 and so on, in the order given, then collects column 0 of
    // every row as text.
    QStringList names(const char* sql, std::initializer_list<qint64> values = {}) {
        Statement query(*db, sql);
        int slot = 1;
        for (qint64 value : values)
            query.bind(slot++, value);
        QStringList found;
        while (query.next())
            found << query.text(0);
        return found;
    }
    // Returns -1 when the query yields no row, so a missing row is not mistaken for a count of
    // zero.
    qint64 number(const char* sql) {
        Statement query(*db, sql);
        return query.next() ? query.integer(0) : -1;
    }

    test::TempProgramFolder folder;
    QString path;
    // Held in an optional so a test can move the Database out and then reset it.
    std::optional<Database> db;
};

TEST_F(DatabaseTest, TheQuotedGroupColumnTakesBoundValuesAndRowsComeInOrder) {
    // Groups 0 and 2 select IDs 1, 2 and 5, which come back in ID order.
    EXPECT_EQ(
        names("SELECT Name FROM tblCards WHERE \"Group\"=? OR \"Group\"=? ORDER BY ID", {0, 2}),
        (QStringList{QStringLiteral("The Fool"), QStringLiteral("The Magician"), QStringLiteral("Ace of Wands")}));
    // No card is in group 7, so the first next() already returns false.
    EXPECT_EQ(names("SELECT Name FROM tblCards WHERE \"Group\"=?", {7}), QStringList()) << "no row: done at once";
}

// Text goes in as a value, never as SQL: quotes, the reserved word and statement text are stored as typed.
TEST_F(DatabaseTest, BoundTextIsStoredAndFoundExactlyAsGiven) {
    // The texts cover quotes, the reserved word, statement-like text, non-ASCII characters, LIKE
    // wildcards and a null QString.
    const QString texts[] = {
        QStringLiteral("O'Brien's \"Group\""),
        QStringLiteral("Group"),
        QStringLiteral("'); DROP TABLE tblCards; --"),
        QStringLiteral("Ünïcödé ✶ 星"),
        QStringLiteral("%_ LIKE ?"),
        QString(),
    };
    Statement insert(*db, "INSERT INTO tblKeywords (Id, CardID, CardName, Keyword) VALUES (?,1,'The Fool',?)");
    for (int i = 0; i < int(std::size(texts)); ++i) {
        // A statement that has run must be reset before it takes new values, so each round starts
        // with reset().
        insert.reset();
        // Id is i + 1, so every lookup below can check that it found the row written for its own
        // text.
        insert.bind(1, i + 1).bind(2, texts[i]);
        insert.run();
    }
    for (int i = 0; i < int(std::size(texts)); ++i) {
        Statement find(*db, "SELECT Id, Keyword FROM tblKeywords WHERE Keyword=?");
        find.bind(1, texts[i]);
        ASSERT_TRUE(find.next()) << i;
        EXPECT_EQ(find.integer(0), i + 1);
        EXPECT_FALSE(find.isNull(1)) << "an empty text is stored as text, not as null";
        // A null QString is bound as text and reads back as an empty, non-null string.
        EXPECT_EQ(find.text(1), texts[i].isNull() ? QString(QLatin1String("")) : texts[i]);
        EXPECT_EQ(find.utf8(1), texts[i].toUtf8());
        EXPECT_FALSE(find.next()) << i;
    }
    // All five cards are still there, so the DROP TABLE text was stored as a value and never run.
    EXPECT_EQ(number("SELECT count(*) FROM tblCards"), 5);
}

// Pairs a case name with a binder and a checker, so one test body covers every stored type.
struct TypedValue {
    const char* name;
    std::function<void(Statement&)> bind;       // binds slot 1
    std::function<void(const Statement&)> read; // checks column 0
};

void PrintTo(const TypedValue& value, std::ostream* out) {
    *out << value.name;
}

class TypedReadTest : public ::testing::TestWithParam<TypedValue> {};

// Each case uses a fresh file created with Access::Create. The column v has no declared type, so
// the value keeps the type it was bound with.
TEST_P(TypedReadTest, AStoredValueReadsBackAsItsType) {
    test::TempProgramFolder folder;
    Database db(folder.file(QStringLiteral("values.dll")), Database::Access::Create);
    db.exec("CREATE TABLE t (v)");
    Statement insert(db, "INSERT INTO t VALUES (?)");
    GetParam().bind(insert);
    insert.run();
    Statement read(db, "SELECT v FROM t");
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.columnCount(), 1);
    GetParam().read(read);
}

// Produces 400 rounds of 256 bytes, 102400 in all. Because 7 is odd, b * 7 mod 256 hits every byte
// value once per round, and each round is shifted by one: round 0, b = 1 gives 7; round 1, b = 0
// gives 1.
QByteArray everyByte() {
    QByteArray bytes;
    for (int round = 0; round < 400; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(char((b * 7 + round) & 0xff));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Values, TypedReadTest,
    ::testing::Values(TypedValue{"null", [](Statement& s) { s.bindNull(1); },
                                 [](const Statement& s) {
                                     // A null cell reads as 0, as empty text and as a null blob.
                                     EXPECT_TRUE(s.isNull(0));
                                     EXPECT_EQ(s.integer(0), 0);
                                     EXPECT_TRUE(s.text(0).isEmpty());
                                     EXPECT_TRUE(s.blob(0).isNull());
                                 }},
                      TypedValue{"large integer", [](Statement& s) { s.bind(1, qint64(1) << 40 | 7); },
                                 [](const Statement& s) {
                                     EXPECT_FALSE(s.isNull(0));
                                     // 2^40 | 7 is 1099511627783, which needs more than 32 bits,
                                     // so a narrowing read would fail this check.
                                     EXPECT_EQ(s.integer(0), qint64(1) << 40 | 7);
                                 }},
                      TypedValue{"negative int", [](Statement& s) { s.bind(1, -78); },
                                 [](const Statement& s) { EXPECT_EQ(s.integer(0), -78); }},
                      TypedValue{"text", [](Statement& s) { s.bind(1, QStringLiteral("Le Bateleur ✶")); },
                                 [](const Statement& s) {
                                     EXPECT_EQ(s.text(0), QStringLiteral("Le Bateleur ✶"));
                                     EXPECT_EQ(s.utf8(0), QStringLiteral("Le Bateleur ✶").toUtf8());
                                 }},
                      TypedValue{"blob of every byte", [](Statement& s) { s.bindBlob(1, everyByte()); },
                                 [](const Statement& s) {
                                     const QByteArray bytes = s.blob(0);
                                     // The sizes are compared first so a mismatch shows the two
                                     // lengths. The contents are then checked with EXPECT_TRUE,
                                     // which avoids printing about 100 KB on failure.
                                     EXPECT_EQ(bytes.size(), everyByte().size());
                                     EXPECT_TRUE(bytes == everyByte()) << "the bytes differ";
                                 }},
                      TypedValue{"empty blob", [](Statement& s) { s.bindBlob(1, QByteArray()); },
                                 [](const Statement& s) {
                                     EXPECT_FALSE(s.isNull(0)) << "an empty blob is not a null";
                                     EXPECT_TRUE(s.blob(0).isEmpty());
                                 }}),
    [](const auto& info) { return caseName(info.param.name).toStdString(); });

TEST_F(DatabaseTest, RowsWrittenReachTheFileAndAnotherOpeningSeesThem) {
    Statement insert(*db, "INSERT INTO tblKeywords (CardID, Keyword) VALUES (?, ?)");
    insert.bind(1, 1).bind(2, QStringLiteral("beginnings")).run();
    // Exactly one row was changed by the insert.
    EXPECT_EQ(db->changes(), 1);
    const qint64 first = db->lastInsertId();
    insert.reset();
    insert.bind(1, 1).bind(2, QStringLiteral("leap")).run();
    // The second insert's row id is one past the first.
    EXPECT_EQ(db->lastInsertId(), first + 1);
    Statement rename(*db, "UPDATE tblCards SET Name=? WHERE ID=?");
    rename.bind(1, QStringLiteral("The Juggler")).bind(2, 2).run();

    // A second, read-only connection sees the rows, so the writes were not left inside an open
    // transaction.
    Database other(path, Database::Access::ReadOnly);
    Statement keywords(other, "SELECT Keyword FROM tblKeywords WHERE CardID=? ORDER BY Id");
    keywords.bind(1, 1);
    ASSERT_TRUE(keywords.next());
    EXPECT_EQ(keywords.text(0), QStringLiteral("beginnings"));
    ASSERT_TRUE(keywords.next());
    EXPECT_EQ(keywords.text(0), QStringLiteral("leap"));
    EXPECT_FALSE(keywords.next());
    Statement card(other, "SELECT Name FROM tblCards WHERE ID=2");
    ASSERT_TRUE(card.next());
    EXPECT_EQ(card.text(0), QStringLiteral("The Juggler"));
}

TEST_F(DatabaseTest, ADuplicateKeyFailsWithTheEnginesMessageAndKeepsEarlierRows) {
    Statement insert(*db, "INSERT INTO tblKeywords (Id, CardID) VALUES (?, 1)");
    // The first row with Id 1 succeeds; after reset, the same key is bound again.
    insert.bind(1, 1).run();
    insert.reset();
    insert.bind(1, 1);
    try {
        insert.run();
        ADD_FAILURE() << "a second row with the same key was written";
    } catch (const DbError& error) {
        // The text comes from the engine's constraint error, which names the UNIQUE constraint.
        EXPECT_TRUE(error.message().contains(QStringLiteral("UNIQUE"))) << error.what();
    }
    // The failed insert leaves the first row in place.
    EXPECT_EQ(number("SELECT count(*) FROM tblKeywords"), 1);
}

TEST_F(DatabaseTest, BadStatementsAndBindingsThrow) {
    // Preparing against a missing table throws from the Statement constructor itself.
    EXPECT_THROW(Statement(*db, "SELECT * FROM tarot"), DbError) << "no such table";
    EXPECT_THROW(Statement(*db, "Selec Name fom tblCards"), DbError);
    EXPECT_THROW(db->exec("DROP TABLE tarot"), DbError);

    Statement query(*db, "SELECT Name FROM tblCards WHERE ID=?");
    EXPECT_THROW(query.bind(2, 1), DbError) << "the text has one slot";
    query.bind(1, 1);
    ASSERT_TRUE(query.next());
    // After next() has run the statement, bind throws until reset() is called.
    EXPECT_THROW(query.bind(1, 5), DbError) << "a statement that ran must be reset before it takes new values";
    query.reset();
    // ID 5 is Ace of Wands.
    query.bind(1, 5);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), QStringLiteral("Ace of Wands"));
}

TEST_F(DatabaseTest, AMovedDatabaseKeepsItsStatementsWorking) {
    // The Statement is prepared before the move, and must still work on the Database it moved
    // into.
    Statement query(*db, "SELECT Name FROM tblCards WHERE ID=?");
    Database moved(std::move(*db));
    db.reset(); // the moved-from object closes nothing
    EXPECT_EQ(moved.path(), path);
    query.bind(1, 3);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), QStringLiteral("Ace of Cups"));

    // A second read-only connection to the same file is then overwritten by move assignment.
    Database assigned(folder.file(QStringLiteral("learn.dll")), Database::Access::ReadOnly);
    assigned = std::move(moved);
    EXPECT_EQ(Statement(assigned, "SELECT count(*) FROM tblCards").next(), true);
}

// -- Transactions -------------------------------------------------------------------------------------------------

TEST_F(DatabaseTest, ATransactionKeepsItsRowsOnlyWhenCommitted) {
    // Prepares and runs a fresh insert on each call, inside whichever transaction is open.
    auto addKeyword = [this](const char* word) {
        Statement insert(*db, "INSERT INTO tblKeywords (CardID, Keyword) VALUES (1, ?)");
        insert.bind(1, QString::fromLatin1(word)).run();
    };
    {
        Transaction transaction(*db);
        addKeyword("kept");
        // Only this transaction's row survives.
        transaction.commit();
    }
    try {
        // The throw leaves the scope without commit, so the destructor has to undo the insert.
        Transaction transaction(*db);
        addKeyword("thrown away");
        throw DbError(QStringLiteral("a later row failed"));
    } catch (const DbError&) {
    }
    {
        // Leaving the scope without commit must also undo the row.
        Transaction transaction(*db);
        addKeyword("left behind"); // an early return: no commit
    }
    EXPECT_EQ(names("SELECT Keyword FROM tblKeywords ORDER BY Id"), QStringList{QStringLiteral("kept")});

    Transaction again(*db); // nothing is left open by the rolled-back ones
    addKeyword("after");
    again.commit();
    // The rows are kept and after.
    EXPECT_EQ(number("SELECT count(*) FROM tblKeywords"), 2);
}

} // namespace
