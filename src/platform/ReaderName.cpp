#include "platform/ReaderName.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace lumadex {

namespace {

// A label no one sees, kept beside its buddy (a sibling), where Qt looks for a control's label.
class HiddenBuddyLabel : public QLabel {
public:
    HiddenBuddyLabel(const QString& text, QWidget* buddy)
        : QLabel(text, buddy->parentWidget() ? buddy->parentWidget() : buddy) {
        setBuddy(buddy);
        hide();
        buddy->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ParentChange && watched == buddy()) {
            QWidget* parent = buddy()->parentWidget();
            if (parent && parent != parentWidget()) {
                setParent(parent);
                hide();
            }
        }
        return QLabel::eventFilter(watched, event);
    }
};

} // namespace

void SetReaderName(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
}

void SetReaderName(QComboBox* list, const QString& name) {
    list->setAccessibleName(name); // read where Qt takes a combo box's name from its accessible name
    new HiddenBuddyLabel(name, list);
}

} // namespace lumadex
