#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumadex {

// An image file read for a card: its bytes and the picture they hold, or why it cannot be used.
struct LoadedPicture {
    enum class Problem {
        None,
        CannotRead, // missing, no permission, or a read error
        NotPicture, // read, but Qt cannot decode it
    };
    Problem problem = Problem::None;
    QString reason; // for the maintainer, without the file's name: "not a picture that can be read"
    QByteArray bytes;
    QImage image;

    bool usable() const { return problem == Problem::None; }
};

// Reads the image file at `path` and decodes its bytes. A picture is only stored from bytes that decoded, so the
// caller stores `bytes` exactly when usable().
LoadedPicture loadPictureFile(const QString& path);

} // namespace lumadex
