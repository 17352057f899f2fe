// Windows open where the user left them, across a restart.
#include "platform/WindowGeometry.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace lumadex;

namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    // Clearing remembered geometries before and after each test keeps one test's windows from
    // deciding the size of another's.
    void SetUp() override { ForgetWindowGeometries(); }
    void TearDown() override { ForgetWindowGeometries(); }

    // A window as a run of the program makes it.
    static std::unique_ptr<QWidget> makeWindow(const QString& key, QSize firstSize = QSize(300, 200)) {
        // RememberWindowGeometry is attached before the window is shown; the launcher check below
        // shows firstSize is used when nothing is stored for the key.
        auto window = std::make_unique<QWidget>();
        RememberWindowGeometry(window.get(), key, firstSize);
        return window;
    }
};

// The inner scope destroys the first window, so the second is a new widget that can only get the
// rectangle from what was stored under "tutor".
TEST_F(WindowGeometryTest, SizeAndPositionSurviveARestart) {
    const QRect left(QPoint(40, 30), QSize(420, 310));
    {
        auto window = makeWindow(QStringLiteral("tutor"));
        window->show();
        window->setGeometry(left);
        window->close();
    }
    auto again = makeWindow(QStringLiteral("tutor"));
    again->show();
    EXPECT_EQ(again->geometry(), left);
    EXPECT_EQ(makeWindow(QStringLiteral("launcher"))->size(), QSize(300, 200)) << "each window keeps its own";
}

TEST_F(WindowGeometryTest, AMaximisedWindowOpensMaximised) {
    {
        auto window = makeWindow(QStringLiteral("glossary"));
        window->showMaximized();
        window->hide();
    }
    auto again = makeWindow(QStringLiteral("glossary"));
    EXPECT_TRUE(again->windowState().testFlag(Qt::WindowMaximized));
}

// Hiding, showing again and then minimising must not replace the stored normal geometry; the
// reopened window is neither minimised nor moved.
TEST_F(WindowGeometryTest, AMinimisedWindowKeepsTheGeometryItHadBefore) {
    const QRect left(QPoint(50, 60), QSize(380, 260));
    {
        auto window = makeWindow(QStringLiteral("tutor"));
        window->show();
        window->setGeometry(left);
        window->hide(); // the program moved to another window
        window->show();
        window->showMinimized();
        window->close();
    }
    auto again = makeWindow(QStringLiteral("tutor"));
    EXPECT_FALSE(again->windowState().testFlag(Qt::WindowMinimized));
    again->show();
    EXPECT_EQ(again->geometry(), left);
}

// Asks for 500 pixels more than the primary screen's available area each way; the window must come
// back at exactly that available size.
TEST_F(WindowGeometryTest, TheFirstSizeIsCutToTheScreen) {
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(makeWindow(QStringLiteral("glossary"), screen + QSize(500, 500))->size(), screen);
}

} // namespace
