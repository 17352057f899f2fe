#pragma once

#include "goals/core/GoalsFile.h"

#include <QDate>
#include <QWidget>

#include <functional>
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

    // True when the editor holds nothing unsaved, or the user, asked, saved it (and the save worked) or discarded
    // it; false when the user wants to stay. Discarding puts back what the editor showed before the changes.
    bool mayLeave();

private:
    enum class GoalView { Current, Achieved };

    // What the editor's controls hold, as the user sees it.
    struct EditorContents {
        QString name;
        QString description;
        QDate startDate;
        QDate endDate;
        int achievedPercent = 0;
        bool operator==(const EditorContents&) const = default;
    };

    void buildControls();
    void buildLayout();
    void connectHandlers();

    void showView(GoalView view);
    void selectView(GoalView view);
    void listGoals(GoalView view);
    void showGoal(QTreeWidgetItem* row);
    void showGoalAt(int position);
    void pickRow(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void pickView(GoalView view);
    void keepCurrentRowSelected();
    // Every command that replaces what the editor shows goes through here: the action runs once unsaved changes are
    // saved or discarded, and not at all when the user stays. The action names goals by position, as a save relists.
    void replaceEditor(const std::function<void()>& action);
    void showProgress();
    void showDayCount();
    void clearEditor();
    void setEditorEnabled(bool enabled);
    void startNewGoal();
    bool saveGoal(); // false when the goal was refused or could not be written (the user was told)
    EditorContents editorContents() const;
    bool hasUnsavedChanges() const;
    void restoreShownContents();
    void markAchieved(const std::vector<int>& positions);
    void deleteSelectedGoals(const std::vector<int>& positions);
    void explainClampedDate(const QDate& requested, const QDate& shown);
    std::vector<int> checkedPositions() const;
    void tell(const QString& text, MsgIcon icon);
    bool reportWrite(const GoalFileResult& result, const QString& consequence);

    GoalsFile m_goalsFile;
    EditorContents m_shownContents; // as the editor was last filled: a goal from the file or a blank new one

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
