// A rebuild of the glossary from the sources must keep the terms the user merged from update files.
#include "data/Database.h"

#include "Fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString makedb() {
    // Test programs live in <build>/tests, the build tools in <build>/toolbin.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../toolbin/makedb"));
}

int runMakedb(const QString& sources, const QString& out) {
    QProcess process;
    // makedb is run with the arguments glossary, the source folder, "-" and the output file, in
    // that order.
    process.start(makedb(), {QStringLiteral("glossary"), sources, QStringLiteral("-"), out});
    process.waitForFinished(60000);
    return process.exitCode();
}

std::vector<std::string> column(const QString& path, const char* sql) {
    std::vector<std::string> values;
    // The file is opened read-only, so reading it cannot change the file under test.
    lumadex::Database db(path, lumadex::Database::Access::ReadOnly);
    lumadex::Statement rows(db, sql);
    while (rows.next())
        values.emplace_back(rows.utf8(0).toByteArray().toStdString());
    return values;
}

TEST(MakedbGlossary, RebuildKeepsMergedTermsAndTheirPages) {
    lumadex::test::TempProgramFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("src/entries"));
    // The source lists wands before ace, yet the rebuilt table lists Ace first, so sourced terms
    // come out sorted.
    lumadex::test::WriteBytes(folder.file(QStringLiteral("src/terms.tsv")), "wands\tWands\nace\tAce\n");
    lumadex::test::WriteBytes(folder.file(QStringLiteral("src/entries/wands.html")), "<p>Fire.</p>");
    lumadex::test::WriteBytes(folder.file(QStringLiteral("src/entries/ace.html")), "<p>One.</p>");
    const QString out = folder.file(QStringLiteral("tarot.dll"));
    ASSERT_EQ(runMakedb(folder.file(QStringLiteral("src")), out), 0);
    // These rows stand for a term merged from an update file: marked astro, with its page under
    // the same link.
    lumadex::test::ExecSql(out, {"INSERT INTO tarot VALUES ('Dove','lumadex:glossary/dove','astro')",
                                 "INSERT INTO pages VALUES ('lumadex:glossary/dove', '<p>Peace.</p>')"});

    // The second build goes over the same output file that now holds the merged row.
    ASSERT_EQ(runMakedb(folder.file(QStringLiteral("src")), out), 0);
    // The sourced terms come first in sorted order, and the merged Dove follows them.
    EXPECT_EQ(column(out, "SELECT Key FROM tarot ORDER BY rowid"), (std::vector<std::string>{"Ace", "Wands", "Dove"}));
    EXPECT_EQ(column(out, "SELECT Body FROM pages WHERE Link='lumadex:glossary/dove'"),
              std::vector<std::string>{"<p>Peace.</p>"});
}

TEST(MakedbGlossary, UnreadableOldFileIsKeptAsBackup) {
    lumadex::test::TempProgramFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("src/entries"));
    lumadex::test::WriteBytes(folder.file(QStringLiteral("src/terms.tsv")), "ace\tAce\n");
    lumadex::test::WriteBytes(folder.file(QStringLiteral("src/entries/ace.html")), "<p>One.</p>");
    const QString out = folder.file(QStringLiteral("tarot.dll"));
    // The existing output holds bytes that are not a database.
    lumadex::test::WriteBytes(out, "not a database");
    ASSERT_EQ(runMakedb(folder.file(QStringLiteral("src")), out), 0);
    QFile backup(out + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup keeps the old bytes unchanged, and the new file is built from the sources alone.
    EXPECT_EQ(backup.readAll(), QByteArray("not a database"));
    EXPECT_EQ(column(out, "SELECT Key FROM tarot"), std::vector<std::string>{"Ace"});
}

} // namespace
