#pragma once

#include "data/Database.h"

#include <QWidget>

#include <optional>
#include <vector>

class QImage;
class QLabel;
class QPushButton;

namespace lumadex {

class CardPictureView;

// The maintainer's window for learn.dll: pages through the cards in stored order, stores an image file as the
// current card's picture, and writes seven placeholder keyword rows per card.
class CardPictureTool : public QWidget {
    Q_OBJECT
public:
    explicit CardPictureTool(QWidget* parent = nullptr);

    // Opens the card database at `databasePath` and reads its cards. False (after a message, with the buttons
    // switched off) when it cannot. A database that cannot be written is said at once; its cards can be paged
    // through, but the buttons that store are off.
    bool openCards(const QString& databasePath);

private:
    struct Card {
        qint64 id = 0;
        QString name;
    };

    void buildControls();
    void connectHandlers();
    // Runs the handler of a click, catching whatever it throws.
    void runHandler(void (CardPictureTool::*handler)());
    void showNextCard();
    void showPreviousCard();
    void storePicture();
    void addKeywordRows();

    void sayReadOnly(const QString& databasePath, const QString& why);
    bool hasCurrentCard() const;
    const Card& currentCard() const { return m_cards[size_t(m_position)]; }
    void showCurrentCard();
    // Adds the 546 rows; gives the number written, and the reason it stopped early in `failure`.
    int writeKeywordRows(QString& failure);
    bool hasKeywordRow(int id);

    QLabel* m_cardName = nullptr;
    QLabel* m_readOnlyNotice = nullptr;
    CardPictureView* m_picture = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_selectPictureButton = nullptr;
    QPushButton* m_keywordRowsButton = nullptr;

    std::optional<Database> m_database;
    std::vector<Card> m_cards; // in stored order
    // The current card's index: -1 is before the first card, m_cards.size() past the last; neither shows a card.
    int m_position = 0;
};

} // namespace lumadex
