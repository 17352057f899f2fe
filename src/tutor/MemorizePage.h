#pragma once

#include "tutor/CardFaceLoader.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

class PictureBox;
struct TutorSession;

// The Memorize Cards page: one card of the deck at a time, upright and turned, with both meanings and its
// keywords, paged in deck order. The page keeps its own place in the deck.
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

signals:
    void testRequested();
    void cardUnreadable(); // learn.dll failed under the page; the user has been told

private:
    void buildControls();
    void connectHandlers();
    void showCard();
    void prepareNextFace();
    FaceBoxes faceBoxes() const;

    TutorSession& m_session;
    int m_position = 0; // the card shown, as an index into the deck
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
};

} // namespace lumadex
