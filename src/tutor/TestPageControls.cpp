// The controls of the Take Test page and their places.
#include "tutor/TestPage.h"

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
constexpr int FrameMargin = 8;
constexpr int OptionInset = ColumnRightMargin + 2 * FrameMargin + 2;
} // namespace

// Qt's layouts do not give the wrapped meanings the height they need at the panel's width; each option is
// given it here, and the panel scrolls when the seven together are taller than the page.
void TestPage::fitAnswerOptions() {
    const int width = static_cast<QScrollArea*>(m_descriptionPanel)->viewport()->width() - OptionInset;
    for (AnswerOption* option : m_answerOptions)
        option->setMinimumHeight(option->heightForWidth(width));
}

bool TestPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        fitAnswerOptions();
    return QWidget::eventFilter(watched, event);
}

void TestPage::buildControls() {
    m_cardName = new QLabel;
    m_cardName->setObjectName(QStringLiteral("cardName"));
    QFont title = m_cardName->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    m_cardName->setFont(title);
    m_reversedLabel = new QLabel(QStringLiteral("Reversed"));
    m_reversedLabel->setObjectName(QStringLiteral("reversedLabel"));
    m_reversedLabel->setStyleSheet(QStringLiteral("color: #a0262b; font-weight: bold;"));
    m_questionCount = new QLabel;
    m_questionCount->setObjectName(QStringLiteral("questionCount"));
    m_picture = new PictureBox;
    m_picture->setObjectName(QStringLiteral("questionPicture"));
    m_nextButton = new QPushButton(QStringLiteral("&Next Question"));
    m_nextButton->setObjectName(QStringLiteral("nextQuestionButton"));
    m_nextButton->setMinimumSize(140, 34);
    m_nextButton->setEnabled(false);

    m_answerPanels = new QStackedWidget;
    m_answerPanels->setObjectName(QStringLiteral("answerPanels"));
    m_answerPanels->addWidget(buildDescriptionPanel());
    m_answerPanels->addWidget(buildKeywordPanel());

    auto* header = new QHBoxLayout;
    header->addWidget(m_cardName);
    header->addSpacing(12);
    header->addWidget(m_reversedLabel);
    header->addStretch(1);
    header->addWidget(m_questionCount);

    auto* question = new QHBoxLayout;
    question->setSpacing(14);
    question->addWidget(m_picture, 2);
    question->addWidget(m_answerPanels, 6);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_nextButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addLayout(header);
    layout->addLayout(question, 1);
    layout->addLayout(commands);
}

QWidget* TestPage::buildDescriptionPanel() {
    // Seven meanings of several lines each do not always fit: the panel scrolls rather than cut them off.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("descriptionPanel"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes straight to the options, and the panel scrolls to the one with the focus; a stop on the panel
    // itself would show nothing.
    scroll->setFocusPolicy(Qt::NoFocus);
    m_descriptionPanel = scroll;

    auto* optionsColumn = new QWidget;
    auto* layout = new QVBoxLayout(optionsColumn);
    layout->setContentsMargins(0, 0, ColumnRightMargin, 0);
    layout->setSpacing(6);
    m_answerGroup = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("answerFrame%1").arg(i));
        frame->setFrameShape(QFrame::StyledPanel);
        auto* option = new AnswerOption;
        option->setObjectName(QStringLiteral("answerOption%1").arg(i));
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(FrameMargin, 5, FrameMargin, 5);
        inside->addWidget(option);
        m_answerGroup->addButton(option, i);
        m_optionFrames[size_t(i)] = frame;
        m_answerOptions[size_t(i)] = option;
        layout->addWidget(frame);
    }
    layout->addStretch(1);
    scroll->setWidget(optionsColumn);
    scroll->viewport()->installEventFilter(this);
    return scroll;
}

QWidget* TestPage::buildKeywordPanel() {
    m_keywordPanel = new QWidget;
    m_keywordPanel->setObjectName(QStringLiteral("keywordPanel"));
    m_keywordPrompt = new QLabel(QStringLiteral("You must choose 3 keywords"));
    m_keywordPrompt->setObjectName(QStringLiteral("keywordPrompt"));
    m_keywordPrompt->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(24);
    boxes->setVerticalSpacing(8);
    for (int i = 0; i < 20; ++i) {
        auto* box = new QCheckBox;
        box->setObjectName(QStringLiteral("keywordBox%1").arg(i));
        m_keywordBoxes[size_t(i)] = box;
        boxes->addWidget(box, i % 10, i / 10);
    }
    boxes->setColumnStretch(0, 1);
    boxes->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(m_keywordPanel);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_keywordPrompt);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->addStretch(1);
    return m_keywordPanel;
}

} // namespace lumadex
