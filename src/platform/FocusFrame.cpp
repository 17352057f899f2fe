/*
 * Wraps a fresh copy of the application's style in a proxy that first draws frames as usual. For a
 * PE_Frame that has the focus, it then adds a two-line outline taken from the Highlight colour.
 * ShowFocusOnFrame gives each scroll area its own proxy, so other widgets keep the plain style.
 */
#include "platform/FocusFrame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace lumadex {

namespace {

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Other primitives, and frames without the focus, are drawn exactly as the base style
        // draws them.
        if (element != PE_Frame || !(option->state & State_HasFocus))
            return;
        // The colours of Fusion's focused line edit: a strong outline with a soft one inside.
        const QColor outline = option->palette.color(QPalette::Highlight).darker(125);
        QColor soft = outline;
        soft.setAlpha(90);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(outline);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->setPen(soft);
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
};

} // namespace

void ShowFocusOnFrame(QAbstractScrollArea* area) {
    // A base style is created by name rather than passing QApplication::style(), because a
    // QProxyStyle takes ownership of its base.
    auto* style = new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    // Giving the style the area as parent ends the style's life with the area.
    style->setParent(area); // a widget does not own its style
    area->setStyle(style);
}

} // namespace lumadex
