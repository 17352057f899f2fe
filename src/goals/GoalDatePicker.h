#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

class QComboBox;

namespace lumadex {

// The years the date lists offer.
inline constexpr int FirstPickerYear = 1980;
inline constexpr int LastPickerYear = 2099;

// The day that remains when a day is kept within its month: 31 April gives 30, 30 February 2007 gives 28.
int ClampedDay(int day, int month, int year);

// The nearest date the lists can show: dates before 1980 become 1 January 1980, dates after 2099 become
// 31 December 2099.
QDate ClampToPickerRange(const QDate& date);

// A date chosen from three lists: day, month and year. Always 213 x 27 pixels.
class GoalDatePicker : public QWidget {
    Q_OBJECT

public:
    explicit GoalDatePicker(QWidget* parent = nullptr);

    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;

    QDate Value() const;
    // Shows exactly this date, whatever was shown before; a date outside 1980 to 2099 is shown as the nearest
    // date inside and ValueClamped tells the owner so.
    void SetValue(const QDate& date);
    bool Enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    QColor ForeColor() const;
    void SetForeColor(const QColor& color);

    // Keeps the selected day within the selected month.
    void ClampDay();

signals:
    void DateChanged();
    void ValueClamped(const QDate& requested, const QDate& shown);

private:
    void buildControls();
    void fitMonthNames();
    void connectHandlers();
    void listChanged();
    void select(const QDate& date);

    bool enabledFlag = true;
    bool settingValue = false;
};

} // namespace lumadex
