#pragma once

#include <QLabel>

namespace lumadex {

// A label that acts as a link: pointing hand, and a clicked() signal on a left click. The keyboard reaches it with
// Tab and follows it with Enter or Space; it shows the style's focus frame while it has the focus, and screen
// readers meet it as a link they can press.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumadex
