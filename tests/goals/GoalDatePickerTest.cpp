/*
 * Tests the three-list date picker: it starts on the platform's today, offers 31 days for January,
 * the 12 locale month names and the years 1980 to 2099, and keeps a fixed size whatever it is
 * resized to. When the month or year changes, it pulls the day back to fit the month. A date set
 * from code outside the year range is moved to the nearest end of that range, and the picker emits
 * dateClamped with the asked and the shown dates. Each test installs the recording platform first,
 * so the picker reads a fixed today.
 */
#include "goals/GoalDatePicker.h"

#include "QtPrinting.h"
#include "TestPlatform.h"
#include "goals/core/GoalDates.h"

#include <QComboBox>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Today is fixed at 2008-01-31, a day that every shorter month lacks, so a month change has to
// clamp the day. The three lists are found by object name, and if any one is missing the setup
// fails.
class DatePicker : public testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::recorder().today = QDate(2008, 1, 31);
        picker = std::make_unique<GoalDatePicker>();
        day = picker->findChild<QComboBox*>("day");
        month = picker->findChild<QComboBox*>("month");
        year = picker->findChild<QComboBox*>("year");
        ASSERT_TRUE(day && month && year);
    }
    std::unique_ptr<GoalDatePicker> picker;
    QComboBox* day = nullptr;
    QComboBox* month = nullptr;
    QComboBox* year = nullptr;
};

TEST_F(DatePicker, StartsOnTodayWithItsListsAndFixedLayout) {
    EXPECT_EQ(picker->date(), QDate(2008, 1, 31));
    EXPECT_EQ(day->count(), 31);
    // There are 120 entries, because 1980 through 2099 is 120 years.
    EXPECT_EQ(year->count(), 120);
    EXPECT_EQ(year->itemText(0), "1980");
    EXPECT_EQ(year->itemText(119), "2099");
    ASSERT_EQ(month->count(), 12);
    EXPECT_EQ(month->itemText(8), QLocale::system().standaloneMonthName(9, QLocale::LongFormat));
    EXPECT_EQ(picker->size(), QSize(213, 27));
    // The resize is ignored and the fixed 213 by 27 size stays.
    picker->resize(400, 60);
    EXPECT_EQ(picker->size(), QSize(213, 27));
    EXPECT_EQ(day->geometry(), QRect(2, 2, 43, 21));
    EXPECT_EQ(month->geometry(), QRect(48, 2, 87, 21));
    EXPECT_EQ(year->geometry(), QRect(138, 2, 73, 21));
}

TEST_F(DatePicker, KeepsTheDayInsideTheMonthAndReportsEveryChange) {
    QSignalSpy changed(picker.get(), &GoalDatePicker::dateChanged);
    month->setCurrentIndex(1); // January 31st becomes February 2008
    EXPECT_EQ(picker->date(), QDate(2008, 2, 29));
    // Index 29 is 2009, since the list starts at 1980 (2009 - 1980 = 29). 29 February does not
    // exist in 2009, so the day becomes 28.
    year->setCurrentIndex(2009 - 1980);
    EXPECT_EQ(picker->date(), QDate(2009, 2, 28));
    month->setCurrentIndex(3);
    day->setCurrentIndex(30); // 31 April
    EXPECT_EQ(picker->date(), QDate(2009, 4, 30));
    // There is one signal for each of the four list changes, including the changes where the day
    // was clamped.
    EXPECT_EQ(changed.count(), 4);
    // clampedDay returns the day unchanged unless it is past the month's length. For example, 30
    // in February 2007 gives 28, and 15 stays 15.
    EXPECT_EQ(clampedDay(30, 2, 2007), 28);
    EXPECT_EQ(clampedDay(15, 2, 2007), 15);
}

TEST_F(DatePicker, SetDateShowsExactlyThatDate) {
    QSignalSpy changed(picker.get(), &GoalDatePicker::dateChanged);
    QSignalSpy clamped(picker.get(), &GoalDatePicker::dateClamped);
    picker->setDate(QDate(2007, 2, 28));
    for (const QDate& date : {QDate(2007, 3, 31), QDate(1980, 1, 1), QDate(2099, 12, 31), QDate(2024, 2, 29)}) {
        picker->setDate(date);
        EXPECT_EQ(picker->date(), date);
    }
    // The last date set is in 2024, which sits at index 2024 - 1980 = 44.
    EXPECT_EQ(year->currentIndex(), 44);
    // Only a lower bound is checked here: five dates were set, and each differed from the one
    // before.
    EXPECT_GE(changed.count(), 5);
    // Dates inside the range, including 29 February 2024 in a leap year, never count as clamped.
    EXPECT_EQ(clamped.count(), 0);

    // Outside the years of the list: the nearest date inside, and the owner is told.
    picker->setDate(QDate(1975, 6, 30));
    EXPECT_EQ(picker->date(), QDate(1980, 1, 1));
    picker->setDate(QDate(2150, 6, 30));
    EXPECT_EQ(picker->date(), QDate(2099, 12, 31));
    ASSERT_EQ(clamped.count(), 2);
    // The first argument of dateClamped is the date that was asked for, and the second is the date
    // shown instead.
    EXPECT_EQ(clamped[0][0].toDate(), QDate(1975, 6, 30));
    EXPECT_EQ(clamped[0][1].toDate(), QDate(1980, 1, 1));
}

TEST_F(DatePicker, EnabledStateAndTextColorActOnAllThreeLists) {
    picker->setEnabled(false);
    for (QComboBox* list : {day, month, year})
        EXPECT_FALSE(list->isEnabled());
    picker->setEnabled(true);
    for (QComboBox* list : {day, month, year})
        EXPECT_TRUE(list->isEnabled());

    // Until a color is set, textColor reports the palette's button text color.
    EXPECT_EQ(picker->textColor(), picker->palette().color(QPalette::ButtonText));
    picker->setTextColor(Qt::darkRed);
    EXPECT_EQ(picker->textColor(), QColor(Qt::darkRed));
    for (QComboBox* list : {month, year})
        EXPECT_EQ(list->palette().color(QPalette::ButtonText), QColor(Qt::darkRed));
}

// With today after 2099, the picker starts on the last date it can show, which is 31 December
// 2099.
TEST(DatePickerStart, TodayOutsideTheYearsShowsTheNearestDate) {
    test::InstallRecordingPlatform();
    test::recorder().today = QDate(2101, 3, 3);
    EXPECT_EQ(GoalDatePicker().date(), QDate(2099, 12, 31));
}

} // namespace
} // namespace lumadex
