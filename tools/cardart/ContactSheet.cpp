/*
 * Lays every given face's picture out on one RGB sheet of six rows of fourteen 300 by 500 cells,
 * with 12-pixel gaps around and between them. For each face it loads <id>.png from the pictures
 * folder and finds its cell with cellOf. It then scales the picture to fit that cell, keeping its
 * proportions, and centres it there. A missing or unreadable picture throws, so no partly painted
 * sheet is returned.
 */
#include "ContactSheet.h"

#include <QDir>
#include <QPainter>

#include <map>
#include <stdexcept>

namespace cardart {

namespace {

constexpr int Columns = 14;
constexpr int Gap = 12;

// The row and column of a face: trumps fill two rows of eleven, each suit one row of fourteen.
QPoint cellOf(const CardFace& face) {
    // Trump 13 lands in column 2 of row 1. Suit ranks 1 to 14 take columns 0 to 13, so the King
    // fills the last of the fourteen.
    if (face.group == Group::Major)
        return {face.rank % 11, face.rank / 11};
    static const std::map<Group, int> suitRows = {
        {Group::Cups, 2}, {Group::Wands, 3}, {Group::Pentacles, 4}, {Group::Swords, 5}};
    return {face.rank - 1, suitRows.at(face.group)};
}

} // namespace

QImage ContactSheet(const std::vector<CardFace>& faces, const QString& picturesFolder) {
    const QSize cell(300, 500);
    // With these sizes the sheet is 14 × 312 + 12 = 4380 pixels wide and 6 × 512 + 12 = 3084 tall.
    QImage sheet(Columns * (cell.width() + Gap) + Gap, 6 * (cell.height() + Gap) + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x4a, 0x46, 0x4e));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const CardFace& face : faces) {
        const QString path = QDir(picturesFolder).filePath(QStringLiteral("%1.png").arg(face.id));
        const QImage picture(path);
        if (picture.isNull())
            throw std::runtime_error(QStringLiteral("cannot read the picture %1").arg(path).toStdString());
        const QPoint at = cellOf(face);
        const QImage small = picture.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint corner(Gap + at.x() * (cell.width() + Gap), Gap + at.y() * (cell.height() + Gap));
        p.drawImage(corner + QPoint(cell.width() - small.width(), cell.height() - small.height()) / 2, small);
    }
    p.end();
    return sheet;
}

} // namespace cardart
