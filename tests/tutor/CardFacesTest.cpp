// The card faces as the tutor's pages draw them. CTest runs these tests once more at QT_SCALE_FACTOR=2, as on a
// high-density screen.
#include "TestPlatform.h"
#include "TutorFixture.h"
#include "data/CardPictures.h"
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

// Where learn.dll has a small copy of a face (here in other colours, so it is known which one is shown), a box it
// fills without enlarging shows the copy, and a box that needs more pixels the stored face: on a denser screen at
// once, on an ordinary one when the window is made larger.
class SmallCopies : public CardFaces {
protected:
    void SetUp() override {
        CardFaces::SetUp();
        Database db(folder.file(QStringLiteral("learn.dll")), Database::Access::ReadWrite);
        for (int id = 1; id <= 4; ++id)
            storeCardPicture(db, id, test::PngBytes(detailedFace(id)));
        Statement mark(db, "UPDATE tblSmallPictures SET PictureData = ? WHERE CardID = ?");
        for (int id = 1; id <= 4; ++id) {
            mark.bindBlob(1, test::PngBytes(smallCopy(id))).bind(2, id).run();
            mark.reset();
        }
    }
    static QImage smallCopy(int id) { return detailedFace(id + 20).scaled(300, 500); }

    void expectRightFaceShown(PictureBox* box, int id, bool turned) {
        const QSize device = (QSizeF(box->innerSize()) * box->devicePixelRatioF()).toSize();
        expectFaceShown(box, isLargeEnough(QSize(300, 500), device) ? smallCopy(id) : detailedFace(id), id, turned);
    }
    // Lets a box that has grown paint and ask for the larger face.
    void growWindow() {
        window->resize(1500, 1300);
        QCoreApplication::processEvents();
        for (PictureBox* box : window->findChildren<PictureBox*>())
            if (box->isVisible())
                box->repaint();
        QCoreApplication::processEvents();
    }
};

TEST_F(SmallCopies, TheMemorizePageShowsTheCopyItsBoxesNeed) {
    openWindow();
    choose(true, false, false, 0);
    click(settingsControl<QPushButton>(QStringLiteral("memorizeButton")));
    auto* upright = memorizeControl<PictureBox>(QStringLiteral("uprightPicture"));
    auto* reversed = memorizeControl<PictureBox>(QStringLiteral("reversedPicture"));
    for (int id = 1; id <= 2; ++id) {
        expectRightFaceShown(upright, id, false);
        expectRightFaceShown(reversed, id, true);
        click(memorizeControl<QPushButton>(QStringLiteral("nextButton")));
    }
    growWindow();
    ASSERT_FALSE(isLargeEnough(QSize(300, 500), upright->innerSize())) << "the window did not grow enough";
    expectFaceShown(upright, 3, false);
    expectFaceShown(reversed, 3, true);
}

TEST_F(SmallCopies, ATestQuestionShowsTheCopyItsBoxNeeds) {
    openWindow();
    choose(true, false, true, 0);
    click(settingsControl<QPushButton>(QStringLiteral("testButton")));
    auto* box = testControl<PictureBox>(QStringLiteral("questionPicture"));
    const int id = testControl<QLabel>(QStringLiteral("cardName"))->text().section(QLatin1Char(' '), 1).toInt();
    expectRightFaceShown(box, id, false);
    growWindow();
    ASSERT_FALSE(isLargeEnough(QSize(300, 500), box->innerSize())) << "the window did not grow enough";
    expectFaceShown(box, id, false);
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
