#pragma once

#include <QImage>
#include <QString>

namespace lumadex {

class Recordset;

// Card pictures are the unchanged bytes of an image file, kept in a byte field of the card table.

// The folder for temporary files, ending in a separator. Settled on the first call and kept for the run.
QString TempFolder();

// Creates a new empty file with a unique name in TempFolder, beginning with the first three characters of
// `prefix`, and returns its full path; an empty text when no file could be made.
QString MakeTempFileName(const QString& prefix);

// Shows the picture held in `fieldName` of the current row in `target`, going through a temporary file.
// On any failure (no current row, an empty field, bytes that are no picture) `target` is cleared and the
// result is false; no message is shown and no temporary file is left behind.
bool LoadPictureFromField(QImage& target, Recordset& recordset, const QString& fieldName);

// Stores the bytes of the file `pictureFile` in the field PictureData of the deck's current row, replacing
// what it held, and writes the row. Throws DbError when the file cannot be read or the row cannot be written.
void SavePictureData(Recordset& deck, const QString& pictureFile);

} // namespace lumadex
