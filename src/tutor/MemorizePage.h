#pragma once

#include "tutor/core/Mastery.h"
#include "tutor/CardFaceLoader.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

struct Card;
class PictureBox;
struct TutorSession;

// The Memorize Cards page: one card of the deck at a time, upright and turned, with both meanings and its
// keywords, paged in deck order or weakest first. The page keeps its own place in the deck; the user can jump
// to any card and mark it known or unknown.
class MemorizePage : public QWidget {
    Q_OBJECT
public:
    explicit MemorizePage(TutorSession& session, QWidget* parent = nullptr);

    // Entering the page: the first card of the deck.
    void showFirstCard();
    // Next at the last card, or Previous at the first, shows no other card but disables itself.
    void showNextCard();
    void showPreviousCard();
    void setNextEnabled(bool enabled);
    // Jumps to the card at `position` of the page's order (as the card picker lists it).
    void showCardAt(int position);
    // Moves the card shown up a box (known) or back to the first (unknown) in the learning history.
    void markCard(bool known);

signals:
    void testRequested();
    void cardUnreadable(); // learn.dll failed under the page; the user has been told

private:
    void buildControls();
    QLayout* buildHeader();
    void buildReviewControls();
    void connectHandlers();
    void connectReviewControls();
    void showCard();
    void showFace(const CardFace& face);
    void showLargerFace();
    void prepareNextFace();
    FaceBoxes faceBoxes() const;
    void arrangeCards();
    void showReviewState();
    const Card& shownCard() const;

    TutorSession& m_session;
    std::vector<int> m_order; // the deck rows of the cards to memorize, in the order they are paged
    MasteryMap m_masteryMap;  // the history's boxes as the page was entered, with the marks made since
    int m_position = 0;       // the card shown, as an index into that order
    CardFaceLoader m_faces;

    QLabel* m_cardName = nullptr;
    PictureBox* m_uprightPicture = nullptr;
    PictureBox* m_reversedPicture = nullptr;
    QPlainTextEdit* m_uprightMeaning = nullptr;
    QPlainTextEdit* m_reversedMeaning = nullptr;
    QPlainTextEdit* m_keywords = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_testButton = nullptr;
    QLabel* m_cardPosition = nullptr;
    QLabel* m_mastery = nullptr;
    QComboBox* m_cardPicker = nullptr;
    QCheckBox* m_weakestFirst = nullptr;
    QPushButton* m_knownButton = nullptr;
    QPushButton* m_unknownButton = nullptr;
};

} // namespace lumadex
