/*
 * Checks how the tutor window opens when its command line carries a startup switch, against the
 * stored RunAtSysTray text and whether the run-at-startup entry exists. Before each test the
 * fixture points XDG_CONFIG_HOME at a fresh temporary folder, and afterwards it restores the old
 * value, so settings saved by one test never reach another. The first test sets the entry, a True
 * setting and the upper-case switch, and expects a minimised window. Each parameterised case
 * changes one of the three and expects a normal window with no tray icon.
 */
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "platform/TrayIcon.h"
#include "platform/AutostartEntry.h"
#include "platform/SettingsStore.h"
#include "tutor/StartupOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace lumadex;

namespace {

// The tutor window opened as the program started from the log-in list would open it.
class TutorStartup : public test::TutorWindowTest {
protected:
    void SetUp() override {
        TutorWindowTest::SetUp();
        // The old value is kept for TearDown; anything written under XDG_CONFIG_HOME then lands in
        // this test's own temporary folder.
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        // This is the default command line for every test here; the parameterised test replaces it
        // before opening the window.
        test::recorder().commandLine = {QStringLiteral("lumadex"), QStringLiteral("/STARTUP")};
    }
    void TearDown() override {
        TutorWindowTest::TearDown();
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }
    QRadioButton* runAtStartup() const { return settingsControl<QRadioButton>(QStringLiteral("runAtStartup")); }
    QCheckBox* startInTray() const { return settingsControl<QCheckBox>(QStringLiteral("startInTray")); }
    TrayIcon* tray() const {
        // The tray icon is reached through the window's startupOptions object, not through the
        // settings page.
        return test::control<StartupOptions>(window.data(), QStringLiteral("startupOptions"))->tray();
    }
    void openAndSettle() {
        openWindow();
        // Pending events are processed once, so work posted while the window opens has run before
        // its state is checked.
        QCoreApplication::processEvents();
    }

    QTemporaryDir home;
    QByteArray previousConfig;
};

TEST_F(TutorStartup, WithTheEntryAndTheBoxCheckedTheWindowOpensOutOfTheWayAndShowBringsItBack) {
    SetRunAtStartup(true);
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
    openAndSettle();

    EXPECT_TRUE(runAtStartup()->isChecked());
    EXPECT_TRUE(startInTray()->isEnabled());
    EXPECT_TRUE(startInTray()->isChecked());
    // As on a plain opening, the window starts on Settings and tabs 2 to 4 stay unavailable.
    EXPECT_EQ(currentTab(), 1);
    EXPECT_FALSE(tabEnabled(2) || tabEnabled(3) || tabEnabled(4));
    // No tray host offscreen: minimised rather than hidden, so the window stays within reach.
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());

    // The signal is emitted directly, as the menu's Show item would emit it.
    emit tray()->showRequested(); // "Show" on the icon's menu
    EXPECT_FALSE(window->isMinimized());
    // The exit action must count exactly one close in the log.
    windowControl<QAction>(QStringLiteral("exitAction"))->trigger();
    EXPECT_EQ(log.closed, 1);
}

// One way of opening: whether the startup entry exists, the stored RunAtSysTray text, the switch
// on the command line, and the expected tick of the start-in-tray box.
struct OpeningCase {
    const char* name;
    bool entry;
    const char* runAtSysTray;
    const char* switchText;
    bool boxChecked;
};

class TutorStartupCases : public TutorStartup, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TutorStartupCases, OpensNormally) {
    const OpeningCase c = GetParam();
    if (c.entry)
        SetRunAtStartup(true);
    // The setting is saved in every case, so in EntryMissing a stored True is present yet the box
    // still reads unchecked.
    SaveSetting(QStringLiteral("RunAtSysTray"), QLatin1String(c.runAtSysTray));
    test::recorder().commandLine = {QStringLiteral("lumadex"), QLatin1String(c.switchText)};
    openAndSettle();

    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(runAtStartup()->isChecked(), c.entry);
    // The box is enabled only when the entry exists, whatever its stored value.
    EXPECT_EQ(startInTray()->isEnabled(), c.entry);
    EXPECT_EQ(startInTray()->isChecked(), c.boxChecked);
    EXPECT_FALSE(tray()->isIconShown());
}

// LowerCaseSwitch keeps the entry and True, so the box is checked, yet the window still opens
// normally with /startup.
INSTANTIATE_TEST_SUITE_P(Openings, TutorStartupCases,
                         ::testing::Values(OpeningCase{"LowerCaseSwitch", true, "True", "/startup", true},
                                           OpeningCase{"BoxUnchecked", true, "False", "/STARTUP", false},
                                           OpeningCase{"EntryMissing", false, "True", "/STARTUP", false}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) {
                             // Each case's name becomes the test's suffix, for example
                             // Openings/TutorStartupCases.OpensNormally/BoxUnchecked.
                             return std::string(info.param.name);
                         });

} // namespace
