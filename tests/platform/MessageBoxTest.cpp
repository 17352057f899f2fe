// The desktop's message box, as the user sees it, answering in the program's own terms. CTest runs these once more at
// QT_SCALE_FACTOR=2, as on a high-density screen, where a picture drawn for 1x would be shown scaled up and blurred.
#include "platform/Platform.h"

#include "TestPlatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lumadex;

namespace {

// The icon the desktop's box showed for `icon`; the box is answered as soon as it is up.
QPixmap shownIcon(MsgIcon icon) {
    // Copies the current platform record, puts in the desktop one only for this call, then
    // restores the copy, so later code still sees the recording platform.
    const Platform before = platform();
    InstallDesktopPlatform();
    QPixmap shown;
    // messageBox runs a modal loop and returns only once the box is closed. The zero-delay timer
    // therefore fires inside that loop, reads the icon and clicks the first button to end it.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->iconPixmap();
        box->buttons().constFirst()->click();
    });
    platform().messageBox(nullptr, QStringLiteral("Files Needed To Run Lumadex Is Missing"), icon, MsgButtons::Ok);
    platform() = before;
    return shown;
}

TEST(MessageBoxIcon, EachIsDrawnWholeAtTheScreensPixelRatio) {
    // Under QT_SCALE_FACTOR=2 the ratio is 2, so a style metric of 32 would call for a 64 by 64
    // pixmap.
    const qreal ratio = qApp->devicePixelRatio();
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    std::vector<QImage> drawn;
    for (MsgIcon icon : {MsgIcon::Information, MsgIcon::Exclamation, MsgIcon::Critical, MsgIcon::Question}) {
        const QPixmap pixmap = shownIcon(icon);
        ASSERT_FALSE(pixmap.isNull()) << int(icon);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << int(icon);
        EXPECT_EQ(pixmap.width(), qRound(size * ratio)) << int(icon);
        EXPECT_EQ(pixmap.height(), qRound(size * ratio)) << int(icon);
        // Comparing each icon with every earlier one checks all pairs of the four kinds.
        for (const QImage& other : drawn)
            EXPECT_NE(pixmap.toImage(), other) << "each kind of message has its own picture";
        drawn.push_back(pixmap.toImage());
    }
}

TEST(MessageBoxIcon, PlainMessagesHaveNone) {
    EXPECT_TRUE(shownIcon(MsgIcon::None).isNull());
}

struct AnswerCase {
    const char* name;
    MsgButtons buttons;
    std::function<void(QMessageBox&)> answer;
    MsgResult expected;
};

std::function<void(QMessageBox&)> clickButton(QMessageBox::StandardButton which) {
    return [which](QMessageBox& box) { QTest::mouseClick(box.button(which), Qt::LeftButton); };
}

std::function<void(QMessageBox&)> pressKey(Qt::Key key) {
    return [key](QMessageBox& box) {
        // Sends the key to the focused widget inside the box when there is one, otherwise to the
        // box itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, key);
    };
}

class DesktopMessageBox : public ::testing::TestWithParam<AnswerCase> {
protected:
    // Keeps the desktop messageBox function for the test, then installs the recording platform so
    // nothing else in the test shows a real box.
    void SetUp() override {
        const Platform before = platform();
        InstallDesktopPlatform();
        show = platform().messageBox;
        platform() = before;
        test::InstallRecordingPlatform();
    }

    std::function<MsgResult(QWidget*, const QString&, MsgIcon, MsgButtons)> show;
};

TEST_P(DesktopMessageBox, GivesTheAnswerOfTheButtonOrKey) {
    const AnswerCase& c = GetParam();
    QMessageBox::StandardButtons offered;
    QStringList unnamed; // buttons a screen reader would read out with no name
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Makes the box the active window so that key answers reach it.
        QApplication::setActiveWindow(box);
        offered = box->standardButtons();
        for (QAbstractButton* button : box->buttons())
            if (QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty())
                unnamed << button->text();
        c.answer(*box);
        answered = true;
    });
    const MsgResult result =
        show(nullptr, QStringLiteral("Save the changes to your goals?"), MsgIcon::Question, c.buttons);
    // If the timer found no box, answered stays false and the test stops here.
    ASSERT_TRUE(answered);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(',')).toStdString();
    if (c.buttons == MsgButtons::SaveDiscardCancel) {
        EXPECT_EQ(offered, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DesktopMessageBox,
    ::testing::Values(
        AnswerCase{"save", MsgButtons::SaveDiscardCancel, clickButton(QMessageBox::Save), MsgResult::Save},
        AnswerCase{"discard", MsgButtons::SaveDiscardCancel, clickButton(QMessageBox::Discard), MsgResult::Discard},
        AnswerCase{"cancel", MsgButtons::SaveDiscardCancel, clickButton(QMessageBox::Cancel), MsgResult::Cancel},
        AnswerCase{"escape_is_cancel", MsgButtons::SaveDiscardCancel, pressKey(Qt::Key_Escape), MsgResult::Cancel},
        AnswerCase{"yes", MsgButtons::YesNo, clickButton(QMessageBox::Yes), MsgResult::Yes},
        AnswerCase{"no", MsgButtons::YesNo, clickButton(QMessageBox::No), MsgResult::No},
        AnswerCase{"ok", MsgButtons::Ok, pressKey(Qt::Key_Escape), MsgResult::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
