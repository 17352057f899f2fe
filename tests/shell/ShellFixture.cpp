/*
 * Gives the shell tests a fake glossary module and ShellTest's setup and teardown. SetUp installs
 * the recording platform, drops stored settings, and builds the application over a loader lambda
 * that counts loads and fails as often as failGlossaryLoads asked. It then shows a bystander
 * window whose visibility programEnded reads. TearDown destroys both, flushes deferred deletions,
 * and fails for any top-level window still visible.
 */
#include "ShellFixture.h"

#include "TestPlatform.h"
#include "platform/SettingsStore.h"
#include "shell/LauncherWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QTest>

namespace lumadex::test {

namespace {

class FakeGlossaryWindow : public QWidget {
public:
    explicit FakeGlossaryWindow(std::function<void()> closed)
        : m_closed(std::move(closed)) {
        // Deletes itself on close, so a closed fake window is freed and a QPointer to it turns
        // null.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("FakeGlossaryWindow"));
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // Reports the close through the `closed` move the application supplied.
        m_closed();
    }

private:
    std::function<void()> m_closed;
};

} // namespace

QWidget* FakeGlossary::openGlossary(QWidget* window, const GlossaryMoves& given) {
    ++opened;
    // A null window means a fresh one: the moves are kept and a new window made. A window passed
    // back in is only shown again, and the stored moves stay as they were.
    if (!window) {
        moves = given;
        window = new FakeGlossaryWindow(given.closed);
    }
    window->show();
    return window;
}

QWidget* FakeGlossary::showPage(QWidget* window, const QUrl& address) {
    shownPages.push_back(address);
    if (!window) {
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("FakePageWindow"));
    }
    window->show();
    return window;
}

void ShellTest::SetUp() {
    InstallRecordingPlatform();
    QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName())
        .remove(QStringLiteral("Settings"));
    app = std::make_unique<LumadexApp>([this](QString& error) -> GlossaryModule* {
        ++loads;
        if (failuresLeft > 0) {
            --failuresLeft;
            error = failure;
            return nullptr;
        }
        return &glossary;
    });
    // Each test's own socket: tests run side by side in several processes.
    app->setInstanceChannelName(channelName());
    bystander = std::make_unique<QWidget>();
    bystander->show();
}

void ShellTest::TearDown() {
    app.reset();
    bystander.reset();
    // Flushes deleteLater requests first, so windows already being deleted are gone before the
    // visibility check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        ASSERT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
}

QString ShellTest::channelName() const {
    return folder.file(QStringLiteral("lumadex.socket"));
}

bool ShellTest::programEnded() const {
    return !bystander->isVisible();
}

void ShellTest::failGlossaryLoads(int times, const QString& reason) {
    failuresLeft = times;
    failure = reason;
}

void ShellTest::click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace lumadex::test
