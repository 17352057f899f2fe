#include "goals/GoalDatePicker.h"

#include "platform/Platform.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace lumadex {

namespace {
// 3195 x 400 twips; the lists at top 30, height 315; left/width 30/645, 720/1305, 2070/1095 (15 twips a pixel).
constexpr QSize ControlSize(213, 27);
} // namespace

int ClampedDay(int day, int month, int year) {
    return std::min(day, QDate(year, month, 1).daysInMonth());
}

QDate ClampToPickerRange(const QDate& date) {
    return std::clamp(date, QDate(FirstPickerYear, 1, 1), QDate(LastPickerYear, 12, 31));
}

GoalDatePicker::GoalDatePicker(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("GoalDatePicker"));
    buildControls();
    connectHandlers();
    select(ClampToPickerRange(platform().today ? platform().today() : QDate::currentDate()));
}

void GoalDatePicker::buildControls() {
    setFixedSize(ControlSize);
    cboDate = new QComboBox(this);
    cboMonth = new QComboBox(this);
    cboYear = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboDate->setGeometry(2, 2, 43, 21);
    cboMonth->setGeometry(48, 2, 87, 21);
    cboYear->setGeometry(138, 2, 73, 21);
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat));
    for (int year = FirstPickerYear; year <= LastPickerYear; ++year)
        cboYear->addItem(QString::number(year));
    fitMonthNames();
    // The open list shows the names whole even where the closed one is narrow.
    cboMonth->view()->setMinimumWidth(cboMonth->view()->sizeHintForColumn(0) + 24);
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        list->setMaxVisibleItems(12);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
}

void GoalDatePicker::fitMonthNames() {
    // The month list is 87 pixels wide whatever the language: take a narrower cut of the font, then a smaller
    // size, until the longest name fits.
    QStyleOptionComboBox option;
    option.initFrom(cboMonth);
    const int room =
        cboMonth->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, cboMonth).width();
    auto widest = [this](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (int i = 0; i < cboMonth->count(); ++i)
            width = std::max(width, metrics.horizontalAdvance(cboMonth->itemText(i)));
        return width;
    };
    QFont font = cboMonth->font();
    if (widest(font) > room)
        font.setStretch(QFont::SemiCondensed);
    while (widest(font) > room && font.pointSizeF() > 6.5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        list->setFont(font);
}

void GoalDatePicker::connectHandlers() {
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        connect(list, &QComboBox::currentIndexChanged, this, &GoalDatePicker::listChanged);
}

void GoalDatePicker::listChanged() {
    if (settingValue)
        return;
    ClampDay();
    emit DateChanged();
}

void GoalDatePicker::ClampDay() {
    if (cboMonth->currentIndex() < 0 || cboDate->currentIndex() < 0 || cboYear->currentIndex() < 0)
        return;
    const int day = ClampedDay(cboDate->currentIndex() + 1, cboMonth->currentIndex() + 1,
                               cboYear->currentIndex() + FirstPickerYear);
    if (day != cboDate->currentIndex() + 1) {
        const bool outer = settingValue;
        settingValue = true; // one DateChanged for the whole change
        cboDate->setCurrentIndex(day - 1);
        settingValue = outer;
    }
}

QDate GoalDatePicker::Value() const {
    return QDate(cboYear->currentIndex() + FirstPickerYear, cboMonth->currentIndex() + 1, cboDate->currentIndex() + 1);
}

void GoalDatePicker::select(const QDate& date) {
    settingValue = true;
    cboYear->setCurrentIndex(date.year() - FirstPickerYear);
    cboMonth->setCurrentIndex(date.month() - 1);
    cboDate->setCurrentIndex(date.day() - 1);
    settingValue = false;
    ClampDay();
}

void GoalDatePicker::SetValue(const QDate& date) {
    const QDate shown = ClampToPickerRange(date);
    select(shown);
    emit DateChanged();
    if (shown != date)
        emit ValueClamped(date, shown);
}

void GoalDatePicker::SetEnabled(bool enabled) {
    enabledFlag = enabled;
    for (QComboBox* list : {cboDate, cboMonth, cboYear})
        list->setEnabled(enabled);
}

QColor GoalDatePicker::ForeColor() const {
    return cboDate->palette().color(QPalette::ButtonText);
}

void GoalDatePicker::SetForeColor(const QColor& color) {
    for (QComboBox* list : {cboDate, cboMonth, cboYear}) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::ButtonText, color);
        palette.setColor(QPalette::Text, color);
        list->setPalette(palette);
    }
}

} // namespace lumadex
