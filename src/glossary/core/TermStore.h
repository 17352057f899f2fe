#pragma once

#include "data/Database.h"
#include "glossary/core/GlossaryTerm.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumadex {

// The terms of a glossary file (tarot.dll or an update file) and the entry pages it carries. Terms come in the
// order the table holds them: the list shows them so, and the first of two equal keys wins a look-up.
class TermStore {
public:
    // Opens the file for reading. Throws DbError when it cannot be opened or holds no database.
    explicit TermStore(const QString& path);

    // Every term's key; a key stored as null reads as "". Throws DbError (no tarot table, for one).
    QStringList keys();
    // Every term with its link. Throws DbError.
    std::vector<GlossaryTerm> terms();

    // The stored page of a link, matched exactly as written; none when there is no such page. Throws DbError (a file
    // without a pages table, for one).
    std::optional<QByteArray> page(const QString& link);
    // Every stored page by its link. Throws DbError.
    QHash<QString, QByteArray> pages();

private:
    Database m_db;
};

} // namespace lumadex
