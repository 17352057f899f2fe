#include "goals/GoalsTab.h"

#include "Fixtures.h"
#include "TestPlatform.h"
#include "goals/GoalDatePicker.h"
#include "goals/GoalsFile.h"
#include "platform/ProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class GoalsPage : public testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::recorder().today = QDate(2026, 6, 15);
        GoalTable().clear();
    }

    void open(const QByteArray& file = {}) {
        if (!file.isNull())
            test::WriteBytes(path, file);
        tab = std::make_unique<GoalsTab>();
        tab->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
        tab->LoadGoalsAtStart();
    }

    QStringList rows() const {
        QStringList names;
        for (int i = 0; i < tab->ListView1->topLevelItemCount(); ++i)
            names << tab->ListView1->topLevelItem(i)->text(0);
        return names;
    }

    void check(int row) { tab->ListView1->topLevelItem(row)->setCheckState(0, Qt::Checked); }

    QString visibleToggle() const {
        return tab->optGoals[0]->isVisible() ? tab->optGoals[0]->text() : tab->optGoals[1]->text();
    }

    test::TempProgramFolder folder;
    const QString path = folder.file("goals.txt");
    std::unique_ptr<GoalsTab> tab;
};

const QByteArray TwoGoals = "\"Major Arcana\",#2026-06-01#,#2026-06-11#,\"All 22\r\ncards\",#FALSE#,25\r\n"
                            "\"Court cards\",#2026-06-20#,#2026-07-01#,\"\",#FALSE#,0\r\n"
                            "\"Done already\",#2026-01-01#,#2026-02-01#,\"\",#TRUE#,100\r\n";

TEST_F(GoalsPage, FirstRunThenANewGoal) {
    open();
    EXPECT_EQ(tab->ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(tab->cmdSaveGoals->isEnabled());
    EXPECT_FALSE(tab->txtGoalName->isEnabled());
    EXPECT_FALSE(tab->Combo3->isEnabled());
    EXPECT_TRUE(tab->mydtpStartingDate->Enabled());
    EXPECT_EQ(tab->mydtpStartingDate->Value(), QDate(2026, 6, 15));
    EXPECT_EQ(visibleToggle(), "View Achieved Goals");

    tab->cmdNewGoal->click();
    EXPECT_FALSE(tab->ListView1->isEnabled());
    EXPECT_TRUE(tab->cmdSaveGoals->isEnabled());
    EXPECT_EQ(tab->mydtpEndingDate->Value(), QDate(2026, 6, 22));
    EXPECT_EQ(tab->lblDayCount->text(), "7");
    QTest::keyClicks(tab->txtGoalName, "Learn the Cups, all 14");
    tab->txtGoalDesc->setPlainText("Court cards first\nthen the pips");
    tab->Combo3->setCurrentIndex(30); // a new goal starts at 0 whatever is shown
    tab->cmdSaveGoals->click();

    EXPECT_TRUE(test::recorder().messages.empty());
    EXPECT_EQ(readBytes(path), "\"Learn the Cups, all 14\",#2026-06-15#,#2026-06-22#,\"Court cards first\r\nthen "
                               "the pips\",#FALSE#,0\r\n");
    EXPECT_TRUE(tab->ListView1->isEnabled());
    EXPECT_EQ(rows(), QStringList({"Learn the Cups, all 14"}));
    EXPECT_EQ(tab->txtGoalDesc->toPlainText(), "Court cards first\nthen the pips");
    EXPECT_EQ(tab->lblInfo->text(), "You should have achieved 0%. You have actually achieved 0%");
    EXPECT_EQ(tab->lblDaysRemaining->text(), "7");
}

TEST_F(GoalsPage, RefusedSavesKeepTheEditorAndTheFile) {
    open(TwoGoals);
    tab->cmdNewGoal->click();
    QTest::keyClicks(tab->txtGoalName, "Same day");
    tab->mydtpEndingDate->SetValue(tab->mydtpStartingDate->Value());
    tab->cmdSaveGoals->click();
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text, "Starting date can't be same or later than ending date.");
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);

    tab->mydtpEndingDate->SetValue(QDate(2026, 6, 30));
    tab->txtGoalDesc->setPlainText("a \"quoted\" word");
    tab->cmdSaveGoals->click();
    EXPECT_TRUE(test::recorder().messageTexts().last().contains("double quotes"));

    // A folder that cannot take the file: the goal stays in the editor, in new-goal mode.
    tab->txtGoalDesc->setPlainText("plain");
    SetProgramFolder(folder.file("missing"));
    tab->cmdSaveGoals->click();
    EXPECT_TRUE(test::recorder().messageTexts().last().startsWith("Your goals could not be saved: "));
    EXPECT_EQ(test::recorder().messages.back().icon, MsgIcon::Critical);
    SetProgramFolder(folder.path());

    EXPECT_EQ(test::recorder().messages.size(), 3u);
    EXPECT_FALSE(tab->ListView1->isEnabled());
    EXPECT_EQ(tab->txtGoalName->text(), "Same day");
    EXPECT_EQ(tab->txtGoalDesc->toPlainText(), "plain");
    EXPECT_EQ(GoalTable().size(), 3u);
    EXPECT_EQ(readBytes(path), TwoGoals);
}

TEST_F(GoalsPage, LoadsTheFirstCurrentGoalAndShowsItsProgress) {
    open(TwoGoals);
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards"}));
    EXPECT_EQ(tab->ListView1->currentItem(), tab->ListView1->topLevelItem(0));
    EXPECT_EQ(tab->ListView1->topLevelItem(1)->data(0, GoalsTab::KeyRole).toString(), "_1");
    EXPECT_EQ(tab->txtGoalName->text(), "Major Arcana");
    EXPECT_EQ(tab->txtGoalDesc->toPlainText(), "All 22\ncards");
    EXPECT_EQ(tab->Combo3->currentIndex(), 25);
    EXPECT_EQ(tab->lblDayCount->text(), "10");
    EXPECT_EQ(tab->lblDaysRemaining->text(), "-4");
    EXPECT_EQ(tab->lblInfo->text(), "You should have achieved 140%. You have actually achieved 25%");

    const QRect second = tab->ListView1->visualItemRect(tab->ListView1->topLevelItem(1));
    QTest::mouseClick(tab->ListView1->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(tab->txtGoalName->text(), "Court cards");
    EXPECT_EQ(tab->lblInfo->text(), "Your goal starting date has been set for the future");
    EXPECT_TRUE(tab->lblDaysRemaining->text().isEmpty());

    QTest::keyClick(tab->ListView1, Qt::Key_Up);
    EXPECT_EQ(tab->txtGoalName->text(), "Major Arcana");
    QTest::keyClick(tab->ListView1, Qt::Key_Down);
    EXPECT_EQ(tab->txtGoalName->text(), "Court cards");

    // Editing an existing goal stores the chosen percentage.
    tab->Combo3->setCurrentIndex(40);
    tab->cmdSaveGoals->click();
    ASSERT_TRUE(LoadGoals().ok());
    EXPECT_EQ(GoalTable()[1].AchievedPercent, 40);
}

TEST_F(GoalsPage, MarkingTheCurrentGoalsAchievedMovesThemToTheOtherView) {
    open(TwoGoals);
    check(0);
    check(1);
    tab->cmdMarkAchived->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(tab->cmdSaveGoals->isEnabled());
    EXPECT_FALSE(tab->mydtpStartingDate->Enabled());
    EXPECT_FALSE(tab->txtGoalName->text().isEmpty()) << "the editor still shows the last goal";
    EXPECT_EQ(readBytes(path).count("#TRUE#"), 3);

    tab->optGoals[1]->click();
    EXPECT_EQ(rows(), QStringList({"Major Arcana", "Court cards", "Done already"}));
    EXPECT_EQ(visibleToggle(), "View Current Goals");
    tab->optGoals[0]->click();
    EXPECT_EQ(visibleToggle(), "View Achieved Goals");
}

TEST_F(GoalsPage, DeletingTheLastGoalEmptiesListAndEditor) {
    open("\"Only\",#2026-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n");
    check(0);
    tab->cmdDeleteGoals->click();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(tab->txtGoalName->isEnabled());
    EXPECT_FALSE(tab->txtGoalDesc->isEnabled());
    EXPECT_FALSE(tab->Combo3->isEnabled());
    EXPECT_TRUE(tab->txtGoalName->text().isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray());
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
    tab->cmdDeleteGoals->click();
    EXPECT_TRUE(test::recorder().messageTexts().last().contains(QDir::toNativeSeparators(path + ".bak")));
    EXPECT_EQ(readBytes(path + ".bak"), damaged);
}

TEST_F(GoalsPage, ADateOutsideThePickersYearsIsShownClampedAndSaidOnce) {
    open("\"Old\",#1975-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n\"Older\",#1970-06-01#,#2026-06-11#,\"\",#FALSE#,0\r\n");
    EXPECT_EQ(tab->mydtpStartingDate->Value(), QDate(1980, 1, 1));
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(test::recorder().messages[0].text.contains("outside the years 1980 to 2099"));

    const QRect second = tab->ListView1->visualItemRect(tab->ListView1->topLevelItem(1));
    QTest::mouseClick(tab->ListView1->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(tab->txtGoalName->text(), "Older");
    EXPECT_EQ(test::recorder().messages.size(), 2u) << "one click loads its row once";
}

} // namespace
} // namespace lumadex
