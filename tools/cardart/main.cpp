// Paints the card pictures at build time: one PNG per card of content/cards, named <id>.png.
//   cardart <cards folder> <output folder>
// or lays the painted pictures out on one contact sheet:
//   cardart --sheet <cards folder> <pictures folder> <sheet.png>
// The pictures depend only on the card files and this program (no clock, no randomness), so the same
// sources give the same bytes.
#include "CardFrame.h"
#include "CardList.h"
#include "ContactSheet.h"
#include "Palette.h"
#include "Style.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

namespace {

// The busiest scene takes about 45 KB at 600x1000 as a palette PNG: the limit only stops a painting gone wrong
// (noise, a lost palette) from bloating learn.dll unnoticed.
constexpr qint64 MaxPictureBytes = 96 * 1024;

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0); // the smallest file: PNG is lossless whatever the setting
    if (!writer.write(image))
        throw std::runtime_error("cannot encode a picture: " + writer.errorString().toStdString());
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

void paintPictures(const QString& cardsFolder, const QString& outputFolder) {
    const QString family = QFontInfo(cardart::SerifFont(20)).family();
    if (family != QLatin1String("Liberation Serif"))
        std::fprintf(stderr, "cardart: warning: Liberation Serif is missing, the names are set in %s\n",
                     qPrintable(family));
    if (!QDir().mkpath(outputFolder))
        throw std::runtime_error("cannot create " + outputFolder.toStdString());
    for (const cardart::CardFace& face : cardart::ReadCardFaces(cardsFolder)) {
        const QByteArray bytes = pngBytes(cardart::WithPalette(cardart::PaintCard(face)));
        if (bytes.size() > MaxPictureBytes)
            throw std::runtime_error(QStringLiteral("the picture of %1 takes %2 bytes, more than the limit of %3")
                                         .arg(face.name)
                                         .arg(bytes.size())
                                         .arg(MaxPictureBytes)
                                         .toStdString());
        writeFile(QDir(outputFolder).filePath(QStringLiteral("%1.png").arg(face.id)), bytes);
    }
}

void writeSheet(const QString& cardsFolder, const QString& picturesFolder, const QString& sheetFile) {
    const QImage sheet = cardart::ContactSheet(cardart::ReadCardFaces(cardsFolder), picturesFolder);
    writeFile(sheetFile, pngBytes(sheet));
}

} // namespace

int main(int argc, char** argv) {
    // A build machine has no display; the painter needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool sheet = args.size() == 5 && args[1] == QLatin1String("--sheet");
    if (args.size() != 3 && !sheet) {
        std::fprintf(stderr, "usage: cardart <cards folder> <output folder>\n"
                             "       cardart --sheet <cards folder> <pictures folder> <sheet.png>\n");
        return 2;
    }
    try {
        if (sheet)
            writeSheet(args[2], args[3], args[4]);
        else
            paintPictures(args[1], args[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cardart: %s\n", error.what());
        return 1;
    }
    return 0;
}
