// The desktop's message box, as the user sees it. CTest runs these once more at QT_SCALE_FACTOR=2, as on a
// high-density screen, where a picture drawn for 1x would be shown scaled up and blurred.
#include "platform/Platform.h"

#include "TestPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lumadex;

namespace {

// The icon the desktop's box showed for `icon`; the box is answered as soon as it is up.
QPixmap shownIcon(MsgIcon icon) {
    const Platform before = platform();
    InstallDesktopPlatform();
    QPixmap shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->iconPixmap();
        box->buttons().constFirst()->click();
    });
    platform().messageBox(nullptr, QStringLiteral("Files Needed To Run Lumadex Is Missing"), icon, MsgButtons::Ok);
    platform() = before;
    return shown;
}

TEST(MessageBoxIcon, EachIsDrawnWholeAtTheScreensPixelRatio) {
    const qreal ratio = qApp->devicePixelRatio();
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    std::vector<QImage> drawn;
    for (MsgIcon icon : {MsgIcon::Information, MsgIcon::Exclamation, MsgIcon::Critical, MsgIcon::Question}) {
        const QPixmap pixmap = shownIcon(icon);
        ASSERT_FALSE(pixmap.isNull()) << int(icon);
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << int(icon);
        EXPECT_EQ(pixmap.width(), qRound(size * ratio)) << int(icon);
        EXPECT_EQ(pixmap.height(), qRound(size * ratio)) << int(icon);
        for (const QImage& other : drawn)
            EXPECT_NE(pixmap.toImage(), other) << "each kind of message has its own picture";
        drawn.push_back(pixmap.toImage());
    }
}

TEST(MessageBoxIcon, PlainMessagesHaveNone) {
    EXPECT_TRUE(shownIcon(MsgIcon::None).isNull());
}

} // namespace
