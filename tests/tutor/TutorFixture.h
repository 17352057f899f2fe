#pragma once

#include "Fixtures.h"
#include "tutor/TutorWindow.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

class QAbstractButton;

namespace lumadex::test {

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

    TempProgramFolder folder;
    QPointer<TutorWindow> window;
    RequestLog log;
};

} // namespace lumadex::test
