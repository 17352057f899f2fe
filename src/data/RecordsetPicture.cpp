// The record-set reading of a card picture, for the callers not yet moved to CardStore; it goes with Recordset.
#include "data/CardPictures.h"

#include "data/Recordset.h"

namespace lumadex {

bool LoadPictureFromField(QImage& target, Recordset& recordset, const QString& fieldName) {
    QImage picture;
    try {
        Field field = recordset.Fields(fieldName);
        picture = decodePicture(field.GetChunk(field.ActualSize()));
    } catch (const DbError&) {
        // No current row, no such field, or a null value: the box stays empty.
    }
    target = picture;
    return !picture.isNull();
}

} // namespace lumadex
