/*
 * Tests the picture tool's command line in two ways. One feeds argument lists to
 * parsePictureToolOptions and checks the chosen action, the database and folder it read, and the
 * error text. The other runs the built lumadex-picentry program against a temporary database and
 * checks its exit code and the first line it prints.
 */
#include "picturetool/PictureToolOptions.h"

#include "data/Schema.h"

#include "Fixtures.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

using Action = PictureToolOptions::Action;

// Each option takes its value either as the next argument or after "=". A help flag anywhere wins
// and discards the other values, while an empty value, a repeated option or any other argument
// yields Wrong with a message.
TEST(PictureToolOptions, ReadsTheDatabaseAndTheFolderInEitherOrderAndRefusesTheRest) {
    const struct {
        QStringList arguments;
        Action action;
        const char* database;
        const char* folder;
        const char* error;
    } cases[] = {
        {{}, Action::OpenWindow, "", "", ""},
        {{"--database", "/srv/learn.dll"}, Action::OpenWindow, "/srv/learn.dll", "", ""},
        {{"--database=/srv/learn.dll"}, Action::OpenWindow, "/srv/learn.dll", "", ""},
        {{"--import", "scans"}, Action::Import, "", "scans", ""},
        {{"--import=scans", "--database", "copy.dll"}, Action::Import, "copy.dll", "scans", ""},
        {{"--database", "copy.dll", "--import", "my scans"}, Action::Import, "copy.dll", "my scans", ""},
        {{"--import", "scans", "--help"}, Action::Help, "", "", ""},
        {{"-h"}, Action::Help, "", "", ""},
        {{"--import"}, Action::Wrong, "", "", "--import needs a value."},
        {{"--database="}, Action::Wrong, "", "", "--database needs a value."},
        {{"--database", "a.dll", "--database", "b.dll"}, Action::Wrong, "", "", "--database is given twice."},
        {{"scans"}, Action::Wrong, "", "", "Unknown argument: scans"},
        {{"--colour=red"}, Action::Wrong, "", "", "Unknown argument: --colour=red"},
    };
    for (const auto& c : cases) {
        const std::string trace = c.arguments.join(QLatin1Char(' ')).toStdString();
        const PictureToolOptions options = parsePictureToolOptions(c.arguments);
        EXPECT_EQ(options.action, c.action) << trace;
        EXPECT_EQ(options.error.toStdString(), c.error) << trace;
        // For Wrong, database and folder are not checked, since a refused command line leaves them
        // unspecified by this test.
        if (c.action != Action::Wrong) {
            EXPECT_EQ(options.database.toStdString(), c.database) << trace;
            EXPECT_EQ(options.folder.toStdString(), c.folder) << trace;
        }
    }
}

// The tool itself, run as the maintainer runs it: the database it is given is the one it edits.
TEST(PictureToolProgram, ImportsIntoTheGivenDatabaseAndExitsWithTheStatusItPromises) {
    test::TempProgramFolder folder;
    // The space in the name checks that the path passes through the process arguments as one
    // value.
    const QString database = folder.file(QStringLiteral("copy of learn.dll"));
    test::ExecSql(database, {schema::CardsTable, "INSERT INTO tblCards (ID, Name, \"Group\") VALUES (1,'The Fool',0)"});
    const QString notes = folder.file(QStringLiteral("notes"));
    const QString deck = folder.file(QStringLiteral("deck"));
    QDir().mkpath(notes);
    QDir().mkpath(deck);
    test::WriteBytes(notes + QStringLiteral("/readme.txt"), "not a card");
    QImage card(30, 50, QImage::Format_RGB32);
    card.fill(Qt::yellow);
    test::WriteBytes(deck + QStringLiteral("/The Fool.png"), test::PngBytes(card));

    const struct {
        QStringList arguments;
        int exitStatus;
        QString firstLine;
    } cases[] = {
        {{"--database", database, "--import", notes},
         1,
         QStringLiteral("Nothing was stored in %1: no file in the folder is a picture of a card.").arg(database)},
        {{"--import", deck, "--database=" + database}, 0, QStringLiteral("Stored 1 card picture in %1.").arg(database)},
        {{"--import", deck, "--database"}, 2, QStringLiteral("--database needs a value.")},
        {{"--help"}, 0, pictureToolUsage().section(QLatin1Char('\n'), 0, 0)},
    };
    // Exit status 2 marks an argument error, which is printed on standard error. Other outcomes
    // print on standard output, so each case reads the matching stream and compares only its first
    // line. The help case takes its expected line from pictureToolUsage.
    for (const auto& c : cases) {
        const std::string trace = c.arguments.join(QLatin1Char(' ')).toStdString();
        QProcess tool;
        tool.start(QStringLiteral(LUMADEX_BIN_DIR "/lumadex-picentry"), c.arguments);
        ASSERT_TRUE(tool.waitForFinished()) << trace;
        EXPECT_EQ(tool.exitCode(), c.exitStatus) << trace;
        const QString output =
            QString::fromUtf8(c.exitStatus == 2 ? tool.readAllStandardError() : tool.readAllStandardOutput());
        EXPECT_EQ(output.section(QLatin1Char('\n'), 0, 0).toStdString(), c.firstLine.toStdString()) << trace;
    }
}

} // namespace
