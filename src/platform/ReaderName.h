#pragma once

class QComboBox;
class QString;
class QWidget;

namespace lumadex {

// Gives a control with no visible label beside it the name a screen reader says for it. A label that stands
// beside a control names it through QLabel::setBuddy instead.
void SetReaderName(QWidget* control, const QString& name);

// The same for a combo box. Qt on Linux reports a combo box's current item as its name and reads its label only from
// a buddy label beside it, so the name is also put on a hidden label that the combo box is the buddy of; the label
// follows the combo box into whatever widget it is laid out in.
void SetReaderName(QComboBox* list, const QString& name);

} // namespace lumadex
