#include "data/PalettePng.h"

#include <QImageReader>

#include <png.h>

#include <array>

namespace lumadex {

namespace {

// Big-endian 32-bit number at `at`, as PNG writes lengths.
quint32 bigEndian32(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Only the chunks the faces are written with: a colour space, gamma, transparency or text would make Qt's image
// differ from libpng's, so such a file goes to Qt. The resolution (pHYs) is not carried over; nothing drawn uses it.
bool hasOnlyPlainChunks(QByteArrayView bytes) {
    constexpr qsizetype ChunkFrame = 12; // length, type, CRC
    for (qsizetype at = 8; at + ChunkFrame <= bytes.size();) {
        const quint32 length = bigEndian32(bytes, at);
        if (length > quint32(bytes.size() - at - ChunkFrame))
            return false;
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        if (type == "IEND") // Qt reads it to the end and refuses the picture when its fixed CRC is wrong
            return length == 0 && bytes.sliced(at + 8, 4) == QByteArrayView("\xae\x42\x60\x82", 4);
        if (type != "IHDR" && type != "PLTE" && type != "IDAT" && type != "pHYs")
            return false;
        at += ChunkFrame + qsizetype(length);
    }
    return false;
}

// What IHDR says, read from its fixed place behind the signature: the fast path is only for what it was made for.
bool isPlainPalettePng(QByteArrayView bytes) {
    constexpr qsizetype BitDepth = 24, ColourType = 25, Interlace = 28;
    return bytes.size() > 33 && bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)) &&
           bytes[BitDepth] == 8 && bytes[ColourType] == PNG_COLOR_TYPE_PALETTE && bytes[Interlace] == 0 &&
           hasOnlyPlainChunks(bytes);
}

// Frees libpng's reading state on every way out.
struct PngRead {
    png_image image{};
    PngRead() { image.version = PNG_IMAGE_VERSION; }
    ~PngRead() { png_image_free(&image); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
};

} // namespace

QImage decodePalettePng(QByteArrayView bytes) {
    if (!isPlainPalettePng(bytes))
        return QImage();
    PngRead read;
    if (!png_image_begin_read_from_memory(&read.image, bytes.data(), size_t(bytes.size())))
        return QImage();
    // With transparency or a colour space other than sRGB, libpng would change the colours where Qt does not.
    if (read.image.format != PNG_FORMAT_RGB_COLORMAP || (read.image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) ||
        read.image.colormap_entries < 1 || read.image.colormap_entries > 256)
        return QImage();
    // A crafted header may claim any size: keep to the limit Qt's own readers keep to.
    if (quint64(read.image.width) * read.image.height > quint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return QImage();
    QImage picture(int(read.image.width), int(read.image.height), QImage::Format_Indexed8);
    if (picture.isNull())
        return QImage(); // too large to hold
    std::array<png_color, 256> colours{};
    if (!png_image_finish_read(&read.image, nullptr, picture.bits(), int(picture.bytesPerLine()), colours.data()))
        return QImage();
    const int count = int(read.image.colormap_entries);
    QList<QRgb> table;
    table.reserve(count);
    for (int i = 0; i < count; ++i)
        table << qRgb(colours[size_t(i)].red, colours[size_t(i)].green, colours[size_t(i)].blue);
    picture.setColorTable(table);
    // A pixel naming a colour the palette lacks shows the first one, as Qt's reader does it.
    if (count < 256)
        for (int y = 0; y < picture.height(); ++y) {
            uchar* line = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x)
                if (line[x] >= count)
                    line[x] = 0;
        }
    return picture;
}

} // namespace lumadex
