// The glossary's real library, loaded the way the program loads it: from the program folder, the first time the
// glossary opens, into a process that has no web engine until then.
#include "TestPlatform.h"
#include "platform/ProgramFolder.h"
#include "shell/GlossaryModule.h"
#include "shell/LauncherWindow.h"
#include "shell/LumadexApp.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// Points at the glossary library built beside the tests; SetUp makes the same folder the program
// folder.
const QString libraryPath = QStringLiteral(LUMADEX_BIN_DIR "/") + QLatin1String(GlossaryLibraryName);

// Children are looked up by class name: this program does not link the web engine.
QObject* webView(QWidget* window) {
    // inherits compares class names through the meta-object, so no web engine header or link is
    // needed here.
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QWebEngineView"))
            return child;
    return nullptr;
}

// Waits for the view to finish loading `address`; true when it loaded.
bool loads(QObject* view, const QUrl& address) {
    const QMetaObject* type = view->metaObject();
    // loadFinished(bool) is found by its signature at run time and spied through its QMetaMethod,
    // since the view's class is not known at compile time.
    QSignalSpy finished(view, type->method(type->indexOfSignal("loadFinished(bool)")));
    view->setProperty("url", address);
    // Each finish is checked against the address because an earlier load may finish first; false
    // comes back once 30 seconds pass with no further loadFinished.
    while (finished.wait(30000)) {
        if (view->property("url").toUrl() == address)
            return finished.last().at(0).toBool();
    }
    return false;
}

QPushButton* buttonCaptioned(QWidget* window, const QString& caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

class GlossaryLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallRecordingPlatform();
        SetProgramFolder(QStringLiteral(LUMADEX_BIN_DIR)); // the shipped tarot.dll, read only
    }
    // Puts back the program-folder hook copied at construction, then runs pending deferred
    // deletions so windows released with deleteLater are gone before the next test.
    void TearDown() override {
        platform().programFolder = previousFolder;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::function<QString()> previousFolder = platform().programFolder;
};

TEST_F(GlossaryLibraryTest, OpensFromTheLauncherServesItsOwnPagesAndGoesBack) {
    // The app gets its glossary through a GlossaryLibrary loader for the built library path.
    LumadexApp app(GlossaryLibrary(libraryPath));
    app.showLauncher();
    QPointer<LauncherWindow> launcher = app.launcher();
    QTest::mouseClick(launcher->findChild<QPushButton*>(QStringLiteral("glossaryButton")), Qt::LeftButton);
    // On failure the recorded messages are printed, which should say why the library gave no
    // module.
    ASSERT_NE(app.glossary(), nullptr) << recorder().messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_STREQ(app.glossary()->metaObject()->className(), "lumadex::GlossaryWindow");
    EXPECT_TRUE(app.glossary()->isVisible());
    // The launcher may already be deleted, so the QPointer is tested before isVisible.
    EXPECT_FALSE(launcher && launcher->isVisible());

    // The lumadex: scheme was registered inside the library, before its first web view.
    QObject* view = webView(app.glossary());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(loads(view, QUrl(QStringLiteral("lumadex:glossary/index"))));

    // The caption is matched with its mnemonic ampersand, as text() returns it.
    QPushButton* back = buttonCaptioned(app.glossary(), QStringLiteral("&Back"));
    ASSERT_NE(back, nullptr);
    // Held in a QPointer because going back may delete the glossary window.
    QPointer<QWidget> glossary = app.glossary();
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_NE(app.launcher(), nullptr);
    EXPECT_TRUE(app.launcher()->isVisible());
    EXPECT_FALSE(glossary && glossary->isVisible());
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GlossaryLibraryTest, WithoutABrowserAHelpPageShowsInTheGlossarysOwnBrowserWindow) {
    LumadexApp app(GlossaryLibrary(libraryPath));
    app.showLauncher();
    const QUrl help = QUrl::fromLocalFile(QStringLiteral(LUMADEX_BIN_DIR "/help/help.html"));
    // The failure hook is called directly, as the desktop would call it, so no real browser is
    // tried.
    platform().openUrlFailed(help); // as the desktop answers where no browser can be started
    QWidget* page = nullptr;
    // The page window is found among top-level widgets by its object name and visibility.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String("entryBrowser"))
            page = window;
    ASSERT_NE(page, nullptr) << recorder().messageTexts().join(QLatin1Char('\n')).toStdString();
    QObject* view = webView(page);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("url").toUrl(), help);
    EXPECT_TRUE(loads(view, help)) << "a help page is a file the view may show";
    EXPECT_TRUE(app.launcher()->isVisible()) << "the launcher stays as it was";
    page->close();
    EXPECT_TRUE(app.launcher()->isVisible()) << "closing the page window ends nothing else";
}

struct UnusableLibrary {
    const char* name;
    QString path;
};

class UnusableLibraryTest : public ::testing::TestWithParam<UnusableLibrary> {};

TEST_P(UnusableLibraryTest, GivesNoModuleAndSaysWhy) {
    QString error;
    // GlossaryLibrary gives a loader; calling it with an error string must give null and a reason,
    // both for a missing file and for a library that is not a glossary.
    EXPECT_EQ(GlossaryLibrary(GetParam().path)(error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, UnusableLibraryTest,
    ::testing::Values(UnusableLibrary{"missing", QStringLiteral(LUMADEX_BIN_DIR "/no-such-glossary")},
                      UnusableLibrary{"not_a_glossary", QStringLiteral(LUMADEX_BIN_DIR "/liblumadex_platform.so")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumadex::test
