#pragma once

#include "goals/core/GoalsFile.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumadex {

class GoalDatePicker;
class GoalProgressBars;
enum class MsgIcon;

// The "My Personal Goals" page, first tab of the tutor window: lists the current or achieved goals, edits
// them and shows how far along a goal should be by today. The list's enabled state tells the two editor modes
// apart: enabled is browse mode (Save updates the selected goal), disabled is new-goal mode (Save appends).
class GoalsTab : public QWidget {
    Q_OBJECT

public:
    // The page keeps the goals of the file at this path (goals.txt) and writes every change there.
    explicit GoalsTab(const QString& goalsFilePath, QWidget* parent = nullptr);

    // Reads the goals file (once, when the tutor window opens) and shows the current goals.
    void loadGoals();

    // Each row of the goal list carries the position of its goal in the file.
    static constexpr int PositionRole = Qt::UserRole;

private:
    enum class GoalView { Current, Achieved };

    void buildControls();
    void buildLayout();
    void connectHandlers();

    void showView(GoalView view);
    void selectView(GoalView view);
    void listGoals(GoalView view);
    void showGoal(QTreeWidgetItem* row);
    void followCurrentRow(QTreeWidgetItem* current);
    void showProgress();
    void showDayCount();
    void clearEditor();
    void setEditorEnabled(bool enabled);
    void startNewGoal();
    void saveGoal();
    void markAchieved();
    void deleteSelectedGoals();
    void explainClampedDate(const QDate& requested, const QDate& shown);
    std::vector<int> checkedPositions() const;
    void tell(const QString& text, MsgIcon icon);
    bool reportWrite(const GoalFileResult& result, const QString& consequence);

    GoalsFile m_goalsFile;

    QLabel* m_introduction = nullptr;
    QLineEdit* m_goalName = nullptr;
    QPlainTextEdit* m_goalDescription = nullptr;
    GoalDatePicker* m_startDate = nullptr;
    GoalDatePicker* m_endDate = nullptr;
    QTreeWidget* m_goalList = nullptr;
    QPushButton* m_currentGoalsButton = nullptr;  // shown while the achieved goals are listed
    QPushButton* m_achievedGoalsButton = nullptr; // shown while the current goals are listed
    QStackedLayout* m_viewToggle = nullptr;
    QPushButton* m_markAchievedButton = nullptr;
    QPushButton* m_newGoalButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QGroupBox* m_goalTimer = nullptr;
    QLabel* m_totalDays = nullptr;
    QLabel* m_daysRemaining = nullptr;
    QComboBox* m_achievedPercent = nullptr;
    QLabel* m_progressInfo = nullptr;
    GoalProgressBars* m_progressBars = nullptr; // beside the text: expected and achieved, drawn
};

} // namespace lumadex
