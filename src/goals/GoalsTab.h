#pragma once

#include <QWidget>

#include <array>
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
struct GoalFileResult;
enum class MsgIcon;

// The "My Personal Goals" page, first tab of the tutor window: lists the current or achieved goals, edits
// them and shows how far along a goal should be by today. The list's enabled state tells the two editor modes
// apart: enabled is browse mode (Save updates the selected goal), disabled is new-goal mode (Save appends).
class GoalsTab : public QWidget {
    Q_OBJECT

public:
    explicit GoalsTab(QWidget* parent = nullptr);

    QLabel* Label10;
    QLabel* Label15;
    QLineEdit* txtGoalName;
    QLabel* Label16;
    QPlainTextEdit* txtGoalDesc;
    QLabel* Label12;
    GoalDatePicker* mydtpStartingDate;
    QLabel* Label11;
    GoalDatePicker* mydtpEndingDate;
    QTreeWidget* ListView1;               // rows carry "_<position>" (KeyRole) and "<position>" (PositionRole)
    std::array<QPushButton*, 2> optGoals; // objectNames "optGoals(0)" and "optGoals(1)"
    QPushButton* cmdMarkAchived;
    QPushButton* cmdNewGoal;
    QPushButton* cmdSaveGoals;
    QPushButton* cmdDeleteGoals;
    QGroupBox* Frame3;
    QLabel* Label7;
    QLabel* lblDayCount;
    QLabel* Label1;
    QLabel* lblDaysRemaining;
    QLabel* Label13;
    QComboBox* Combo3;
    QLabel* lblInfo;

    static constexpr int KeyRole = 0x0100;      // Qt::UserRole
    static constexpr int PositionRole = 0x0101; // Qt::UserRole + 1

    // Reads goals.txt (once, when the tutor window loads) and shows the current goals.
    void LoadGoalsAtStart();
    // Fills the list with the achieved goals (true) or the ones still open (false).
    void DisplayGoals(bool showAchieved);
    void ListView1_ItemClick(QTreeWidgetItem* row);
    void ShowGoalProgress();
    void ClearGoalEditor();

    void optGoals_Click(int Index);
    void cmdNewGoal_Click();
    void cmdSaveGoals_Click();
    void cmdMarkAchived_Click();
    void cmdDeleteGoals_Click();
    void mydtpStartingDate_DateChanged();
    void mydtpEndingDate_DateChanged();

private:
    void buildControls();
    void buildLayout();
    void connectHandlers();
    void listCurrentChanged(QTreeWidgetItem* current);
    void selectView(int index);
    std::vector<int> checkedPositions(int role) const;
    void showDayCount();
    void dateClamped(const QDate& requested, const QDate& shown);
    void tell(const QString& text, MsgIcon icon);
    bool reportWrite(const GoalFileResult& result, const QString& consequence);

    QStackedLayout* toggleStack = nullptr;
};

} // namespace lumadex
