// libFuzzer target for glossary update files: any bytes chosen as an update file merge without a crash, a hang or an
// allocation the sanitizers catch, and never half: afterwards the glossary holds its own rows and exactly the rows
// the merge says it added, its pages still open, and its search index covers it.
#include "data/Database.h"
#include "data/Schema.h"
#include "glossary/core/EntryIndex.h"
#include "glossary/core/UpdateMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using lumadex::Database;
using lumadex::Statement;

constexpr qint64 GlossaryTerms = 3;

// A small glossary with its index, made once; each input merges into a fresh copy of its bytes.
const QByteArray& pristineGlossary(const QString& folder) {
    static const QByteArray bytes = [&] {
        const QString path = folder + QLatin1String("/pristine.dll");
        {
            Database db(path, Database::Access::Create);
            db.exec(lumadex::schema::TermsTable);
            db.exec(lumadex::schema::PagesTable);
            db.exec("INSERT INTO tarot VALUES ('Cups', 'lumadex:glossary/cups', 'astro'), ('Wands', "
                    "'lumadex:glossary/wands', 'astro'), ('Crafted 1', 'lumadex:glossary/crafted-1', 'astro')");
            db.exec("INSERT INTO pages VALUES ('lumadex:glossary/cups', '<p>Water</p>')");
            lumadex::Transaction transaction(db);
            lumadex::EntryIndex(db).rebuild();
            transaction.commit();
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

qint64 count(Database& db, const char* sql) {
    Statement query(db, sql);
    return query.next() ? query.integer(0) : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Outcome = lumadex::UpdateResult::Outcome;
    static QTemporaryDir folder;
    const QString update = folder.filePath(QStringLiteral("update.dll"));
    const QString glossary = folder.filePath(QStringLiteral("tarot.dll"));
    write(update, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    write(glossary, pristineGlossary(folder.path()));
    QFile::remove(glossary + QLatin1String("-journal"));

    const lumadex::UpdateResult result = lumadex::mergeGlossaryUpdate(update, glossary);
    const bool merged = result.outcome == Outcome::Merged || result.outcome == Outcome::WrongFile;
    if (result.added < 0 || (!merged && result.added != 0) || result.outcome == Outcome::GlossaryFailed)
        std::abort();

    Database db(glossary, Database::Access::ReadOnly);
    if (count(db, "SELECT count(*) FROM tarot") != GlossaryTerms + result.added ||
        count(db, "SELECT count(*) FROM tarot WHERE Names IS NOT 'astro'") != 0 ||
        count(db, "SELECT count(*) FROM pages WHERE Link = 'lumadex:glossary/cups'") != 1 ||
        !lumadex::EntryIndex(db).isCurrent())
        std::abort();
    return 0;
}
