#include "data/CardPictures.h"

#include "data/Recordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace lumadex {

namespace {

QString& tempFolderText() {
    static QString folder;
    return folder;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    // The file was made empty a moment ago. Opening it without truncation matters: on ext4 a file truncated
    // on open is flushed to the disk when it closes, which would make every picture wait for the disk.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// The picture of the current row through `tempPath`; a null image when any step fails.
QImage loadThroughFile(Recordset& recordset, const QString& fieldName, const QString& tempPath) {
    Field field = recordset.Fields(fieldName);
    const QByteArray bytes = field.GetChunk(field.ActualSize());
    if (bytes.isEmpty() || !writeWhole(tempPath, bytes))
        return QImage();
    return QImage(tempPath);
}

} // namespace

QString TempFolder() {
    QString& folder = tempFolderText();
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
    }
    return folder;
}

QString MakeTempFileName(const QString& prefix) {
    QTemporaryFile file(TempFolder() + prefix.left(3) + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

bool LoadPictureFromField(QImage& target, Recordset& recordset, const QString& fieldName) {
    const QString tempPath = MakeTempFileName(QStringLiteral("TMP"));
    QImage picture;
    if (!tempPath.isEmpty()) {
        try {
            picture = loadThroughFile(recordset, fieldName, tempPath);
        } catch (const DbError&) {
            // No current row, no such field, or a null value: the box stays empty.
        }
        QFile::remove(tempPath);
    }
    target = picture;
    return !picture.isNull();
}

void SavePictureData(Recordset& deck, const QString& pictureFile) {
    QFile file(pictureFile);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(pictureFile, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DbError(QStringLiteral("Cannot read the picture file %1: %2").arg(pictureFile, file.errorString()));
    file.close();
    // One chunk on the row replaces the field's previous value.
    deck.Fields(QStringLiteral("PictureData")).AppendChunk(bytes);
    deck.Update();
}

} // namespace lumadex
