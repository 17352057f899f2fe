// The File menu's Update: the file dialog, the messages for each outcome and the progress window.
#include "data/Schema.h"
#include "glossary/UpdateImport.h"
#include "glossary/UpdateProgressDialog.h"
#include "platform/Version.h"

#include "Fixtures.h"
#include "GlossaryFixture.h"
#include "TestPlatform.h"
#include "WidgetHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace lumadex {
namespace {

class UpdateImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallRecordingPlatform();
        test::ExecSql(glossary,
                      {schema::TermsTable, schema::PagesTable, "INSERT INTO tarot VALUES ('Cups', 'l:cups', 'astro')",
                       "INSERT INTO tarot VALUES ('Wands', 'l:wands', 'astro')"});
    }
    QString file(const char* name) const { return folder.file(QLatin1String(name)); }

    test::TempProgramFolder folder;
    const QString glossary = folder.file(QStringLiteral("tarot.dll"));
    // The user's merged terms go to a file of their own, made by the first merge, in a folder it makes too.
    const QString merged = folder.userFile(QStringLiteral("merged-terms.db"));
    const QStringList before{QStringLiteral("Cups|l:cups|astro"), QStringLiteral("Wands|l:wands|astro")};
};

TEST_F(UpdateImportTest, UpdateCommandTellsTheOutcome) {
    test::ExecSql(file("good.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'astro')"});
    test::ExecSql(file("wrong.dll"), {schema::TermsTable, "INSERT INTO tarot VALUES ('Swords', 'l:swords', 'zodiac')"});
    test::ExecSql(file("nolink.dll"), {"CREATE TABLE tarot (\"Key\" TEXT)", "INSERT INTO tarot VALUES ('Swords')"});
    test::WriteBytes(file("text.dll"), "plain text");
    const QString success = QStringLiteral("Dirav Urazevedoz Successfully Updated\rPlease restart dictionary ");
    const struct {
        const char* chosen;
        QString message;
        int ticks; // of the progress window; 0 when it must not open
    } cases[] = {
        {"", QString(), 0}, // cancelled
        {"text.dll", QStringLiteral("There is nothing to Update"), 0},
        {"wrong.dll", QStringLiteral("This is the wrong file! Lookup online help"), 0},
        {"nolink.dll",
         QStringLiteral("This update file has no Key or Link field in its tarot table.\rNothing was added."), 0},
        {"good.dll", success, 51},
        {"tarot.dll", success, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        test::InstallRecordingPlatform();
        test::recorder().openAnswers.push_back(*c.chosen ? file(c.chosen) : QString());
        int ticks = 0;
        bool repainted = false;
        test::DriveProgressWindowWhenShown(&ticks);
        importGlossaryUpdate(nullptr, {glossary, merged}, [&] { repainted = true; });
        QCoreApplication::processEvents(); // let the driver run when no progress window opened
        ASSERT_EQ(test::recorder().dialogs.size(), 1u);
        EXPECT_EQ(test::recorder().dialogs[0].filter, QStringLiteral("Glossary update files (*.dll);;All files (*)"));
        EXPECT_EQ(test::recorder().messageTexts(), c.message.isNull() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(repainted, c.ticks > 0);
    }
    EXPECT_EQ(test::GlossaryRows(glossary), before) << "the shipped glossary is only read";
    EXPECT_EQ(test::GlossaryRows(merged), QStringList{QStringLiteral("Swords|l:swords|astro")})
        << "the shipped file's own terms are not copied when it is merged";
}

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

TEST(ProgressWindow, RunsFiftyOneTicksOfATenthOfASecondThenCloses) {
    UpdateProgressDialog progress;
    progress.show();
    auto* timer = test::Child<QTimer>(&progress, "progressTimer");
    auto* bar = test::Child<QProgressBar>(&progress, "progressBar");
    auto* message = test::Child<QLabel>(&progress, "waitMessage");
    ASSERT_TRUE(timer && bar && message);
    EXPECT_EQ(progress.windowTitle(), QLatin1String(ProgramTitle));
    EXPECT_EQ(message->text(), QStringLiteral("Please wait while Dictionary is Updating ...."));
    EXPECT_TRUE(progress.isModal());
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(bar->maximum(), 50);
    for (int tick = 1; tick <= 50; ++tick)
        progress.advance();
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(progress.isVisible());
    progress.advance();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(bar->isVisibleTo(&progress));
    EXPECT_FALSE(timer->isActive());

    // The count starts over: shown again, the window again closes at the 51st tick.
    progress.show();
    int ticks = 0;
    while (progress.isVisible() && ticks < 100) {
        progress.advance();
        ++ticks;
    }
    EXPECT_EQ(ticks, 51);
}

} // namespace
} // namespace lumadex
