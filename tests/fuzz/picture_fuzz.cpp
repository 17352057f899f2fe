// libFuzzer target for card pictures: any bytes decode without a crash, and the picture is the one Qt's own reader
// makes of the same bytes, whether libpng's palette path or Qt read it.
#include "data/CardPictures.h"

#include <QImage>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumadex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage ours = decodePicture(bytes);
    const QImage qt = QImage::fromData(bytes);
    if (ours.isNull() != qt.isNull())
        std::abort();
    if (!ours.isNull() &&
        ours.convertToFormat(QImage::Format_ARGB32) != qt.convertToFormat(QImage::Format_ARGB32))
        std::abort();
    return 0;
}
