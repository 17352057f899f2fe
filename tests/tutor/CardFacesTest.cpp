// The card faces as the tutor's pages draw them. CTest runs these tests once more at QT_SCALE_FACTOR=2, as on a
// high-density screen.
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "data/Database.h"
#include "tutor/PictureBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace lumadex;

namespace {

// A face as large as the shipped ones with detail at every pixel, so a blur or a second scaling shows.
QImage detailedFace(int id) {
    QImage face(600, 1000, QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x)
            line[x] = qRgb((x * 7 + id * 40) % 256, (y * 5) % 256, ((x ^ y) * 3) % 256);
    }
    return face;
}

// True when `part` lies in `whole` pixel for pixel, at `at` or a device pixel or two from it.
bool containsNear(const QImage& whole, const QImage& part, QPoint at) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRect place(at + QPoint(dx, dy), part.size());
            if (QRect(QPoint(), whole.size()).contains(place) &&
                whole.copy(place).convertToFormat(QImage::Format_RGB32) == part)
                return true;
        }
    return false;
}

class CardFaces : public test::TutorWindowTest {
protected:
    void SetUp() override {
        TutorWindowTest::SetUp();
        for (int id = 1; id <= 4; ++id)
            storeFace(id, detailedFace(id));
    }
    void storeFace(int id, const QImage& face) {
        Database db(folder.file(QStringLiteral("learn.dll")), Database::Access::ReadWrite);
        Statement update(db, "UPDATE tblCards SET PictureData = ? WHERE ID = ?");
        update.bindBlob(1, test::PngBytes(face)).bind(2, id).run();
    }

    // The box shows the face scaled once, straight to the screen's pixels, and turned when it is reversed.
    void expectFaceShown(PictureBox* box, int id, bool turned) { expectFaceShown(box, detailedFace(id), id, turned); }
    void expectFaceShown(PictureBox* box, const QImage& face, int id, bool turned) {
        const qreal ratio = box->devicePixelRatioF();
        const QSize device = face.size().scaled(box->innerSize() * ratio, Qt::KeepAspectRatio);
        QImage expected = face.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (turned)
            expected = expected.mirrored(true, true);
        const QImage shot = box->grab().toImage();
        ASSERT_EQ(shot.size(), box->size() * ratio) << "drawn at the screen's pixels";
        const QPoint centred((shot.width() - device.width()) / 2, (shot.height() - device.height()) / 2);
        EXPECT_TRUE(containsNear(shot, expected, centred))
            << box->objectName().toStdString() << " of card " << id << " at a pixel ratio of " << ratio;
    }
};

TEST_F(CardFaces, TheMemorizePageShowsBothFacesScaledOnceToTheScreensPixels) {
    openWindow();
    choose(true, false, false, 0);
    click(settingsControl<QPushButton>(QStringLiteral("memorizeButton")));
    for (int id = 1; id <= 2; ++id) {
        expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("uprightPicture")), id, false);
        expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("reversedPicture")), id, true);
        click(memorizeControl<QPushButton>(QStringLiteral("nextButton")));
    }
    // A new size gives new pictures of that size, also of a card shown before.
    window->resize(window->size() + QSize(120, 80));
    QCoreApplication::processEvents();
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("reversedPicture")), 3, true);
    click(memorizeControl<QPushButton>(QStringLiteral("previousButton")));
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("uprightPicture")), 2, false);
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("reversedPicture")), 2, true);
}

// A face is decoded once for the deck, but a deck chosen anew shows what learn.dll holds now (the picture tool may
// have changed it meanwhile).
TEST_F(CardFaces, ADeckChosenAnewShowsThePicturesLearnDllHoldsNow) {
    openWindow();
    choose(true, false, false, 0);
    QPushButton* memorize = settingsControl<QPushButton>(QStringLiteral("memorizeButton"));
    click(memorize);
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("uprightPicture")), 1, false);

    const QImage repainted = detailedFace(9).mirrored(true, false);
    storeFace(1, repainted);
    selectTab(1);
    click(memorize);
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("uprightPicture")), repainted, 1, false);
    expectFaceShown(memorizeControl<PictureBox>(QStringLiteral("reversedPicture")), repainted, 1, true);
}

TEST_F(CardFaces, ATestQuestionShowsItsFaceUprightOrTurnedScaledOnceToTheScreensPixels) {
    openWindow();
    choose(true, false, true, 0);
    click(settingsControl<QCheckBox>(QStringLiteral("reversedBox")));
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    for (int question = 0; question < 4; ++question) {
        const int id = testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
        const bool turned = testControl<QLabel>(QStringLiteral("reversedLabel"))->text() == QLatin1String("Reversed");
        expectFaceShown(testControl<PictureBox>(QStringLiteral("questionPicture")), id, turned);
        click(testControl<QAbstractButton>(QStringLiteral("answerOption2")));
        click(testControl<QPushButton>(QStringLiteral("nextQuestionButton")));
    }
}

} // namespace
