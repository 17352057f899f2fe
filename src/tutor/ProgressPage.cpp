/*
 * Shows the learner's progress as a bold summary line above three charts: scores per test across
 * the top row, with mastery by group and the ten weakest cards side by side below. Each call to
 * refresh reads the test scores and the mastery map from the session's history and hands them to
 * the summary and then to the three draw methods. A missing or unreadable history leaves both
 * empty. allCards reads the cards of learn.dll at most once and keeps them in m_cards, holding an
 * empty list after a failed read so the file is not tried again.
 */
#include "tutor/ProgressPage.h"

#include "platform/ProgramFolder.h"
#include "platform/ReaderName.h"
#include "tutor/core/TutorSession.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>

namespace lumadex {

namespace {

// Builds a titled chart inside its view with animation off, so each redraw shows the new values at
// once; the title also becomes the view's reader name.
QChartView* chartView(const QString& name, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    SetReaderName(view, title);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 220);
    // A chart has nothing to do with the keyboard; a Tab stop on it would only hide where the focus went.
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// "1 test", "2 tests".
QString counted(int count, const QString& noun) {
    // One arg call fills both %2 and %3: a count of 0 gives "0 tests", and only 1 drops the s.
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

ProgressPage::ProgressPage(TutorSession& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session) {
    setObjectName(QStringLiteral("progressPage"));
    buildControls();
}

void ProgressPage::buildControls() {
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("progressSummary"));
    QFont summary = m_summary->font();
    summary.setPointSizeF(summary.pointSizeF() * 1.15);
    summary.setBold(true);
    m_summary->setFont(summary);
    m_scoreView = chartView(QStringLiteral("scoreChart"), QStringLiteral("Score per test"));
    m_masteryView = chartView(QStringLiteral("masteryChart"), QStringLiteral("Cards by box, per group"));
    m_weakestView = chartView(QStringLiteral("weakestChart"), QStringLiteral("The ten weakest cards"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(m_summary, 0, 0, 1, 2);
    layout->addWidget(m_scoreView, 1, 0, 1, 2);
    layout->addWidget(m_masteryView, 2, 0);
    layout->addWidget(m_weakestView, 2, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

// The names and groups of the cards come from learn.dll, whatever deck is chosen; without it the charts that
// need them stay empty.
const std::vector<Card>& ProgressPage::allCards() {
    // An unset optional means the file has not been read yet; an empty vector means it was read,
    // or failed, already.
    if (!m_cards) {
        try {
            m_cards = CardStore(ProgramFile(QStringLiteral("learn.dll"))).cardsOfGroups({0, 1, 2, 3, 4});
        } catch (const DbError&) {
            m_cards.emplace();
        }
    }
    return *m_cards;
}

void ProgressPage::refresh() {
    std::vector<TestScore> scores;
    MasteryMap mastery;
    try {
        if (m_session.history) {
            // If testScores succeeds and mastery then throws, the scores already read are kept and
            // only the mastery charts draw empty.
            scores = m_session.history->testScores();
            mastery = m_session.history->mastery();
        }
    } catch (const DbError&) {
        // An unreadable history draws as an empty one; the tutor goes on.
    }
    showSummary(scores);
    drawScores(scores);
    drawMasteryByGroup(mastery);
    drawWeakestCards(mastery);
}

void ProgressPage::showSummary(const std::vector<TestScore>& scores) {
    int answers = 0;
    for (const TestScore& score : scores)
        answers += score.answered;
    // The history pointer is checked again because empty scores alone cannot tell a history that
    // is not kept from one with no tests yet.
    if (!m_session.history)
        m_summary->setText(QStringLiteral("Your learning history is not kept, so there is no progress to show."));
    else if (scores.empty())
        m_summary->setText(QStringLiteral("No test taken yet: your progress shows here after your first test."));
    else
        m_summary->setText(
            QStringLiteral("%1, %2; the last test scored %3%.")
                .arg(counted(int(scores.size()), QStringLiteral("test")), counted(answers, QStringLiteral("answer")))
                .arg(qRound(scores.back().percent())));
}

} // namespace lumadex
