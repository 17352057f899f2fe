/*
 * Cuts a picture to at most 256 colours by median cut. shadesOf counts each distinct colour and
 * sorts them. Boxes are index ranges partitioning that one vector, split in place until 256 exist
 * or none can split. Each box's weighted mean becomes a palette entry, and Qt maps the pixels onto
 * that table.
 */
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace cardart {

namespace {

// One distinct colour, alpha forced opaque, and how many pixels have it.
struct Shade {
    QRgb rgb;
    qint64 pixels;
};

// Half-open range [begin, end) of the shade vector.
struct Box {
    size_t begin, end;
};

int channel(QRgb rgb, int which) {
    return which == 0 ? qRed(rgb) : which == 1 ? qGreen(rgb) : qBlue(rgb);
}

std::vector<Shade> shadesOf(const QImage& image) {
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        // Reading 32-bit pixels holds because WithPalette converts to Format_RGB32 first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<Shade> shades;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        shades.push_back({it.key(), it.value()});
    // Hash order is not stable between runs; the same picture must give the same bytes.
    std::sort(shades.begin(), shades.end(), [](const Shade& a, const Shade& b) { return a.rgb < b.rgb; });
    return shades;
}

// The box, and the channel, whose spread weighs most: splitting it removes the largest error.
bool widestBox(const std::vector<Shade>& shades, const std::vector<Box>& boxes, size_t* box, int* which) {
    qint64 best = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A single shade cannot be split. Any larger box holds distinct colours, so some channel
        // has spread and a positive score; false comes only when every box is one shade.
        if (boxes[i].end - boxes[i].begin < 2)
            continue;
        for (int c = 0; c < 3; ++c) {
            int low = 255, high = 0;
            qint64 weight = 0;
            for (size_t k = boxes[i].begin; k < boxes[i].end; ++k) {
                low = std::min(low, channel(shades[k].rgb, c));
                high = std::max(high, channel(shades[k].rgb, c));
                weight += shades[k].pixels;
            }
            // Range squared times pixels: red 10..30 over 100 pixels scores 400 × 100 = 40000.
            const qint64 score = qint64(high - low) * (high - low) * weight;
            if (score > best) {
                best = score;
                *box = i;
                *which = c;
            }
        }
    }
    return best > 0;
}

void split(std::vector<Shade>& shades, std::vector<Box>& boxes, size_t index, int which) {
    const Box box = boxes[index];
    // Sorting only this range leaves other boxes' ranges intact.
    std::stable_sort(shades.begin() + qsizetype(box.begin), shades.begin() + qsizetype(box.end),
                     [which](const Shade& a, const Shade& b) { return channel(a.rgb, which) < channel(b.rgb, which); });
    qint64 total = 0;
    for (size_t k = box.begin; k < box.end; ++k)
        total += shades[k].pixels;
    size_t middle = box.begin;
    // Passes shades while the running count stays within half, never reaching the last; the next
    // step keeps at least one below. For counts 5,1,1,1 (half 4) it stops at begin and is bumped,
    // giving {5} and {1,1,1}.
    for (qint64 seen = 0; middle < box.end - 1 && seen + shades[middle].pixels <= total / 2; ++middle)
        seen += shades[middle].pixels;
    middle = std::max(middle, box.begin + 1);
    boxes[index] = {box.begin, middle};
    // The lower half keeps this index, so every other box keeps its own.
    boxes.push_back({middle, box.end});
}

QRgb average(const std::vector<Shade>& shades, const Box& box) {
    qint64 red = 0, green = 0, blue = 0, pixels = 0;
    for (size_t k = box.begin; k < box.end; ++k) {
        red += qRed(shades[k].rgb) * shades[k].pixels;
        green += qGreen(shades[k].rgb) * shades[k].pixels;
        blue += qBlue(shades[k].rgb) * shades[k].pixels;
        pixels += shades[k].pixels;
    }
    // Pixel-weighted mean per channel, truncated.
    return qRgb(int(red / pixels), int(green / pixels), int(blue / pixels));
}

} // namespace

QImage WithPalette(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<Shade> shades = shadesOf(image);
    std::vector<Box> boxes{{0, shades.size()}};
    size_t box = 0;
    int which = 0;
    // 256 is the most an Indexed8 colour table holds.
    while (boxes.size() < 256 && widestBox(shades, boxes, &box, &which))
        split(shades, boxes, box, which);
    QList<QRgb> colours;
    for (const Box& b : boxes)
        colours << average(shades, b);
    return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace cardart
