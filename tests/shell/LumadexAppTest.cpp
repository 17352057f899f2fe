// The moves between the windows, made by the application object alone.
#include "ShellFixture.h"

#include "TestPlatform.h"
#include "shell/AboutDialog.h"
#include "shell/LauncherWindow.h"
#include "tutor/TutorWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using LumadexAppTest = ShellTest;

// The tutor's glossary shortcut box, found by its caption.
QCheckBox* glossaryShortcut(TutorWindow* tutor) {
    // Compares each check box's raw text, ampersand included, so the caption must match character
    // for character. The first match is returned.
    for (QCheckBox* box : tutor->findChildren<QCheckBox*>())
        if (box->text() == QLatin1String("Dirav Ura&zevedoz"))
            return box;
    // Records a failure but does not stop the test. The null result lets the caller's ASSERT_NE
    // end it.
    ADD_FAILURE() << "no glossary shortcut box";
    return nullptr;
}

TEST_F(LumadexAppTest, TheLauncherLeadsToTheGlossaryAndLoadsItOnce) {
    // The glossary's data file only has to exist. StartupTest shows that without it the launcher
    // refuses and never calls the loader.
    WriteBytes(folder.file(QStringLiteral("tarot.dll")), "only its presence matters");
    app->showLauncher();
    QPointer<LauncherWindow> launcher = app->launcher();
    click(launcherControl<QPushButton>("glossaryButton"));
    ASSERT_NE(app->glossary(), nullptr);
    EXPECT_TRUE(app->glossary()->isVisible());
    EXPECT_FALSE(launcher && launcher->isVisible());
    EXPECT_FALSE(programEnded());

    // Runs the back move the application handed over when the fake glossary made its window.
    // FakeGlossary::openGlossary keeps those moves.
    glossary.moves.back();
    ASSERT_NE(app->launcher(), nullptr);
    EXPECT_TRUE(app->launcher()->isVisible());
    // Flushes deleteLater requests, so a glossary scheduled for deletion would be gone before the
    // check that it was kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<QWidget> first = app->glossary();
    ASSERT_NE(first, nullptr) << "kept, so it reopens on its last entry";
    EXPECT_FALSE(first->isVisible());
    click(launcherControl<QPushButton>("glossaryButton"));
    // `opened` counts every openGlossary call, including the reopening that passes the kept window
    // back in. That gives two here.
    EXPECT_EQ(glossary.opened, 2);
    EXPECT_EQ(app->glossary(), first.data());
    EXPECT_TRUE(first->isVisible());
    // `loads` counts calls to the loader built in ShellTest::SetUp. Both openings share the one
    // module it returned.
    EXPECT_EQ(loads, 1) << "the library is loaded once per run";
    EXPECT_FALSE(programEnded());
}

TEST_F(LumadexAppTest, AGlossaryThatCannotBeLoadedIsReportedAndTheUserStaysWhereTheyWere) {
    WriteBytes(folder.file(QStringLiteral("tarot.dll")), "only its presence matters");
    failGlossaryLoads(2, QStringLiteral("lumadex-glossary.so: cannot open shared object file"));
    app->showLauncher();
    click(launcherControl<QPushButton>("glossaryButton"));
    EXPECT_EQ(recorder().messageTexts(),
              QStringList{QStringLiteral("The glossary could not be started:\rlumadex-glossary.so: cannot open shared "
                                         "object file\rPlease Reinstall Software.")});
    EXPECT_EQ(recorder().messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(app->launcher()->isVisible());
    EXPECT_EQ(app->glossary(), nullptr);

    app->showTutor();
    // The signal is emitted directly, so the tutor's own controls play no part.
    emit app->tutor()->glossaryRequested();
    EXPECT_TRUE(app->tutor()->isVisible()) << "the tutor stays open too";
    EXPECT_EQ(app->glossary(), nullptr);

    emit app->tutor()->glossaryRequested();
    EXPECT_NE(app->glossary(), nullptr) << "the next request tries again";
    EXPECT_EQ(loads, 3);
    EXPECT_FALSE(programEnded());
}

TEST_F(LumadexAppTest, TheTutorGoesBackToTheLauncherOrOnToTheGlossary) {
    app->showTutor();
    QPointer<TutorWindow> tutor = app->tutor();
    // A second showTutor while a tutor exists reuses that window instead of making another.
    app->showTutor();
    EXPECT_EQ(app->tutor(), tutor.data()) << "one tutor window at a time";

    emit tutor->backRequested();
    ASSERT_NE(app->launcher(), nullptr);
    EXPECT_TRUE(app->launcher()->isVisible());
    // Passes whether the old tutor was hidden or deleted.
    EXPECT_FALSE(tutor && tutor->isVisible());

    app->showTutor();
    tutor = app->tutor();
    emit tutor->glossaryRequested();
    ASSERT_NE(app->glossary(), nullptr);
    EXPECT_TRUE(app->glossary()->isVisible());
    EXPECT_FALSE(tutor && tutor->isVisible());
    EXPECT_FALSE(programEnded());
}

TEST_F(LumadexAppTest, BackFromTheGlossaryUnchecksTheTutorsShortcutBox) {
    app->showTutor();
    QCheckBox* shortcut = glossaryShortcut(app->tutor());
    ASSERT_NE(shortcut, nullptr);
    shortcut->setChecked(true);
    // Opens the glossary straight from the application while the tutor is showing.
    ASSERT_TRUE(app->openGlossary());
    glossary.moves.back();
    // Going back from the glossary clears the tutor's shortcut box and lands on the launcher, not
    // on the tutor.
    EXPECT_FALSE(shortcut->isChecked());
    EXPECT_TRUE(app->launcher()->isVisible());
}

// `window` names the case and becomes its test name. `open` shows that window through the
// application and returns it.
struct ClosingCase {
    const char* window;
    std::function<QWidget*(LumadexApp&)> open;
};

class ClosingTest : public ShellTest, public ::testing::WithParamInterface<ClosingCase> {};

// Closing the window directly, rather than through a move, must end the program. The fixture sees
// that through the bystander window closing.
TEST_P(ClosingTest, ClosingAWindowOtherwiseThanByAMoveEndsTheProgram) {
    QPointer<QWidget> window = GetParam().open(*app);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(programEnded());
    window->close();
    EXPECT_TRUE(programEnded());
}

INSTANTIATE_TEST_SUITE_P(Windows, ClosingTest,
                         ::testing::Values(ClosingCase{"launcher",
                                                       [](LumadexApp& a) -> QWidget* {
                                                           a.showLauncher();
                                                           return a.launcher();
                                                       }},
                                           ClosingCase{"tutor",
                                                       [](LumadexApp& a) -> QWidget* {
                                                           a.showTutor();
                                                           return a.tutor();
                                                       }},
                                           ClosingCase{"glossary",
                                                       [](LumadexApp& a) {
                                                           a.openGlossary();
                                                           return a.glossary();
                                                       }}),
                         [](const auto& info) { return std::string(info.param.window); });

TEST_F(LumadexAppTest, AboutIsOwnedByTheTutorButNotByTheGlossary) {
    app->showTutor();
    ASSERT_TRUE(app->openGlossary());
    std::vector<QWidget*> owners;
    // The About dialog is modal, so emitting blocks inside its event loop. A zero timer queued
    // just before the emit runs inside that loop: it records the dialog's parent and clicks OK so
    // the emit can return.
    auto closeWhenShown = [&owners] {
        QTimer::singleShot(0, [&owners] {
            auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owners.push_back(box->parentWidget());
            box->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    };
    closeWhenShown();
    emit app->tutor()->aboutRequested();
    closeWhenShown();
    glossary.moves.about();
    // Parents are recorded in call order. About from the tutor belongs to the tutor, and About
    // from the glossary's move has no parent.
    EXPECT_EQ(owners, (std::vector<QWidget*>{app->tutor(), nullptr}));
    EXPECT_FALSE(programEnded());
}

} // namespace
} // namespace lumadex::test
