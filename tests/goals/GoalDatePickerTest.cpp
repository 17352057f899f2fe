#include "goals/GoalDatePicker.h"

#include "TestPlatform.h"

#include <QComboBox>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

class DatePicker : public testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::recorder().today = QDate(2008, 1, 31);
        picker = std::make_unique<GoalDatePicker>();
    }
    std::unique_ptr<GoalDatePicker> picker;
};

TEST_F(DatePicker, StartsOnTodayWithItsListsAndFixedLayout) {
    EXPECT_EQ(picker->Value(), QDate(2008, 1, 31));
    EXPECT_EQ(picker->cboDate->count(), 31);
    EXPECT_EQ(picker->cboYear->count(), 120);
    EXPECT_EQ(picker->cboYear->itemText(0), "1980");
    EXPECT_EQ(picker->cboYear->itemText(119), "2099");
    ASSERT_EQ(picker->cboMonth->count(), 12);
    EXPECT_EQ(picker->cboMonth->itemText(8), QLocale::system().standaloneMonthName(9, QLocale::LongFormat));
    EXPECT_EQ(picker->size(), QSize(213, 27));
    picker->resize(400, 60);
    EXPECT_EQ(picker->size(), QSize(213, 27));
    EXPECT_EQ(picker->cboDate->geometry(), QRect(2, 2, 43, 21));
    EXPECT_EQ(picker->cboMonth->geometry(), QRect(48, 2, 87, 21));
    EXPECT_EQ(picker->cboYear->geometry(), QRect(138, 2, 73, 21));
}

TEST_F(DatePicker, KeepsTheDayInsideTheMonthAndReportsEveryChange) {
    QSignalSpy changed(picker.get(), &GoalDatePicker::DateChanged);
    picker->cboMonth->setCurrentIndex(1); // January 31st becomes February 2008
    EXPECT_EQ(picker->Value(), QDate(2008, 2, 29));
    picker->cboYear->setCurrentIndex(2009 - 1980);
    EXPECT_EQ(picker->Value(), QDate(2009, 2, 28));
    picker->cboMonth->setCurrentIndex(3);
    picker->cboDate->setCurrentIndex(30); // 31 April
    EXPECT_EQ(picker->Value(), QDate(2009, 4, 30));
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(ClampedDay(30, 2, 2007), 28);
    EXPECT_EQ(ClampedDay(15, 2, 2007), 15);
}

TEST_F(DatePicker, ValueWritesShowExactlyThatDate) {
    QSignalSpy changed(picker.get(), &GoalDatePicker::DateChanged);
    QSignalSpy clamped(picker.get(), &GoalDatePicker::ValueClamped);
    picker->SetValue(QDate(2007, 2, 28));
    for (const QDate& date : {QDate(2007, 3, 31), QDate(1980, 1, 1), QDate(2099, 12, 31), QDate(2024, 2, 29)}) {
        picker->SetValue(date);
        EXPECT_EQ(picker->Value(), date);
    }
    EXPECT_EQ(picker->cboYear->currentIndex(), 44);
    EXPECT_GE(changed.count(), 5);
    EXPECT_EQ(clamped.count(), 0);

    // Outside the years of the list: the nearest date inside, and the owner is told.
    picker->SetValue(QDate(1975, 6, 30));
    EXPECT_EQ(picker->Value(), QDate(1980, 1, 1));
    picker->SetValue(QDate(2150, 6, 30));
    EXPECT_EQ(picker->Value(), QDate(2099, 12, 31));
    ASSERT_EQ(clamped.count(), 2);
    EXPECT_EQ(clamped[0][0].toDate(), QDate(1975, 6, 30));
    EXPECT_EQ(clamped[0][1].toDate(), QDate(1980, 1, 1));
}

TEST_F(DatePicker, EnabledAndForeColorActOnAllThreeLists) {
    EXPECT_TRUE(picker->Enabled());
    picker->SetEnabled(false);
    EXPECT_FALSE(picker->Enabled());
    for (QComboBox* list : {picker->cboDate, picker->cboMonth, picker->cboYear})
        EXPECT_FALSE(list->isEnabled());
    picker->SetEnabled(true);
    for (QComboBox* list : {picker->cboDate, picker->cboMonth, picker->cboYear})
        EXPECT_TRUE(list->isEnabled());

    EXPECT_EQ(picker->ForeColor(), picker->palette().color(QPalette::ButtonText));
    picker->SetForeColor(Qt::darkRed);
    EXPECT_EQ(picker->ForeColor(), QColor(Qt::darkRed));
    for (QComboBox* list : {picker->cboMonth, picker->cboYear})
        EXPECT_EQ(list->palette().color(QPalette::ButtonText), QColor(Qt::darkRed));
}

TEST(DatePickerStart, TodayOutsideTheYearsShowsTheNearestDate) {
    test::InstallRecordingPlatform();
    test::recorder().today = QDate(2101, 3, 3);
    EXPECT_EQ(GoalDatePicker().Value(), QDate(2099, 12, 31));
}

} // namespace
} // namespace lumadex
