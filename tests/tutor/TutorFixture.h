#pragma once

#include "Fixtures.h"
#include "tutor/TutorWindow.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

class QAbstractButton;

namespace lumadex::test {

// The control of type T named `name` under `root`. A missing control fails the test (by an exception, which
// the test framework reports) rather than crashing it.
template <typename T> T* control(const QObject* root, const QString& name) {
    T* found = root ? root->findChild<T*>(name) : nullptr;
    if (!found) {
        ADD_FAILURE() << "no control named " << name.toStdString();
        throw std::runtime_error("missing control " + name.toStdString());
    }
    return found;
}

// A small learn.dll: 14 cards (IDs 1-4 Major Arcana, 5-7 Cups, 8-10 Wands, 11-12 Pentacles, 13-14 Swords),
// each named "Card <id>" with the meanings "Upright meaning of card <id>" and "Reversed meaning of card <id>",
// seven keywords "keyword <id>.<1-7>", and a 20 x 40 picture whose top half has the card's colour and whose
// bottom half is white.
void WriteFixtureDeck(const QString& path);

QColor CardColour(int id);

// What the tutor window said: what the user asked of the application, and that it closed.
struct RequestLog {
    int back = 0;
    int glossary = 0;
    int about = 0;
    int closed = 0;
};

// The tutor window, open and shown, over the fixture deck in a temporary program folder, with no stored
// preferences and its requests recorded.
class TutorWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void openWindow();
    void click(QAbstractButton* button);
    // Chooses groups, test type and level on the Settings tab by clicking, as a user would.
    void choose(bool major, bool minor, bool description, int difficulty);
    bool tabEnabled(int tab) const;
    int currentTab() const;
    void selectTab(int tab);
    // From now on, each question the window asks notes in tabsWhenAsked the tab on show as it is asked.
    void recordTabsWhenAsked();

    // The window's pages and the controls on them, found by name.
    QWidget* page(const char* name) const { return control<QWidget>(window.data(), QLatin1String(name)); }
    template <typename T> T* on(const char* pageName, const QString& name) const {
        return control<T>(page(pageName), name);
    }
    template <typename T> T* settingsControl(const QString& name) const { return on<T>("settingsPage", name); }
    template <typename T> T* memorizeControl(const QString& name) const { return on<T>("memorizePage", name); }
    template <typename T> T* testControl(const QString& name) const { return on<T>("testPage", name); }
    template <typename T> T* resultsControl(const QString& name) const { return on<T>("resultsPage", name); }
    template <typename T> T* windowControl(const QString& name) const { return control<T>(window.data(), name); }

    TempProgramFolder folder;
    QPointer<TutorWindow> window;
    RequestLog log;
    std::vector<int> tabsWhenAsked;
};

// The objectNames of the Settings page's groups of options, in their order.
inline const QStringList SuitBoxNames{"cupsBox", "wandsBox", "pentaclesBox", "swordsBox"};
inline const QStringList TestTypeNames{"descriptionTest", "keywordTest"};
inline const QStringList LevelNames{"beginnerLevel", "intermediateLevel", "advancedLevel"};

} // namespace lumadex::test
