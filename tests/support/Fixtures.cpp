/*
 * Helpers for the tests. TempProgramFolder points the program folder and the platform's user data
 * folder at its temporary directory for its lifetime, and restores the previous values on
 * destruction. ExecSql runs statements on an SQLite file, PngBytes encodes an image as PNG in
 * memory, and WriteBytes writes a file; each reports failures through gtest.
 */
#include "Fixtures.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace lumadex::test {

TempProgramFolder::TempProgramFolder()
    : previous(ProgramFolder())
    , previousUserFolder(platform().userDataFolder) {
    SetProgramFolder(dir.path());
    // The folder path is captured by value when the object is constructed.
    platform().userDataFolder = [folder = userFolder()] { return folder; };
}

TempProgramFolder::~TempProgramFolder() {
    SetProgramFolder(previous);
    platform().userDataFolder = previousUserFolder;
}

void ExecSql(const QString& path, std::initializer_list<const char*> statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    for (const char* sql : statements) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // Reports a failed statement with its SQLite error text and carries on to the next one.
        // sqlite3_free accepts the null it gets on success.
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace lumadex::test
