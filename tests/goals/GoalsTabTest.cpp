/*
 * Widget tests of the goals tab, driven through its named child widgets with real clicks and keys
 * on a shown window, against goals.txt in a temporary program folder. The recording platform fixes
 * today at 2026-06-15, records each message box, and answers from a queue, so tests check the
 * dialog texts and the file bytes together. Most tests open the tab on TwoGoals and compare the
 * list, the editor, the progress labels and the file. The parameterized suites cover the question
 * asked before unsaved edits are replaced or the tab is left, with each possible answer. Failed
 * saves are produced by renaming the program folder away and back.
 */
#include "goals/GoalsTab.h"

#include "Fixtures.h"
#include "KeyboardWalk.h"
#include "QtPrinting.h"
#include "SmallFilesystem.h"
#include "TestPlatform.h"
#include "goals/GoalDatePicker.h"
#include "goals/GoalProgressBars.h"
#include "goals/core/GoalsFile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Returns "<missing>" when the file cannot be opened, so that "no file" and "an empty file" are
// told apart.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program folder is a subfolder of the temporary dir so a test can rename it away to make
// saves fail. path is not const, so a test can point it at another filesystem before calling
// open().
class GoalsPage : public testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::recorder().today = QDate(2026, 6, 15);
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // A null array writes nothing, so open() with no argument starts without a file, while an
    // empty non-null array would write an empty file. The tab is shown and exposed before
    // loadGoals, so clicks and popups act on real geometry.
    void open(const QByteArray& file = {}) {
        if (!file.isNull())
            test::WriteBytes(path, file);
        tab = std::make_unique<GoalsTab>(path);
        tab->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
        tab->loadGoals();
    }

    // Finds a child by object name. If the child is missing, the test is marked failed but keeps
    // running, and nullptr is returned.
    template <typename W> W* child(const char* name) const {
        W* widget = tab->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QTreeWidget* list() const { return child<QTreeWidget>("goalList"); }
    QLineEdit* name() const { return child<QLineEdit>("goalName"); }
    QPlainTextEdit* description() const { return child<QPlainTextEdit>("goalDescription"); }
    GoalDatePicker* startDate() const { return child<GoalDatePicker>("startDate"); }
    GoalDatePicker* endDate() const { return child<GoalDatePicker>("endDate"); }
    QComboBox* percent() const { return child<QComboBox>("achievedPercent"); }
    QPushButton* button(const char* objectName) const { return child<QPushButton>(objectName); }
    QString label(const char* objectName) const { return child<QLabel>(objectName)->text(); }

    QStringList rows() const {
        QStringList names;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            names << list()->topLevelItem(i)->text(0);
        return names;
    }

    // Sets the row's tick directly on the item, without a mouse click.
    void check(int row) { list()->topLevelItem(row)->setCheckState(0, Qt::Checked); }

    // Clicks the centre of the row inside the viewport, so the selection goes through the list's
    // own mouse handling.
    void clickRow(int row) {
        const QRect rect = list()->visualItemRect(list()->topLevelItem(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Only one of the two view buttons is visible at a time, and this returns the text of
    // whichever one is shown.
    QString visibleToggle() const {
        QPushButton* current = button("currentGoalsButton");
        return current->isVisible() ? current->text() : button("achievedGoalsButton")->text();
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath("program"); // a folder of its own, so a test can take it away
    QString path = folder + "/goals.txt";
    std::unique_ptr<GoalsTab> tab;
};

const QByteArray TwoGoals = "\"Major Arcana\",#2026-06-01#,#2026-06-11#,\"All 22\r\ncards\",#FALSE#,25\r\n"
                            "\"Court cards\",#2026-06-20#,#2026-07-01#,\"\",#FALSE#,0\r\n"
                            "\"Done already\",#2026-01-01#,#2026-02-01#,\"\",#TRUE#,100\r\n";

TEST_F(GoalsPage, FirstRunThenANewGoal) {
    open();
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_FALSE(name()->isEnabled());
    EXPECT_FALSE(percent()->isEnabled());
    EXPECT_TRUE(startDate()->isEnabled());
    // With no goals at all, the start date still shows today.
    EXPECT_EQ(startDate()->date(), QDate(2026, 6, 15));
    EXPECT_EQ(visibleToggle(), "View &Achieved Goals");

    button("newGoalButton")->click();
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(button("saveButton")->isEnabled());
    // A new goal's end date defaults to a week after today, 2026-06-15 + 7 = 2026-06-22, so the
    // total is 7 days.
    EXPECT_EQ(endDate()->date(), QDate(2026, 6, 22));
    EXPECT_EQ(label("totalDays"), "7");
    QTest::keyClicks(name(), "Learn the Cups, all 14");
    description()->setPlainText("Court cards first\nthen the pips");
    percent()->setCurrentIndex(30); // a new goal starts at 0 whatever is shown
    button("saveButton")->click();

    EXPECT_TRUE(test::recorder().messages.empty());
    // The editor's "\n" is written to the file as CRLF.
    EXPECT_EQ(readBytes(path), "\"Learn the Cups, all 14\",#2026-06-15#,#2026-06-22#,\"Court cards first\r\nthen "
                               "the pips\",#FALSE#,0\r\n");
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(rows(), QStringList({"Learn the Cups, all 14"}));
    EXPECT_EQ(description()->toPlainText(), "Court cards first\nthen the pips");
    // 0% is expected because the new goal starts today.
    EXPECT_EQ(label("progressInfo"), "You should have achieved 0%. You have actually achieved 0%");
    EXPECT_EQ(label("daysRemaining"), "7");
}

// The program's style (Fusion) opens a combo box's list as one tall popup of every entry, whatever its limit.
TEST_F(GoalsPage, ThePercentageListShowsAboutFifteenEntriesAndScrolls) {
    open(TwoGoals);
    QComboBox* combo = percent();
    ASSERT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 101);
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    const int rowHeight = popup->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    // The number of rows in sight is measured as the viewport height divided by one row's height,
    // so the check allows a range instead of one exact style-dependent figure.
    const int rowsShown = popup->viewport()->height() / rowHeight;
    EXPECT_GE(rowsShown, 12);
    EXPECT_LE(rowsShown, 16);
    EXPECT_TRUE(popup->verticalScrollBar()->isVisible());
    // The popup must be scrolled so that the row holding the goal's own figure, 25, is visible.
    EXPECT_TRUE(popup->viewport()->rect().contains(popup->visualRect(popup->currentIndex())))
        << "the goal's own figure, 25, is in sight";
    combo->hidePopup();
}

// Three refused saves in a row: the date rule, the quote rule, and a folder that cannot be
// written. Each refusal leaves the editor in new-goal mode and the file byte for byte as it was.
TEST_F(GoalsPage, RefusedSavesKeepTheEditorAndTheFile) {
    open(TwoGoals);
    button("newGoalButton")->click();
    QTest::keyClicks(name(), "Same day");
    // Equal start and end dates break the date rule.
    endDate()->setDate(startDate()->date());
    button("saveButton")->click();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text, "Starting date can't be same or later than ending date.");
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);

    endDate()->setDate(QDate(2026, 6, 30));
    description()->setPlainText("a \"quoted\" word");
    button("saveButton")->click();
    EXPECT_TRUE(test::recorder().messageTexts().last().contains("double quotes"));

    // A folder that cannot take the file: the goal stays in the editor, in new-goal mode.
    description()->setPlainText("plain");
    // Renaming the folder away makes the write fail. It is renamed back before the checks, so the
    // file can be read again.
    ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
    button("saveButton")->click();
    ASSERT_TRUE(QDir().rename(folder + "-away", folder));
    EXPECT_TRUE(test::recorder().messageTexts().last().startsWith("Your goals could not be saved: "));
    EXPECT_EQ(test::recorder().messages.back().icon, MsgIcon::Critical);

    EXPECT_EQ(test::recorder().messages.size(), 3u);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(name()->text(), "Same day");
    EXPECT_EQ(description()->toPlainText(), "plain");
    EXPECT_EQ(readBytes(path), TwoGoals);

    // The goal that was refused is not kept anywhere: the next save writes only what the editor holds.
    button("saveButton")->click();
    // With the folder back, this save succeeds. The file then holds the two current goals, the
    // achieved one and the new one, four in all.
    GoalsFile saved(path);
    ASSERT_TRUE(saved.load().ok());
    EXPECT_EQ(saved.goals().size(), 4u);
}

TEST_F(GoalsPage, AFullDiskKeepsTheFileAndTheGoalInTheEditor) {
    test::SmallFilesystem disk;
    // The test is skipped where the small filesystem cannot be mounted.
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNotMounted();
    path = disk.file("goals.txt");
    open(TwoGoals);
    // The disk is filled only after opening, so the goals load first and only the save runs out of
    // space.
    ASSERT_TRUE(disk.fill());

    button("newGoalButton")->click();
    QTest::keyClicks(name(), "Swords");
    button("saveButton")->click();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    // The message gives the path with native separators and the system's error text, and separates
    // its two sentences with "\r".
    EXPECT_EQ(test::recorder().messages[0].text, "Your goals could not be saved: " + QDir::toNativeSeparators(path) +
                                                     " cannot be written (No space left on device).\rYour goal "
                                                     "stays in the editor.");
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(path), TwoGoals);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(name()->text(), "Swords");

    // Once there is room again, the same click saves the goal.
    ASSERT_TRUE(QFile::remove(disk.file("filler")));
    button("saveButton")->click();
    // The count is still 1, so the second click saved without any further message.
    EXPECT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards", "Swords"}));
}

// Major Arcana runs from 06-01 to 06-11, which is 10 days. Today, 06-15, is 14 days after the
// start and 4 days after the end, so the expected figure is 14/10 = 140% and the days remaining
// are -4.
TEST_F(GoalsPage, LoadsTheFirstCurrentGoalAndShowsItsProgress) {
    open(TwoGoals);
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards"}));
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(0));
    // The second row's PositionRole is 1, matching its place in the file.
    EXPECT_EQ(list()->topLevelItem(1)->data(0, GoalsTab::PositionRole).toInt(), 1);
    EXPECT_EQ(name()->text(), "Major Arcana");
    // The CRLF from the file is shown in the editor as "\n".
    EXPECT_EQ(description()->toPlainText(), "All 22\ncards");
    EXPECT_EQ(percent()->currentIndex(), 25);
    EXPECT_EQ(label("totalDays"), "10");
    EXPECT_EQ(label("daysRemaining"), "-4");
    EXPECT_EQ(label("progressInfo"), "You should have achieved 140%. You have actually achieved 25%");

    clickRow(1);
    EXPECT_EQ(name()->text(), "Court cards");
    // Court cards starts on 06-20, after today, so no percentages and no remaining days are shown.
    EXPECT_EQ(label("progressInfo"), "Your goal starting date has been set for the future");
    EXPECT_TRUE(label("daysRemaining").isEmpty());

    // Arrow keys move through the list and load each goal, just as a click does.
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(name()->text(), "Major Arcana");
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(name()->text(), "Court cards");

    // Editing an existing goal stores the chosen percentage.
    percent()->setCurrentIndex(40);
    button("saveButton")->click();
    GoalsFile saved(path);
    ASSERT_TRUE(saved.load().ok());
    // Index 1 is Court cards, the goal that was shown when the percentage was changed to 40.
    EXPECT_EQ(saved.goals()[1].achievedPercent, 40);
}

// The bars take the same 140 and 25 as the progress text, and hide whenever that text has no
// figures.
TEST_F(GoalsPage, TheBarPairFollowsTheGoalShownAndHidesWithItsFigures) {
    open(TwoGoals);
    auto* bars = child<GoalProgressBars>("goalProgressBars");
    EXPECT_TRUE(bars->isVisible());
    EXPECT_DOUBLE_EQ(bars->bars().expected, 140.0);
    EXPECT_DOUBLE_EQ(bars->bars().achieved, 25.0);

    clickRow(1); // not started yet: the text has no figures
    EXPECT_FALSE(bars->isVisible());
    clickRow(0);
    EXPECT_TRUE(bars->isVisible());
    button("newGoalButton")->click();
    EXPECT_FALSE(bars->isVisible()) << "an empty editor shows no progress";
}

TEST_F(GoalsPage, MarkingTheCurrentGoalsAchievedMovesThemToTheOtherView) {
    open(TwoGoals);
    check(0);
    check(1);
    button("markAchievedButton")->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(button("saveButton")->isEnabled());
    EXPECT_FALSE(startDate()->isEnabled());
    EXPECT_FALSE(name()->text().isEmpty()) << "the editor still shows the last goal";
    // Three lines now hold #TRUE#: the two goals just marked, plus Done already.
    EXPECT_EQ(readBytes(path).count("#TRUE#"), 3);

    button("achievedGoalsButton")->click();
    // The achieved view lists goals in file order, so the two just marked come before Done
    // already.
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards", "Done already"}));
    EXPECT_EQ(visibleToggle(), "View &Current Goals");
    button("currentGoalsButton")->click();
    EXPECT_EQ(visibleToggle(), "View &Achieved Goals");
}

TEST_F(GoalsPage, DeletingTheLastGoalEmptiesListAndEditor) {
    open("\"Only\",#2026-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n");
    check(0);
    button("deleteButton")->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(name()->isEnabled());
    EXPECT_FALSE(description()->isEnabled());
    EXPECT_FALSE(percent()->isEnabled());
    EXPECT_TRUE(name()->text().isEmpty());
    // With the only goal deleted, the file exists and is empty.
    EXPECT_EQ(readBytes(path), QByteArray());
}

// The answer given to the delete question and the rows expected to remain afterwards.
struct DeleteCase {
    const char* name;
    MsgResult answer;
    QStringList left;
};

class GoalsDeleting : public GoalsPage, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(GoalsDeleting, AsksOnceForTheWholeSelection) {
    const DeleteCase& c = GetParam();
    open(TwoGoals);
    const QByteArray before = readBytes(path);
    check(0);
    check(1);
    // Messages from opening are cleared, so only the delete question is counted. The queued answer
    // is the reply to that question.
    test::recorder().messages.clear();
    test::recorder().answers.push_back(c.answer);
    button("deleteButton")->click();
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{"Delete the selected goals?"});
    EXPECT_EQ(test::recorder().messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(rows(), c.left);
    // The file changes exactly when the answer is Yes.
    EXPECT_EQ(readBytes(path) == before, c.answer == MsgResult::No);
}

// The lambda names each instance after its case, for example yes_deletes.
INSTANTIATE_TEST_SUITE_P(Answers, GoalsDeleting,
                         ::testing::Values(DeleteCase{"yes_deletes", MsgResult::Yes, {}},
                                           DeleteCase{"no_keeps_both", MsgResult::No, {"Major Arcana", "Court cards"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing ticked, Delete asks no question and removes nothing.
TEST_F(GoalsPage, NothingTickedAsksNothing) {
    open(TwoGoals);
    test::recorder().messages.clear();
    button("deleteButton")->click();
    EXPECT_TRUE(test::recorder().messages.empty());
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(GoalsPage, ADamagedFileIsReportedAndLeftAsItIs) {
    const QByteArray damaged = TwoGoals + "\"Broken\",#2026-06-01#,#2026-06-11#,\"\",#MAYBE#,0\r\n";
    open(damaged);
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith("Line 5 of " + QDir::toNativeSeparators(path) +
                                                             " could not be read: the achieved flag is neither"));
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards"}));
    EXPECT_EQ(readBytes(path), damaged);

    check(1);
    button("deleteButton")->click();
    EXPECT_EQ(test::recorder().messages.size(), 3u); // the question before deleting, then the backup
    EXPECT_TRUE(test::recorder().messageTexts().last().contains(QDir::toNativeSeparators(path + ".bak")));
    // The first rewrite copies the damaged bytes to goals.txt.bak, since no backup exists yet.
    EXPECT_EQ(readBytes(path + ".bak"), damaged);
    EXPECT_EQ(rows(), QStringList({"Major Arcana"}));

    // A new goal: saved without further messages or copies, and the line that could not be read stays.
    button("newGoalButton")->click();
    QTest::keyClicks(name(), "Pentacles");
    button("saveButton")->click();
    EXPECT_EQ(test::recorder().messages.size(), 3u) << test::recorder().messageTexts().last().toStdString();
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Pentacles"}));
    // The line that could not be read is written back after the goals.
    EXPECT_TRUE(readBytes(path).endsWith("\"Broken\",#2026-06-01#,#2026-06-11#,\"\",#MAYBE#,0\r\n"));
    EXPECT_FALSE(QFile::exists(path + ".bak.2"));
}

// The state the editor is left in before mayLeave: untouched, an existing goal typed into, a new
// goal typed into, or a new goal left blank.
enum class Editing { None, ExistingGoal, NewGoal, BlankNewGoal };

// The answer to the save question, whether mayLeave returns true, whether the file changes, and
// the name shown afterwards. A null name means the typed text is still shown.
struct LeavingCase {
    const char* name;
    Editing editing;
    MsgResult answer;
    bool mayLeave;
    bool fileChanged;
    QString nameShownAfter;
};

class GoalsLeaving : public GoalsPage, public ::testing::WithParamInterface<LeavingCase> {};

// Unsaved work is saved, put back or kept in the editor, as the user answers; with nothing unsaved nothing is asked.
TEST_P(GoalsLeaving, AsksWhatBecomesOfUnsavedChanges) {
    const LeavingCase& c = GetParam();
    open(TwoGoals);
    if (c.editing == Editing::NewGoal || c.editing == Editing::BlankNewGoal)
        button("newGoalButton")->click();
    if (c.editing == Editing::ExistingGoal || c.editing == Editing::NewGoal) {
        name()->setFocus();
        QTest::keyClick(name(), Qt::Key_End);
        QTest::keyClicks(name(), " edited");
    }
    const QString edited = name()->text();
    test::recorder().messages.clear();
    test::recorder().answers.push_back(c.answer);

    EXPECT_EQ(tab->mayLeave(), c.mayLeave);
    // A blank new goal counts as no unsaved change, so only the two typed-into states are asked
    // about.
    const bool asked = c.editing == Editing::ExistingGoal || c.editing == Editing::NewGoal;
    ASSERT_EQ(test::recorder().messages.size(), asked ? 1u : 0u);
    if (asked) {
        EXPECT_EQ(test::recorder().messages[0].text, "Save the changes to your goals?");
        EXPECT_EQ(test::recorder().messages[0].buttons, MsgButtons::SaveDiscardCancel);
    }
    EXPECT_EQ(readBytes(path) != TwoGoals, c.fileChanged);
    EXPECT_EQ(name()->text(), c.nameShownAfter.isNull() ? edited : c.nameShownAfter);
    // Once mayLeave has returned true, the state is settled and a second call asks nothing.
    if (c.mayLeave) {
        test::recorder().messages.clear();
        EXPECT_TRUE(tab->mayLeave());
        EXPECT_TRUE(test::recorder().messages.empty()) << "settled once, not asked again";
    }
}

// Saving a new goal writes it and then shows the first goal again. Discarding a new goal leaves
// the name empty. Cancel keeps the typed text and refuses to leave.
INSTANTIATE_TEST_SUITE_P(
    Answers, GoalsLeaving,
    ::testing::Values(LeavingCase{"unchanged", Editing::None, MsgResult::Cancel, true, false, "Major Arcana"},
                      LeavingCase{"blank_new_goal", Editing::BlankNewGoal, MsgResult::Cancel, true, false, ""},
                      LeavingCase{"save", Editing::ExistingGoal, MsgResult::Save, true, true, "Major Arcana edited"},
                      LeavingCase{"discard", Editing::ExistingGoal, MsgResult::Discard, true, false, "Major Arcana"},
                      LeavingCase{"cancel", Editing::ExistingGoal, MsgResult::Cancel, false, false, {}},
                      LeavingCase{"save_new", Editing::NewGoal, MsgResult::Save, true, true, "Major Arcana"},
                      LeavingCase{"discard_new", Editing::NewGoal, MsgResult::Discard, true, false, ""},
                      LeavingCase{"cancel_new", Editing::NewGoal, MsgResult::Cancel, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Save is answered, but the folder is gone. mayLeave returns false after two messages, the
// question and the failure, and both the edit and the file stay as they were.
TEST_F(GoalsPage, ASaveThatFailsOnLeavingSaysSoAndStays) {
    open(TwoGoals);
    // Ctrl+End moves to the end of the description, so " more" is appended after "cards".
    QTest::keyClick(description(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(description(), " more");
    test::recorder().answers.push_back(MsgResult::Save);
    ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
    const bool left = tab->mayLeave();
    ASSERT_TRUE(QDir().rename(folder + "-away", folder));
    EXPECT_FALSE(left);
    EXPECT_EQ(test::recorder().messages.size(), 2u);
    EXPECT_TRUE(test::recorder().messageTexts().last().startsWith("Your goals could not be saved: "));
    EXPECT_EQ(description()->toPlainText(), "All 22\ncards more");
    EXPECT_EQ(readBytes(path), TwoGoals);
}

// Everything on the page a user can see change, one line each, to tell "left as it was" from any change.
QString pageState(const GoalsTab& tab) {
    // Collects the rows, the ticked rows and the selected rows in one pass over the list.
    auto* list = tab.findChild<QTreeWidget*>("goalList");
    QStringList rows, ticked, selected;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        rows << row->text(0);
        if (row->checkState(0) == Qt::Checked)
            ticked << row->text(0);
        if (row->isSelected())
            selected << row->text(0);
    }
    auto* showsCurrent = tab.findChild<QPushButton*>("currentGoalsButton");
    auto* startDate = tab.findChild<GoalDatePicker*>("startDate");
    auto* endDate = tab.findChild<GoalDatePicker*>("endDate");
    // One line per visible aspect, joined by newlines, so a failing comparison shows which line
    // differs.
    return QStringList{
        "rows " + rows.join('|'),
        "current " + (list->currentItem() ? list->currentItem()->text(0) : "-"),
        "selected " + selected.join('|'),
        "ticked " + ticked.join('|'),
        QString("list enabled %1").arg(list->isEnabled()),
        QString("current view pressed %1, shown %2").arg(showsCurrent->isChecked()).arg(showsCurrent->isVisible()),
        "name " + tab.findChild<QLineEdit*>("goalName")->text(),
        "description " + tab.findChild<QPlainTextEdit*>("goalDescription")->toPlainText(),
        "dates " + startDate->date().toString(Qt::ISODate) + " " + endDate->date().toString(Qt::ISODate),
        "percent " + tab.findChild<QComboBox*>("achievedPercent")->currentText()}
        .join('\n');
}

// The commands of the page that put something else in the editor, and what it shows once they are carried out.
enum class PageAction { PickRowByMouse, PickRowByKey, OtherView, NewGoal, MarkTicked, DeleteTicked };

// The editor name and the rows expected once the action goes ahead without a save. Save cases
// rename Major Arcana in these expectations.
struct ActionCase {
    const char* name;
    PageAction action;
    QString nameShownAfter;
    QStringList rowsAfter;
};

// The other view lists only Done already. Mark and Delete remove the ticked Court cards and leave
// Major Arcana shown. A new goal shows an empty name.
const ActionCase ActionCases[] = {
    {"pick_row_by_mouse", PageAction::PickRowByMouse, "Court cards", {"Major Arcana", "Court cards"}},
    {"pick_row_by_key", PageAction::PickRowByKey, "Court cards", {"Major Arcana", "Court cards"}},
    {"other_view", PageAction::OtherView, "Done already", {"Done already"}},
    {"new_goal", PageAction::NewGoal, "", {"Major Arcana", "Court cards"}},
    {"mark_ticked", PageAction::MarkTicked, "Major Arcana", {"Major Arcana"}},
    {"delete_ticked", PageAction::DeleteTicked, "Major Arcana", {"Major Arcana"}},
};

// NothingToAsk makes no edit, so no save question is expected. The order of the values is also the
// order of the names used in caseName.
enum class Answer { NothingToAsk, Save, Discard, Cancel };

// These overloads let gtest print parameters by name or number instead of as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.name;
}

void PrintTo(Answer answer, std::ostream* out) {
    *out << int(answer);
}

class GoalsEditing : public GoalsPage {
protected:
    // The first goal edited, the second ticked for Mark and Delete; returns the page as it then is.
    QString openAndEdit(bool edit) {
        // Row 1 is ticked in both cases so Mark and Delete have a target. Messages from opening
        // are cleared before the page is recorded.
        open(TwoGoals);
        check(1);
        if (edit) {
            name()->setFocus();
            QTest::keyClick(name(), Qt::Key_End);
            QTest::keyClicks(name(), " edited");
        }
        test::recorder().messages.clear();
        return pageState(*tab);
    }

    void act(PageAction action) {
        switch (action) {
        case PageAction::PickRowByMouse:
            clickRow(1);
            break;
        case PageAction::PickRowByKey:
            list()->setFocus();
            // The Down key reaches the list only while the list has focus.
            QTest::keyClick(list(), Qt::Key_Down);
            break;
        case PageAction::OtherView:
            button("achievedGoalsButton")->click();
            break;
        case PageAction::NewGoal:
            button("newGoalButton")->click();
            break;
        case PageAction::MarkTicked:
            button("markAchievedButton")->click();
            break;
        case PageAction::DeleteTicked:
            button("deleteButton")->click();
            break;
        }
    }
};

// Each of the 6 actions is combined with each of the 4 answers, giving 24 instances.
class GoalsReplacing : public GoalsEditing, public ::testing::WithParamInterface<std::tuple<ActionCase, Answer>> {};

// Unsaved edits are saved first, dropped, or kept with the page untouched, as the user answers.
TEST_P(GoalsReplacing, AsksBeforeTheEditorShowsSomethingElse) {
    const auto& [c, answer] = GetParam();
    const bool edited = answer != Answer::NothingToAsk;
    const QString before = openAndEdit(edited);
    // For NothingToAsk nothing was edited, so this reply is never queued.
    const MsgResult reply = answer == Answer::Save      ? MsgResult::Save
                            : answer == Answer::Discard ? MsgResult::Discard
                                                        : MsgResult::Cancel;
    if (edited)
        test::recorder().answers.push_back(reply);
    // Queued after any save reply, so it is used only if a delete question follows. Actions that
    // ask nothing leave it unused.
    test::recorder().answers.push_back(MsgResult::Yes); // deleting, when asked

    act(c.action);

    const QStringList asked = test::recorder().messageTexts();
    // On failure, every text that was asked is printed.
    ASSERT_EQ(asked.count("Save the changes to your goals?"), edited ? 1 : 0) << asked.join(" / ").toStdString();
    if (edited) {
        EXPECT_EQ(test::recorder().messages[0].buttons, MsgButtons::SaveDiscardCancel);
    }
    // Cancel shows only the question and leaves the page identical to the snapshot and the file
    // unchanged.
    if (answer == Answer::Cancel) {
        EXPECT_EQ(asked.size(), 1);
        EXPECT_EQ(pageState(*tab), before);
        EXPECT_EQ(readBytes(path), TwoGoals);
        return;
    }
    // A save keeps the edit in the file and in whatever the action shows of it.
    auto saved = [&](QString text) {
        // Only a Save answer puts the edited name into the expected texts.
        return answer == Answer::Save ? text.replace("Major Arcana", "Major Arcana edited") : text;
    };
    QStringList rowsAfter;
    for (const QString& row : c.rowsAfter)
        rowsAfter << saved(row);
    EXPECT_EQ(name()->text(), saved(c.nameShownAfter));
    EXPECT_EQ(rows(), rowsAfter);
    EXPECT_EQ(readBytes(path).contains("Major Arcana edited"), answer == Answer::Save);
    // While the list is usable, its current row and its single selected row are the goal the
    // editor shows.
    if (list()->isEnabled()) {
        ASSERT_TRUE(list()->currentItem());
        EXPECT_EQ(list()->currentItem()->text(0), name()->text()) << "the list marks the goal the editor shows";
        EXPECT_EQ(list()->selectedItems(), QList<QTreeWidgetItem*>{list()->currentItem()});
    }
}

// The array is indexed by the Answer value, for example new_goal_cancel.
std::string caseName(const ::testing::TestParamInfo<std::tuple<ActionCase, Answer>>& info) {
    static const char* const answers[] = {"unchanged", "save", "discard", "cancel"};
    return std::string(std::get<0>(info.param).name) + "_" + answers[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(ActionsByAnswers, GoalsReplacing,
                         ::testing::Combine(::testing::ValuesIn(ActionCases),
                                            ::testing::Values(Answer::NothingToAsk, Answer::Save, Answer::Discard,
                                                              Answer::Cancel)),
                         caseName);

// Saving first fails for every one of them: the user is told, and the page and the file stay as they were.
TEST_F(GoalsEditing, ASaveThatFailsBeforeAnotherCommandSaysSoAndStays) {
    for (const ActionCase& c : ActionCases) {
        SCOPED_TRACE(c.name);
        // Each action gets a fresh open, because openAndEdit creates a new tab.
        const QString before = openAndEdit(true);
        test::recorder().answers.push_back(MsgResult::Save);
        ASSERT_TRUE(QDir().rename(folder, folder + "-away"));
        act(c.action);
        ASSERT_TRUE(QDir().rename(folder + "-away", folder));
        const QStringList told = test::recorder().messageTexts();
        // Exactly two messages are expected: the question and the failure notice.
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told[0], "Save the changes to your goals?");
        EXPECT_TRUE(told[1].startsWith("Your goals could not be saved: ")) << told[1].toStdString();
        EXPECT_EQ(pageState(*tab), before);
        EXPECT_EQ(readBytes(path), TwoGoals);
    }
}

// By keys alone: an arrow key in the list asks as a click does, stays on Cancel and goes on after Save.
TEST_F(GoalsEditing, AnArrowKeyInTheListAsksFirst) {
    open(TwoGoals);
    // Both the name field and the list are reached with the Tab key alone, and keys are sent
    // through the tab.
    ASSERT_TRUE(test::TabTo(tab.get(), name()));
    test::PressKey(tab.get(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), " edited");
    ASSERT_TRUE(test::TabTo(tab.get(), list()));
    test::recorder().messages.clear();
    // The first Down press gets Cancel and the second gets Save, in that order.
    test::recorder().answers = {MsgResult::Cancel, MsgResult::Save};

    test::PressKey(tab.get(), Qt::Key_Down);
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{"Save the changes to your goals?"});
    EXPECT_EQ(name()->text(), "Major Arcana edited");
    // After Cancel, the selection stays on the first row.
    EXPECT_EQ(list()->selectedItems(), QList<QTreeWidgetItem*>{list()->topLevelItem(0)});

    test::PressKey(tab.get(), Qt::Key_Down);
    EXPECT_EQ(test::recorder().messages.size(), 2u);
    EXPECT_EQ(name()->text(), "Court cards");
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(1));
    // After Save, the file's first line holds the edited name.
    EXPECT_TRUE(readBytes(path).startsWith("\"Major Arcana edited\""));
}

// A tick marks a goal for Mark or Delete: it neither asks nor loads that goal over the one being edited.
TEST_F(GoalsEditing, ATickOnAnotherRowKeepsTheGoalBeingEdited) {
    QString before = openAndEdit(true);
    // Works out the check box rectangle of row 1 from the style, so the click hits the tick itself
    // rather than selecting the row.
    QStyleOptionViewItem option;
    option.initFrom(list());
    option.rect = list()->visualItemRect(list()->topLevelItem(1));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list());
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(test::recorder().messages.empty());
    // Row 1 was ticked in openAndEdit, so the click unticks it. The ticked line is the only part
    // of the page that changes.
    EXPECT_EQ(pageState(*tab), before.replace("ticked Court cards", "ticked "));
}

TEST_F(GoalsPage, ADateOutsideThePickersYearsIsShownClampedAndSaidOnce) {
    // Both start dates are before 1980, so each is shown as 1980-01-01.
    open("\"Old\",#1975-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n\"Older\",#1970-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n");
    EXPECT_EQ(startDate()->date(), QDate(1980, 1, 1));
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    // Opening gives one warning, for the first goal shown.
    EXPECT_TRUE(test::recorder().messages[0].text.contains("outside the years 1980 to 2099"));

    clickRow(1);
    EXPECT_EQ(name()->text(), "Older");
    // Older's date is also out of range, so clicking its row adds exactly one warning.
    EXPECT_EQ(test::recorder().messages.size(), 2u) << "one click loads its row once";
    EXPECT_TRUE(tab->mayLeave());
    EXPECT_EQ(test::recorder().messages.size(), 2u) << "the date shown instead is no change of the user's";
}

} // namespace
} // namespace lumadex
