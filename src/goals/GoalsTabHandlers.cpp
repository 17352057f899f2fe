// What the goals page does: listing, loading a goal into the editor, the progress figures and the commands.
#include "goals/GoalsTab.h"

#include "goals/GoalDatePicker.h"
#include "goals/GoalProgressBars.h"
#include "goals/core/GoalBars.h"
#include "goals/core/GoalDates.h"
#include "goals/core/GoalMessages.h"
#include "goals/core/GoalProgress.h"
#include "goals/core/GoalsFormat.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTreeWidget>

namespace lumadex {

void GoalsTab::loadGoals() {
    // With no goals file nothing is loaded and no view is listed, so the page stays as it was
    // built.
    if (!QFileInfo::exists(m_goalsFile.path()))
        return;
    const GoalFileResult loaded = m_goalsFile.load();
    if (!loaded.ok())
        tell(goalLoadMessage(loaded, m_goalsFile.path()), MsgIcon::Exclamation);
    // Showing the current view loads its first row into the editor.
    selectView(GoalView::Current);
}

void GoalsTab::listGoals(GoalView view) {
    const bool achieved = view == GoalView::Achieved;
    m_goalList->clear();
    // The list highlights the row under the pointer in the current view only.
    m_goalList->viewport()->setAttribute(Qt::WA_Hover, !achieved);
    const GoalList& goals = m_goalsFile.goals();
    for (std::size_t position = 0; position < goals.size(); ++position) {
        // Each goal belongs to exactly one of the two views, chosen by its achieved flag.
        if (goals[position].achieved != achieved)
            continue;
        auto* row = new QTreeWidgetItem(m_goalList, {goals[position].name});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        // The row keeps its goal's file position because a view lists only part of the goals, so
        // row index and position differ.
        row->setData(0, PositionRole, int(position));
    }
    const bool hasRows = m_goalList->topLevelItemCount() > 0;
    // Save and the date pickers follow whether the view has rows; the name, description and
    // percentage are not touched here.
    m_saveButton->setEnabled(hasRows);
    m_startDate->setEnabled(hasRows);
    m_endDate->setEnabled(hasRows);
    if (hasRows) {
        QTreeWidgetItem* first = m_goalList->topLevelItem(0);
        {
            // Blocking signals stops pickRow from running, and so from asking about unsaved
            // changes, while the list is refilled; showGoal is called directly instead.
            const QSignalBlocker quiet(m_goalList);
            m_goalList->setCurrentItem(first);
        }
        showGoal(first);
    }
    // With no rows, the progress is computed from whatever dates the pickers still hold.
    showProgress();
}

void GoalsTab::showGoal(QTreeWidgetItem* row) {
    if (!row)
        return;
    const int position = row->data(0, PositionRole).toInt();
    // A row whose stored position no longer fits the goals is ignored.
    if (position < 0 || position >= int(m_goalsFile.goals().size()))
        return;
    const Goal goal = m_goalsFile.goals()[std::size_t(position)];
    m_goalName->setText(goal.name);
    m_goalDescription->setPlainText(storedTextToEditor(goal.description));
    m_startDate->setDate(goal.startDate);
    m_endDate->setDate(goal.endDate);
    // The index is the percentage, since the box lists 0 to 100 in order.
    m_achievedPercent->setCurrentIndex(goal.achievedPercent);
    m_totalDays->setText(QString::number(daysBetween(goal.startDate, goal.endDate)));
    showProgress();
    setEditorEnabled(true);
    // Taken from the controls, not the file: a date the pickers cannot show is not a change the user made.
    m_shownContents = editorContents();
}

void GoalsTab::showGoalAt(int position) {
    if (position < 0 || position >= int(m_goalsFile.goals().size()))
        return;
    // Switches to the view that holds the goal; selectView does nothing when that view is already
    // listed.
    selectView(m_goalsFile.goals()[std::size_t(position)].achieved ? GoalView::Achieved : GoalView::Current);
    for (int i = 0; i < m_goalList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_goalList->topLevelItem(i);
        // Rows are matched by their stored file position, not by their place in the list.
        if (row->data(0, PositionRole).toInt() != position)
            continue;
        {
            const QSignalBlocker quiet(m_goalList);
            m_goalList->setCurrentItem(row);
        }
        showGoal(row);
        return;
    }
}

void GoalsTab::pickRow(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (!current)
        return;
    if (!hasUnsavedChanges()) {
        showGoal(current);
        return;
    }
    // The list has already moved: it goes back to the goal being edited until the user settles it, so a save writes
    // that goal and Cancel finds the list as it was.
    const int picked = current->data(0, PositionRole).toInt();
    {
        const QSignalBlocker quiet(m_goalList);
        // With signals blocked, putting the previous row back does not call pickRow again.
        m_goalList->setCurrentItem(previous);
    }
    // After Save or Discard, the picked goal is found again by position and shown, switching views
    // if needed.
    replaceEditor([this, picked] { showGoalAt(picked); });
}

void GoalsTab::keepCurrentRowSelected() {
    // The list marks the goal the editor shows and no other: a mouse press or an arrow key selects the row it moved
    // to after the move, also when the user has just taken that move back.
    QItemSelectionModel* selection = m_goalList->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // The select call emits itemSelectionChanged again. By then only the current row is selected,
    // so the second call changes nothing.
    if (current.isValid() && selection->selectedRows() != QModelIndexList{current})
        selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GoalsTab::pickView(GoalView view) {
    // The click has already pressed this view's button in; the shown view's goes back in until the user settles.
    // Only clicks start a view, so putting the button back asks nothing again.
    (view == GoalView::Current ? m_achievedGoalsButton : m_currentGoalsButton)->setChecked(true);
    // Once settled, selectView finds the requested button unchecked and so lists that view.
    replaceEditor([this, view] { selectView(view); });
}

void GoalsTab::replaceEditor(const std::function<void()>& action) {
    // On Cancel the action does not run at all.
    if (mayLeave())
        action();
}

void GoalsTab::showProgress() {
    // Passes the combo index as the percent, and whether the combo is enabled up to this page. It
    // also passes the platform's today and the system locale.
    const GoalProgressText progress =
        goalProgress(m_startDate->date(), m_endDate->date(), platform().today(), m_achievedPercent->currentIndex(),
                     m_achievedPercent->isEnabledTo(this), QLocale::system());
    m_progressInfo->setText(progress.info);
    m_daysRemaining->setText(progress.daysRemaining);
    // The bars use the same dates, day and percent as the text.
    m_progressBars->setBars(
        goalBarPair(m_startDate->date(), m_endDate->date(), platform().today(), m_achievedPercent->currentIndex()));
}

void GoalsTab::showDayCount() {
    // Only the total day count is recomputed; the remaining days and progress keep their last
    // values.
    m_totalDays->setText(QString::number(daysBetween(m_startDate->date(), m_endDate->date())));
}

void GoalsTab::clearEditor() {
    // The dates are left as they are; the text fields, figures, bars and percentage are reset.
    m_goalName->clear();
    m_goalDescription->clear();
    m_totalDays->clear();
    m_daysRemaining->clear();
    m_progressInfo->clear();
    m_progressBars->setBars({});
    m_achievedPercent->setCurrentIndex(0);
}

void GoalsTab::setEditorEnabled(bool enabled) {
    // Save and the date pickers are not included; listGoals and startNewGoal set them separately.
    m_goalName->setEnabled(enabled);
    m_goalDescription->setEnabled(enabled);
    m_achievedPercent->setEnabled(enabled);
}

void GoalsTab::selectView(GoalView view) {
    QPushButton* button = view == GoalView::Current ? m_currentGoalsButton : m_achievedGoalsButton;
    // For the view already shown it returns without relisting, so the current row and the editor
    // stay as they are.
    if (button->isChecked())
        return;
    button->setChecked(true);
    showView(view);
}

void GoalsTab::showView(GoalView view) {
    // The visible button always names the view the user can switch to.
    m_viewToggle->setCurrentWidget(view == GoalView::Current ? m_achievedGoalsButton : m_currentGoalsButton);
    // Name and description are cleared before listing, so an empty view leaves them blank.
    m_goalDescription->clear();
    m_goalName->clear();
    listGoals(view);
}

void GoalsTab::startNewGoal() {
    // A disabled list marks new-goal mode. saveGoal then appends, and restoreShownContents skips
    // the progress.
    m_goalList->setEnabled(false);
    clearEditor();
    const QDate today = platform().today();
    m_startDate->setDate(today);
    // The default period runs one week from today.
    m_endDate->setDate(today.addDays(7));
    showDayCount();
    m_saveButton->setEnabled(true);
    m_startDate->setEnabled(true);
    m_endDate->setEnabled(true);
    setEditorEnabled(true);
    // The snapshot is taken after filling the editor, so an untouched new goal has no unsaved
    // changes and leaving it asks nothing.
    m_shownContents = editorContents();
    m_goalName->setFocus();
}

GoalsTab::EditorContents GoalsTab::editorContents() const {
    return {m_goalName->text(), m_goalDescription->toPlainText(), m_startDate->date(), m_endDate->date(),
            m_achievedPercent->currentIndex()};
}

bool GoalsTab::hasUnsavedChanges() const {
    // Without Save there is nothing the user could have meant to keep.
    return m_saveButton->isEnabled() && m_goalName->isEnabled() && editorContents() != m_shownContents;
}

void GoalsTab::restoreShownContents() {
    m_goalName->setText(m_shownContents.name);
    m_goalDescription->setPlainText(m_shownContents.description);
    // Setting the dates emits dateChanged, so the total day count follows the restored dates.
    m_startDate->setDate(m_shownContents.startDate);
    m_endDate->setDate(m_shownContents.endDate);
    m_achievedPercent->setCurrentIndex(m_shownContents.achievedPercent);
    if (m_goalList->isEnabled()) // a new goal shows no progress yet
        showProgress();
}

bool GoalsTab::mayLeave() {
    if (!hasUnsavedChanges())
        return true;
    // Save leaves only if saveGoal succeeded, and Discard puts back the snapshot. Cancel, or
    // anything else returned, keeps the user on the page.
    switch (platform().messageBox(this, QStringLiteral("Save the changes to your goals?"), MsgIcon::Question,
                                  MsgButtons::SaveDiscardCancel)) {
    case MsgResult::Save:
        return saveGoal();
    case MsgResult::Discard:
        restoreShownContents();
        return true;
    default:
        return false;
    }
}

bool GoalsTab::saveGoal() {
    // The edited goal is built as not achieved. Its description is turned into the stored form
    // before validation, so the quote check sees the stored text.
    const Goal edited{m_goalName->text(),
                      m_startDate->date(),
                      m_endDate->date(),
                      editorTextToStored(m_goalDescription->toPlainText()),
                      false,
                      m_achievedPercent->currentIndex()};
    // Validation comes first, so a refused goal writes nothing and the editor keeps its content.
    const QString refusal = validateGoal(edited.name, edited.startDate, edited.endDate, edited.description);
    if (!refusal.isEmpty()) {
        tell(refusal, MsgIcon::Critical);
        return false;
    }
    GoalFileResult saved;
    // A disabled list means new-goal mode, so the goal is appended. Otherwise it replaces the goal
    // at the current row's position.
    if (!m_goalList->isEnabled()) {
        saved = m_goalsFile.add(edited.name, edited.startDate, edited.endDate, edited.description);
    } else {
        QTreeWidgetItem* row = m_goalList->currentItem();
        // Without a current row there is nothing to update, and the user is not told.
        if (!row)
            return false;
        saved = m_goalsFile.update(row->data(0, PositionRole).toInt(), edited);
    }
    if (!reportWrite(saved, QStringLiteral("Your goal stays in the editor.")))
        return false;
    // The current view is relisted after a save, so the editor shows that view's first goal, which
    // is not necessarily the saved one.
    listGoals(GoalView::Current);
    // If the achieved view was showing, this switches to the current view and lists it again.
    selectView(GoalView::Current);
    // Leaves new-goal mode, so the next Save updates instead of appending.
    m_goalList->setEnabled(true);
    return true;
}

void GoalsTab::markAchieved(const std::vector<int>& positions) {
    // The list is rebuilt whatever the result, so marked goals leave the current view and every
    // row comes back unchecked.
    reportWrite(m_goalsFile.markAchieved(positions), QStringLiteral("No goal was marked."));
    listGoals(GoalView::Current);
}

void GoalsTab::deleteSelectedGoals(const std::vector<int>& positions) {
    // One question for the whole selection: a stray click must not cost goals.
    if (!positions.empty() && platform().messageBox(this, QStringLiteral("Delete the selected goals?"),
                                                    MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // With nothing checked, nothing is asked or written and the view is only relisted. After a
    // successful removal the editor is cleared, and the relist then shows the first remaining
    // current goal.
    if (!positions.empty() && reportWrite(m_goalsFile.remove(positions), QStringLiteral("No goal was deleted.")))
        clearEditor();
    listGoals(GoalView::Current);
    // When no current goal is left, the editor is disabled and emptied, so nothing stale can be
    // edited or counted as a change.
    if (m_goalList->topLevelItemCount() == 0) {
        setEditorEnabled(false);
        clearEditor();
    }
}

std::vector<int> GoalsTab::checkedPositions() const {
    std::vector<int> positions;
    // Positions come in list order and are file positions, the form that removal and marking take.
    for (int i = 0; i < m_goalList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_goalList->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            positions.push_back(row->data(0, PositionRole).toInt());
    }
    return positions;
}

void GoalsTab::explainClampedDate(const QDate& requested, const QDate& shown) {
    const QLocale locale = QLocale::system();
    // Names the requested date, the pickers' year range and the date shown, both dates in the
    // system locale's long format.
    tell(QStringLiteral("The date %1 lies outside the years %2 to %3 that the date lists offer, so %4 is shown "
                        "instead.\rSaving the goal stores the date shown.")
             .arg(locale.toString(requested, QLocale::LongFormat))
             .arg(FirstPickerYear)
             .arg(LastPickerYear)
             .arg(locale.toString(shown, QLocale::LongFormat)),
         MsgIcon::Exclamation);
}

bool GoalsTab::reportWrite(const GoalFileResult& result, const QString& consequence) {
    // A failed write is reported first. The backup notice follows whether or not the write worked,
    // since a copy can be made before a write fails.
    if (!result.ok())
        tell(goalWriteMessage(result, m_goalsFile.path(), consequence), MsgIcon::Critical);
    const QString notice = goalBackupNotice(result);
    if (!notice.isEmpty())
        tell(notice, MsgIcon::Information);
    return result.ok();
}

void GoalsTab::tell(const QString& text, MsgIcon icon) {
    // A one-button box whose answer is not used.
    platform().messageBox(this, text, icon, MsgButtons::Ok);
}

} // namespace lumadex
