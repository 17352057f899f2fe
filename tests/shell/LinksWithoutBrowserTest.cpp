// Where no web browser can be started, the help and branding links open the program's own help pages in its own
// browser window, and any other address is said to be unopenable; a link never does nothing.
#include "ShellFixture.h"

#include "TestPlatform.h"
#include "platform/ClickableLabel.h"
#include "platform/HelpLinks.h"
#include "shell/LauncherWindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

class LinksWithoutBrowserTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("help")));
        // A desktop where the browser cannot be started: every address comes back as failed.
        platform().openUrl = [](const QUrl& address) {
            recorder().openedUrls.push_back(address);
            platform().openUrlFailed(address);
        };
    }
};

TEST_F(LinksWithoutBrowserTest, HelpPagesOpenInTheProgramsOwnBrowserWindow) {
    app->showLauncher();
    QTest::mouseClick(launcherControl<ClickableLabel>("readingCircleLink"), Qt::LeftButton);
    QTest::mouseClick(launcherControl<ClickableLabel>("coBrandLink"), Qt::LeftButton);
    const std::vector<QUrl> expected{QUrl(HomePageAddress()), QUrl(CoBrandAddress())};
    EXPECT_EQ(glossary.shownPages, expected);
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messageTexts().join(QLatin1Char('|')).toStdString();
    int pageWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        pageWindows += window->objectName() == QLatin1String("FakePageWindow") && window->isVisible();
    EXPECT_EQ(pageWindows, 1) << "one window, reused";
    EXPECT_TRUE(app->launcher()->isVisible());
    EXPECT_FALSE(programEnded());
}

TEST_F(LinksWithoutBrowserTest, OtherAddressesAreSaidToBeUnopenable) {
    const struct {
        const char* address;
        const char* shown;
    } cases[] = {
        {"https://www.google.com/search?q=tarot", "https://www.google.com/search?q=tarot"},
        {"file:///etc/hostname", "file:///etc/hostname"}, // a local file, but not one of our help pages
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        recorder().messages.clear();
        platform().openUrl(QUrl(QString::fromUtf8(c.address)));
        ASSERT_EQ(recorder().messages.size(), 1u);
        EXPECT_EQ(recorder().messages[0].text,
                  QStringLiteral("No web browser could be started to open %1.").arg(QString::fromUtf8(c.shown)));
        EXPECT_EQ(recorder().messages[0].icon, MsgIcon::Exclamation);
    }
    EXPECT_TRUE(glossary.shownPages.empty());
}

TEST_F(LinksWithoutBrowserTest, TheProgramsEndGivesTheAnswerBack) {
    app.reset();
    recorder().messages.clear();
    platform().openUrlFailed(QUrl(HomePageAddress()));
    EXPECT_EQ(recorder().failedUrls, std::vector<QUrl>{QUrl(HomePageAddress())}) << "the earlier answer is back";
    EXPECT_TRUE(recorder().messages.empty());
}

} // namespace
} // namespace lumadex::test
