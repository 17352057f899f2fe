/*
 * Shows the report of the last test and saves it as a text file, with its controls held in public
 * members. ShowTestReport reads every card's ID and name over the state's connection. It finds the
 * name of each asked card, pairs that name with the reversed flag and score at the same index, and
 * lets BuildTestReport produce the text and the summary. The correct total from that report is
 * written back into the test state. Command5_Click, wired to Command5, writes the shown text to a
 * file the user picks.
 */
#include "tutor/ResultsTab.h"

#include "platform/Platform.h"
#include "tutor/TestReport.h"
#include "tutor/TutorState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCursor>
#include <QVBoxLayout>

namespace lumadex {

ResultsTab::ResultsTab(TutorState& state, QWidget* parent)
    : QWidget(parent)
    , state(state) {
    setObjectName(QStringLiteral("ResultsTab"));
    buildControls();
    connect(Command5, &QPushButton::clicked, this, &ResultsTab::Command5_Click);
}

void ResultsTab::buildControls() {
    lblResultInfo = new QLabel;
    lblResultInfo->setObjectName(QStringLiteral("lblResultInfo"));
    QFont summary = lblResultInfo->font();
    summary.setPointSizeF(summary.pointSizeF() * 1.25);
    summary.setBold(true);
    lblResultInfo->setFont(summary);
    txtResult = new QPlainTextEdit;
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setReadOnly(true);
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    txtResult->setFont(fixed);
    Command5 = new QPushButton(QStringLiteral("Save Current Result"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setMinimumSize(160, 34);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(lblResultInfo);
    layout->addWidget(txtResult, 1);
    layout->addLayout(commands);
}

bool ResultsTab::ShowTestReport(bool descriptionTest) {
    const TestState& test = state.test;
    std::vector<AnsweredQuestion> answers;
    try {
        Recordset cards;
        // Every card, whatever the selection; only the names are needed, not the pictures.
        OpenQuery(cards, state.connection, QStringLiteral("SELECT ID, Name FROM tblCards"));
        // askedIds, reversedFlags and scores are read at the same index, so all three must hold
        // one entry per asked question.
        for (size_t i = 0; i < test.askedIds.size(); ++i) {
            cards.MoveFirst();
            cards.SetFilter(QStringLiteral("ID=%1").arg(test.askedIds[i]));
            answers.push_back({cards.Text(QStringLiteral("Name")), test.reversedFlags[i], test.scores[i]});
        }
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card names cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        // Returns before touching the page, so the previous report stays shown.
        return false;
    }
    const TestReport report =
        BuildTestReport(answers, descriptionTest, test.correctTotal, test.answerCount, state.deck.RecordCount());
    // Later readers of the test state see the total as the report counted it.
    state.test.correctTotal = report.correctTotal;
    txtResult->setPlainText(report.text);
    lblResultInfo->setText(report.summary);
    txtResult->moveCursor(QTextCursor::End);
    return true;
}

void ResultsTab::Command5_Click() {
    FileDialogSpec dialog;
    dialog.title = QStringLiteral("Save Current Result");
    dialog.filter = QStringLiteral("Text file (*.txt)");
    dialog.confirmOverwrite = true;
    const QString fileName = platform().saveFileName(this, dialog);
    if (fileName.isEmpty())
        return;
    // The shown text has plain line ends; the file gets the report's CR LF, in UTF-8.
    QString text = txtResult->toPlainText() + QLatin1Char('\n');
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(fileName);
    // Until commit() the bytes go to a temporary file; a failure leaves the chosen name untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        platform().messageBox(
            this, QStringLiteral("The result could not be saved as %1.\r%2").arg(fileName, file.errorString()),
            MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace lumadex
