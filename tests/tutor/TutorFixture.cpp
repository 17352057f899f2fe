/*
 * Builds the 14-card fixture deck and drives a tutor window for the window tests. SetUp installs
 * the recording platform, sends the user data folder to a per-test path, clears saved settings and
 * writes the deck to learn.dll. openWindow then builds and shows a TutorWindow whose signals bump
 * counters in log. The helpers click, choose and selectTab work the window's controls much as a
 * user would, and TearDown deletes the window.
 */
#include "TutorFixture.h"

#include "Fixtures.h"

#include "TestPlatform.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "platform/SettingsStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace lumadex::test {

// Hue steps of 25 degrees give cards 1 to 14 distinct hues, 25 up to 350; card 15 would wrap round
// to 15.
QColor CardColour(int id) {
    return QColor::fromHsv((id * 25) % 360, 200, 200);
}

namespace {

QByteArray picture(int id) {
    // A 20 by 40 picture: the top 20 by 20 square in the card's colour, the lower half left white.
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, CardColour(id));
    return PngBytes(image);
}

int groupOf(int id) {
    // Ids 1 to 4 are group 0, 5 to 7 group 1, 8 to 10 group 2, 11 and 12 group 3, 13 and 14 group
    // 4, so 4, 3, 3, 2 and 2 cards; card 9, for one, is in group 2.
    return id <= 4 ? 0 : id <= 7 ? 1 : id <= 10 ? 2 : id <= 12 ? 3 : 4;
}

} // namespace

void WriteFixtureDeck(const QString& path) {
    Database db(path, Database::Access::Create);
    db.exec(schema::CardsTable);
    db.exec(schema::KeywordsTable);
    // All 112 inserts, 14 cards and 98 keywords, share one transaction, committed at the end.
    Transaction transaction(db);
    // Group is quoted because it is an SQL keyword.
    Statement card(db, "INSERT INTO tblCards (ID, Name, \"Group\", PictureData, normalmeaning, ReversedMeaning) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
    Statement keyword(db, "INSERT INTO tblKeywords VALUES (?, ?, ?, ?)");
    int keywordId = 1;
    for (int id = 1; id <= 14; ++id) {
        const QString name = QStringLiteral("Card %1").arg(id);
        card.bind(1, id).bind(2, name).bind(3, groupOf(id)).bindBlob(4, picture(id));
        card.bind(5, QStringLiteral("Upright meaning of card %1").arg(id));
        card.bind(6, QStringLiteral("Reversed meaning of card %1").arg(id));
        card.run();
        // reset lets the same prepared statement be bound and run again for the next card.
        card.reset();
        for (int k = 1; k <= 7; ++k) {
            // Keyword ids run on from 1 across all cards; each text reads like "keyword 3.5" for
            // card 3's fifth keyword.
            keyword.bind(1, keywordId++).bind(2, id).bind(3, name);
            keyword.bind(4, QStringLiteral("keyword %1.%2").arg(id).arg(k));
            keyword.run();
            keyword.reset();
        }
    }
    transaction.commit();
}

void TutorWindowTest::SetUp() {
    InstallRecordingPlatform();
    // Each test starts with no learning history of its own.
    qputenv("XDG_DATA_HOME", folder.file(QStringLiteral("userdata")).toUtf8());
    // Removing the Settings group drops defaults saved by an earlier test, such as DueOnly.
    QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName())
        .remove(QStringLiteral("Settings"));
    WriteFixtureDeck(folder.file(QStringLiteral("learn.dll")));
}

void TutorWindowTest::openWindow() {
    window = new TutorWindow;
    // Each signal only counts into log, so tests can check how often the window asked for it.
    QObject::connect(window, &TutorWindow::backRequested, [this] { ++log.back; });
    QObject::connect(window, &TutorWindow::glossaryRequested, [this] { ++log.glossary; });
    QObject::connect(window, &TutorWindow::aboutRequested, [this] { ++log.about; });
    QObject::connect(window, &TutorWindow::closed, [this] { ++log.closed; });
    window->show();
}

void TutorWindowTest::TearDown() {
    delete window.data();
}

void TutorWindowTest::click(QAbstractButton* button) {
    // A hidden control fails the test at once rather than taking a click no user could give it.
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    // A check box or option reacts only on its box and caption, which start at its left edge.
    const bool boxAtLeft = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    // For a 200-pixel-wide check box the click lands at x 8; for one 10 wide, at x 5.
    const QPoint at = boxAtLeft ? QPoint(qMin(8, button->width() / 2), button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void TutorWindowTest::choose(bool major, bool minor, bool description, int difficulty) {
    auto* majorArcana = settingsControl<QCheckBox>(QStringLiteral("majorArcana"));
    auto* minorArcana = settingsControl<QCheckBox>(QStringLiteral("minorArcana"));
    // A click toggles, so each box is clicked only when its state differs from the one wanted.
    if (majorArcana->isChecked() != major)
        click(majorArcana);
    if (minorArcana->isChecked() != minor)
        click(minorArcana);
    click(settingsControl<QRadioButton>(TestTypeNames[description ? 0 : 1]));
    click(settingsControl<QRadioButton>(LevelNames[difficulty]));
}

bool TutorWindowTest::tabEnabled(int tab) const {
    return windowControl<QTabWidget>(QStringLiteral("tabs"))->isTabEnabled(tab);
}

int TutorWindowTest::currentTab() const {
    return windowControl<QTabWidget>(QStringLiteral("tabs"))->currentIndex();
}

void TutorWindowTest::recordTabsWhenAsked() {
    // The earlier handler is captured by value and still answers; this wrapper only notes which
    // tab was current as each message box opened.
    platform().messageBox = [this, answering = platform().messageBox](QWidget* owner, const QString& text, MsgIcon icon,
                                                                      MsgButtons buttons) {
        tabsWhenAsked.push_back(currentTab());
        return answering(owner, text, icon, buttons);
    };
}

void TutorWindowTest::selectTab(int tab) {
    windowControl<QTabWidget>(QStringLiteral("tabs"))->setCurrentIndex(tab);
}

} // namespace lumadex::test
