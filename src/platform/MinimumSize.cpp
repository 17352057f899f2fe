/*
 * Attaches a filter object to the widget that recomputes the widget's minimum height from its
 * layout when it is made, on every layout request and on every show. Each pass replaces the
 * minimum height set by the one before.
 */
#include "platform/MinimumSize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace lumadex {

namespace {

// A child of the widget, so it lives exactly as long.
class MinimumHeightKeeper : public QObject {
public:
    explicit MinimumHeightKeeper(QWidget* widget)
        : QObject(widget)
        , m_widget(widget) {
        widget->installEventFilter(this);
        // Applied at once, so the minimum already holds before the first show.
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
            update();
        return false;
    }

private:
    void update() {
        QLayout* layout = m_widget->layout();
        if (!layout)
            return;
        // The narrowest the widget can be made. For example, a layout minimum 200 wide on a widget
        // with minimumWidth 300 gives 300, and the height is asked for at 300.
        const int width = qMax(layout->totalMinimumSize().width(), m_widget->minimumWidth());
        // Without height-for-width, the layout's plain minimum height is already the right one.
        const int height = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                                       : layout->totalMinimumSize().height();
        m_widget->setMinimumHeight(height);
    }

    QWidget* m_widget;
};

} // namespace

void KeepMinimumHeightForWidth(QWidget* widget) {
    new MinimumHeightKeeper(widget);
}

} // namespace lumadex
