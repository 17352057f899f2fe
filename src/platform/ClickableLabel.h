#pragma once

#include <QLabel>

namespace lumadex {

// A label that acts as a link: pointing hand, and a clicked() signal on a left click.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace lumadex
