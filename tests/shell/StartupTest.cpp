#include "shell/LauncherWindow.h"
#include "shell/Startup.h"

#include "Fixtures.h"
#include "TestPlatform.h"
#include "platform/ClickableLabel.h"
#include "platform/Navigation.h"
#include "platform/HelpLinks.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

const QString reminderPrompt =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        navigation() = Navigation();
        InstallShellNavigation();
        navigation().endProgram = [this] { ++ended; };
        navigation().openGlossary = [this] { ++glossaries; };
        navigation().showTutor = [this] { ++tutors; };
        SaveSetting(QLatin1String(ReminderDateKey), QString());
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static LauncherWindow* shownLauncher() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<LauncherWindow*>(w); l && l->isVisible())
                return l;
        return nullptr;
    }

    test::TempProgramFolder folder;
    int ended = 0;
    int glossaries = 0;
    int tutors = 0;
};

TEST_F(StartupTest, SecondInstanceIsToldAndEnds) {
    test::recorder().anotherInstance = true;
    EXPECT_FALSE(StartProgram());
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text, QStringLiteral("Application is already running"));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(shownLauncher(), nullptr);
}

struct ReminderCase {
    const char* name;
    int storedOffsetDays; // relative to today; 1000 means absent
    bool prompted;
    MsgResult answer;
};

class ReminderTest : public StartupTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTest, PromptsOnlyBeyondFourteenDaysAndStoresToday) {
    const ReminderCase c = GetParam();
    const QDate today = test::recorder().today;
    const QString stored =
        c.storedOffsetDays == 1000 ? QString() : today.addDays(c.storedOffsetDays).toString(Qt::ISODate);
    SaveSetting(QLatin1String(ReminderDateKey), stored);
    test::recorder().answers.push_back(c.answer);

    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(test::recorder().messageTexts().contains(reminderPrompt), c.prompted);
    const bool storesToday = c.prompted || c.storedOffsetDays == 1000;
    EXPECT_EQ(GetSetting(QLatin1String(ReminderDateKey), QString()),
              storesToday ? today.toString(Qt::ISODate) : stored);
    const bool opened = !test::recorder().openedUrls.empty();
    EXPECT_EQ(opened, c.prompted && c.answer == MsgResult::Yes);
    if (opened) {
        EXPECT_EQ(test::recorder().openedUrls[0].toString(), DownloadPageAddress());
    }
    EXPECT_NE(shownLauncher(), nullptr) << "start-up always ends with the launcher";
}

INSTANTIATE_TEST_SUITE_P(Dates, ReminderTest,
                         ::testing::Values(ReminderCase{"first_start", 1000, false, MsgResult::Yes},
                                           ReminderCase{"fifteen_days_past_yes", -15, true, MsgResult::Yes},
                                           ReminderCase{"fifteen_days_future_no", 15, true, MsgResult::No},
                                           ReminderCase{"fourteen_days_past", -14, false, MsgResult::Yes},
                                           ReminderCase{"fourteen_days_future", 14, false, MsgResult::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, DictionaryWithoutGlossaryFileRefusesAndStays) {
    ShowLauncher();
    LauncherWindow* window = shownLauncher();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->cmdDictionary, Qt::LeftButton);
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("Files Needed To Run Lumadex Is Missing\rPlease Reinstall Software."));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(glossaries, 0);
    EXPECT_TRUE(window->isVisible());

    QTest::mouseClick(window->cmdTutor, Qt::LeftButton);
    EXPECT_EQ(tutors, 1) << "the tutor opens without any data file";
    EXPECT_EQ(shownLauncher(), nullptr);
    EXPECT_EQ(ended, 0) << "a switch does not end the program";
}

TEST_F(StartupTest, DictionaryOpensGlossaryAndClosesLauncherAsASwitch) {
    test::WriteBytes(folder.file(QStringLiteral("tarot.dll")), QByteArray("only its presence matters"));
    ShowLauncher();
    QTest::mouseClick(shownLauncher()->cmdDictionary, Qt::LeftButton);
    EXPECT_EQ(glossaries, 1);
    EXPECT_EQ(shownLauncher(), nullptr);
    EXPECT_EQ(ended, 0);
}

TEST_F(StartupTest, ClosingTheLauncherEndsTheProgram) {
    ShowLauncher();
    shownLauncher()->close();
    EXPECT_EQ(ended, 1);
}

TEST_F(StartupTest, PromotionalLabelsOpenTheirPages) {
    ShowLauncher();
    LauncherWindow* window = shownLauncher();
    QTest::mouseClick(window->Label61, Qt::LeftButton);
    QTest::mouseClick(window->lblCobrand, Qt::LeftButton);
    QTest::mouseClick(window->lblFullBrand, Qt::LeftButton);
    const auto& urls = test::recorder().openedUrls;
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_EQ(urls[0].toString(), HomePageAddress());
    EXPECT_EQ(urls[1].toString(), CoBrandAddress());
    EXPECT_EQ(urls[2].toString(), FullBrandAddress());
    EXPECT_TRUE(window->isVisible()) << "a link never changes the calling window";
}

TEST_F(StartupTest, ShowingTheLauncherTwiceKeepsOneWindow) {
    ShowLauncher();
    ShowLauncher();
    int launchers = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        launchers += qobject_cast<LauncherWindow*>(w) != nullptr;
    EXPECT_EQ(launchers, 1);
}

} // namespace
