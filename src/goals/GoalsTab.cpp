// The goals page's controls and where they sit; what they do is in GoalsTabHandlers.cpp.
#include "goals/GoalsTab.h"

#include "goals/GoalDatePicker.h"
#include "goals/GoalProgressBars.h"
#include "platform/FocusFrame.h"
#include "platform/ReaderName.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyleFactory>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// Sets the object name and hands back the same widget with its own type, so creating and naming
// fit in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* button(const QString& caption, const char* name) {
    return named(new QPushButton(caption), name);
}

// Fusion opens a combo box's list as a popup of every entry around the current one, as tall as the screen and
// regardless of maxVisibleItems. With this style the list drops down below the box, where the limit holds.
class DropDownListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Returning 0 for SH_ComboBox_Popup makes the box open its list as a drop-down below itself.
    // Every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A long list shows about fifteen entries at a time and scrolls.
void limitVisibleEntries(QComboBox* combo) {
    // Wraps a fresh instance of the application's current style, so the box keeps the window's
    // look; QProxyStyle takes ownership of the style it wraps.
    auto* style = new DropDownListStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(combo); // a widget does not own its style
    combo->setStyle(style);
    // The box holds 101 entries, 0 to 100, so the list always scrolls.
    combo->setMaxVisibleItems(15);
}

// The buddy is the control this label stands for, the one its shortcut moves focus to. Captions
// without a buddy are plain text.
QLabel* caption(const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

GoalsTab::GoalsTab(const QString& goalsFilePath, QWidget* parent)
    : QWidget(parent)
    , m_goalsFile(goalsFilePath) {
    setObjectName(QStringLiteral("GoalsTab"));
    // Controls are built first because the layout places them and the connections need them to
    // exist.
    buildControls();
    buildLayout();
    connectHandlers();
    resize(1000, 620);
}

void GoalsTab::buildControls() {
    m_introduction =
        named(new QLabel(QStringLiteral(
                  "It is important to set goals and targets to be able to see and measure your achievements. "
                  "This seemingly small task will yield tremendous results, when taken seriously. Setting goals "
                  "will help you keep a clear, focussed and dedicated mindset towards fulfilling your aims in life.")),
              "introduction");
    m_introduction->setWordWrap(true);
    m_introduction->setFrameShape(QFrame::StyledPanel);
    m_introduction->setMargin(8);
    // The background comes from the palette, so it follows the current colour scheme.
    m_introduction->setStyleSheet(QStringLiteral("QLabel { background: palette(alternate-base); }"));

    m_goalName = named(new QLineEdit, "goalName");
    m_goalDescription = named(new QPlainTextEdit, "goalDescription");
    m_goalDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus to the next control instead of typing a tab into the description.
    m_goalDescription->setTabChangesFocus(true);
    ShowFocusOnFrame(m_goalDescription);
    // Name and description stay disabled until a goal is shown or a new goal is started, when
    // setEditorEnabled turns them on.
    m_goalName->setEnabled(false);
    m_goalDescription->setEnabled(false);
    m_startDate = named(new GoalDatePicker(QStringLiteral("Goal Starting Date:")), "startDate");
    m_endDate = named(new GoalDatePicker(QStringLiteral("Goal Ending Date:")), "endDate");

    m_goalList = named(new QTreeWidget, "goalList");
    m_goalList->setHeaderLabels({QStringLiteral("Goals")});
    SetReaderName(m_goalList, QStringLiteral("Goals"));
    m_goalList->setRootIsDecorated(false);
    m_goalList->setUniformRowHeights(true);
    m_goalList->setAlternatingRowColors(true);
    m_goalList->header()->setSectionsClickable(false);
    ShowFocusOnFrame(m_goalList);

    m_currentGoalsButton = button(QStringLiteral("View &Current Goals"), "currentGoalsButton");
    m_achievedGoalsButton = button(QStringLiteral("View &Achieved Goals"), "achievedGoalsButton");
    // A QButtonGroup is exclusive by default, so checking one view button unchecks the other.
    // selectView and pickView rely on this to know which view is shown.
    auto* views = new QButtonGroup(this);
    for (QPushButton* view : {m_currentGoalsButton, m_achievedGoalsButton}) {
        view->setCheckable(true);
        // 217 pixels wide, the same as the left column, which is fixed at 217 plus 2.
        view->setFixedSize(217, 27);
        views->addButton(view);
    }

    m_markAchievedButton = button(QStringLiteral("&Mark Selected Goals As Achieved"), "markAchievedButton");
    m_newGoalButton = button(QStringLiteral("Set &New Goals"), "newGoalButton");
    m_saveButton = button(QStringLiteral("&Save / Update Goal"), "saveButton");
    m_deleteButton = button(QStringLiteral("&Delete Selected Goals"), "deleteButton");
    // Save stays off until listGoals finds rows or a new goal is started.
    m_saveButton->setEnabled(false);

    m_goalTimer = named(new QGroupBox(QStringLiteral("Goal Timer")), "goalTimer");
    m_totalDays = named(new QLabel, "totalDays");
    m_daysRemaining = named(new QLabel, "daysRemaining");
    m_achievedPercent = named(new QComboBox, "achievedPercent");
    // Each item's index equals its percentage, so the handlers use currentIndex and
    // setCurrentIndex as the percent itself.
    for (int percent = 0; percent <= 100; ++percent)
        m_achievedPercent->addItem(QString::number(percent));
    // Enabled together with the name and description by setEditorEnabled.
    m_achievedPercent->setEnabled(false);
    limitVisibleEntries(m_achievedPercent);
    for (QLabel* figure : {m_totalDays, m_daysRemaining}) {
        figure->setMinimumWidth(60);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    }
    m_progressInfo = named(new QLabel, "progressInfo");
    m_progressInfo->setWordWrap(true);
    m_progressInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_progressInfo->setStyleSheet(QStringLiteral("QLabel { color: palette(link); font-weight: bold; }"));
    // Left unnamed here because the bars widget sets its own object name and starts hidden.
    m_progressBars = new GoalProgressBars;
}

void GoalsTab::buildLayout() {
    // Left: the list with the view toggle and the commands on checked rows. Only one view button shows at a
    // time: the one that names the other view.
    auto* toggle = new QWidget;
    // The stacked layout shows one of its buttons at a time; the other stays in the layout but is
    // hidden.
    m_viewToggle = new QStackedLayout(toggle);
    m_viewToggle->addWidget(m_currentGoalsButton);
    m_viewToggle->addWidget(m_achievedGoalsButton);
    // The achieved button shows first, since the current goals are listed first.
    m_viewToggle->setCurrentWidget(m_achievedGoalsButton);
    auto* left = new QVBoxLayout;
    // The list takes the column's spare height; the buttons keep their own.
    left->addWidget(m_goalList, 1);
    left->addWidget(toggle);
    left->addSpacing(6);
    left->addWidget(m_markAchievedButton);
    left->addWidget(m_deleteButton);
    auto* leftColumn = new QWidget;
    leftColumn->setLayout(left);
    // Fixed to the view buttons' 217 pixels plus 2, which also fixes the width of the command
    // buttons below.
    leftColumn->setFixedWidth(217 + 2);
    left->setContentsMargins(0, 0, 0, 0);

    // Middle: the editor.
    auto* dates = new QGridLayout;
    dates->setHorizontalSpacing(12);
    dates->setVerticalSpacing(6);
    dates->addWidget(caption(m_startDate->caption()), 0, 0);
    dates->addWidget(m_startDate, 0, 1);
    dates->addWidget(caption(m_endDate->caption()), 1, 0);
    dates->addWidget(m_endDate, 1, 1);
    // An empty stretching third column keeps the date pickers at their natural width, pushed left.
    dates->setColumnStretch(2, 1);
    auto* editor = new QVBoxLayout;
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setSpacing(4);
    editor->addWidget(caption(QStringLiteral("Name Of Goal"), m_goalName));
    editor->addWidget(m_goalName);
    editor->addSpacing(8);
    editor->addWidget(caption(QStringLiteral("Description Of Goal"), m_goalDescription));
    // The description box takes the editor's spare height.
    editor->addWidget(m_goalDescription, 1);
    editor->addSpacing(10);
    editor->addLayout(dates);

    // Right: the goal timer, and the editor's two commands at the foot.
    auto* timer = new QGridLayout(m_goalTimer);
    timer->setVerticalSpacing(8);
    timer->addWidget(caption(QStringLiteral("Total Day(s) To Achieve Goal")), 0, 0);
    timer->addWidget(m_totalDays, 0, 1);
    timer->addWidget(caption(QStringLiteral("Day(s) Remaining To Achieve Goal")), 1, 0);
    timer->addWidget(m_daysRemaining, 1, 1);
    // The caption spans both columns of row 2; the combo box sits alone on row 3, aligned left.
    timer->addWidget(caption(QStringLiteral("Select  Achieved Percentage Of Goal"), m_achievedPercent), 2, 0, 1, 2);
    timer->addWidget(m_achievedPercent, 3, 0, Qt::AlignLeft);
    // Row 4 stays empty and only adds a 6-pixel gap above the progress row.
    timer->setRowMinimumHeight(4, 6);
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_progressInfo, 1);
    // Aligned to the top, so the bars keep their fixed size beside text of any length.
    progress->addWidget(m_progressBars, 0, Qt::AlignTop);
    timer->addLayout(progress, 5, 0, 1, 2);
    // The progress row takes the group box's spare height.
    timer->setRowStretch(5, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_newGoalButton);
    commands->addWidget(m_saveButton);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(12);
    right->addWidget(m_goalTimer, 1);
    right->addLayout(commands);
    auto* rightColumn = new QWidget;
    rightColumn->setLayout(right);
    // The right column is fixed at 300 pixels, so the editor gets all the width the two fixed
    // columns leave.
    rightColumn->setFixedWidth(300);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(leftColumn);
    middle->addLayout(editor, 1);
    middle->addWidget(rightColumn);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 12);
    page->setSpacing(12);
    page->addWidget(m_introduction);
    // Only the middle row stretches; the introduction keeps its wrapped height.
    page->addLayout(middle, 1);
}

void GoalsTab::connectHandlers() {
    // Goes through pickView rather than selectView, so the switch can wait while unsaved changes
    // are settled.
    connect(m_currentGoalsButton, &QPushButton::clicked, this, [this] { pickView(GoalView::Current); });
    connect(m_achievedGoalsButton, &QPushButton::clicked, this, [this] { pickView(GoalView::Achieved); });
    // Starting a new goal replaces the editor, so it waits for unsaved changes to be saved or
    // discarded.
    connect(m_newGoalButton, &QPushButton::clicked, this, [this] { replaceEditor([this] { startNewGoal(); }); });
    // Save is connected directly, without the question, and the connection drops its bool result.
    connect(m_saveButton, &QPushButton::clicked, this, &GoalsTab::saveGoal);
    connect(m_markAchievedButton, &QPushButton::clicked, this,
            [this] { replaceEditor([this, ticked = checkedPositions()] { markAchieved(ticked); }); });
    connect(m_deleteButton, &QPushButton::clicked, this,
            [this] { replaceEditor([this, ticked = checkedPositions()] { deleteSelectedGoals(ticked); }); });
    // Every move of the current row passes through pickRow, which may hold the move back.
    connect(m_goalList, &QTreeWidget::currentItemChanged, this, &GoalsTab::pickRow);
    // Runs after each selection change and narrows the selection back to the current row.
    connect(m_goalList, &QTreeWidget::itemSelectionChanged, this, &GoalsTab::keepCurrentRowSelected);
    // A date change updates only the total day count; the progress figures are not recomputed
    // here.
    connect(m_startDate, &GoalDatePicker::dateChanged, this, &GoalsTab::showDayCount);
    connect(m_endDate, &GoalDatePicker::dateChanged, this, &GoalsTab::showDayCount);
    // A picker reports both the date it could not show and the date it shows instead.
    connect(m_startDate, &GoalDatePicker::dateClamped, this, &GoalsTab::explainClampedDate);
    connect(m_endDate, &GoalDatePicker::dateClamped, this, &GoalsTab::explainClampedDate);
}

} // namespace lumadex
