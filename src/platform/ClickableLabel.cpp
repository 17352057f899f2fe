/*
 * A QLabel that acts as a link for the mouse, the keyboard and accessibility tools, and every one
 * of these paths ends in clicked(). A left release inside the label, Enter, Return or Space with
 * no modifier, and the accessible press action all emit the signal. The first label that is built
 * installs, once for the process, a factory that gives each ClickableLabel a LinkAccessible
 * interface. paintEvent draws the style's focus frame over the label's normal painting.
 */
#include "platform/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace lumadex {

namespace {

// Without this a screen reader hears static text, with no way to follow it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        // When no accessible name is set, the visible text serves as the name.
        if (kind == QAccessible::Name && own.isEmpty())
            return label()->text();
        return own;
    }
    // Press is put first, ahead of the inherited actions.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        // Through the press action, a disabled label emits nothing.
        if (action == pressAction() && label()->isEnabled())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* linkAccessible(const QString& className, QObject* object) {
    // Answering nullptr for every other class leaves those objects to other factories or to Qt's
    // own interfaces; qobject_cast confirms the class-name match.
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<ClickableLabel*>(object))
            return new LinkAccessible(label);
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    // A static local's initializer runs only once, so building many labels installs the factory a
    // single time.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
    // Tab reaches it; a click follows it without taking the focus from where the user works.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label and released outside it does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const bool follows =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // The keypad modifier is masked out so the numpad's Enter counts; combinations such as
    // Ctrl+Enter go on to the QLabel.
    if (!follows || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key emits only on its first press.
    if (!event->isAutoRepeat())
        emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    // initFrom copies the label's rect, state and palette into the option.
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

} // namespace lumadex
