#include "TutorFixture.h"

#include "Fixtures.h"

#include "TestPlatform.h"
#include "platform/SettingsStore.h"
#include "tutor/SettingsTab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace lumadex::test {

QColor CardColour(int id) {
    return QColor::fromHsv((id * 25) % 360, 200, 200);
}

namespace {

QByteArray pictureHex(int id) {
    QImage image(20, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, CardColour(id));
    return PngBytes(image).toHex();
}

int groupOf(int id) {
    return id <= 4 ? 0 : id <= 7 ? 1 : id <= 10 ? 2 : id <= 12 ? 3 : 4;
}

} // namespace

void WriteFixtureDeck(const QString& path) {
    QByteArray sql = "CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, \"Group\" INTEGER NOT NULL, "
                     "PictureData BLOB, normalmeaning TEXT, ReversedMeaning TEXT);"
                     "CREATE TABLE tblKeywords (Id INTEGER PRIMARY KEY, CardID INTEGER NOT NULL, CardName TEXT, "
                     "Keyword TEXT);"
                     "BEGIN;";
    int keywordId = 1;
    for (int id = 1; id <= 14; ++id) {
        sql += QStringLiteral("INSERT INTO tblCards VALUES (%1, 'Card %1', %2, X'%3', 'Upright meaning of card %1', "
                              "'Reversed meaning of card %1');")
                   .arg(id)
                   .arg(groupOf(id))
                   .arg(QString::fromLatin1(pictureHex(id)))
                   .toUtf8();
        for (int k = 1; k <= 7; ++k)
            sql += QStringLiteral("INSERT INTO tblKeywords VALUES (%1, %2, 'Card %2', 'keyword %2.%3');")
                       .arg(keywordId++)
                       .arg(id)
                       .arg(k)
                       .toUtf8();
    }
    sql += "COMMIT;";
    ExecSql(path, {sql.constData()});
}

void TutorWindowTest::SetUp() {
    InstallRecordingPlatform();
    QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsAppName(), SettingsAppName())
        .remove(QStringLiteral("Settings"));
    WriteFixtureDeck(folder.file(QStringLiteral("learn.dll")));
}

void TutorWindowTest::openWindow() {
    window = new TutorWindow;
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
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    // A check box or option reacts only on its box and caption, which start at its left edge.
    const bool boxAtLeft = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    const QPoint at = boxAtLeft ? QPoint(qMin(8, button->width() / 2), button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void TutorWindowTest::choose(bool major, bool minor, bool description, int difficulty) {
    SettingsTab* settings = window->settingsTab;
    if (settings->chkMajor->isChecked() != major)
        click(settings->chkMajor);
    if (settings->chkMinor->isChecked() != minor)
        click(settings->chkMinor);
    click(settings->optTestType[description ? 0 : 1]);
    click(settings->optDifficulty[size_t(difficulty)]);
}

bool TutorWindowTest::tabEnabled(int tab) const {
    return window->SSTab1->isTabEnabled(tab);
}

int TutorWindowTest::currentTab() const {
    return window->SSTab1->currentIndex();
}

} // namespace lumadex::test
