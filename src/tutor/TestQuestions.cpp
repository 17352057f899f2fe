// Building the questions of the Take Test page.
#include "tutor/TestTab.h"

#include "data/CardPictures.h"
#include "platform/Platform.h"
#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"
#include "tutor/SettingsTab.h"
#include "tutor/TutorState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace lumadex {

namespace {

QString idFilter(qint64 id) {
    return QStringLiteral("ID=%1").arg(id);
}

QStringList keywordsOf(const Connection& connection, const QString& sqlText) {
    Recordset rows;
    OpenQuery(rows, connection, sqlText);
    QStringList keywords;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        keywords << rows.Text(QStringLiteral("Keyword"));
    return keywords;
}

} // namespace

bool TestTab::AskDescriptionQuestion() {
    TestState& test = state.test;
    Recordset& deck = state.deck;
    const QuizLevel level = LevelFor(settings.difficulty());
    const int deckSize = deck.RecordCount();
    int questionRow = 0;
    for (deck.MoveFirst(); !deck.IsEOF() && deck.Integer(QStringLiteral("Id")) != test.currentCardId; deck.MoveNext())
        ++questionRow;

    deck.MoveFirst();
    deck.SetFilter(idFilter(test.currentCardId));
    lblCardName->setText(deck.Text(QStringLiteral("Name")));
    deck.SetFilter(QString());
    const auto draw =
        DrawDescriptionQuestion(state.random, level, questionRow, deckSize, settings.chkReversed->isChecked());
    if (!draw) {
        platform().messageBox(this,
                              QStringLiteral("The chosen cards are too few for this level: each question needs %1 "
                                             "different cards.\rChoose more cards or an easier level.")
                                  .arg(level.options()),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    test.currentReversed = draw->reversed;
    lblIsReversed->setText(draw->reversed ? QStringLiteral("Reversed") : QString());
    test.answerLow = level.low;
    test.answerHigh = level.high;
    test.correctOption = draw->correctOption;

    answerGroup->setExclusive(false);
    for (int i = 0; i < 7; ++i) {
        AnswerOption* option = optAnswer[size_t(i)];
        const bool inUse = i >= level.low && i <= level.high;
        option->setChecked(false);
        option->setEnabled(inUse);
        option->setVisible(inUse);
        Shape1[size_t(i)]->setVisible(inUse);
        option->Tag = inUse && i == draw->correctOption ? QStringLiteral("True") : QString();
    }
    answerGroup->setExclusive(true);

    const QString meaning = draw->reversed ? QStringLiteral("ReversedMeaning") : QStringLiteral("normalmeaning");
    for (int i = level.low; i <= level.high; ++i) {
        deck.MoveFirst();
        if (i == draw->correctOption) {
            deck.SetFilter(idFilter(test.currentCardId));
            ShowQuestionPicture();
            optAnswer[size_t(i)]->setText(deck.Text(meaning));
            deck.SetFilter(QString());
        } else {
            deck.Move(draw->rows[size_t(i)]);
            optAnswer[size_t(i)]->setText(deck.Text(meaning));
        }
    }
    deck.SetFilter(QString());
    fitAnswerOptions();
    return true;
}

bool TestTab::AskKeywordQuestion() {
    TestState& test = state.test;
    Recordset& deck = state.deck;
    test.currentReversed = false;
    const QuizLevel level = LevelFor(settings.difficulty());
    test.boxCount = level.boxes;
    test.answerCount = level.answers;
    lblMaxKeyword->setText(QStringLiteral("You must choose %1 keywords").arg(level.answers));
    for (int i = 0; i < 20; ++i) {
        QCheckBox* box = chkKeywords[size_t(i)];
        box->setChecked(false);
        box->setEnabled(i < level.boxes);
        box->setVisible(i < level.boxes);
    }

    deck.MoveFirst();
    deck.SetFilter(idFilter(test.currentCardId));
    const QString name = deck.Text(QStringLiteral("Name"));
    lblCardName->setText(name);
    ShowQuestionPicture();
    const qint64 id = deck.Integer(QStringLiteral("Id"));
    const QStringList own =
        keywordsOf(state.connection, QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE CardID=%1").arg(id));
    const QStringList others =
        keywordsOf(state.connection, QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE Not CardID=%1").arg(id));
    deck.SetFilter(QString());
    const auto draw = DrawKeywordQuestion(state.random, level, own, others);
    if (!draw) {
        platform().messageBox(this,
                              QStringLiteral("There are too few different keywords in learn.dll for a question on %1 "
                                             "at this level.\rThe test cannot go on.")
                                  .arg(name),
                              MsgIcon::Exclamation, MsgButtons::Ok);
        return false;
    }
    test.correctPositions = draw->correctPositions;
    for (int i = 0; i < level.boxes; ++i)
        chkKeywords[size_t(i)]->setText(draw->captions[i]);
    return true;
}

void TestTab::ShowQuestionPicture() {
    LoadPictureFromField(questionPicture, state.deck, QStringLiteral("PictureData"));
    refreshQuestionPicture();
}

void TestTab::refreshQuestionPicture() {
    picResult->setPicture(state.test.currentReversed ? TurnedPicture(questionPicture, picResult->innerSize())
                                                     : questionPicture);
}

} // namespace lumadex
