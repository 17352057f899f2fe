// The desktop's message box answers in the program's own terms, whichever way the user answers it.
#include "platform/Platform.h"

#include "TestPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lumadex;

namespace {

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
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, key);
    };
}

class DesktopMessageBox : public ::testing::TestWithParam<AnswerCase> {
protected:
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
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QApplication::setActiveWindow(box);
        offered = box->standardButtons();
        c.answer(*box);
        answered = true;
    });
    const MsgResult result =
        show(nullptr, QStringLiteral("Save the changes to your goals?"), MsgIcon::Question, c.buttons);
    ASSERT_TRUE(answered);
    EXPECT_EQ(result, c.expected);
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
