#pragma once

#include "glossary/core/GlossaryTerm.h"
#include "glossary/core/TermStore.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumadex {

// The glossary as the user sees it: the terms shipped with the program (tarot.dll, only read) and the terms the user
// merged from update files, kept in a database of their own in the user's data folder, so that they are the user's
// alone and survive an upgrade of the shipped file.
// The merged-terms file's name in the user's data folder.
inline constexpr const char* MergedTermsFileName = "merged-terms.db";

struct GlossaryFiles {
    QString shipped;
    QString merged; // may not exist yet: no terms merged
};

// The two files read as one, with the term store's reads: the shipped terms in the order their table holds them,
// then the merged ones in theirs. A merged term whose Link the shipped file has as well (a newer shipped file that
// brings it) shows once, as shipped; so does its page.
class GlossaryReader {
public:
    // Throws DbError when either file cannot be opened; a merged file that does not exist holds no terms.
    explicit GlossaryReader(const GlossaryFiles& files);

    QStringList keys();
    std::vector<GlossaryTerm> terms();
    std::optional<QByteArray> page(const QString& link);
    QHash<QString, QByteArray> pages();

private:
    TermStore m_shipped;
    std::optional<TermStore> m_merged;
};

// The Links of a glossary file, for the merge to leave out. Throws DbError.
QSet<QString> glossaryLinks(const QString& glossaryPath);

// Makes the merged-terms file, with the tables of tarot.dll, and its folder, when it does not exist yet. Throws
// DbError.
void createMergedGlossary(const QString& path);

} // namespace lumadex
