// Starting the program: one instance, the update reminder, the launcher and what its controls do.
#include "ShellFixture.h"

#include "TestPlatform.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "platform/SettingsStore.h"
#include "shell/LauncherWindow.h"
#include "shell/UpdateReminder.h"
#include "tutor/TutorWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// Compared exactly, carriage return included, against the recorded message texts.
const QString reminderPrompt =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

using StartupTest = ShellTest;

TEST_F(StartupTest, SecondInstanceIsToldAndEnds) {
    recorder().anotherInstance = true;
    EXPECT_FALSE(app->start());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, QStringLiteral("Application is already running"));
    EXPECT_EQ(recorder().messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(app->launcher(), nullptr);
    // Ending the program closes every window, the bystander included.
    EXPECT_TRUE(programEnded());
}

struct ReminderCase {
    const char* name;
    // Any offset other than 1000 is stored as an ISO date that many days from the recorder's
    // today.
    int storedOffsetDays; // relative to today; 1000 means absent
    bool prompted;
    MsgResult answer;
};

class ReminderTest : public ShellTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTest, PromptsOnlyBeyondFourteenDaysAndStoresToday) {
    const ReminderCase c = GetParam();
    const QDate today = recorder().today;
    const QString stored =
        c.storedOffsetDays == 1000 ? QString() : today.addDays(c.storedOffsetDays).toString(Qt::ISODate);
    SaveSetting(QLatin1String(ReminderDateKey), stored);
    // The queued answer is consumed only if the prompt appears.
    recorder().answers.push_back(c.answer);

    ASSERT_TRUE(app->start());
    EXPECT_EQ(recorder().messageTexts().contains(reminderPrompt), c.prompted);
    // Today is stored after a prompt or when nothing was stored. For example, -15 prompts and
    // stores today, while -14 does not prompt and keeps the stored date.
    const bool storesToday = c.prompted || c.storedOffsetDays == 1000;
    EXPECT_EQ(GetSetting(QLatin1String(ReminderDateKey), QString()),
              storesToday ? today.toString(Qt::ISODate) : stored);
    const bool opened = !recorder().openedUrls.empty();
    // The download page opens only when the prompt appeared and was answered Yes.
    EXPECT_EQ(opened, c.prompted && c.answer == MsgResult::Yes);
    if (opened) {
        EXPECT_EQ(recorder().openedUrls[0].toString(), DownloadPageAddress());
    }
    ASSERT_NE(app->launcher(), nullptr) << "start-up always ends with the launcher";
    EXPECT_TRUE(app->launcher()->isVisible());
}

// Fifteen days in either direction prompts and fourteen does not, so only a distance beyond
// fourteen days counts.
INSTANTIATE_TEST_SUITE_P(Dates, ReminderTest,
                         ::testing::Values(ReminderCase{"first_start", 1000, false, MsgResult::Yes},
                                           ReminderCase{"fifteen_days_past_yes", -15, true, MsgResult::Yes},
                                           ReminderCase{"fifteen_days_future_no", 15, true, MsgResult::No},
                                           ReminderCase{"fourteen_days_past", -14, false, MsgResult::Yes},
                                           ReminderCase{"fourteen_days_future", 14, false, MsgResult::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture's program folder is empty, so the glossary's data file is missing.
TEST_F(StartupTest, GlossaryWithoutItsDataFileRefusesAndStaysWhileTheTutorNeedsNone) {
    app->showLauncher();
    QPointer<LauncherWindow> launcher = app->launcher();
    click(launcherControl<QPushButton>("glossaryButton"));
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text,
              QStringLiteral("Files Needed To Run Lumadex Is Missing\rPlease Reinstall Software."));
    EXPECT_EQ(recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(loads, 0) << "the glossary's library is not even loaded";
    EXPECT_TRUE(launcher->isVisible());

    click(launcherControl<QPushButton>("tutorButton"));
    ASSERT_NE(app->tutor(), nullptr);
    EXPECT_TRUE(app->tutor()->isVisible());
    EXPECT_FALSE(launcher && launcher->isVisible());
    EXPECT_FALSE(programEnded()) << "a switch does not end the program";
}

TEST_F(StartupTest, PromotionalLabelsOpenTheirPages) {
    app->showLauncher();
    QTest::mouseClick(launcherControl<ClickableLabel>("readingCircleLink"), Qt::LeftButton);
    QTest::mouseClick(launcherControl<ClickableLabel>("coBrandLink"), Qt::LeftButton);
    QTest::mouseClick(launcherControl<ClickableLabel>("fullBrandLink"), Qt::LeftButton);
    // Expected in click order, one address for each label.
    const std::vector<QUrl> expected{QUrl(HomePageAddress()), QUrl(CoBrandAddress()), QUrl(FullBrandAddress())};
    EXPECT_EQ(recorder().openedUrls, expected);
    EXPECT_TRUE(app->launcher()->isVisible()) << "a link never changes the calling window";
}

TEST_F(StartupTest, TheLauncherShowsItsCaptions) {
    app->showLauncher();
    EXPECT_EQ(app->launcher()->windowTitle(), QStringLiteral("Lumadex v1.65"));
    // Each caption is checked exactly, ampersands and spacing included.
    const std::pair<const char*, const char*> captions[] = {
        {"glossaryButton", "Dirav &Urazevedoz"},
        {"tutorButton", "&Dudar Uzozi"},
        {"motto", "Learn the cards together, read with confidence."},
        {"visitPrompt", "Visit our web site now!"},
        {"coBrandLink", "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
                        "site's name &  link here. See \"Help\" for details.    Click Here for more info on "
                        "co-branding."},
    };
    for (const auto& [name, caption] : captions) {
        // With the default template argument, any named child widget is found as a QWidget.
        QWidget* control = launcherControl(name);
        ASSERT_NE(control, nullptr);
        // Read through the "text" property so buttons and labels are checked the same way.
        const QVariant text = control->property("text");
        EXPECT_EQ(text.toString(), QString::fromUtf8(caption)) << name;
    }
}

} // namespace
} // namespace lumadex::test
