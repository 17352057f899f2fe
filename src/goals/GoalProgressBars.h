#pragma once

#include "goals/core/GoalBars.h"

#include <QWidget>

namespace lumadex {

// A small pair of upright bars: the share of the goal expected by today beside the share achieved. A bar
// stops at the top when its figure passes 100%; the figure under it says how far.
class GoalProgressBars : public QWidget {
    Q_OBJECT
public:
    explicit GoalProgressBars(QWidget* parent = nullptr);

    void setBars(const GoalBarPair& bars);
    const GoalBarPair& bars() const { return m_bars; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GoalBarPair m_bars;
};

} // namespace lumadex
