#pragma once

#include "tutor/core/QuizDraws.h"

#include <QString>

namespace lumadex::test {

// A keyword pool with seven keywords of the card's own, named after it, and thirty of other cards.
inline KeywordPool PoolFor(qint64 cardId) {
    KeywordPool pool;
    for (int k = 1; k <= 7; ++k)
        pool.own << QStringLiteral("own %1.%2").arg(cardId).arg(k);
    for (int k = 1; k <= 30; ++k)
        pool.others << QStringLiteral("other %1").arg(k);
    return pool;
}

} // namespace lumadex::test
