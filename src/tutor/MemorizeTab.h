#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumadex {

class PictureBox;
struct TutorState;

// The first seven keywords of a card, each followed by ", " (the last one too).
QString KeywordText(const QStringList& keywords);

// The Memorize Cards page: one card of the deck at a time, upright and turned, with both meanings and its
// keywords, paged in deck order.
class MemorizeTab : public QWidget {
    Q_OBJECT
public:
    explicit MemorizeTab(TutorState& state, QWidget* parent = nullptr);

    QLabel* lblCardNameMemorize;
    PictureBox* picCardMemorize;
    PictureBox* picCardMemorizeReversed;
    QLabel* Label9;
    QPlainTextEdit* txtNormalMeaning;
    QLabel* Label17;
    QPlainTextEdit* txtReverseMeaning;
    QLabel* Label8;
    QPlainTextEdit* txtKeywords;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdStartTest;

    // Entering the page: the first card of the deck.
    void ShowFirstCard();
    void ShowMemorizeCard();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdStartTest_Click();

signals:
    void testRequested();
    void cardUnreadable(); // the card database failed under the page; the user has been told

private:
    void buildControls();
    void connectHandlers();
    void showTurnedPicture();

    TutorState& state;
};

} // namespace lumadex
