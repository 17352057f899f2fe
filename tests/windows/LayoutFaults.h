#pragma once

#include <QStringList>

class QWidget;

namespace lumadex::test {

// What a person would see wrong in `window` as it is laid out now, one line per fault: visible sibling controls that
// overlap, a text flush against a button beside it, a visible control that reaches outside its parent, a text that does not fit its control, a tab bar that
// cannot show all its tabs, a toolbar that hides some of its controls behind its extension button. The contents of
// a scroll area may be larger than the area: that is what it scrolls.
QStringList LayoutFaults(const QWidget* window);

} // namespace lumadex::test
