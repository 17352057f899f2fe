#pragma once

#include <QObject>

namespace lumadex {

// Enter and Return press the focused button, as Space does: Qt leaves them to dialogs' default buttons only, so
// without this a keyboard user on a window's button has to know to reach for Space.
class EnterPressesButtons : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Every window shows where the focus is from the moment it opens. Fusion, the program's style, draws the focus
// only once the user has pressed Tab in that window, so a keyboard user arriving by Enter or an Alt key would
// otherwise not see which control the next key reaches.
class FocusShownAtOnce : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the keyboard conventions on the running application, once however often it is called.
void InstallKeyboardConventions();

} // namespace lumadex
