#pragma once

#include <QWidget>

namespace lumadex {

// The "My Personal Goals" page: first tab of the tutor window.
class GoalsTab : public QWidget {
    Q_OBJECT

public:
    explicit GoalsTab(QWidget* parent = nullptr);

    // Reads goals.txt (once, when the tutor window loads) and shows the current goals.
    void LoadGoalsAtStart();
    // Fills the list with the achieved goals (true) or the ones still open (false).
    void DisplayGoals(bool showAchieved);
};

} // namespace lumadex
