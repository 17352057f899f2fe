// Enter on a focused button, as a keyboard user presses it.
#include "platform/KeyboardConventions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// One case: the key and modifiers sent, whether they go to the button under test or to its
// neighbour, whether that button is enabled, and how many clicks it must get.
struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool focused;
    bool enabled;
    int clicks;
};

class EnterOnButton : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterOnButton, PressesOnlyTheFocusedEnabledButton) {
    const EnterCase& c = GetParam();
    InstallKeyboardConventions();
    InstallKeyboardConventions(); // a second call must not make Enter click twice
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Go"));
    auto* other = new QPushButton(QStringLiteral("Other"));
    layout->addWidget(button);
    layout->addWidget(other);
    button->setEnabled(c.enabled);
    window.show();
    QApplication::setActiveWindow(&window);
    (c.focused ? button : other)->setFocus();
    int clicks = 0;
    int otherClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });

    QTest::keyClick(c.focused ? button : other, c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks);
    // Only FocusElsewhere sends a plain Return to the neighbour, so only there the neighbour must
    // click exactly once; every other case expects zero.
    EXPECT_EQ(otherClicks, !c.focused && c.modifiers == Qt::NoModifier ? 1 : 0)
        << "Enter goes to the focused button, never to its neighbour";
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnButton,
                         ::testing::Values(EnterCase{"Return", Qt::Key_Return, Qt::NoModifier, true, true, 1},
                                           EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true, true, 1},
                                           EnterCase{"CtrlReturnIsAShortcutNotAPress", Qt::Key_Return,
                                                     Qt::ControlModifier, true, true, 0},
                                           EnterCase{"DisabledButton", Qt::Key_Return, Qt::NoModifier, true, false, 0},
                                           EnterCase{"FocusElsewhere", Qt::Key_Return, Qt::NoModifier, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dialog's buttons already take Enter: the filter must not make that a second click.
TEST(EnterOnButton, ADialogButtonIsPressedOnce) {
    InstallKeyboardConventions();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* button = new QPushButton(QStringLiteral("OK"));
    auto* box = new QCheckBox(QStringLiteral("Tick"));
    layout->addWidget(button);
    layout->addWidget(box);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    button->setFocus();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // A dialog also handles Return on its focused button, so a count of one shows the filter's
    // click and the dialog's click do not add up.
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);

    // A check box is not a push button, yet Return on it must still tick it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->isChecked()) << "Enter ticks a focused box as Space does";
}

// A keyboard user who arrives by Enter or an Alt key, never pressing Tab, still sees which control has the focus.
TEST(FocusShown, AWindowShowsItsFocusBeforeAnyTab) {
    InstallKeyboardConventions();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* focused = new QPushButton(QStringLiteral("Same"));
    // Both buttons carry the same text, so the two grabbed images can differ only by the focus
    // indicator.
    auto* other = new QPushButton(QStringLiteral("Same"));
    layout->addWidget(focused);
    layout->addWidget(other);
    focused->setFocus();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(focused->hasFocus());
    EXPECT_NE(focused->grab().toImage(), other->grab().toImage());
}

} // namespace
