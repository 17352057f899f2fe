#include "platform/MessageIcons.h"

#include <QIcon>
#include <QMessageBox>
#include <QStyle>

#include <cmath>

namespace lumadex {

namespace {

// The freedesktop name of each icon, which is also the name of our own drawing of it.
QString iconName(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QStringLiteral("dialog-information");
    case MsgIcon::Exclamation:
        return QStringLiteral("dialog-warning");
    case MsgIcon::Critical:
        return QStringLiteral("dialog-error");
    case MsgIcon::Question:
        return QStringLiteral("dialog-question");
    case MsgIcon::None:
        break;
    }
    return {};
}

} // namespace

QPixmap MessageIconPixmap(MsgIcon icon, int size, qreal pixelRatio) {
    const QString name = iconName(icon);
    if (name.isEmpty())
        return {};
    const QSize wanted(size, size);
    const int pixels = int(std::ceil(size * pixelRatio));
    // A theme may have the icon only as a small bitmap, which would be shown scaled up and blurred.
    const QPixmap themed = QIcon::fromTheme(name).pixmap(wanted, pixelRatio);
    if (!themed.isNull() && themed.width() >= pixels && themed.height() >= pixels)
        return themed;
    return QIcon(QStringLiteral(":/lumadex/icons/") + name + QStringLiteral(".svg")).pixmap(wanted, pixelRatio);
}

void SetMessageIcon(QMessageBox& box, MsgIcon icon) {
    if (icon == MsgIcon::None)
        return;
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(MessageIconPixmap(icon, size, box.devicePixelRatio()));
}

} // namespace lumadex
