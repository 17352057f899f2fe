#pragma once

#include "data/CardStore.h"
#include "tutor/core/AnswerHistory.h"

#include <QWidget>

#include <optional>
#include <vector>

class QChart;
class QChartView;
class QLabel;

namespace lumadex {

struct TutorSession;

// The Progress page: the learner's history drawn. The score of each test over time, how the cards of each group
// stand in their boxes, and the ten weakest cards. Drawn afresh whenever the page is shown or a test ends.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPage(TutorSession& session, QWidget* parent = nullptr);

    // Reads the history and redraws the charts.
    void refresh();

private:
    void buildControls();
    const std::vector<Card>& allCards();
    void showSummary(const std::vector<TestScore>& scores);
    void drawScores(const std::vector<TestScore>& scores);
    void drawMasteryByGroup(const MasteryMap& mastery);
    void drawWeakestCards(const MasteryMap& mastery);

    TutorSession& m_session;
    std::optional<std::vector<Card>> m_cards; // every card of learn.dll, read once; empty when it cannot be read

    QLabel* m_summary = nullptr;
    QChartView* m_scoreView = nullptr;
    QChartView* m_masteryView = nullptr;
    QChartView* m_weakestView = nullptr;
};

} // namespace lumadex
