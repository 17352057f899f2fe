// The controls of the Take Test page and their places.
#include "tutor/TestTab.h"

#include "tutor/AnswerOption.h"
#include "tutor/PictureBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumadex {

namespace {
// The room an option's frame and the column's margin take from the panel's width.
constexpr int ColumnRightMargin = 4;
// OptionInset adds both frame margins and the column's right margin, plus 2. With these values
// that is 4 + 16 + 2 = 22 pixels.
constexpr int FrameMargin = 8;
constexpr int OptionInset = ColumnRightMargin + 2 * FrameMargin + 2;
} // namespace

// Qt's layouts do not give the wrapped meanings the height they need at the panel's width; each option is
// given it here, and the panel scrolls when the seven together are taller than the page.
void TestTab::fitAnswerOptions() {
    // Uses the viewport's width, which leaves out a vertical scroll bar. Example: a 500-pixel
    // viewport leaves 478 pixels for each option.
    const int width = static_cast<QScrollArea*>(picDescContainer)->viewport()->width() - OptionInset;
    // Each option's minimum height is the height it needs at that width, so the layout cannot
    // squeeze wrapped text.
    for (AnswerOption* option : optAnswer)
        option->setMinimumHeight(option->heightForWidth(width));
}

bool TestTab::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only on the scroll area's viewport, so resizing the panel refits the
    // options. The event is still passed on unchanged.
    if (event->type() == QEvent::Resize)
        fitAnswerOptions();
    return QWidget::eventFilter(watched, event);
}

void TestTab::buildControls() {
    lblCardName = new QLabel;
    lblCardName->setObjectName(QStringLiteral("lblCardName"));
    QFont title = lblCardName->font();
    // The card name is one and a half times the default size, and bold.
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    lblCardName->setFont(title);
    lblIsReversed = new QLabel(QStringLiteral("Reversed"));
    lblIsReversed->setObjectName(QStringLiteral("lblIsReversed"));
    lblIsReversed->setStyleSheet(QStringLiteral("color: #a0262b; font-weight: bold;"));
    lblQCount = new QLabel;
    lblQCount->setObjectName(QStringLiteral("lblQCount"));
    picResult = new PictureBox;
    picResult->setObjectName(QStringLiteral("picResult"));
    cmdNextQuestion = new QPushButton(QStringLiteral("Next Question"));
    cmdNextQuestion->setObjectName(QStringLiteral("cmdNextQuestion"));
    cmdNextQuestion->setMinimumSize(140, 34);
    // Next Question starts disabled; a complete answer enables it.
    cmdNextQuestion->setEnabled(false);

    answerPanels = new QStackedWidget;
    answerPanels->setObjectName(QStringLiteral("answerPanels"));
    // The stack shows one panel at a time; cmdStartTest_Click picks the panel by widget.
    answerPanels->addWidget(buildDescriptionPanel());
    answerPanels->addWidget(buildKeywordPanel());

    auto* header = new QHBoxLayout;
    header->addWidget(lblCardName);
    header->addSpacing(12);
    header->addWidget(lblIsReversed);
    // The stretch pushes the question count to the right edge.
    header->addStretch(1);
    header->addWidget(lblQCount);

    auto* question = new QHBoxLayout;
    question->setSpacing(14);
    // Stretch factors 2 and 6 give the picture a quarter of the row's spare width and the answers
    // the rest.
    question->addWidget(picResult, 2);
    question->addWidget(answerPanels, 6);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(cmdNextQuestion);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(header);
    // Only the question row stretches vertically; the header and the Next row keep their heights.
    layout->addLayout(question, 1);
    layout->addLayout(commands);
}

QWidget* TestTab::buildDescriptionPanel() {
    // Seven meanings of several lines each do not always fit: the panel scrolls rather than cut them off.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("picDescContainer"));
    // Resizable, so the option column follows the viewport's width. With the horizontal bar off,
    // text wraps instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picDescContainer = scroll;

    auto* optionsColumn = new QWidget;
    auto* layout = new QVBoxLayout(optionsColumn);
    layout->setContentsMargins(0, 0, ColumnRightMargin, 0);
    layout->setSpacing(6);
    // The group is parented to the page. Each option joins it with its slot number as its id.
    answerGroup = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        auto* shape = new QFrame;
        shape->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        shape->setFrameShape(QFrame::StyledPanel);
        auto* option = new AnswerOption;
        option->setObjectName(QStringLiteral("optAnswer(%1)").arg(i));
        auto* inside = new QVBoxLayout(shape);
        inside->setContentsMargins(FrameMargin, 5, FrameMargin, 5);
        inside->addWidget(option);
        answerGroup->addButton(option, i);
        Shape1[size_t(i)] = shape;
        optAnswer[size_t(i)] = option;
        layout->addWidget(shape);
    }
    layout->addStretch(1);
    scroll->setWidget(optionsColumn);
    // The filter goes on the viewport because its width is the one fitAnswerOptions measures.
    scroll->viewport()->installEventFilter(this);
    return scroll;
}

QWidget* TestTab::buildKeywordPanel() {
    picKeywodContainer = new QWidget;
    picKeywodContainer->setObjectName(QStringLiteral("picKeywodContainer"));
    lblMaxKeyword = new QLabel(QStringLiteral("You must choose 3 keywords"));
    lblMaxKeyword->setObjectName(QStringLiteral("lblMaxKeyword"));
    lblMaxKeyword->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(24);
    boxes->setVerticalSpacing(8);
    for (int i = 0; i < 20; ++i) {
        auto* box = new QCheckBox;
        box->setObjectName(QStringLiteral("chkKeywords(%1)").arg(i));
        chkKeywords[size_t(i)] = box;
        // Boxes fill column by column: 0 to 9 on the left, 10 to 19 on the right. Example: box 13
        // lands in row 3, column 1.
        boxes->addWidget(box, i % 10, i / 10);
    }
    // Equal stretch gives both columns the same width.
    boxes->setColumnStretch(0, 1);
    boxes->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(picKeywodContainer);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lblMaxKeyword);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->addStretch(1);
    return picKeywodContainer;
}

} // namespace lumadex
