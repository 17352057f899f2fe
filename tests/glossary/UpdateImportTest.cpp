// The File menu's Update: the file dialog, the messages for each outcome and the progress window.
#include "data/Schema.h"
#include "glossary/UpdateImport.h"
#include "glossary/UpdateProgressDialog.h"
#include "platform/Version.h"

#include "CraftedUpdates.h"
#include "Fixtures.h"
#include "GlossaryFixture.h"
#include "TestPlatform.h"
#include "WidgetHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumadex {
namespace {

// Each test gets its own temporary program folder whose glossary holds the two rows Cups and
// Wands; `before` is what GlossaryRows reads back from that glossary before any update touches it.
class UpdateImportTest : public ::testing::Test {
protected:
    // The recording platform goes in before anything else, so every file dialog answer and message
    // below goes through test::recorder().
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::ExecSql(glossary,
                      {schema::TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                       "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')"});
    }
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }

    test::TempProgramFolder folder;
    // Declared after `folder` on purpose: these initializers call `folder`, and members are built
    // in declaration order, so moving `folder` below them would use it unbuilt.
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    // The user's merged terms go to a file of their own, made by the first merge, in a folder it makes too.
    const QString merged = folder.userFile(QStringLiteral("merged-terms.db"));
    const QStringList before{QStringLiteral("Cups|l:cups|astro"), QStringLiteral("Wands|l:wands|astro")};
};

// One pass per way the file dialog can be answered, from nothing chosen to a usable update file,
// checking the message, the progress ticks and the repaint callback each time.
TEST_F(UpdateImportTest, UpdateCommandTellsTheOutcome) {
    test::ExecSql(file("good.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    test::ExecSql(file("wrong.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'zodiac')"});
    // This table has only a Key column, which leads to the "no Key or Link field" message.
    test::ExecSql(file("nolink.dll"), {"CREATE TABLE tarot (\"Key\" TEXT)", "INSERT INTO tarot VALUES ('Swords')"});
    test::WriteBytes(file("text.dll"), "plain text");
    const QString wide =
        test::WriteCraftedUpdate(test::CraftedUpdateNamed(QStringLiteral("wide-tarot.dll")), folder.path());
    const QString success = QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ");
    const struct {
        const char* chosen;
        QString message;
        int ticks; // of the progress window; 0 when it closes at once, the merge having added nothing
    } cases[] = {
        {"", QString(), 0}, // no file chosen
        {"text.dll", QStringLiteral("There is nothing to Update"), 0},
        {"wrong.dll", QStringLiteral("This is the wrong file! Lookup online help"), 0},
        {"nolink.dll",
         QStringLiteral("This update file has no Key or Link field in its tarot table.\rNothing was added."), 0},
        {"wide-tarot.dll",
         QStringLiteral("This update file cannot be used: its tarot table has 2000 columns; an update file has at most "
                        "16.\rNothing was added."),
         0},
        {"good.dll", success, 51},
        {"tarot.dll", success, 51},
    };
    // All cases share one merged file, so the check after the loop sees the combined result of
    // every case in this order, not just the last one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Installed again for each case so the recorder starts empty, which the size and message
        // checks below rely on.
        test::InstallRecordingPlatform();
        // An empty chosen name (its first character is the terminator) answers the dialog with a
        // null string, as if the user chose no file.
        test::recorder().openAnswers.push_back(*c.chosen ? file(c.chosen) : QString());
        int ticks = 0;
        bool repainted = false;
        // The driver is a zero-delay timer: it fires inside the progress window's own event loop
        // if a window opens, or at the processEvents call below if none does.
        test::DriveProgressWindowWhenShown(&ticks);
        importGlossaryUpdate(nullptr, {glossary, merged}, [&] { repainted = true; });
        QCoreApplication::processEvents(); // let the driver run when no progress window opened
        ASSERT_EQ(test::recorder().dialogs.size(), 1u);
        EXPECT_EQ(test::recorder().dialogs[0].filter, QStringLiteral("Glossary update files (*.dll);;All files (*)"));
        // A null expected message means no message box at all, which is different from an empty
        // one.
        EXPECT_EQ(test::recorder().messageTexts(), c.message.isNull() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(ticks, c.ticks);
        // The repaint callback must run only for the cases whose merge reached the countdown, the
        // ones with 51 ticks.
        EXPECT_EQ(repainted, c.ticks > 0);
    }
    EXPECT_EQ(test::GlossaryRows(glossary), before) << "the shipped glossary is only read";
    EXPECT_EQ(test::GlossaryRows(merged), QStringList{QStringLiteral("Swords|l:swords|astro")})
        << "the shipped file's own terms are not copied when it is merged";
}

// The glossary is replaced by bytes that are not a database, so it fails when the update opens it
// even though the chosen update file is good.
TEST_F(UpdateImportTest, UpdateCommandNeverClaimsSuccessWhenTheGlossaryFails) {
    test::ExecSql(file("good.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    QFile::remove(glossary);
    test::WriteBytes(glossary, "damaged");
    test::recorder().openAnswers.push_back(file("good.dll"));
    importGlossaryUpdate(nullptr, {glossary, merged}, {});
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_TRUE(test::recorder().messages[0].text.startsWith(
        QStringLiteral("The glossary tarot.dll could not be read or written, so nothing was added.\r")));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
}

// Each of the three interruptions must give the same cancel message, no repaint, an untouched
// glossary and no merged terms.
TEST_F(UpdateImportTest, CancelOrClosingTheProgressWindowStopsTheMergeWithNothingAdded) {
    test::ExecSql(file("good.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    for (const test::ProgressInterruption how :
         {test::ProgressInterruption::Cancel, test::ProgressInterruption::Escape, test::ProgressInterruption::Close}) {
        SCOPED_TRACE(int(how));
        test::InstallRecordingPlatform();
        test::recorder().openAnswers.push_back(file("good.dll"));
        bool repainted = false;
        test::InterruptProgressWindowWhenShown(how);
        importGlossaryUpdate(nullptr, {glossary, merged}, [&] { repainted = true; });
        EXPECT_EQ(test::recorder().messageTexts(),
                  QStringList{QStringLiteral("The update was cancelled, so nothing was added.")});
        EXPECT_FALSE(repainted);
        EXPECT_EQ(test::GlossaryRows(glossary), before);
        // The merged file may not exist yet, because the first merge is what creates it.
        EXPECT_TRUE(!QFile::exists(merged) || test::GlossaryRows(merged).isEmpty());
    }
}

// The repaint callback throws after a successful merge; the import must catch it and show the
// exception text after a fixed first line instead of letting it escape.
TEST_F(UpdateImportTest, AFailureAfterTheMergeIsSaidInsteadOfEndingTheProgram) {
    test::ExecSql(file("good.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    test::recorder().openAnswers.push_back(file("good.dll"));
    int ticks = 0;
    test::DriveProgressWindowWhenShown(&ticks);
    importGlossaryUpdate(nullptr, {glossary, merged}, [] { throw std::runtime_error("the list could not be repainted"); });
    ASSERT_EQ(test::recorder().messages.size(), 1u);
    EXPECT_EQ(test::recorder().messages[0].text,
              QStringLiteral("The update stopped on an unexpected error.\rthe list could not be repainted"));
    EXPECT_EQ(test::recorder().messages[0].icon, MsgIcon::Exclamation);
}

// Drives the dialog directly, with no merge thread, so every step of the bar and the timer can be
// checked by hand.
TEST(ProgressWindow, FollowsTheMergeThenRunsFiftyOneTicksOfATenthOfASecondThenCloses) {
    UpdateProgressDialog progress;
    QSignalSpy cancels(&progress, &UpdateProgressDialog::cancelRequested);
    progress.show();
    auto* timer = test::Child<QTimer>(&progress, "progressTimer");
    auto* bar = test::Child<QProgressBar>(&progress, "progressBar");
    auto* message = test::Child<QLabel>(&progress, "waitMessage");
    auto* cancel = test::Child<QPushButton>(&progress, "cancelButton");
    ASSERT_TRUE(timer && bar && message && cancel);
    EXPECT_EQ(progress.windowTitle(), QLatin1String(ProgramTitle));
    EXPECT_EQ(message->text(), QStringLiteral("Please wait while Dictionary is Updating ...."));
    EXPECT_TRUE(progress.isModal());

    // While the merge runs: the bar follows it, and closing the window only asks the merge to stop.
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(cancel->isEnabled());
    // 300 of 1200 done puts the bar at a quarter of its maximum, whatever that maximum is, so
    // value times 4 equals maximum.
    progress.showMergeProgress(300, 1200);
    EXPECT_EQ(bar->value() * 4, bar->maximum());
    // During the merge, closing only emits cancelRequested once and disables Cancel; the window
    // stays open until the merge reacts.
    progress.close();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(cancels.size(), 1);
    EXPECT_FALSE(cancel->isEnabled());

    // The merge done: 51 ticks of a tenth of a second.
    progress.startCountdown();
    // The countdown resets the bar to 0..50 and ticks every 100 ms, so 51 ticks take about 5.1 s.
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(bar->maximum(), 50);
    // advance() is called directly rather than waiting on the timer: 50 calls fill the bar and
    // leave the window open.
    for (int tick = 1; tick <= 50; ++tick)
        progress.advance();
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(progress.isVisible());
    progress.advance();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(bar->isVisibleTo(&progress));
    EXPECT_FALSE(timer->isActive());
    // The window closing at the end of the countdown does not count as a cancel.
    EXPECT_EQ(cancels.size(), 1);

    // The count starts over: shown again, the window again closes at the 51st tick.
    progress.show();
    progress.startCountdown();
    int ticks = 0;
    // The cap of 100 stops the loop if the window never closes.
    while (progress.isVisible() && ticks < 100) {
        progress.advance();
        ++ticks;
    }
    EXPECT_EQ(ticks, 51);
}

} // namespace
} // namespace lumadex
