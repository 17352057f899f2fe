/*
 * Puts a test's answers into words, finding cards in the deck by id. A description answer becomes
 * the meanings of the picked card and the asked card, both in the question's orientation. A
 * keyword answer becomes two comma-joined keyword lists. mistakeFor builds both forms; mistakesOf
 * keeps only answers below fullScore, and verdictText phrases a single answer.
 */
#include "tutor/core/Mistakes.h"

#include <algorithm>

namespace lumadex {

namespace {

const Card* findCard(const std::vector<Card>& deck, qint64 id) {
    // Linear search that returns the first card with the id.
    const auto found = std::find_if(deck.begin(), deck.end(), [id](const Card& card) { return card.id == id; });
    return found == deck.end() ? nullptr : &*found;
}

QString meaningOf(const Card* card, bool reversed) {
    // A null card, such as pickedCardId 0 when no option was chosen, gives an empty meaning.
    return card ? (reversed ? card->reversedMeaning : card->uprightMeaning) : QString();
}

QString keywordList(const QStringList& keywords) {
    return keywords.join(QStringLiteral(", "));
}

Mistake mistakeFor(const TestRun& test, const AnsweredQuestion& answer, const std::vector<Card>& deck) {
    const Card* card = findCard(deck, answer.cardId);
    Mistake mistake{answer.cardId, card ? card->name : QString(), answer.reversed, QString(), QString()};
    if (test.isDescription()) {
        // The picked card's meaning is taken in the asked card's orientation, matching the options
        // shown for a reversed question.
        mistake.picked = meaningOf(findCard(deck, answer.pickedCardId), answer.reversed);
        mistake.right = meaningOf(card, answer.reversed);
    } else {
        mistake.picked = keywordList(answer.pickedKeywords);
        mistake.right = keywordList(answer.rightKeywords);
    }
    return mistake;
}

} // namespace

std::vector<Mistake> mistakesOf(const TestRun& test, const std::vector<Card>& deck) {
    std::vector<Mistake> mistakes;
    for (const AnsweredQuestion& answer : test.answers())
        if (answer.score < test.fullScore())
            mistakes.push_back(mistakeFor(test, answer, deck));
    return mistakes;
}

std::vector<qint64> mistakenCards(const std::vector<Mistake>& mistakes) {
    std::vector<qint64> cards;
    for (const Mistake& mistake : mistakes)
        if (std::find(cards.begin(), cards.end(), mistake.cardId) == cards.end())
            cards.push_back(mistake.cardId);
    return cards;
}

QString verdictText(const TestRun& test, const AnsweredQuestion& answer, const std::vector<Card>& deck) {
    const Mistake told = mistakeFor(test, answer, deck);
    if (test.isDescription())
        return answer.score >= test.fullScore() ? QStringLiteral("Correct.")
                                                : QStringLiteral("Wrong.\rThe right answer is:\r") + told.right;
    if (answer.score >= test.fullScore())
        return QStringLiteral("Correct: all %1 keywords.").arg(test.fullScore());
    // The two-argument arg() fills %3 and %4 in one pass, so a % sequence inside a card name is
    // not substituted again.
    return QStringLiteral("%1 of %2 keywords correct.\rThe keywords of %3 were:\r%4")
        .arg(answer.score)
        .arg(test.fullScore())
        .arg(told.cardName, told.right);
}

} // namespace lumadex
