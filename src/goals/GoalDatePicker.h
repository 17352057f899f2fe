#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

class QComboBox;

namespace lumadex {

// A date chosen from three lists: day, month and year (1980 to 2099). Always 213 x 27 pixels.
class GoalDatePicker : public QWidget {
    Q_OBJECT

public:
    // `caption` is the label shown beside the picker; a screen reader names each list by it ("...: day").
    explicit GoalDatePicker(const QString& caption = QString(), QWidget* parent = nullptr);

    const QString& caption() const { return m_caption; }

    QDate date() const;
    // Shows exactly this date, whatever was shown before; a date outside 1980 to 2099 is shown as the nearest
    // date inside and dateClamped tells the owner so.
    void setDate(const QDate& date);
    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    // Once for every change of the date shown, by the user or by setDate.
    void dateChanged();
    void dateClamped(const QDate& requested, const QDate& shown);

private:
    void buildControls();
    void fitMonthNames();
    void connectHandlers();
    void listChanged();
    void select(const QDate& date);
    void keepDayInMonth();

    QString m_caption;
    QComboBox* m_day = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
    bool m_settingDate = false;
};

} // namespace lumadex
