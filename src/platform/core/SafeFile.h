#pragma once

#include <QByteArrayView>
#include <QString>

namespace lumadex {

// The outcome of a whole-file write: ok, or why not, in words fit for a message ("No space left on device").
struct FileWriteResult {
    bool ok = false;
    QString error; // why the file was not written; empty when it was
};

// Replaces the file at `path` with `bytes`, all or nothing. The bytes go to a temporary file beside it; only
// when every byte is known to be on the disk (each write's count, the flush, the device's error state, the
// size on disk, the sync) does the temporary file take the place of the old one. On any failure the old file
// (or its absence) is left exactly as it was, no temporary file stays behind, and the result says why.
// A new file gets the permissions of the umask; an existing file keeps its permissions.
[[nodiscard]] FileWriteResult writeFileSafely(const QString& path, QByteArrayView bytes);

// Makes the folder that the file at `path` goes into, and any missing folder above it, each readable by the user
// alone (as the base-directory rules ask of a user's data folders). Ok when the folder exists already.
[[nodiscard]] FileWriteResult makeFolderFor(const QString& path);

} // namespace lumadex
