#include "goals/GoalsTab.h"

#include "goals/GoalDatePicker.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumadex {

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(const QString& text, const char* name) {
    return named(new QLabel(text), name);
}

} // namespace

GoalsTab::GoalsTab(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("GoalsTab"));
    buildControls();
    buildLayout();
    connectHandlers();
    resize(1000, 620);
}

void GoalsTab::buildControls() {
    Label10 = label(
        QStringLiteral("It is important to set goals and targets to be able to see and measure your achievements. "
                       "This seemingly small task will yield tremendous results, when taken seriously. Setting goals "
                       "will help you keep a clear, focussed and dedicated mindset towards fulfilling your aims in "
                       "life."),
        "Label10");
    Label10->setWordWrap(true);
    Label10->setFrameShape(QFrame::StyledPanel);
    Label10->setMargin(8);
    Label10->setStyleSheet(QStringLiteral("QLabel { background: palette(alternate-base); }"));

    Label15 = label(QStringLiteral("Name Of Goal"), "Label15");
    txtGoalName = named(new QLineEdit, "txtGoalName");
    Label16 = label(QStringLiteral("Description Of Goal"), "Label16");
    txtGoalDesc = named(new QPlainTextEdit, "txtGoalDesc");
    txtGoalDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtGoalDesc->setTabChangesFocus(true);
    for (QWidget* box : std::initializer_list<QWidget*>{txtGoalName, txtGoalDesc})
        box->setEnabled(false);
    Label15->setBuddy(txtGoalName);
    Label16->setBuddy(txtGoalDesc);

    Label12 = label(QStringLiteral("Goal Starting Date:"), "Label12");
    mydtpStartingDate = named(new GoalDatePicker, "mydtpStartingDate");
    Label11 = label(QStringLiteral("Goal Ending Date:"), "Label11");
    mydtpEndingDate = named(new GoalDatePicker, "mydtpEndingDate");

    ListView1 = named(new QTreeWidget, "ListView1");
    ListView1->setHeaderLabels({QStringLiteral("Goals")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAlternatingRowColors(true);
    ListView1->header()->setSectionsClickable(false);

    auto* views = new QButtonGroup(this);
    const std::array<QString, 2> viewCaptions{QStringLiteral("View Current Goals"),
                                              QStringLiteral("View Achieved Goals")};
    for (int index = 0; index < 2; ++index) {
        optGoals[std::size_t(index)] = new QPushButton(viewCaptions[std::size_t(index)]);
        optGoals[std::size_t(index)]->setObjectName(QStringLiteral("optGoals(%1)").arg(index));
        optGoals[std::size_t(index)]->setCheckable(true);
        optGoals[std::size_t(index)]->setFixedSize(217, 27); // 3255 x 405 twips
        views->addButton(optGoals[std::size_t(index)], index);
    }

    cmdMarkAchived = named(new QPushButton(QStringLiteral("Mark Selected Goals As Achieved")), "cmdMarkAchived");
    cmdNewGoal = named(new QPushButton(QStringLiteral("Set New Goals")), "cmdNewGoal");
    cmdSaveGoals = named(new QPushButton(QStringLiteral("Save / Update Goal")), "cmdSaveGoals");
    cmdDeleteGoals = named(new QPushButton(QStringLiteral("Delete Selected Goals")), "cmdDeleteGoals");
    cmdSaveGoals->setEnabled(false);

    Frame3 = named(new QGroupBox(QStringLiteral("Goal Timer")), "Frame3");
    Label7 = label(QStringLiteral("Total Day(s) To Achieve Goal"), "Label7");
    lblDayCount = label(QString(), "lblDayCount");
    Label1 = label(QStringLiteral("Day(s) Remaining To Achieve Goal"), "Label1");
    lblDaysRemaining = label(QString(), "lblDaysRemaining");
    Label13 = label(QStringLiteral("Select  Achieved Percentage Of Goal"), "Label13");
    Combo3 = named(new QComboBox, "Combo3");
    for (int percent = 0; percent <= 100; ++percent)
        Combo3->addItem(QString::number(percent));
    Combo3->setEnabled(false);
    Label13->setBuddy(Combo3);
    for (QLabel* figure : {lblDayCount, lblDaysRemaining}) {
        figure->setMinimumWidth(60);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    }
    lblInfo = label(QString(), "lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setStyleSheet(QStringLiteral("QLabel { color: palette(link); font-weight: bold; }"));
}

void GoalsTab::buildLayout() {
    // Left: the list with the view toggle and the commands on checked rows.
    auto* toggle = new QWidget;
    toggleStack = new QStackedLayout(toggle);
    toggleStack->addWidget(optGoals[0]);
    toggleStack->addWidget(optGoals[1]);
    toggleStack->setCurrentWidget(optGoals[1]);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addWidget(toggle);
    left->addSpacing(6);
    left->addWidget(cmdMarkAchived);
    left->addWidget(cmdDeleteGoals);
    auto* leftColumn = new QWidget;
    leftColumn->setLayout(left);
    leftColumn->setFixedWidth(217 + 2);
    left->setContentsMargins(0, 0, 0, 0);

    // Middle: the editor.
    auto* dates = new QGridLayout;
    dates->setHorizontalSpacing(12);
    dates->setVerticalSpacing(6);
    dates->addWidget(Label12, 0, 0);
    dates->addWidget(mydtpStartingDate, 0, 1);
    dates->addWidget(Label11, 1, 0);
    dates->addWidget(mydtpEndingDate, 1, 1);
    dates->setColumnStretch(2, 1);
    auto* editor = new QVBoxLayout;
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setSpacing(4);
    editor->addWidget(Label15);
    editor->addWidget(txtGoalName);
    editor->addSpacing(8);
    editor->addWidget(Label16);
    editor->addWidget(txtGoalDesc, 1);
    editor->addSpacing(10);
    editor->addLayout(dates);

    // Right: the goal timer, and the editor's two commands at the foot.
    auto* timer = new QGridLayout(Frame3);
    timer->setVerticalSpacing(8);
    timer->addWidget(Label7, 0, 0);
    timer->addWidget(lblDayCount, 0, 1);
    timer->addWidget(Label1, 1, 0);
    timer->addWidget(lblDaysRemaining, 1, 1);
    timer->addWidget(Label13, 2, 0, 1, 2);
    timer->addWidget(Combo3, 3, 0, Qt::AlignLeft);
    timer->setRowMinimumHeight(4, 6);
    timer->addWidget(lblInfo, 5, 0, 1, 2);
    timer->setRowStretch(5, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdNewGoal);
    commands->addWidget(cmdSaveGoals);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(12);
    right->addWidget(Frame3, 1);
    right->addLayout(commands);
    auto* rightColumn = new QWidget;
    rightColumn->setLayout(right);
    rightColumn->setFixedWidth(300);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(leftColumn);
    middle->addLayout(editor, 1);
    middle->addWidget(rightColumn);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 12);
    page->setSpacing(12);
    page->addWidget(Label10);
    page->addLayout(middle, 1);
}

void GoalsTab::connectHandlers() {
    connect(optGoals[0], &QPushButton::clicked, this, [this] { optGoals_Click(0); });
    connect(optGoals[1], &QPushButton::clicked, this, [this] { optGoals_Click(1); });
    connect(cmdNewGoal, &QPushButton::clicked, this, &GoalsTab::cmdNewGoal_Click);
    connect(cmdSaveGoals, &QPushButton::clicked, this, &GoalsTab::cmdSaveGoals_Click);
    connect(cmdMarkAchived, &QPushButton::clicked, this, &GoalsTab::cmdMarkAchived_Click);
    connect(cmdDeleteGoals, &QPushButton::clicked, this, &GoalsTab::cmdDeleteGoals_Click);
    connect(ListView1, &QTreeWidget::itemClicked, this, &GoalsTab::ListView1_ItemClick);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, &GoalsTab::listCurrentChanged);
    connect(mydtpStartingDate, &GoalDatePicker::DateChanged, this, &GoalsTab::mydtpStartingDate_DateChanged);
    connect(mydtpEndingDate, &GoalDatePicker::DateChanged, this, &GoalsTab::mydtpEndingDate_DateChanged);
    connect(mydtpStartingDate, &GoalDatePicker::ValueClamped, this, &GoalsTab::dateClamped);
    connect(mydtpEndingDate, &GoalDatePicker::ValueClamped, this, &GoalsTab::dateClamped);
}

} // namespace lumadex
