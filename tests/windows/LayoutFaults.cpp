/*
 * Walks a window's widget tree depth first and collects one line per layout fault a person would
 * see. checkChildren takes each visible child that is not a window of its own. It checks the child
 * against its parent's rectangle unless the parent is a scroll area's viewport, and against each
 * later sibling for overlap or a label flush against a button. checkWidget then compares the size
 * the child's content needs with the size it has and flags a toolbar whose extension button shows,
 * before the walk goes down into the child. pathOf names each widget in a fault line.
 */
#include "LayoutFaults.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

namespace lumadex::test {

namespace {

// "Class#name" of the widget and its parents up to the window, so a fault says where it is.
QString pathOf(const QWidget* widget) {
    QStringList parts;
    // The walk stops after the first window, and prepend puts that window first, giving e.g.
    // "QMainWindow/QWidget#central/QLabel#title".
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = w->objectName();
        parts.prepend(QLatin1String(w->metaObject()->className()) +
                      (name.isEmpty() ? QString() : QLatin1Char('#') + name));
    }
    return parts.join(QLatin1Char('/'));
}

QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QList<const QWidget*> visibleChildren(const QWidget* parent) {
    QList<const QWidget*> children;
    for (const QObject* object : parent->children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        // Separate windows are laid out on their own and hidden widgets take no room, so both are
        // left out.
        if (child && !child->isWindow() && child->isVisible())
            children.append(child);
    }
    return children;
}

// A text flush against a button reads as running under it.
bool runsIntoButton(const QWidget* a, const QWidget* b) {
    const auto* label = qobject_cast<const QLabel*>(a);
    if (!label || label->text().isEmpty() || !qobject_cast<const QAbstractButton*>(b))
        return false;
    // The label's rectangle is grown by 2 units on each side, so a button within 2 of it counts;
    // only the label-then-button order is tested here, and the caller tries both orders.
    const int gap = 2;
    return label->geometry().adjusted(-gap, -gap, gap, gap).intersects(b->geometry());
}

bool isScrolledContent(const QWidget* parent) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    // A scroll area's viewport holds content that may lie beyond it.
    return area && area->viewport() == parent;
}

// The size the widget's text (or picture) needs at its present width; invalid when it shows none.
QSize neededForContent(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Scaled content fits whatever size the label has, so an invalid size means no check.
        if (label->hasScaledContents())
            return {};
        if (!label->pixmap().isNull()) {
            const QMargins frame = label->contentsMargins();
            // The pixmap's size divided by its device pixel ratio, plus the label's margins: a
            // 200x100 pixmap at ratio 2 needs 100x50 plus margins.
            return label->pixmap().deviceIndependentSize().toSize().grownBy(frame);
        }
        if (label->text().isEmpty())
            return {};
        // For wrapping text, the width is the least the label can take and the height is what its
        // current width needs.
        if (label->hasHeightForWidth())
            return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->hasHeightForWidth())
            return {button->minimumSizeHint().width(), button->heightForWidth(button->width())};
        // The size hint of a check box or radio button includes its indicator as well as its text.
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            return button->sizeHint();
        if (qobject_cast<const QPushButton*>(button) && !button->text().isEmpty()) {
            // The caption and the style's margins; the style's wish for a wider button is no fault.
            QString caption = button->text();
            // The '&' marks a shortcut and is not drawn, so it takes no width.
            caption.remove(QLatin1Char('&'));
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The whole margin goes on the width and half on the height: a 60-wide caption with
            // margin 6 needs 66 wide and the font's height plus 3.
            return {button->fontMetrics().horizontalAdvance(caption) + margin,
                    button->fontMetrics().height() + margin / 2};
        }
        // Other buttons, such as a push button showing only an icon, are not measured.
        return {};
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
        return tabs->sizeHint();
    return {};
}

void checkWidget(const QWidget* widget, QStringList& faults) {
    const QSize needed = neededForContent(widget);
    // A shortfall in either direction is a fault: needing 80x20 while having 90x18 is reported.
    if (needed.isValid() && (needed.width() > widget->width() || needed.height() > widget->height()))
        faults
            << QStringLiteral("%1: needs %2, has %3").arg(pathOf(widget), sizeText(needed), sizeText(widget->size()));
    if (const auto* toolBar = qobject_cast<const QToolBar*>(widget)) {
        // The extension button is found by its object name and is on show only when the toolbar
        // cannot fit every control.
        const auto* extension = toolBar->findChild<const QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        if (extension && extension->isVisible())
            faults << QStringLiteral("%1: some controls hidden behind its extension button").arg(pathOf(toolBar));
    }
}

void checkChildren(const QWidget* parent, QStringList& faults) {
    const QList<const QWidget*> children = visibleChildren(parent);
    const bool scrolled = isScrolledContent(parent);
    // j starts after i, so each pair of siblings is compared once.
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget* child = children[i];
        // The whole child must lie inside the parent: a child that sticks out by even one unit is
        // reported.
        if (!scrolled && !parent->rect().contains(child->geometry()))
            faults << QStringLiteral("%1: at %2+%3 %4, outside its parent's %5")
                          .arg(pathOf(child))
                          .arg(child->x())
                          .arg(child->y())
                          .arg(sizeText(child->size()), sizeText(parent->size()));
        // An overlap is reported instead of a label running into a button, so one pair never gives
        // both faults.
        for (qsizetype j = i + 1; j < children.size(); ++j)
            if (child->geometry().intersects(children[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(pathOf(child), pathOf(children[j]));
            else if (runsIntoButton(child, children[j]) || runsIntoButton(children[j], child))
                faults << QStringLiteral("%1 runs into %2").arg(pathOf(child), pathOf(children[j]));
        checkWidget(child, faults);
        // Going down after checking the child means faults list parents before their contents.
        checkChildren(child, faults);
    }
}

} // namespace

// The window itself is never measured; the walk starts at its children.
QStringList LayoutFaults(const QWidget* window) {
    QStringList faults;
    checkChildren(window, faults);
    return faults;
}

} // namespace lumadex::test
