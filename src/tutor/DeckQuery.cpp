/*
 * Builds the deck's query text, with one (Group=n) condition for each chosen group, joined by OR.
 */
#include "tutor/DeckQuery.h"

namespace lumadex {

QString BuildDeckQuery(bool major, const std::array<bool, 4>& suits) {
    std::array<QString, 5> slot;
    if (major)
        slot[0] = QStringLiteral("(Group=0)");
    for (int i = 0; i < 4; ++i)
        if (suits[size_t(i)])
            slot[size_t(i) + 1] = QStringLiteral("(Group=%1)").arg(i + 1);

    QString terms;
    for (const QString& term : slot)
        if (!term.isEmpty())
            terms += QLatin1Char(' ') + term + QStringLiteral(" OR ");
    if (terms.isEmpty())
        return QString();
    // Drops the last " OR ": the major arcana and the second suit give " (Group=0) OR  (Group=2)",
    // and the replace below turns its double spaces into single ones.
    terms.chop(4);
    QString query = QStringLiteral("SELECT * FROM tblCards WHERE ") + terms + QStringLiteral(" ORDER BY ID");
    query.replace(QStringLiteral("  "), QStringLiteral(" "));
    return query;
}

} // namespace lumadex
