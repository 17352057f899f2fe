// Building the questions of the Take Test page.
#include "tutor/TestPage.h"

#include "platform/Platform.h"
#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"
#include "tutor/core/TutorSession.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace lumadex {

// Shows the current card's name, then takes the option draw from the test run and fills the slots
// from level.low to level.high. It returns false once the user has been told that the deck is too
// small for the level.
bool TestPage::askDescriptionQuestion() {
    TestRun& test = m_session.test;
    const QuizLevel& level = test.level();
    const Card& card = m_session.deck[size_t(test.currentRow())];
    m_cardName->setText(card.name);
    m_picture->setCardName(card.name);
    // The draw is empty when the deck lacks enough different cards for the level; the message
    // gives the count from level.options().
    const auto draw = test.drawDescription();
    if (!draw) {
        platform().messageBox(this,
                              QStringLiteral("The chosen cards are too few for this level: each question needs %1 "
                                             "different cards.\rChoose more cards or an easier level.")
                                  .arg(level.options()),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    // An upright card clears the label's text rather than hiding the label.
    m_reversedLabel->setText(draw->reversed ? QStringLiteral("Reversed") : QString());

    // The group lets go of its choice only while it is not exclusive.
    m_answerGroup->setExclusive(false);
    // Slots outside low..high are unchecked, disabled and hidden along with their frames. Only the
    // slot at correctOption inside the range is marked as the right answer. Example: low 1 and
    // high 5 show slots 1 to 5 and hide 0 and 6.
    for (int i = 0; i < 7; ++i) {
        AnswerOption* option = m_answerOptions[size_t(i)];
        const bool inUse = i >= level.low && i <= level.high;
        option->setChecked(false);
        option->setEnabled(inUse);
        option->setVisible(inUse);
        m_optionFrames[size_t(i)]->setVisible(inUse);
        option->setRightAnswer(inUse && i == draw->correctOption);
    }
    // The group is exclusive again before the user answers, so choosing one option clears the
    // others.
    m_answerGroup->setExclusive(true);

    // The correctOption slot shows the card's own meaning. Every other slot shows the meaning of
    // the deck row the draw holds at that same index. A reversed draw shows reversed meanings
    // throughout.
    for (int i = level.low; i <= level.high; ++i) {
        const bool right = i == draw->correctOption;
        const Card& shown = right ? card : m_session.deck[size_t(draw->rows[size_t(i)])];
        // The picture is loaded only when the right slot comes up, so it is shown once per
        // question.
        if (right)
            showQuestionPicture(card.id);
        m_answerOptions[size_t(i)]->setText(draw->reversed ? shown.reversedMeaning : shown.uprightMeaning);
    }
    // The texts have changed, so the heights are fitted again at the panel's present width.
    fitAnswerOptions();
    return true;
}

// Keyword questions use the first level.boxes boxes. Their captions come from a draw over a pool
// built from every keyword and the card's id. It returns false once the user has been told that
// too few different keywords exist.
bool TestPage::askKeywordQuestion() {
    TestRun& test = m_session.test;
    const QuizLevel& level = test.level();
    // Kept for the page's other methods; it stays zero until the first keyword question.
    m_boxesInUse = level.boxes;
    m_keywordPrompt->setText(QStringLiteral("You must choose %1 keywords").arg(level.answers));
    // Every box is unticked, so no tick carries over from the last question. Boxes from
    // level.boxes up to 19 are hidden and disabled.
    for (int i = 0; i < 20; ++i) {
        QCheckBox* box = m_keywordBoxes[size_t(i)];
        box->setChecked(false);
        box->setEnabled(i < level.boxes);
        box->setVisible(i < level.boxes);
    }

    const Card& card = m_session.deck[size_t(test.currentRow())];
    m_cardName->setText(card.name);
    m_picture->setCardName(card.name);
    showQuestionPicture(card.id);
    // The wrong choices come from every card of learn.dll, chosen or not.
    if (!m_keywords)
        m_keywords = m_session.store->allKeywords();
    // m_keywords is filled on the first keyword question and then reused, so the store is read
    // once for all of them.
    const auto draw = test.drawKeywords(keywordPool(*m_keywords, card.id));
    if (!draw) {
        platform().messageBox(this,
                              QStringLiteral("There are too few different keywords in learn.dll for a question on %1 "
                                             "at this level.\rThe test cannot go on.")
                                  .arg(card.name),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    // Only the boxes in use get new captions; hidden boxes keep their old text.
    for (int i = 0; i < level.boxes; ++i)
        m_keywordBoxes[size_t(i)]->setText(draw->captions[i]);
    return true;
}

// The question's card is drawn at random, so its face is decoded now, unless the session has it already; the box
// scales it once.
void TestPage::showQuestionPicture(qint64 cardId) {
    // innerSize is scaled by the device pixel ratio, so the picture is asked for in physical
    // pixels. Example: 300x500 at a ratio of 1.5 asks for 450x750.
    const QSize device = (QSizeF(m_picture->innerSize()) * m_picture->devicePixelRatioF()).toSize();
    const CardPicture picture = m_session.pictures.picture(*m_session.store, cardId, device);
    // The current question's reversed flag goes to the box with the image.
    m_picture->setPicture(picture.image, m_session.test.currentReversed(), QImage(), picture.largest);
}

// Asks for the picture again at the box's present size. It does nothing when no store is open or
// no question has been drawn (current row below zero).
void TestPage::showLargerQuestionPicture() {
    if (!m_session.store || m_session.test.currentRow() < 0)
        return;
    try {
        showQuestionPicture(m_session.test.currentCardId());
    } catch (const DbError&) {
        // The smaller picture stays; the next question read says what failed.
    }
}

} // namespace lumadex
