#pragma once

#include "shell/GlossaryModule.h"
#include "shell/LauncherWindow.h"
#include "shell/LumadexApp.h"

#include "Fixtures.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QAbstractButton;

namespace lumadex::test {

// A stand-in for the glossary's library: plain windows that report closing as the real one does.
class FakeGlossary : public GlossaryModule {
public:
    QWidget* openGlossary(QWidget* window, const GlossaryMoves& moves) override;
    QWidget* showPage(QWidget* window, const QUrl& address) override;

    int opened = 0;
    std::vector<QUrl> shownPages; // in the own browser window, in order
    GlossaryMoves moves;          // those given with the last window made
};

// The application over a fake glossary, in an empty program folder with no stored settings. A bystander window
// stands open beside it: ending the program closes every window, so the bystander tells whether it ended.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool programEnded() const;
    // Where the application listens for a second start.
    QString channelName() const;
    // A loader that fails with `reason` as often as asked before it gives the fake glossary.
    void failGlossaryLoads(int times, const QString& reason);

    template <typename T = QWidget> T* launcherControl(const char* name) const;
    void click(QAbstractButton* button);

    TempProgramFolder folder;
    FakeGlossary glossary;
    int loads = 0;
    int failuresLeft = 0;
    QString failure;
    std::unique_ptr<LumadexApp> app;
    std::unique_ptr<QWidget> bystander;
};

template <typename T> T* ShellTest::launcherControl(const char* name) const {
    auto* found = app->launcher() ? app->launcher()->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace lumadex::test
