// What a screen reader hears for each control of every window: a control the user can reach or operate with no
// name is read out as a bare "push button" or "combo box", and the user cannot tell what it does.
#include "WindowStates.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// Controls drawn by hand that show something the user needs told: card pictures, charts, a web page.
const char* const ShownByPicture[] = {"QWebEngineView", "QChartView", "lumadex::PictureBox", "lumadex::CardPictureView",
                                      "lumadex::GoalProgressBars"};

bool isControl(const QWidget* widget) {
    // A widget that hands its focus on (a tab widget to its tab bar) is reached as the one it hands it to.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        return true;
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
        qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
        qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
        qobject_cast<const QSlider*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    for (const char* className : ShownByPicture)
        if (widget->inherits(className))
            return true;
    return false;
}

// A part of a control that the control speaks for: a spin box's or combo box's editor, a list's header, a web
// page's own widget, the viewport a chart is drawn in.
bool isPartOfAControl(const QWidget* widget, const QWidget* window) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
        area && area->viewport() == widget)
        return true;
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
            qobject_cast<const QAbstractItemView*>(parent) || parent->inherits("QWebEngineView"))
            return true;
    return false;
}

// What the reader says the control is called. On Linux a combo box gives its current item as its name, so what
// says what it is there is its label, which the reader finds through the label's buddy.
QString heardName(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!control)
        return {};
    if (!qobject_cast<const QComboBox*>(widget))
        return control->text(QAccessible::Name).trimmed();
    QStringList labels;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels.join(QLatin1Char(' ')).trimmed();
}

using AccessibleNames = WindowStateTest;

TEST_P(AccessibleNames, EveryControlHasOne) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || !isControl(widget) || isPartOfAControl(widget, window))
            continue;
        if (heardName(widget).isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    }
    EXPECT_TRUE(unnamed.isEmpty()) << "no accessible name:\n" << unnamed.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNames, ::testing::ValuesIn(WindowStates()), WindowCaseName);

} // namespace
} // namespace lumadex::test
