// What the goals page does: listing, loading a goal into the editor, the progress figures and the commands.
#include "goals/GoalsTab.h"

#include "goals/GoalFormat.h"
#include "goals/GoalMessages.h"
#include "goals/GoalProgress.h"
#include "goals/GoalDatePicker.h"
#include "goals/GoalsFile.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTreeWidget>

namespace lumadex {

void GoalsTab::LoadGoalsAtStart() {
    if (!QFileInfo::exists(GoalsFilePath()))
        return;
    const GoalFileResult loaded = LoadGoals();
    if (!loaded.ok())
        platform().messageBox(this, GoalLoadMessage(loaded), MsgIcon::Exclamation, MsgButtons::Ok);
    // Showing the current view loads its first row into the editor.
    selectView(0);
}

void GoalsTab::DisplayGoals(bool showAchieved) {
    ListView1->clear();
    // The list highlights the row under the pointer in the current view only.
    ListView1->viewport()->setAttribute(Qt::WA_Hover, !showAchieved);
    const GoalList& goals = GoalTable();
    for (std::size_t position = 0; position < goals.size(); ++position) {
        if (goals[position].Achieved != showAchieved)
            continue;
        auto* row = new QTreeWidgetItem(ListView1, {goals[position].GoalName});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        row->setData(0, KeyRole, QStringLiteral("_%1").arg(position));
        row->setData(0, PositionRole, QString::number(position));
    }
    const bool hasRows = ListView1->topLevelItemCount() > 0;
    cmdSaveGoals->setEnabled(hasRows);
    mydtpStartingDate->SetEnabled(hasRows);
    mydtpEndingDate->SetEnabled(hasRows);
    if (hasRows) {
        QTreeWidgetItem* first = ListView1->topLevelItem(0);
        {
            const QSignalBlocker quiet(ListView1);
            ListView1->setCurrentItem(first);
        }
        ListView1_ItemClick(first);
    }
    ShowGoalProgress();
}

void GoalsTab::ListView1_ItemClick(QTreeWidgetItem* row) {
    if (!row)
        return;
    const int position = row->data(0, KeyRole).toString().mid(1).toInt();
    if (position < 0 || position >= int(GoalTable().size()))
        return;
    const GoalRecord goal = GoalTable()[std::size_t(position)];
    txtGoalName->setText(goal.GoalName);
    txtGoalDesc->setPlainText(StoredTextToEditor(goal.GoalDesc));
    mydtpStartingDate->SetValue(goal.StartingDate);
    mydtpEndingDate->SetValue(goal.EndingDate);
    Combo3->setCurrentIndex(goal.AchievedPercent);
    lblDayCount->setText(QString::number(DaysBetween(goal.StartingDate, goal.EndingDate)));
    ShowGoalProgress();
    txtGoalName->setEnabled(true);
    txtGoalDesc->setEnabled(true);
    Combo3->setEnabled(true);
}

void GoalsTab::listCurrentChanged(QTreeWidgetItem* current) {
    // Mouse clicks load their row through itemClicked; this follows the keyboard.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        ListView1_ItemClick(current);
}

void GoalsTab::ShowGoalProgress() {
    const GoalProgressText progress =
        GoalProgress(mydtpStartingDate->Value(), mydtpEndingDate->Value(), platform().today(), Combo3->currentIndex(),
                     Combo3->isEnabledTo(this), QLocale::system());
    lblInfo->setText(progress.info);
    lblDaysRemaining->setText(progress.daysRemaining);
}

void GoalsTab::ClearGoalEditor() {
    txtGoalName->clear();
    txtGoalDesc->clear();
    lblDayCount->clear();
    lblDaysRemaining->clear();
    lblInfo->clear();
    Combo3->setCurrentIndex(0);
}

void GoalsTab::selectView(int index) {
    if (optGoals[std::size_t(index)]->isChecked())
        return;
    optGoals[std::size_t(index)]->setChecked(true);
    optGoals_Click(index);
}

void GoalsTab::optGoals_Click(int Index) {
    // The visible button always names the view the user can switch to.
    toggleStack->setCurrentWidget(optGoals[std::size_t(1 - Index)]);
    txtGoalDesc->clear();
    txtGoalName->clear();
    DisplayGoals(Index == 1);
}

void GoalsTab::cmdNewGoal_Click() {
    ListView1->setEnabled(false);
    ClearGoalEditor();
    const QDate today = platform().today();
    mydtpStartingDate->SetValue(today);
    mydtpEndingDate->SetValue(today.addDays(7));
    showDayCount();
    cmdSaveGoals->setEnabled(true);
    mydtpStartingDate->SetEnabled(true);
    mydtpEndingDate->SetEnabled(true);
    txtGoalName->setEnabled(true);
    txtGoalDesc->setEnabled(true);
    Combo3->setEnabled(true);
    txtGoalName->setFocus();
}

void GoalsTab::cmdSaveGoals_Click() {
    const QString name = txtGoalName->text();
    const QString description = EditorTextToStored(txtGoalDesc->toPlainText());
    const QDate start = mydtpStartingDate->Value();
    const QDate end = mydtpEndingDate->Value();
    const QString refusal = ValidateGoal(name, start, end, description);
    if (!refusal.isEmpty()) {
        tell(refusal, MsgIcon::Critical);
        return;
    }
    const GoalList before = GoalTable();
    if (!ListView1->isEnabled()) {
        AppendGoal(name, start, end, description);
    } else {
        QTreeWidgetItem* row = ListView1->currentItem();
        if (!row)
            return;
        UpdateGoal(row->data(0, KeyRole).toString().mid(1).toInt(), name, start, end, description,
                   Combo3->currentIndex());
    }
    if (!reportWrite(SaveGoals(), QStringLiteral("Your goal stays in the editor."))) {
        GoalTable() = before;
        return;
    }
    const GoalFileResult reloaded = LoadGoals();
    if (!reloaded.ok())
        tell(GoalLoadMessage(reloaded), MsgIcon::Exclamation);
    DisplayGoals(false);
    selectView(0);
    ListView1->setEnabled(true);
}

void GoalsTab::cmdMarkAchived_Click() {
    reportWrite(MarkGoalsAchieved(checkedPositions(KeyRole)), QStringLiteral("No goal was marked."));
    DisplayGoals(false);
}

void GoalsTab::cmdDeleteGoals_Click() {
    const std::vector<int> positions = checkedPositions(PositionRole);
    if (!positions.empty() && reportWrite(RemoveGoals(positions), QStringLiteral("No goal was deleted.")))
        ClearGoalEditor();
    DisplayGoals(false);
    if (ListView1->topLevelItemCount() == 0) {
        txtGoalDesc->setEnabled(false);
        txtGoalName->setEnabled(false);
        Combo3->setEnabled(false);
        ClearGoalEditor();
    }
}

void GoalsTab::mydtpStartingDate_DateChanged() {
    showDayCount();
}

void GoalsTab::mydtpEndingDate_DateChanged() {
    showDayCount();
}

void GoalsTab::showDayCount() {
    lblDayCount->setText(QString::number(DaysBetween(mydtpStartingDate->Value(), mydtpEndingDate->Value())));
}

std::vector<int> GoalsTab::checkedPositions(int role) const {
    std::vector<int> positions;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ListView1->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        QString value = row->data(0, role).toString();
        if (role == KeyRole)
            value.remove(0, 1);
        positions.push_back(value.toInt());
    }
    return positions;
}

void GoalsTab::dateClamped(const QDate& requested, const QDate& shown) {
    const QLocale locale = QLocale::system();
    tell(QStringLiteral("The date %1 lies outside the years %2 to %3 that the date lists offer, so %4 is shown "
                        "instead.\rSaving the goal stores the date shown.")
             .arg(locale.toString(requested, QLocale::LongFormat))
             .arg(FirstPickerYear)
             .arg(LastPickerYear)
             .arg(locale.toString(shown, QLocale::LongFormat)),
         MsgIcon::Exclamation);
}

bool GoalsTab::reportWrite(const GoalFileResult& result, const QString& consequence) {
    if (!result.ok())
        tell(GoalWriteMessage(result, consequence), MsgIcon::Critical);
    const QString notice = GoalBackupNotice(result);
    if (!notice.isEmpty())
        tell(notice, MsgIcon::Information);
    return result.ok();
}

void GoalsTab::tell(const QString& text, MsgIcon icon) {
    platform().messageBox(this, text, icon, MsgButtons::Ok);
}

} // namespace lumadex
