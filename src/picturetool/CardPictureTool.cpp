/*
 * A window that pages through the cards read from a card database, stores a chosen image file as
 * the current card's picture, and writes placeholder keyword rows for every card. openCards must
 * succeed before anything works: it keeps the open database and the card list, and every handler
 * either returns early or refuses without them. Each button click goes through runHandler, so any
 * std::exception from a handler ends as a message box instead of escaping the Qt slot. m_position
 * indexes m_cards and may rest at -1 or at the card count, and showCurrentCard is only reached
 * after hasCurrentCard has confirmed the index.
 */
#include "picturetool/CardPictureTool.h"

#include "data/CardPictures.h"
#include "picturetool/CardPictureView.h"
#include "picturetool/DatabaseAccess.h"
#include "picturetool/PictureFile.h"
#include "platform/MinimumSize.h"
#include "platform/Platform.h"
#include "platform/ReaderName.h"
#include "platform/Version.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace lumadex {

namespace {
// Keyword rows are written for card IDs 1 through CardCount, and every one of these IDs must exist
// in tblCards.
constexpr int CardCount = 78;
// Together with CardCount this gives 78 × 7 = 546 rows, with Ids 1 to 546.
constexpr int KeywordsPerCard = 7;
} // namespace

CardPictureTool::CardPictureTool(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CardPictureTool"));
    setWindowTitle(QLatin1String(ProgramTitle));
    buildControls();
    connectHandlers();
    KeepMinimumHeightForWidth(this); // the read-only notice wraps
}

void CardPictureTool::buildControls() {
    // Each button is parented to the window, so Qt deletes it with the window.
    auto button = [this](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    // The heading stays empty until the first card is shown.
    m_cardName = new QLabel(this);
    m_cardName->setObjectName(QStringLiteral("cardName"));
    m_cardName->setAlignment(Qt::AlignCenter);
    QFont heading = m_cardName->font();
    // The heading is 1.3 times the default size: a 9 pt font becomes 11.7 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    heading.setBold(true);
    m_cardName->setFont(heading);
    m_picture = new CardPictureView(this);
    m_picture->setObjectName(QStringLiteral("cardPicture"));
    SetReaderName(m_picture, QStringLiteral("Card picture")); // until a card is shown: then the card's name
    m_readOnlyNotice = new QLabel(this);
    m_readOnlyNotice->setObjectName(QStringLiteral("readOnlyNotice"));
    m_readOnlyNotice->setWordWrap(true);
    m_readOnlyNotice->setStyleSheet(QStringLiteral("QLabel#readOnlyNotice { color: #8b1a1a; }"));
    // Selectable, so the database path in the notice can be copied.
    m_readOnlyNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A hidden widget takes no room in the layout until sayReadOnly shows it.
    m_readOnlyNotice->hide();
    // The ampersand makes the next letter a keyboard mnemonic, here Alt+P.
    m_previousButton = button("previousButton", "&Prev", "Show the previous card");
    m_nextButton = button("nextButton", "&Next", "Show the next card");
    m_selectPictureButton =
        button("selectPictureButton", "&SelectPicture", "Choose an image file and store it as this card's picture");
    m_keywordRowsButton =
        button("keywordRowsButton", "&Add Keyword Rows", "Add seven placeholder keyword rows for each of the 78 cards");

    auto* paging = new QHBoxLayout;
    paging->addWidget(m_previousButton);
    paging->addWidget(m_nextButton);
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_selectPictureButton);
    tools->addWidget(m_keywordRowsButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_cardName);
    // Stretch 1 gives the picture all spare height, while the button rows keep their size hint.
    layout->addWidget(m_picture, 1);
    layout->addLayout(paging);
    layout->addLayout(tools);
    layout->addWidget(m_readOnlyNotice);
    // Paging is what the maintainer opens the tool for: Enter shows the next card at once.
    m_nextButton->setFocus();
}

void CardPictureTool::connectHandlers() {
    // Passing `this` as the context drops the connection when the window is destroyed. The member
    // pointer lets one try/catch serve all four buttons.
    connect(m_nextButton, &QPushButton::clicked, this, [this] { runHandler(&CardPictureTool::showNextCard); });
    connect(m_previousButton, &QPushButton::clicked, this, [this] { runHandler(&CardPictureTool::showPreviousCard); });
    connect(m_selectPictureButton, &QPushButton::clicked, this, [this] { runHandler(&CardPictureTool::storePicture); });
    connect(m_keywordRowsButton, &QPushButton::clicked, this, [this] { runHandler(&CardPictureTool::addKeywordRows); });
}

void CardPictureTool::runHandler(void (CardPictureTool::*handler)()) {
    // A failure no handler foresaw is said in words; it must never end the tool with the maintainer's work.
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        // The line break inside the message is written as "\r", as in every other message of this
        // window.
        platform().messageBox(this, QStringLiteral("That did not work:\r%1").arg(QString::fromUtf8(error.what())),
                              MsgIcon::Critical, MsgButtons::Ok);
    }
}

// The members change only after the cards were read and the write check returned. A DbError part
// way through leaves the earlier state as it was.
bool CardPictureTool::openCards(const QString& databasePath) {
    try {
        Database database(databasePath);
        Statement query(database, "SELECT ID, Name FROM tblCards");
        std::vector<Card> cards;
        while (query.next())
            cards.push_back({query.integer(0), query.text(1)});
        // Empty when the database can be written.
        const QString readOnly = whyNotWritable(database);
        m_database.emplace(std::move(database));
        m_cards = std::move(cards);
        m_position = 0; // the first card is current, though nothing is shown before the first move
        if (!readOnly.isEmpty())
            sayReadOnly(databasePath, readOnly);
        return true;
    } catch (const DbError& error) {
        // After a failed open all four buttons are off, so neither paging nor storing can be
        // reached.
        platform().messageBox(
            this, QStringLiteral("The card database could not be opened:\r%1\r%2").arg(databasePath, error.message()),
            MsgIcon::Critical, MsgButtons::Ok);
        for (QPushButton* b : {m_nextButton, m_previousButton, m_selectPictureButton, m_keywordRowsButton})
            b->setEnabled(false);
        return false;
    }
}

// The reason is shown twice: in the notice, which stays under the buttons, and in a message box.
void CardPictureTool::sayReadOnly(const QString& databasePath, const QString& why) {
    // Said once, before any attempt: the cards can still be paged through, but nothing can be stored.
    m_selectPictureButton->setEnabled(false);
    m_keywordRowsButton->setEnabled(false);
    m_readOnlyNotice->setText(QStringLiteral("Nothing can be stored: %1.\n%2").arg(why, databasePath));
    m_readOnlyNotice->show();
    platform().messageBox(this,
                          QStringLiteral("%1 cannot be changed: %2.\rPictures and keyword rows cannot be stored. To "
                                         "edit a copy, start the tool with --database and the copy's path.")
                              .arg(databasePath, why),
                          MsgIcon::Exclamation, MsgButtons::Ok);
}

bool CardPictureTool::hasCurrentCard() const {
    // With 78 cards, index 78 or -1 gives false, and so does index 0 when tblCards is empty.
    return m_database && m_position >= 0 && m_position < int(m_cards.size());
}

void CardPictureTool::showCurrentCard() {
    // currentCard indexes m_cards without a check, so the caller must have passed hasCurrentCard.
    m_cardName->setText(currentCard().name);
    SetReaderName(m_picture, currentCard().name);
    QImage image;
    try {
        // A DbError from reading the picture leaves `image` null, and a null image empties the
        // box, so no earlier card's picture stays on screen.
        image = decodePicture(cardPictureBytes(*m_database, currentCard().id));
    } catch (const DbError&) {
        // A picture that cannot be read leaves the box empty.
    }
    m_picture->setPicture(image);
}

void CardPictureTool::showNextCard() {
    if (!m_database)
        return;
    // Past the last card the display stays as it is.
    if (m_position < int(m_cards.size()))
        ++m_position;
    if (hasCurrentCard())
        showCurrentCard();
}

void CardPictureTool::showPreviousCard() {
    if (!m_database)
        return;
    // Prev stops at -1. From 0 it moves to -1 and the display keeps the first card; Next from -1
    // returns to index 0.
    if (m_position >= 0)
        --m_position;
    if (hasCurrentCard())
        showCurrentCard();
}

// The steps run in a fixed order: check the card, ask for a file, load it, store it, show it. The
// box is updated only after the store succeeded, so it never shows a picture that was not stored.
void CardPictureTool::storePicture() {
    if (!hasCurrentCard()) {
        platform().messageBox(this,
                              QStringLiteral("There is no current card to take the picture.\rMove to a card with "
                                             "Next or Prev first."),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    FileDialogSpec dialog;
    dialog.filter = QStringLiteral("All Picture files (*.bmp *.jpg *.jpe *.jpeg *.gif *.png)");
    const QString file = platform().openFileName(this, dialog);
    // An empty name ends the handler without a message.
    if (file.isEmpty())
        return;
    const LoadedPicture picture = loadPictureFile(file);
    if (!picture.usable()) {
        const QString name = QFileInfo(file).fileName();
        // A NotPicture problem gets its own wording. For every other problem `reason` holds no
        // file name, so the name is put in front, for example "scan.png: larger than 20 MB (25.3
        // MB); not read.".
        const QString why = picture.problem == LoadedPicture::Problem::NotPicture
                                ? QStringLiteral("%1 is not a picture that can be shown.").arg(name)
                                : QStringLiteral("%1: %2.").arg(name, picture.reason);
        platform().messageBox(this, why + QStringLiteral("\rNothing was stored."), MsgIcon::Exclamation,
                              MsgButtons::Ok);
        return;
    }
    try {
        // Both the original file bytes and the decoded image are handed over.
        storeCardPicture(*m_database, currentCard().id, picture.bytes, picture.image);
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The picture could not be stored:\r%1").arg(error.message()),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    m_picture->setPicture(picture.image);
}

// `counter` is the Id of the next row, and `card` is declared outside the loop so the catch can
// report both. Row k of card c gets Id (c-1)×7+k: card 2's third row is Id 10. Its keyword is the
// card's name, a space and k.
int CardPictureTool::writeKeywordRows(QString& failure) {
    int written = 0;
    int counter = 1;
    int card = 1;
    // One transaction for speed; a failing row stops the run and the rows before it are kept.
    Transaction transaction(*m_database);
    try {
        Statement insert(*m_database, "INSERT INTO tblKeywords (Id, CardID, CardName, Keyword) VALUES (?,?,?,?)");
        for (card = 1; card <= CardCount; ++card) {
            const auto named =
                std::find_if(m_cards.begin(), m_cards.end(), [&](const Card& c) { return c.id == card; });
            if (named == m_cards.end())
                throw DbError(QStringLiteral("tblCards has no card with ID %1.").arg(card));
            for (int k = 1; k <= KeywordsPerCard; ++k) {
                insert.reset();
                insert.bind(1, counter).bind(2, card).bind(3, named->name);
                insert.bind(4, named->name + QLatin1Char(' ') + QString::number(k));
                insert.run();
                ++counter;
                ++written;
            }
        }
    } catch (const DbError& error) {
        // `counter` is raised only after a row succeeds, so here it is the Id of the failing row.
        // When Id 1 already exists, the first insert fails with counter 1 and card 1, and the
        // message says the keywords exist already.
        failure = QStringLiteral("Keyword row %1 (card %2) could not be written:\r%3")
                      .arg(counter)
                      .arg(card)
                      .arg(hasKeywordRow(counter) ? QStringLiteral("tblKeywords already holds a keyword row with Id "
                                                                   "%1, so the keywords exist already.")
                                                        .arg(counter)
                                                  : error.message());
    }
    // The commit runs after a full run and after a caught failure alike, which keeps the rows
    // written before the failure.
    transaction.commit();
    // `written` always equals counter - 1.
    return written;
}

bool CardPictureTool::hasKeywordRow(int id) {
    // True exactly when a row with this Id is returned.
    Statement query(*m_database, "SELECT 1 FROM tblKeywords WHERE Id=?");
    query.bind(1, id);
    return query.next();
}

// Only an open database is needed here, not a current card.
void CardPictureTool::addKeywordRows() {
    if (!m_database)
        return;
    QString failure;
    int written = 0;
    try {
        written = writeKeywordRows(failure);
    } catch (const DbError& error) {
        failure = QStringLiteral("The keyword rows could not be written:\r%1").arg(error.message());
        // Any DbError that escapes writeKeywordRows, including one from its commit, is reported as
        // zero rows.
        written = 0;
    }
    // Paging starts again at the first card.
    m_position = 0;
    if (hasCurrentCard())
        showCurrentCard();
    const QString pagingNote = QStringLiteral("The card filter is cleared: Next and Prev page through all the cards "
                                              "again, starting at the first card.");
    if (failure.isEmpty())
        platform().messageBox(this, QStringLiteral("%1 keyword rows were written.\r%2").arg(written).arg(pagingNote),
                              MsgIcon::Information, MsgButtons::Ok);
    else
        platform().messageBox(
            this, QStringLiteral("%1\r%2 rows were written before it.\r%3").arg(failure).arg(written).arg(pagingNote),
            MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace lumadex
