// The Progress page's three charts, drawn from the learning history.
#include "tutor/ProgressPage.h"

#include "tutor/core/ProgressFigures.h"
#include "tutor/core/TutorSession.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace lumadex {

namespace {

// A chart emptied of its series and axes, to be drawn again.
QChart* clearedChart(QChartView* view) {
    QChart* chart = view->chart();
    // removeAllSeries deletes the series, but removeAxis only gives an axis back, so each axis is
    // deleted here.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    // The series has to be in the chart, and the axes added with addAxis, before attachAxis links
    // them.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QValueAxis* countAxis(int highest, const QString& title) {
    auto* axis = new QValueAxis;
    // A floor of 1 keeps a span when every group is empty: highest 0 gives 0 to 1.
    axis->setRange(0, std::max(highest, 1));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}

QValueAxis* percentAxis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setRange(0, 100);
    // Six ticks mark 0, 20, 40, 60, 80 and 100, labelled like "40%".
    axis->setTickCount(6);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    axis->setTitleText(title);
    return axis;
}

// From grey for the cards never reviewed, through red in the first box to green in the last.
const QColor BoxColours[] = {QColor(0xb8, 0xb8, 0xb8), QColor(0xc0, 0x39, 0x2b), QColor(0xe6, 0x7e, 0x22),
                             QColor(0xf1, 0xc4, 0x0f), QColor(0x8b, 0xc3, 0x4a), QColor(0x2e, 0x8b, 0x57)};

} // namespace

void ProgressPage::drawScores(const std::vector<TestScore>& scores) {
    QChart* chart = clearedChart(m_scoreView);
    QList<QPointF> points[2]; // description tests, keyword tests
    for (const TestScore& score : scores)
        points[score.kind == TestKind::Description ? 0 : 1].append(
            QPointF(double(score.started.toMSecsSinceEpoch()), score.percent()));

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM"));
    time->setTitleText(QStringLiteral("Test taken"));
    // The span is taken from the ends of scores, so they are expected in time order; with no
    // scores it centres on now.
    const QDateTime first = scores.empty() ? QDateTime::currentDateTime() : scores.front().started;
    const QDateTime last = scores.empty() ? first : scores.back().started;
    // A single day still needs a span to draw on.
    time->setRange(first.addSecs(-12 * 3600), std::max(last, first.addSecs(12 * 3600)).addSecs(12 * 3600));
    QValueAxis* percent = percentAxis(QStringLiteral("Score"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    const QString names[] = {QStringLiteral("Description tests"), QStringLiteral("Keyword tests")};
    for (int kind = 0; kind < 2; ++kind) {
        // A kind with no tests gets no line and so no legend entry.
        if (points[kind].isEmpty())
            continue;
        auto* line = new QLineSeries;
        line->setName(names[kind]);
        line->setPointsVisible(true);
        line->replace(points[kind]);
        attach(chart, line, time, percent);
    }
    chart->legend()->setVisible(!scores.empty());
}

void ProgressPage::drawMasteryByGroup(const MasteryMap& mastery) {
    QChart* chart = clearedChart(m_masteryView);
    const std::vector<GroupMastery> groups = masteryByGroup(allCards(), mastery);
    auto* series = new QStackedBarSeries;
    QStringList categories;
    int largest = 0;
    for (const GroupMastery& group : groups) {
        categories << groupName(group.group);
        int size = 0;
        for (int cards : group.cards)
            size += cards;
        // The group with the most cards sets the height of the count axis.
        largest = std::max(largest, size);
    }
    for (int box = 0; box <= LastBox; ++box) {
        auto* set = new QBarSet(box == 0 ? QStringLiteral("Not reviewed") : QStringLiteral("Box %1").arg(box));
        // BoxColours has six entries, for boxes 0 to 5, so LastBox must not exceed 5; group.cards
        // is indexed by box.
        set->setColor(BoxColours[box]);
        set->setBorderColor(BoxColours[box].darker(115));
        for (const GroupMastery& group : groups)
            set->append(group.cards[size_t(box)]);
        series->append(set);
    }
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    names->setTruncateLabels(false); // "Major Arcana" fits under its bar, though the axis reckons it may not
    chart->addAxis(names, Qt::AlignBottom);
    QValueAxis* count = countAxis(largest, QStringLiteral("Cards"));
    chart->addAxis(count, Qt::AlignLeft);
    attach(chart, series, names, count);
}

void ProgressPage::drawWeakestCards(const MasteryMap& mastery) {
    QChart* chart = clearedChart(m_weakestView);
    const std::vector<CardMastery> weakest = weakestAnswered(mastery, 10);
    QHash<qint64, QString> names;
    // Cards not found are shown as "Card <id>".
    for (const Card& card : allCards())
        names.insert(card.id, card.name);
    auto* set = new QBarSet(QStringLiteral("Answered right"));
    set->setColor(BoxColours[1]);
    QStringList categories;
    // The axis lists from the bottom up: the weakest card goes last, so it stands on top.
    for (auto card = weakest.rbegin(); card != weakest.rend(); ++card) {
        categories << QStringLiteral("%1 (box %2)")
                          .arg(names.value(card->cardId, QStringLiteral("Card %1").arg(card->cardId)))
                          .arg(card->box);
        // The share answered right, as a percent: 3 right of 8 gives 37.5.
        set->append(100.0 * card->right / card->answered);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    auto* cards = new QBarCategoryAxis;
    cards->append(categories);
    chart->addAxis(cards, Qt::AlignLeft);
    QValueAxis* percent = percentAxis(QStringLiteral("Answered right"));
    chart->addAxis(percent, Qt::AlignBottom);
    // The bars lie sideways, so the percent axis is x and the card names are y.
    attach(chart, series, percent, cards);
    chart->legend()->setVisible(false);
}

} // namespace lumadex
