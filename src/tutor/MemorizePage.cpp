/*
 * Shows one card of the session's deck at a time: its name, upright and reversed pictures, both
 * meanings and keywords, with buttons and keys to page through the deck and to ask for a test.
 * m_order maps each position to an index in the deck, and m_position marks the card shown.
 * showCard reads the card and takes its face from the CardFaceLoader, then, back in the event
 * loop, asks the loader to start on the next card's face. A picture box that wants a sharper
 * picture leads to showLargerFace, which fits the face again for the present boxes. A card that
 * cannot be read is reported in a message and signalled with cardUnreadable.
 */
#include "tutor/MemorizePage.h"

#include "platform/FocusFrame.h"
#include "platform/Platform.h"
#include "tutor/PictureBox.h"
#include "tutor/core/Deck.h"
#include "tutor/core/TutorSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace lumadex {

MemorizePage::MemorizePage(TutorSession& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_faces(session) {
    setObjectName(QStringLiteral("memorizePage"));
    // buildControls must come first, because the handlers connect to the widgets it creates.
    buildControls();
    connectHandlers();
}

namespace {

// Shared set-up of the three text panes: read-only, wrapped to the widget's width, with focus
// shown on the frame.
QPlainTextEdit* readOnlyText(const QString& name) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ShowFocusOnFrame(text);
    return text;
}

QLabel* heading(const QString& name, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

QPushButton* button(const QString& name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setMinimumSize(120, 34);
    return button;
}

} // namespace

void MemorizePage::buildControls() {
    m_cardName = heading(QStringLiteral("cardName"), QStringLiteral("Card Name"));
    QFont title = m_cardName->font();
    // The card name is shown at 1.5 times the heading font's point size.
    title.setPointSizeF(title.pointSizeF() * 1.5);
    m_cardName->setFont(title);
    m_uprightPicture = new PictureBox;
    m_uprightPicture->setObjectName(QStringLiteral("uprightPicture"));
    m_uprightPicture->setToolTip(QStringLiteral("Upright"));
    m_reversedPicture = new PictureBox;
    m_reversedPicture->setObjectName(QStringLiteral("reversedPicture"));
    m_reversedPicture->setToolTip(QStringLiteral("Reversed"));
    m_uprightMeaning = readOnlyText(QStringLiteral("uprightMeaning"));
    m_reversedMeaning = readOnlyText(QStringLiteral("reversedMeaning"));
    m_keywords = readOnlyText(QStringLiteral("keywords"));
    // Capped at four lines plus 12 pixels; it also takes stretch 1, against 3 for each meaning, so
    // the meanings get most of the height.
    m_keywords->setMaximumHeight(4 * m_keywords->fontMetrics().lineSpacing() + 12);
    m_previousButton = button(QStringLiteral("previousButton"), QStringLiteral("<< &Previous"));
    m_nextButton = button(QStringLiteral("nextButton"), QStringLiteral("&Next >>"));
    m_testButton = button(QStringLiteral("testButton"), QStringLiteral("&Test Me"));
    // Called before the layouts below, because the command row places m_weakestFirst,
    // m_knownButton and m_unknownButton.
    buildReviewControls();

    auto* texts = new QVBoxLayout;
    texts->addWidget(
        heading(QStringLiteral("uprightMeaningHeading"), QStringLiteral("Card Meaning :"), m_uprightMeaning));
    texts->addWidget(m_uprightMeaning, 3);
    texts->addSpacing(4);
    texts->addWidget(
        heading(QStringLiteral("reversedMeaningHeading"), QStringLiteral("Reverse Meaning"), m_reversedMeaning));
    texts->addWidget(m_reversedMeaning, 3);
    texts->addSpacing(4);
    texts->addWidget(
        heading(QStringLiteral("keywordsHeading"), QStringLiteral("Keywords (same for both)"), m_keywords));
    texts->addWidget(m_keywords, 1);

    auto* card = new QHBoxLayout;
    card->setSpacing(12);
    card->addWidget(m_uprightPicture, 3);
    card->addWidget(m_reversedPicture, 3);
    card->addSpacing(6);
    // The pictures take 3 parts each and the texts 5, so each picture gets 3/11 of the stretched
    // width.
    card->addLayout(texts, 5);

    auto* commands = new QHBoxLayout;
    commands->addWidget(m_previousButton);
    commands->addWidget(m_nextButton);
    commands->addSpacing(12);
    commands->addWidget(m_weakestFirst);
    commands->addStretch(1);
    commands->addWidget(m_knownButton);
    commands->addWidget(m_unknownButton);
    commands->addSpacing(12);
    commands->addWidget(m_testButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(buildHeader());
    layout->addLayout(card, 1);
    layout->addLayout(commands);
}

void MemorizePage::connectHandlers() {
    connect(m_nextButton, &QPushButton::clicked, this, &MemorizePage::showNextCard);
    connect(m_previousButton, &QPushButton::clicked, this, &MemorizePage::showPreviousCard);
    connect(m_testButton, &QPushButton::clicked, this, &MemorizePage::testRequested);
    // The arrows and the page keys turn the cards wherever the focus is on the page, as the buttons would.
    const auto turnWith = [this](QKeySequence key, QPushButton* button) {
        auto* shortcut = new QShortcut(key, this);
        // The keys work while the focus is on the page or any of its children, and not on other
        // pages.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, [button] {
            // The shortcut belongs to the page, not to the button, so the button's state is
            // checked here to make the keys stop where the buttons do.
            if (button->isEnabled())
                button->click();
        });
    };
    turnWith(QKeySequence(Qt::Key_Right), m_nextButton);
    turnWith(QKeySequence(Qt::Key_PageDown), m_nextButton);
    turnWith(QKeySequence(Qt::Key_Left), m_previousButton);
    turnWith(QKeySequence(Qt::Key_PageUp), m_previousButton);
    for (PictureBox* box : {m_uprightPicture, m_reversedPicture})
        connect(box, &PictureBox::largerPictureWanted, this, &MemorizePage::showLargerFace, Qt::QueuedConnection);
    connectReviewControls();
}

void MemorizePage::setNextEnabled(bool enabled) {
    m_nextButton->setEnabled(enabled);
}

void MemorizePage::showFirstCard() {
    arrangeCards();
    m_position = 0;
    showCard();
    m_nextButton->setFocus(); // paging on is what the user came for
}

void MemorizePage::showCard() {
    if (!m_session.store || m_position >= int(m_order.size()))
        return; // no deck chosen yet
    const Card& card = shownCard();
    showReviewState();
    try {
        m_cardName->setText(card.name);
        m_uprightPicture->setCardName(card.name);
        m_reversedPicture->setCardName(card.name);
        // face() throws DbError when the picture cannot be read; the catch below handles it
        // together with a failed keyword read.
        showFace(m_faces.face(card.id, faceBoxes()));
        m_uprightMeaning->setPlainText(card.uprightMeaning);
        m_reversedMeaning->setPlainText(card.reversedMeaning);
        m_keywords->setPlainText(keywordLine(m_session.store->keywordsOf(card.id)));
        // The next face is started when control is back in the event loop, so pages clicked through faster than
        // the pool makes faces have them made here, without waiting for another thread.
        QMetaObject::invokeMethod(this, &MemorizePage::prepareNextFace, Qt::QueuedConnection);
    } catch (const DbError& error) {
        // Fields set before the throw keep their new values; cardUnreadable lets the owner react.
        platform().messageBox(this, QStringLiteral("The card cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        emit cardUnreadable();
    }
}

void MemorizePage::showFace(const CardFace& face) {
    // Both boxes get the same decoded picture; the flag marks the reversed box, which gets the
    // upside-down copy.
    m_uprightPicture->setPicture(face.picture, false, face.upright, face.largest);
    m_reversedPicture->setPicture(face.picture, true, face.turned, face.largest);
}

void MemorizePage::showLargerFace() {
    // The same guard as showCard, since the queued call can arrive after the position or the deck
    // has changed.
    if (!m_session.store || m_position >= int(m_order.size()))
        return;
    try {
        showFace(m_faces.face(shownCard().id, faceBoxes()));
    } catch (const DbError&) {
        // The smaller picture stays; the next card read says what failed.
    }
}

void MemorizePage::prepareNextFace() {
    // Only the card after the present one is made ahead; at the last card nothing is prepared.
    if (m_session.store && m_position + 1 < int(m_order.size()))
        m_faces.prepare(m_session.deck[size_t(m_order[size_t(m_position + 1)])].id, faceBoxes());
}

FaceBoxes MemorizePage::faceBoxes() const {
    // Read from the boxes at each call, so after a resize face() gets the new sizes and refits
    // rather than using a face made for the old ones.
    return {m_uprightPicture->innerSize(), m_reversedPicture->innerSize(), devicePixelRatioF()};
}

void MemorizePage::showNextCard() {
    // Moving forward always makes moving back possible; at the last card Next only disables
    // itself, and the shown card stays.
    m_previousButton->setEnabled(true);
    if (m_position + 1 < int(m_order.size())) {
        ++m_position;
        showCard();
    } else {
        m_nextButton->setEnabled(false);
    }
}

void MemorizePage::showPreviousCard() {
    m_nextButton->setEnabled(true);
    // At position 0, Previous only disables itself, the mirror of showNextCard.
    if (m_position < 1) {
        m_previousButton->setEnabled(false);
    } else {
        --m_position;
        showCard();
    }
}

} // namespace lumadex
