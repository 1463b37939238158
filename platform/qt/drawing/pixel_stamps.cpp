/*
 * Paints a shape once on a blank sheet and keeps it as horizontal runs of pen or brush relative to
 * an anchor, so that drawing it again is only row fills in whatever colours are given. A key of
 * integers identifies the shape: find looks it up, take paints it if missing, and apply writes it
 * to an image.
 */
#include "platform/qt/drawing/pixel_stamps.h"

#include <algorithm>

namespace platform {

namespace {
// Colours no operation is painted in while its stamp is taken.
constexpr QRgb kPaper = 0xFFFFFFFFu;
// Opaque like RGB32 pixels, since the scan compares whole values.
constexpr QRgb kPenInk = 0xFF000000u;
constexpr QRgb kBrushInk = 0xFF0000FFu;
}  // namespace

bool PixelStamps::Key::add(std::initializer_list<int> values)
{
    // A group that does not fit is refused whole, leaving the key as it was.
    if (size_ + values.size() > kCapacity)
        return false;
    for (const int v : values)
        values_[size_++] = v;
    return true;
}

std::size_t PixelStamps::KeyHash::operator()(const Key& key) const
{
    std::size_t h = 1469598103934665603ull;
    // The cast keeps a negative value from setting bits above the low 32.
    for (std::size_t i = 0; i < key.size_; ++i)
        h = (h ^ static_cast<unsigned>(key.values_[i])) * 1099511628211ull;
    return h;
}

const PixelStamps::Stamp* PixelStamps::find(const Key& key) const
{
    const auto found = stamps_.find(key);
    return found == stamps_.end() || found->second.cut ? nullptr : &found->second;
}

const PixelStamps::Stamp* PixelStamps::take(const Key& key, const QRect& extent, const Painter& paint)
{
    if (const auto found = stamps_.find(key); found != stamps_.end())
        return found->second.cut ? nullptr : &found->second;
    // Pointers handed out earlier end here.
    if (stamps_.size() >= kMaxStamps)
        stamps_.clear();

    QImage sheet(extent.size(), QImage::Format_RGB32);
    sheet.fill(kPaper);
    // With an extent starting at (-3, -3) the anchor lands on (3, 3) of the sheet, and ink at row
    // 1 is stored as dy -2.
    paint(sheet, -extent.topLeft(), kPenInk, kBrushInk);

    Stamp s;
    const int w = sheet.width(), h = sheet.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < w;) {
            if (row[x] == kPaper) {
                ++x;
                continue;
            }
            const QRgb ink = row[x];
            const int left = x;
            while (x < w && row[x] == ink)
                ++x;
            // The right end is exclusive, and any ink but the pen's counts as brush, so painting
            // must be aliased.
            s.runs.push_back({y + extent.top(), left + extent.left(), x + extent.left(),
                              ink == kPenInk ? Ink::Pen : Ink::Brush});
            // Ink on the border may continue outside, so the extent needs a blank margin.
            s.cut = s.cut || y == 0 || y == h - 1 || left == 0 || x == w;
        }
    }
    // Cut stamps are kept too, which saves painting them again.
    const Stamp& kept = stamps_.emplace(key, std::move(s)).first->second;
    return kept.cut ? nullptr : &kept;
}

bool PixelStamps::apply(const Stamp& s, QImage& image, QPoint anchor, QRgb pen, QRgb brush)
{
    // All runs are checked before the first write, so a refusal leaves the image untouched.
    for (const Run& r : s.runs) {
        const int y = anchor.y() + r.dy;
        if (y < 0 || y >= image.height() || anchor.x() + r.left < 0 || anchor.x() + r.right > image.width())
            return false;
    }
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Run& r : s.runs) {
        auto* row = reinterpret_cast<QRgb*>(bits + (anchor.y() + r.dy) * stride);
        std::fill(row + anchor.x() + r.left, row + anchor.x() + r.right, r.ink == Ink::Pen ? pen : brush);
    }
    return true;
}

}  // namespace platform
