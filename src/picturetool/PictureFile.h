#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumadex {

// Card pictures are painted at 300x500 or 600x1000; a scan of a few megabytes is plenty. Larger files are refused
// before a byte is read, so a stray disc image named "The Fool.png" cannot fill the memory or the database.
inline constexpr qint64 MaxPictureFileBytes = 20'000'000;

// An image file read for a card: its bytes and the picture they hold, or why it cannot be used.
struct LoadedPicture {
    enum class Problem {
        None,
        CannotRead, // missing, a folder, a pipe or device, no permission, or a read error
        TooLarge,
        NotPicture, // read, but Qt cannot decode it
    };
    Problem problem = Problem::None;
    QString reason; // for the maintainer, without the file's name: "larger than 20 MB (1.1 GB); not read"
    QByteArray bytes;
    QImage image;

    bool usable() const { return problem == Problem::None; }
};

// Why an entry of file type `mode` (the st_mode of stat) cannot be a picture file: a folder, a pipe, a socket or a
// device. Empty for a regular file. Only regular files are opened: a pipe named "x.png" would block its reader.
QString whyNotARegularFile(quint32 mode);

// Reads the image file at `path` and decodes its bytes. Only a regular file is opened, without blocking, and only
// when its size is within the limit. A picture is only stored from bytes that decoded, so the
// caller stores `bytes` exactly when usable().
LoadedPicture loadPictureFile(const QString& path);

} // namespace lumadex
