/*
 * Shows the report of a finished test beside its mistakes and lets the user save the report as a
 * text file. showReport pairs each answer of the session's test with its card's name, lets
 * buildTestReport turn those lines into the report text and a summary, and fills the mistakes
 * panel from the same test and deck. saveReport asks for a file name, starting from
 * suggestedReportName, writes the shown text through writeFileSafely and tells the user either
 * way. The panel's practiseRequested signal is passed on unchanged as this page's own.
 */
#include "tutor/ResultsPage.h"

#include "platform/FocusFrame.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/ReaderName.h"
#include "platform/core/SafeFile.h"
#include "tutor/MistakesPanel.h"
#include "tutor/core/TestReport.h"
#include "tutor/core/TutorSession.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace lumadex {

ResultsPage::ResultsPage(TutorSession& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session) {
    setObjectName(QStringLiteral("resultsPage"));
    buildControls();
    connect(m_saveButton, &QPushButton::clicked, this, &ResultsPage::saveReport);
    connect(m_mistakes, &MistakesPanel::practiseRequested, this, &ResultsPage::practiseRequested);
}

void ResultsPage::buildControls() {
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("resultSummary"));
    QFont summary = m_summary->font();
    summary.setPointSizeF(summary.pointSizeF() * 1.25);
    summary.setBold(true);
    m_summary->setFont(summary);
    m_report = new QPlainTextEdit;
    m_report->setObjectName(QStringLiteral("report"));
    SetReaderName(m_report, QStringLiteral("Current Result")); // what its Save button saves
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    ShowFocusOnFrame(m_report);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    m_report->setFont(fixed);
    m_saveButton = new QPushButton(QStringLiteral("&Save Current Result"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setMinimumSize(160, 34);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_saveButton);
    m_mistakes = new MistakesPanel;
    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    // The report takes three fifths of the width and the mistakes panel two fifths.
    body->addWidget(m_report, 3);
    body->addWidget(m_mistakes, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(m_summary);
    layout->addLayout(body, 1);
    layout->addLayout(commands);
}

bool ResultsPage::showReport() {
    const TestRun& test = m_session.test;
    std::vector<ReportLine> lines;
    try {
        // Every card's name, whatever the groups: the names are all the report needs of the cards.
        const QHash<qint64, QString> names = m_session.store ? m_session.store->cardNames() : QHash<qint64, QString>();
        for (const AnsweredQuestion& answer : test.answers())
            lines.push_back({names.value(answer.cardId), answer.reversed, answer.score});
    } catch (const DbError& error) {
        platform().messageBox(this, QStringLiteral("The card names cannot be read from learn.dll.\r") + error.message(),
                              MsgIcon::Critical, MsgButtons::Ok);
        // Returns before anything on the page is changed, so the caller learns of the failure only
        // from the false.
        return false;
    }
    const TestReport report =
        buildTestReport(QLatin1String(AppTitle), lines, test.options().kind, test.level().answers, test.deckSize());
    m_report->setPlainText(report.text);
    m_summary->setText(report.summary);
    // Leaves the cursor, and so the scroll position, at the end of the report.
    m_report->moveCursor(QTextCursor::End);
    m_mistakes->showMistakes(mistakesOf(test, m_session.deck));
    return true;
}

void ResultsPage::saveReport() {
    FileDialogSpec dialog;
    dialog.title = QStringLiteral("Save Current Result");
    dialog.filter = QStringLiteral("Text file (*.txt)");
    dialog.confirmOverwrite = true;
    dialog.fileName = suggestedReportName();
    QString fileName = platform().saveFileName(this, dialog);
    if (fileName.isEmpty())
        return;
    // Only a name with no suffix gets .txt: "result" becomes "result.txt", while "result.log"
    // stays as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1String(".txt");
    // The shown text has plain line ends; the file gets the report's CR LF, in UTF-8.
    QString text = m_report->toPlainText() + QLatin1Char('\n');
    // With the appended line end, "a\nb" is written as "a\r\nb\r\n".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // All or nothing: on a full disk an older file of that name keeps its text.
    const FileWriteResult written = writeFileSafely(fileName, text.toUtf8());
    if (!written.ok)
        platform().messageBox(this,
                              QStringLiteral("The result could not be saved as %1.\r%2").arg(fileName, written.error),
                              MsgIcon::Critical, MsgButtons::Ok);
    else
        platform().messageBox(this,
                              QStringLiteral("The result was saved as %1.").arg(QDir::toNativeSeparators(fileName)),
                              MsgIcon::Information, MsgButtons::Ok);
}

QString ResultsPage::suggestedReportName() const {
    const TestOptions& options = m_session.test.options();
    const char* const levels[] = {"Beginner", "Intermediate", "Advanced"};
    // An out-of-range difficulty falls on the nearest name: 5 gives Advanced and -1 gives
    // Beginner.
    const int level = std::clamp(options.difficulty, 0, 2);
    const QString name =
        QStringLiteral("Lumadex %1 %2 %3.txt")
            .arg(platform().today().toString(Qt::ISODate),
                 options.kind == TestKind::Description ? QStringLiteral("Description") : QStringLiteral("Keywords"),
                 QLatin1String(levels[level]));
    // The dialog starts with a full path such as <Documents>/Lumadex <ISO date> Keywords
    // Beginner.txt.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + name;
}

} // namespace lumadex
