#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

namespace lumadex::test {

// A temporary program folder for one test; ProgramFolder points at it while it lives. The user's data folder is
// a folder of its own beside it, not made until the program makes it.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    QString userFolder() const { return userDir.filePath(QStringLiteral("lumadex")); }
    QString userFile(const QString& name) const { return userFolder() + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir;
    QTemporaryDir userDir;
    QString previous;
    std::function<QString()> previousUserFolder;
};

// Runs SQL statements against a new or existing SQLite file (test fixtures only).
void ExecSql(const QString& path, std::initializer_list<const char*> statements);

// The bytes of a PNG file holding `image`.
QByteArray PngBytes(const QImage& image);

// Writes a small file of arbitrary bytes.
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace lumadex::test
