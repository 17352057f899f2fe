#pragma once

#include "data/Recordset.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lumadex {

// The maintainer's window for learn.dll: pages through the cards in stored order, stores an image file as the
// current card's picture, and writes seven placeholder keyword rows per card.
class CardPictureTool : public QWidget {
    Q_OBJECT
public:
    explicit CardPictureTool(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Picture1;
    QPushButton* Command2; // Next
    QPushButton* Command3; // Prev
    QPushButton* cmdSetPicture;
    QPushButton* Command4; // the keyword rows
    QPushButton* Command1; // no action

    // Opens learn.dll in the program folder and every card. False (after a message) when it cannot.
    bool Form_Load();
    void Command2_Click();
    void Command3_Click();
    void cmdSetPicture_Click();
    void Command4_Click();
    void Command1_Click() {}

    // Stores the bytes of `pictureFile` as the current card's picture and writes the row; throws DbError.
    void SavePictureData(const QString& pictureFile);

    const QImage& picture() const { return shown; }

private:
    void buildControls();
    void connectHandlers();
    void showCurrentCard();
    void showPicture(const QImage& image);
    bool hasCurrentCard() const;
    // Adds the 546 rows; gives the number written, and the reason it stopped early in `failure`.
    int writeKeywordRows(QString& failure);

    Connection connection;
    Recordset deck;
    QImage shown;
};

} // namespace lumadex
