// The card painter run on a few cards: it must give the same bytes every time, or every build would change
// learn.dll and a review could not tell a repainted face from an untouched one.
#include "Fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString cardart() {
    // Test programs live in <build>/tests, the build tools in <build>/toolbin.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../toolbin/cardart"));
}

int paint(const QString& cards, const QString& out) {
    QProcess process;
    process.start(cardart(), {cards, out});
    process.waitForFinished(120000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CardPainter, PaintsTheSameBytesOnEveryRun) {
    lumadex::test::TempProgramFolder folder;
    QDir(folder.path()).mkpath(QStringLiteral("cards"));
    // A trump, a numbered card of each suit (each suit's scenes are their own code) and a court card.
    lumadex::test::WriteBytes(folder.file(QStringLiteral("cards/few.json")),
                              R"([{"id": 1, "name": "The Fool", "group": 0, "number": 0},
                                  {"id": 29, "name": "Seven of Cups", "group": 1},
                                  {"id": 46, "name": "Ten of Wands", "group": 2},
                                  {"id": 55, "name": "Five of Pentacles", "group": 3},
                                  {"id": 73, "name": "Nine of Swords", "group": 4},
                                  {"id": 78, "name": "King of Swords", "group": 4}])");
    const QString cards = folder.file(QStringLiteral("cards"));
    ASSERT_EQ(paint(cards, folder.file(QStringLiteral("first"))), 0);
    ASSERT_EQ(paint(cards, folder.file(QStringLiteral("second"))), 0);
    for (const int id : {1, 29, 46, 55, 73, 78}) {
        const QString name = QStringLiteral("%1.png").arg(id);
        const QByteArray first = read(folder.file(QStringLiteral("first/") + name));
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(first.isEmpty()) << "no picture painted";
        EXPECT_TRUE(first == read(folder.file(QStringLiteral("second/") + name))) << "the two runs differ";
    }
}

} // namespace
