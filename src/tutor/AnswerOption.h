#pragma once

#include <QRadioButton>

namespace lumadex {

// An answer option whose caption (a card meaning of several lines) wraps to the option's width.
class AnswerOption : public QRadioButton {
    Q_OBJECT
public:
    explicit AnswerOption(QWidget* parent = nullptr);

    // Whether the option carries the right meaning.
    bool isRightAnswer() const { return m_rightAnswer; }
    void setRightAnswer(bool right) { m_rightAnswer = right; }

    // The height the wrapped caption needs at `width`; the page sets it as the option's minimum height.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    int indicatorSpace() const;

    bool m_rightAnswer = false;
};

} // namespace lumadex
