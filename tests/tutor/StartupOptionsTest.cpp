/*
 * Checks StartupOptions, which keeps a run/don't-run pair of options and a start-in-tray box in
 * step with an autostart entry file and the RunAtSysTray setting. It also checks startsInTray and
 * the tray icon's Show and Exit. A plain widget stands in for the tutor window, with the same
 * three controls in their opening state. SetUp installs the recording platform, points
 * XDG_CONFIG_HOME at a temporary folder and fixes the program folder, so the entry's Exec line can
 * be matched exactly; TearDown puts both back. Clicking an option acts at once on the entry, the
 * setting and the box, and restore() reads an existing entry back into the controls.
 */
#include "tutor/StartupOptions.h"

#include "TestPlatform.h"
#include "platform/TrayIcon.h"
#include "platform/AutostartEntry.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cerrno>

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// The start-up frame as the tutor window builds it, in its opening state.
struct TutorWindowStandIn : QWidget {
    // Don't-run checked with the tray box disabled is the state the tests expect to survive a
    // restore when no entry exists.
    TutorWindowStandIn() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(runAtStartup);
        layout->addWidget(dontRunAtStartup);
        layout->addWidget(startInTray);
        dontRunAtStartup->setChecked(true);
        startInTray->setEnabled(false);
    }
    // Counts closes and accepts each one, so the Exit test can see exactly one.
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        event->accept();
    }
    StartupControls controls() const { return {runAtStartup, dontRunAtStartup, startInTray}; }
    // Member initialisers run before the constructor body, so the three controls exist when the
    // layout takes them.
    QRadioButton* runAtStartup = new QRadioButton(QStringLiteral("Run at start-up"));
    QRadioButton* dontRunAtStartup = new QRadioButton(QStringLiteral("Don't run at start-up"));
    QCheckBox* startInTray = new QCheckBox(QStringLiteral("Start at system tray"));
    int closes = 0;
};

QString trayChoice() {
    // Reads RunAtSysTray as its stored text, with "(absent)" when it is missing.
    return GetSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("(absent)"));
}

class StartupOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        // The old value is kept first and restored in TearDown, so the redirect does not reach
        // other tests.
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        previousFolder = ProgramFolder();
        SetProgramFolder(QStringLiteral("/srv/lumadex"));
        // Stored so each test starts from a known tray choice rather than one left by an earlier
        // test.
        SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("(absent)"));
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", previousConfig);
        SetProgramFolder(previousFolder);
    }
    QByteArray entryText() const {
        QFile file(AutostartEntryPath());
        // An empty array when the entry cannot be opened, as when it does not exist.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QByteArray previousConfig;
    QString previousFolder;
    TutorWindowStandIn window;
    // Declared after window, so the controls it is handed already exist.
    StartupOptions options{&window, window.controls()};
};

TEST_F(StartupOptionsTest, WithoutAnEntryTheOptionsStayAsBuiltAndTheTrayChoiceIsNotRead) {
    // A stored True is not read while no entry exists: the box stays unchecked and the setting
    // keeps its text.
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));
    options.restore();
    EXPECT_TRUE(window.dontRunAtStartup->isChecked());
    EXPECT_FALSE(window.startInTray->isEnabled());
    EXPECT_FALSE(window.startInTray->isChecked());
    EXPECT_EQ(trayChoice(), QStringLiteral("True"));
    EXPECT_FALSE(IsRunAtStartup());
}

struct RestoreCase {
    const char* stored;
    // Whether the tray box should end up checked for that stored text.
    bool checked;
};

class RestoreTest : public StartupOptionsTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, AnExistingEntryIsRewrittenWithThePresentFolderAndTheTrayChoiceRead) {
    QDir().mkpath(AutostartFolder());
    QFile damaged(AutostartEntryPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // An old Exec path followed by a stray non-text byte; restore must still take it as an entry
    // and rewrite it.
    damaged.write("Exec=\"/old/place/tutor_tests\" /STARTUP\n\xff");
    damaged.close();
    SaveSetting(QStringLiteral("RunAtSysTray"), QLatin1String(GetParam().stored));

    options.restore();
    EXPECT_TRUE(window.runAtStartup->isChecked());
    EXPECT_TRUE(window.startInTray->isEnabled());
    EXPECT_EQ(window.startInTray->isChecked(), GetParam().checked);
    EXPECT_TRUE(entryText().contains("Exec=\"/srv/lumadex/tutor_tests\" /STARTUP\n"));
    EXPECT_TRUE(test::recorder().messages.empty());
}

// Only the exact text True checks the box; lower-case true, False and an unset value leave it
// unchecked.
INSTANTIATE_TEST_SUITE_P(TrayChoices, RestoreTest,
                         ::testing::Values(RestoreCase{"True", true}, RestoreCase{"true", false},
                                           RestoreCase{"False", false}, RestoreCase{"(absent)", false}));

TEST_F(StartupOptionsTest, AnEntrySwitchedOffByTheDesktopReadsAsDontRunAndIsKeptUntilTheUserChooses) {
    QDir().mkpath(AutostartFolder());
    // Hidden=true marks an autostart entry the desktop has switched off.
    const QByteArray switchedOff = "[Desktop Entry]\nType=Application\nName=Lumadex\n"
                                   "Exec=\"/old/place/tutor_tests\" /STARTUP\nHidden=true\n";
    QFile entry(AutostartEntryPath());
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(switchedOff);
    entry.close();
    SaveSetting(QStringLiteral("RunAtSysTray"), QStringLiteral("True"));

    options.restore();
    EXPECT_TRUE(window.dontRunAtStartup->isChecked());
    EXPECT_FALSE(window.startInTray->isEnabled() || window.startInTray->isChecked());
    // restore leaves the switched-off file byte for byte as it was.
    EXPECT_EQ(entryText(), switchedOff);
    window.dontRunAtStartup->click();
    EXPECT_EQ(entryText(), switchedOff) << "choosing what is already chosen changes nothing";

    // Choosing Run rewrites the entry without Hidden and with the present program folder.
    window.runAtStartup->click();
    EXPECT_FALSE(entryText().contains("Hidden"));
    EXPECT_TRUE(entryText().contains("Exec=\"/srv/lumadex/tutor_tests\" /STARTUP\n"));
    EXPECT_TRUE(IsRunAtStartup());
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(StartupOptionsTest, RunWritesTheEntryDontRunRemovesItAndTheBoxStoresAtOnce) {
    window.runAtStartup->click();
    // Run writes an Exec line ending in the /STARTUP switch.
    EXPECT_TRUE(entryText().endsWith("\" /STARTUP\n"));
    EXPECT_TRUE(window.startInTray->isEnabled());

    // The box's choice is stored as soon as it is clicked, with no separate save step.
    window.startInTray->click();
    EXPECT_EQ(trayChoice(), QStringLiteral("True"));

    // Don't run removes the entry, unchecks and disables the box and stores False.
    window.dontRunAtStartup->click();
    EXPECT_FALSE(IsRunAtStartup());
    EXPECT_FALSE(window.startInTray->isEnabled());
    EXPECT_FALSE(window.startInTray->isChecked());
    EXPECT_EQ(trayChoice(), QStringLiteral("False"));

    window.dontRunAtStartup->click(); // no entry left to remove: nothing is reported
    EXPECT_TRUE(test::recorder().messages.empty());
}

TEST_F(StartupOptionsTest, RunEnablesTheBoxEvenWhenTheEntryCannotBeWritten) {
    // A plain file where the autostart folder should be makes writing the entry fail with ENOTDIR.
    QFile blocker(AutostartFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window.runAtStartup->click();
    // The failure is reported once, with the error number filled into the message text.
    EXPECT_EQ(test::recorder().messageTexts(), QStringList{QStringLiteral("Error %1 opening key\r\n").arg(ENOTDIR)});
    // The choice and the box still follow the click even though nothing was written.
    EXPECT_TRUE(window.runAtStartup->isChecked());
    EXPECT_TRUE(window.startInTray->isEnabled());
}

struct SwitchCase {
    const char* arguments;
    bool boxChecked;
    bool toTray;
};

class StartupSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartupSwitchTest, OnlyTheExactSwitchWithTheBoxCheckedGoesToTheTray) {
    // The program's path comes first, as in a real command line; splitting with SkipEmptyParts
    // turns "" into no arguments at all.
    QStringList line{QStringLiteral("/usr/lib/lumadex/lumadex")};
    line << QString::fromLatin1(GetParam().arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(startsInTray(line, GetParam().boxChecked), GetParam().toTray);
}

// Case matters, the box must be checked, the switch may follow other arguments, and an argument
// that contains /STARTUP, as x/STARTUPy, also counts.
INSTANTIATE_TEST_SUITE_P(CommandLines, StartupSwitchTest,
                         ::testing::Values(SwitchCase{"/STARTUP", true, true}, SwitchCase{"/startup", true, false},
                                           SwitchCase{"/STARTUP", false, false}, SwitchCase{"", true, false},
                                           SwitchCase{"--verbose /STARTUP", true, true},
                                           SwitchCase{"x/STARTUPy", true, true}));

TEST(StartupSwitch, TheProgramsOwnPathDoesNotCount) {
    // Argument 0 is not looked at, even though it contains /STARTUP.
    EXPECT_FALSE(startsInTray({QStringLiteral("/STARTUP/lumadex")}, true));
}

TEST_F(StartupOptionsTest, StartedFromTheLogInListTheWindowLeavesTheScreenOnceShownAndShowBringsItBack) {
    // The recording platform serves this as the program's command line.
    test::recorder().commandLine = {QStringLiteral("lumadex"), QStringLiteral("/STARTUP")};
    window.startInTray->setEnabled(true);
    window.startInTray->setChecked(true);
    options.goToTrayIfStartedThere(); // the opening runs before the window is first shown
    window.show();
    QCoreApplication::processEvents();
    // The offscreen platform has no tray, so the window must stay reachable: minimised, not hidden.
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());

    // Emitting the icon's signal directly stands for choosing Show; the window comes back
    // unminimised and the icon goes away.
    emit options.tray()->showRequested(); // "Show" on the icon's menu
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(options.tray()->isIconShown());
}

TEST_F(StartupOptionsTest, WithoutTheSwitchTheWindowOpensNormally) {
    // Lower-case /startup is not the switch, so the checked box has no effect.
    test::recorder().commandLine = {QStringLiteral("lumadex"), QStringLiteral("/startup")};
    window.startInTray->setChecked(true);
    options.goToTrayIfStartedThere();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(options.tray()->isIconShown());
}

TEST_F(StartupOptionsTest, ExitFromTheIconMenuClosesTheWindow) {
    window.show();
    // Exit closes the window through its close event, once, and removes the icon.
    emit options.tray()->exitRequested(); // "Exit" on the icon's menu
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(options.tray()->isIconShown());
}

} // namespace
