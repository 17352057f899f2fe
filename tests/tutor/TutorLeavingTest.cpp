// A stray click does not throw away a test in progress.
#include "TestPlatform.h"
#include "TutorFixture.h"

#include <QPushButton>

using namespace lumadex;

namespace {

enum class Way { OtherTab, Back, Exit };

struct LeavingCase {
    const char* name;
    Way way;
    bool testRunning;
    MsgResult answer;
};

class TutorLeaving : public test::TutorWindowTest, public ::testing::WithParamInterface<LeavingCase> {
protected:
    void leave(Way way) {
        switch (way) {
        case Way::OtherTab:
            selectTab(1);
            break;
        case Way::Back:
            click(windowControl<QPushButton>(QStringLiteral("backButton")));
            break;
        case Way::Exit:
            click(windowControl<QPushButton>(QStringLiteral("exitButton")));
            break;
        }
    }
    bool left(Way way) const {
        switch (way) {
        case Way::OtherTab:
            return currentTab() == 1;
        case Way::Back:
            return log.back == 1;
        case Way::Exit:
            return log.closed == 1;
        }
        return false;
    }
};

TEST_P(TutorLeaving, AsksBeforeAbandoningARunningTestAndStaysOnNo) {
    const LeavingCase& c = GetParam();
    openWindow();
    choose(true, false, true, 0);
    if (c.testRunning) {
        click(settingsControl<QPushButton>(QStringLiteral("testButton")));
        ASSERT_EQ(currentTab(), 3);
    }
    test::recorder().messages.clear();
    test::recorder().answers.push_back(c.answer);

    leave(c.way);
    const QStringList asked = c.testRunning ? QStringList{QStringLiteral("Abandon this test?")} : QStringList{};
    EXPECT_EQ(test::recorder().messageTexts(), asked);
    const bool stays = c.testRunning && c.answer == MsgResult::No;
    EXPECT_EQ(left(c.way), !stays);
    if (stays) {
        EXPECT_EQ(currentTab(), 3);
        EXPECT_TRUE(window->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorLeaving,
                         ::testing::Values(LeavingCase{"tab_yes", Way::OtherTab, true, MsgResult::Yes},
                                           LeavingCase{"tab_no", Way::OtherTab, true, MsgResult::No},
                                           LeavingCase{"back_yes", Way::Back, true, MsgResult::Yes},
                                           LeavingCase{"back_no", Way::Back, true, MsgResult::No},
                                           LeavingCase{"exit_yes", Way::Exit, true, MsgResult::Yes},
                                           LeavingCase{"exit_no", Way::Exit, true, MsgResult::No},
                                           LeavingCase{"exit_without_a_test", Way::Exit, false, MsgResult::No},
                                           LeavingCase{"back_without_a_test", Way::Back, false, MsgResult::No}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
