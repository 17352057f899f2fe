// The Memorize Cards page's review controls: where the card stands in the deck and in its boxes, the card
// picker, the weakest-first order and the known/unknown marks.
#include "tutor/MemorizePage.h"

#include "platform/Platform.h"
#include "platform/ReaderName.h"
#include "tutor/core/Deck.h"
#include "tutor/core/TutorSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>

#include <algorithm>

namespace lumadex {

// Only creates the review widgets; buildHeader and connectReviewControls place and wire them, so
// this has to run before both.
void MemorizePage::buildReviewControls() {
    m_cardPosition = new QLabel;
    m_cardPosition->setObjectName(QStringLiteral("cardPosition"));
    m_mastery = new QLabel;
    m_mastery->setObjectName(QStringLiteral("mastery"));
    m_mastery->setStyleSheet(QStringLiteral("color: #505050;"));
    m_cardPicker = new QComboBox;
    m_cardPicker->setObjectName(QStringLiteral("cardPicker"));
    // The picker reserves room for 22 characters whatever card names it holds.
    m_cardPicker->setMinimumContentsLength(22);
    const QString goTo = QStringLiteral("Go to a card");
    m_cardPicker->setToolTip(goTo);
    // The picker shows a card name, not its purpose, so the tooltip text also serves as the name a
    // screen reader gives it.
    SetReaderName(m_cardPicker, goTo);
    m_weakestFirst = new QCheckBox(QStringLiteral("&Weakest cards first"));
    m_weakestFirst->setObjectName(QStringLiteral("weakestFirst"));
    m_knownButton = new QPushButton(QStringLiteral("Mark &Known"));
    m_knownButton->setObjectName(QStringLiteral("markKnownButton"));
    m_unknownButton = new QPushButton(QStringLiteral("Mark &Unknown"));
    m_unknownButton->setObjectName(QStringLiteral("markUnknownButton"));
    // Each mark button gets 16 pixels beyond its own hint and a height of 34; a hint 100 wide
    // becomes 116 by 34.
    for (QPushButton* mark : {m_knownButton, m_unknownButton})
        mark->setMinimumSize(mark->sizeHint().width() + 16, 34);
}

// Needs m_cardName and the review controls to exist already; the stretch pushes the position label
// and picker to the right edge.
QLayout* MemorizePage::buildHeader() {
    auto* header = new QHBoxLayout;
    header->addWidget(m_cardName);
    header->addSpacing(16);
    header->addWidget(m_mastery, 0, Qt::AlignBottom);
    header->addStretch(1);
    header->addWidget(m_cardPosition);
    header->addSpacing(8);
    header->addWidget(m_cardPicker);
    return header;
}

void MemorizePage::connectReviewControls() {
    // activated is emitted only for a user's choice, and the picker lists cards in m_order, so its
    // index is a position.
    connect(m_cardPicker, &QComboBox::activated, this, &MemorizePage::showCardAt);
    // The toggled flag is dropped; any change of order goes back to the first card.
    connect(m_weakestFirst, &QCheckBox::toggled, this, &MemorizePage::showFirstCard);
    connect(m_knownButton, &QPushButton::clicked, this, [this] { markCard(true); });
    connect(m_unknownButton, &QPushButton::clicked, this, [this] { markCard(false); });
}

// The cards to memorize (the whole deck, or the cards being studied), in deck order or weakest first.
void MemorizePage::arrangeCards() {
    // Emptied before the read, so a history that throws leaves no boxes from an earlier visit.
    m_masteryMap.clear();
    if (m_session.history) {
        try {
            m_masteryMap = m_session.history->mastery();
        } catch (const DbError&) {
            // Without the boxes every card stands as new; the page itself goes on.
        }
    }
    // Each id's index in deckIds is its deck row, which is how ids are turned back into rows
    // below.
    const std::vector<qint64> deckIds = cardIds(m_session.deck);
    std::vector<qint64> ids;
    // An empty studied list means the whole deck; otherwise deck order is kept, so deck ids 5, 8,
    // 9 with studied {9, 5} give 5, 9.
    for (qint64 id : deckIds)
        if (m_session.studied.empty() ||
            std::find(m_session.studied.begin(), m_session.studied.end(), id) != m_session.studied.end())
            ids.push_back(id);
    if (m_weakestFirst->isChecked())
        ids = weakestFirst(ids, m_masteryMap);
    m_order.clear();
    for (qint64 id : ids)
        m_order.push_back(int(std::find(deckIds.begin(), deckIds.end(), id) - deckIds.begin()));

    // The picker's signals are held while it is refilled and released when quiet leaves scope.
    const QSignalBlocker quiet(m_cardPicker);
    m_cardPicker->clear();
    for (int row : m_order)
        m_cardPicker->addItem(m_session.deck[size_t(row)].name);
}

// Requires m_position to lie inside a non-empty order; it maps position to deck row and row to
// card.
const Card& MemorizePage::shownCard() const {
    return m_session.deck[size_t(m_order[size_t(m_position)])];
}

void MemorizePage::showReviewState() {
    // The position is shown one-based: position 0 of 78 cards reads "1 of 78".
    m_cardPosition->setText(QStringLiteral("%1 of %2").arg(m_position + 1).arg(m_order.size()));
    {
        const QSignalBlocker quiet(m_cardPicker);
        m_cardPicker->setCurrentIndex(m_position);
    }
    // A card absent from the map is passed as null, standing for a card with no box yet; without a
    // history the label is blank.
    const auto found = m_masteryMap.constFind(shownCard().id);
    m_mastery->setText(m_session.history ? masteryText(found == m_masteryMap.constEnd() ? nullptr : &*found,
                                                       platform().today(), locale())
                                         : QString());
    // The mark buttons follow the same condition that markCard checks.
    m_knownButton->setEnabled(m_session.history.has_value());
    m_unknownButton->setEnabled(m_session.history.has_value());
}

void MemorizePage::showCardAt(int position) {
    // Positions outside the order, such as -1, are ignored.
    if (position < 0 || position >= int(m_order.size()))
        return;
    m_position = position;
    // A jump can leave an end of the order, so both buttons are enabled again; the next press at
    // an end disables its own button.
    m_previousButton->setEnabled(true);
    m_nextButton->setEnabled(true);
    showCard();
}

void MemorizePage::markCard(bool known) {
    // Also covers an empty order, where position 0 names no card.
    if (!m_session.history || m_position >= int(m_order.size()))
        return;
    const qint64 id = shownCard().id;
    try {
        // The day comes from the platform's today and the time of day from the clock.
        m_session.history->markCard(id, known, QDateTime(platform().today(), QTime::currentTime()));
        // The whole map is read again so the label shows the box the mark produced; on failure the
        // old map stays.
        m_masteryMap = m_session.history->mastery();
    } catch (const DbError& error) {
        platform().messageBox(
            this, QStringLiteral("The mark could not be added to your learning history.\r") + error.message(),
            MsgIcon::Exclamation, MsgButtons::Ok);
    }
    // Runs whether or not the mark was stored, so the label always matches m_masteryMap.
    showReviewState();
}

} // namespace lumadex
