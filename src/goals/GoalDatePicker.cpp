/*
 * Shows a date as three combo lists whose current indices are the date: day index plus one, month
 * index plus one, and year index plus FirstPickerYear. The constructor builds and sizes the lists,
 * connects their index changes, then shows today's date clamped into range. Every list change goes
 * through listChanged, which pulls the day back into the month and emits dateChanged once.
 * m_settingDate silences that handler while the code itself moves several lists, so setDate can
 * send its own single signal.
 */
#include "goals/GoalDatePicker.h"

#include "goals/core/GoalDates.h"
#include "platform/Platform.h"
#include "platform/ReaderName.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace lumadex {

namespace {
// Fixed, so the goals page's two date rows line up whatever the font.
constexpr QSize PickerSize(213, 27);
} // namespace

GoalDatePicker::GoalDatePicker(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption) {
    setObjectName(QStringLiteral("GoalDatePicker"));
    buildControls();
    connectHandlers();
    // The platform's today hook is used when it is set, so the starting date can be fixed from
    // outside; select emits nothing, so construction sends no dateChanged.
    select(clampToPickerRange(platform().today ? platform().today() : QDate::currentDate()));
}

void GoalDatePicker::buildControls() {
    setFixedSize(PickerSize);
    m_day = new QComboBox(this);
    m_month = new QComboBox(this);
    m_year = new QComboBox(this);
    m_day->setObjectName(QStringLiteral("day"));
    m_month->setObjectName(QStringLiteral("month"));
    m_year->setObjectName(QStringLiteral("year"));
    SetReaderName(m_day, m_caption + QStringLiteral(" day"));
    SetReaderName(m_month, m_caption + QStringLiteral(" month"));
    SetReaderName(m_year, m_caption + QStringLiteral(" year"));
    // The three lists sit side by side inside the fixed 213-pixel width: day from 2 to 45, month
    // from 48 to 135, year from 138 to 211.
    m_day->setGeometry(2, 2, 43, 21);
    m_month->setGeometry(48, 2, 87, 21);
    m_year->setGeometry(138, 2, 73, 21);
    for (int day = 1; day <= 31; ++day)
        m_day->addItem(QString::number(day));
    // Month names come from the system locale in their standalone long form, so their widths
    // change with the user's language.
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    for (int year = FirstPickerYear; year <= LastPickerYear; ++year)
        m_year->addItem(QString::number(year));
    fitMonthNames();
    // The open list shows the names whole even where the closed one is narrow.
    m_month->view()->setMinimumWidth(m_month->view()->sizeHintForColumn(0) + 24);
    for (QComboBox* list : {m_day, m_month, m_year})
        list->setMaxVisibleItems(12);
    setTabOrder(m_day, m_month);
    setTabOrder(m_month, m_year);
}

void GoalDatePicker::fitMonthNames() {
    // The month list is 87 pixels wide whatever the language: take a narrower cut of the font, then a smaller
    // size, until the longest name fits.
    QStyleOptionComboBox option;
    option.initFrom(m_month);
    // room is the width of the text field inside the month list's frame and arrow, as the current
    // style lays it out.
    const int room =
        m_month->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_month).width();
    auto widest = [this](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (int i = 0; i < m_month->count(); ++i)
            width = std::max(width, metrics.horizontalAdvance(m_month->itemText(i)));
        return width;
    };
    QFont font = m_month->font();
    // Narrowing is tried first; then the size drops half a point at a time and stops at 6.5 or
    // below, so a 9-point font can end at 6.5 points even if the longest name still overflows.
    if (widest(font) > room)
        font.setStretch(QFont::SemiCondensed);
    while (widest(font) > room && font.pointSizeF() > 6.5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // All three lists take the fitted font so the row reads as one size.
    for (QComboBox* list : {m_day, m_month, m_year})
        list->setFont(font);
}

void GoalDatePicker::connectHandlers() {
    for (QComboBox* list : {m_day, m_month, m_year})
        connect(list, &QComboBox::currentIndexChanged, this, &GoalDatePicker::listChanged);
}

void GoalDatePicker::listChanged() {
    // Index changes made by select or keepDayInMonth arrive here with m_settingDate set and are
    // dropped.
    if (m_settingDate)
        return;
    keepDayInMonth();
    emit dateChanged();
}

void GoalDatePicker::keepDayInMonth() {
    // A list with no current item (index -1) leaves nothing to check.
    if (m_month->currentIndex() < 0 || m_day->currentIndex() < 0 || m_year->currentIndex() < 0)
        return;
    const int day =
        clampedDay(m_day->currentIndex() + 1, m_month->currentIndex() + 1, m_year->currentIndex() + FirstPickerYear);
    // When clampedDay returns another day than the one shown, the day list moves to that day's
    // index (day minus one).
    if (day != m_day->currentIndex() + 1) {
        // The caller's flag is restored rather than cleared, so a change made inside select stays
        // silent to the end.
        const bool outer = m_settingDate;
        m_settingDate = true; // one dateChanged for the whole change
        m_day->setCurrentIndex(day - 1);
        m_settingDate = outer;
    }
}

QDate GoalDatePicker::date() const {
    // Builds the date straight from the three indices; it relies on keepDayInMonth having kept the
    // day within the month.
    return QDate(m_year->currentIndex() + FirstPickerYear, m_month->currentIndex() + 1, m_day->currentIndex() + 1);
}

void GoalDatePicker::select(const QDate& date) {
    // Year and month are set before the day, with the handler silenced, so the day is checked only
    // once, against the final month and year, in keepDayInMonth.
    m_settingDate = true;
    // The date must already lie in the picker's range, or the year index falls outside the list.
    m_year->setCurrentIndex(date.year() - FirstPickerYear);
    m_month->setCurrentIndex(date.month() - 1);
    m_day->setCurrentIndex(date.day() - 1);
    m_settingDate = false;
    keepDayInMonth();
}

void GoalDatePicker::setDate(const QDate& date) {
    // Clamping comes first because select indexes the year list directly.
    const QDate shown = clampToPickerRange(date);
    select(shown);
    // dateChanged is sent even when the shown date equals the old one; dateClamped follows only
    // when clampToPickerRange moved the date.
    emit dateChanged();
    if (shown != date)
        emit dateClamped(date, shown);
}

QColor GoalDatePicker::textColor() const {
    // Read from the day list alone, since setTextColor gives all three lists the same colours.
    return m_day->palette().color(QPalette::ButtonText);
}

void GoalDatePicker::setTextColor(const QColor& color) {
    for (QComboBox* list : {m_day, m_month, m_year}) {
        QPalette palette = list->palette();
        // Both ButtonText and Text are set; textColor reads back the first.
        palette.setColor(QPalette::ButtonText, color);
        palette.setColor(QPalette::Text, color);
        list->setPalette(palette);
    }
}

} // namespace lumadex
