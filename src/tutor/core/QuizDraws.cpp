#include "tutor/core/QuizDraws.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace lumadex {

void QuizRandom::seed(std::uint32_t seed) {
    m_engine.seed(seed);
    m_uniform.reset();
}

double QuizRandom::next() {
    // Some library versions can round a draw up to 1.0; the draws rely on r staying below it.
    return std::min(m_uniform(m_engine), std::nextafter(1.0, 0.0));
}

QuizLevel levelFor(int difficulty) {
    switch (difficulty) {
    case 1:
        return {1, 5, 12, 5};
    case 2:
        return {0, 6, 20, 7};
    default:
        return {2, 4, 7, 3};
    }
}

int drawnRow(double r, int count) {
    return int(std::floor(r * count));
}

int drawQuestionRow(QuizRandom& random, const std::vector<qint64>& deckIds, const std::vector<qint64>& askedIds) {
    // One draw among the cards not asked yet, so no card comes twice and none is left out.
    std::vector<int> unasked;
    for (int row = 0; row < int(deckIds.size()); ++row)
        if (std::find(askedIds.begin(), askedIds.end(), deckIds[size_t(row)]) == askedIds.end())
            unasked.push_back(row);
    if (unasked.empty())
        return -1;
    return unasked[size_t(drawnRow(random.next(), int(unasked.size())))];
}

bool isReversedDraw(double r) {
    const double x = 10.0 * r;
    const double floor = std::floor(x);
    long long nearest = static_cast<long long>(floor);
    const double rest = x - floor;
    if (rest > 0.5 || (rest == 0.5 && nearest % 2 != 0))
        ++nearest;
    return nearest % 2 != 0;
}

std::optional<DescriptionDraw> drawDescriptionQuestion(QuizRandom& random, const QuizLevel& level, int questionRow,
                                                       int deckSize, bool mayReverse) {
    // Every option needs a card of its own; a smaller deck would keep the distractor draw looping for ever.
    if (deckSize < level.options())
        return std::nullopt;
    DescriptionDraw draw;
    draw.reversed = mayReverse && isReversedDraw(random.next());
    draw.correctOption = int(std::floor(random.next() * level.options() + level.low));
    draw.rows[size_t(draw.correctOption)] = questionRow;
    for (int option = level.low; option <= level.high; ++option) {
        if (option == draw.correctOption)
            continue;
        int row;
        do {
            row = drawnRow(random.next(), deckSize);
        } while (row == questionRow || std::find(draw.rows.begin(), draw.rows.end(), row) != draw.rows.end());
        draw.rows[size_t(option)] = row;
    }
    return draw;
}

KeywordPool keywordPool(const std::vector<CardKeyword>& keywords, qint64 cardId) {
    KeywordPool pool;
    for (const CardKeyword& keyword : keywords)
        (keyword.cardId == cardId ? pool.own : pool.others) << keyword.text;
    return pool;
}

namespace {

QString drawKeyword(QuizRandom& random, const QStringList& keywords) {
    const int row = drawnRow(random.next(), int(keywords.size()));
    return keywords.isEmpty() ? QString() : keywords[row];
}

// Whether `keywords` holds at least `needed` distinct non-empty words outside `excluded`; stops counting there.
bool hasDistinct(const QStringList& keywords, const QSet<QString>& excluded, int needed) {
    QSet<QString> usable;
    for (const QString& keyword : keywords) {
        if (usable.size() >= needed)
            break;
        if (!keyword.isEmpty() && !excluded.contains(keyword))
            usable.insert(keyword);
    }
    return usable.size() >= needed;
}

} // namespace

std::optional<KeywordDraw> drawKeywordQuestion(QuizRandom& random, const QuizLevel& level, const KeywordPool& pool) {
    const QSet<QString> own(pool.own.begin(), pool.own.end());
    // Checked first: with too few keywords to choose from, the draws below would never end.
    if (!hasDistinct(pool.own, {}, level.answers) || !hasDistinct(pool.others, own, level.boxes))
        return std::nullopt;

    KeywordDraw draw;
    while (int(draw.correctPositions.size()) < level.answers) {
        const int position = drawnRow(random.next(), level.boxes);
        if (std::find(draw.correctPositions.begin(), draw.correctPositions.end(), position) ==
            draw.correctPositions.end())
            draw.correctPositions.push_back(position);
    }
    QStringList correct;
    while (correct.size() < level.answers) {
        const QString keyword = drawKeyword(random, pool.own);
        if (!keyword.isEmpty() && !correct.contains(keyword))
            correct << keyword;
    }
    while (draw.captions.size() < level.boxes) {
        const QString keyword = drawKeyword(random, pool.others);
        if (!keyword.isEmpty() && !draw.captions.contains(keyword) && !own.contains(keyword))
            draw.captions << keyword;
    }
    for (int j = 0; j < level.answers; ++j)
        draw.captions[draw.correctPositions[size_t(j)]] = correct[j];
    return draw;
}

} // namespace lumadex
