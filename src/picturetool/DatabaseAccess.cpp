#include "picturetool/DatabaseAccess.h"

#include "data/Database.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace lumadex {

QString whyNotWritable(const Database& db) {
    // The engine opens a file it may not write read-only without a word; the folder is asked as well, since every
    // change first writes a journal file there.
    const QFileInfo file(db.path());
    if (sqlite3_db_readonly(db.handle(), "main") == 1 || !file.isWritable())
        return QStringLiteral("the file is read-only");
    if (!QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("its folder is read-only, and a change needs a journal file beside it");
    return QString();
}

} // namespace lumadex
