/*
 * Shows one card of the deck recordset at a time: its name, upright and turned picture, both
 * meanings and up to seven keywords read from tblKeywords. Paging moves the recordset cursor
 * shared through TutorState and a one-based counter, state.memorizePosition, in step; Next and
 * Previous compare that counter with RecordCount, so the two must never drift apart. ShowFirstCard
 * has to run on entering the page so that the cursor and counter start together. A failed read
 * shows a message and emits cardUnreadable, and Test Me emits testRequested.
 */
#include "tutor/MemorizeTab.h"

#include "data/CardPictures.h"
#include "platform/Platform.h"
#include "tutor/PictureBox.h"
#include "tutor/TutorState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

// For example {"Hope", "Faith"} gives "Hope, Faith, ", and an empty list gives an empty string;
// mid(0, 7) copes with lists shorter than seven.
QString KeywordText(const QStringList& keywords) {
    QString text;
    for (const QString& keyword : keywords.mid(0, 7))
        text += keyword + QStringLiteral(", ");
    return text;
}

// The state is held by reference, so the TutorState must outlive the tab; the controls must exist
// before connectHandlers wires them.
MemorizeTab::MemorizeTab(TutorState& state, QWidget* parent)
    : QWidget(parent)
    , state(state) {
    setObjectName(QStringLiteral("MemorizeTab"));
    buildControls();
    connectHandlers();
}

namespace {

QPlainTextEdit* readOnlyText(const QString& name) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(name);
    text->setReadOnly(true);
    // Wraps long meanings at the box's width instead of scrolling sideways.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return text;
}

QLabel* heading(const QString& name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

void MemorizeTab::buildControls() {
    lblCardNameMemorize = heading(QStringLiteral("lblCardNameMemorize"), QStringLiteral("Card Name"));
    QFont title = lblCardNameMemorize->font();
    // The card name is one and a half times the heading size; a 9 pt font becomes 13.5 pt.
    title.setPointSizeF(title.pointSizeF() * 1.5);
    lblCardNameMemorize->setFont(title);
    picCardMemorize = new PictureBox;
    picCardMemorize->setObjectName(QStringLiteral("picCardMemorize"));
    picCardMemorize->setToolTip(QStringLiteral("Upright"));
    picCardMemorizeReversed = new PictureBox;
    picCardMemorizeReversed->setObjectName(QStringLiteral("picCardMemorizeReversed"));
    picCardMemorizeReversed->setToolTip(QStringLiteral("Reversed"));
    Label9 = heading(QStringLiteral("Label9"), QStringLiteral("Card Meaning :"));
    txtNormalMeaning = readOnlyText(QStringLiteral("txtNormalMeaning"));
    Label17 = heading(QStringLiteral("Label17"), QStringLiteral("Reverse Meaning"));
    txtReverseMeaning = readOnlyText(QStringLiteral("txtReverseMeaning"));
    Label8 = heading(QStringLiteral("Label8"), QStringLiteral("Keywords (same for both)"));
    txtKeywords = readOnlyText(QStringLiteral("txtKeywords"));
    // The keywords box is capped at four text lines plus 12 pixels; with a line spacing of 16 that
    // is 76 pixels, while the meanings take the spare height.
    txtKeywords->setMaximumHeight(4 * txtKeywords->fontMetrics().lineSpacing() + 12);
    cmdPrevious = new QPushButton(QStringLiteral("<< Previous"));
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdNext = new QPushButton(QStringLiteral("Next >>"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdStartTest = new QPushButton(QStringLiteral("Test Me"));
    cmdStartTest->setObjectName(QStringLiteral("cmdStartTest"));
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdStartTest})
        button->setMinimumSize(120, 34);

    auto* texts = new QVBoxLayout;
    texts->addWidget(Label9);
    // The stretch factors 3, 3 and 1 share spare height between the two meanings and the keywords.
    texts->addWidget(txtNormalMeaning, 3);
    texts->addSpacing(4);
    texts->addWidget(Label17);
    texts->addWidget(txtReverseMeaning, 3);
    texts->addSpacing(4);
    texts->addWidget(Label8);
    texts->addWidget(txtKeywords, 1);

    auto* card = new QHBoxLayout;
    card->setSpacing(12);
    // Of the spare width each picture takes 3 parts of 11 and the texts 5.
    card->addWidget(picCardMemorize, 3);
    card->addWidget(picCardMemorizeReversed, 3);
    card->addSpacing(6);
    card->addLayout(texts, 5);

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdPrevious);
    commands->addWidget(cmdNext);
    commands->addStretch(1);
    commands->addWidget(cmdStartTest);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(lblCardNameMemorize);
    layout->addLayout(card, 1);
    layout->addLayout(commands);
}

void MemorizeTab::connectHandlers() {
    connect(cmdNext, &QPushButton::clicked, this, &MemorizeTab::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &MemorizeTab::cmdPrevious_Click);
    connect(cmdStartTest, &QPushButton::clicked, this, &MemorizeTab::cmdStartTest_Click);
    // The turned copy is made at the box's size; a new size needs a new copy.
    connect(picCardMemorizeReversed, &PictureBox::resized, this, &MemorizeTab::showTurnedPicture);
}

// The cursor and the counter are reset together; the counter is one-based, so 1 is the first
// record.
void MemorizeTab::ShowFirstCard() {
    state.deck.MoveFirst();
    state.memorizePosition = 1;
    ShowMemorizeCard();
}

void MemorizeTab::ShowMemorizeCard() {
    Recordset& deck = state.deck;
    // Fields are set one by one, so a DbError part way through leaves the earlier ones showing the
    // new card.
    try {
        lblCardNameMemorize->setText(deck.Text(QStringLiteral("Name")));
        QImage picture;
        LoadPictureFromField(picture, deck, QStringLiteral("PictureData"));
        picCardMemorize->setPicture(picture);
        // Must follow setting the upright picture, since the turned copy is made from
        // picCardMemorize's picture.
        showTurnedPicture();
        txtNormalMeaning->setPlainText(deck.Text(QStringLiteral("normalmeaning")));
        txtReverseMeaning->setPlainText(deck.Text(QStringLiteral("ReversedMeaning")));

        Recordset keywords;
        // The card's integer id is formatted straight into the SQL text; DISTINCT drops rows
        // identical in every column.
        OpenQuery(keywords, state.connection,
                  QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE CardID=%1")
                      .arg(deck.Integer(QStringLiteral("Id"))));
        QStringList words;
        // Reading stops at seven keywords, the same cap KeywordText applies.
        for (keywords.MoveFirst(); !keywords.IsEOF() && words.size() < 7; keywords.MoveNext())
            words << keywords.Text(QStringLiteral("Keyword"));
        txtKeywords->setPlainText(KeywordText(words));
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        emit cardUnreadable();
    }
}

void MemorizeTab::showTurnedPicture() {
    // The turned copy is sized to the reversed box's inner room, which is why a resize calls this
    // again.
    picCardMemorizeReversed->setPicture(
        TurnedPicture(picCardMemorize->picture(), picCardMemorizeReversed->innerSize()));
}

// Previous is enabled first because moving forward always leaves a card behind; at the last record
// (counter equal to RecordCount, say 78 of 78) the cursor stays put and Next disables itself.
void MemorizeTab::cmdNext_Click() {
    cmdPrevious->setEnabled(true);
    if (state.memorizePosition < state.deck.RecordCount()) {
        ++state.memorizePosition;
        state.deck.MoveNext();
        ShowMemorizeCard();
    } else {
        cmdNext->setEnabled(false);
    }
}

void MemorizeTab::cmdPrevious_Click() {
    cmdNext->setEnabled(true);
    // At counter 1 there is nothing before the first card, so Previous disables itself without
    // moving the cursor.
    if (state.memorizePosition < 2) {
        cmdPrevious->setEnabled(false);
    } else {
        --state.memorizePosition;
        state.deck.MovePrevious();
        ShowMemorizeCard();
    }
}

void MemorizeTab::cmdStartTest_Click() {
    emit testRequested();
}

} // namespace lumadex
