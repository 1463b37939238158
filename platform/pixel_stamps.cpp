/*
 * Records how a small painting operation colours pixels, so that it can be repeated by filling
 * runs instead of painting again. stamp() paints once on a white sheet in two known inks and keeps
 * the runs under the key; apply() writes them at any anchor in the real colours. The key must
 * therefore tell apart all operations that paint differently.
 */
#include "pixel_stamps.h"

#include <algorithm>

namespace platform {

namespace {
// Colours no operation is painted in while its stamp is taken.
constexpr QRgb kPaper = 0xFFFFFFFFu;
constexpr QRgb kPenInk = 0xFF000000u;
constexpr QRgb kBrushInk = 0xFF0000FFu;
}  // namespace

std::size_t PixelStamps::KeyHash::operator()(const std::vector<int>& key) const
{
    std::size_t h = 1469598103934665603ull;
    for (const int v : key)
        h = (h ^ static_cast<unsigned>(v)) * 1099511628211ull;
    return h;
}

const PixelStamps::Stamp* PixelStamps::stamp(const std::vector<int>& key, int reach, const Painter& paint)
{
    if (const auto found = stamps_.find(key); found != stamps_.end())
        return found->second.cut ? nullptr : &found->second;
    // Emptying the store ends the life of every stamp handed out before, so a caller should not
    // hold a pointer across calls.
    if (stamps_.size() >= kMaxStamps)
        stamps_.clear();

    // A reach of 2 gives a 5 by 5 sheet with its anchor at (2, 2).
    const int side = 2 * reach + 1;
    QImage sheet(side, side, QImage::Format_RGB32);
    sheet.fill(kPaper);
    paint(sheet, QPoint(reach, reach), kPenInk, kBrushInk);

    Stamp s;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < side;) {
            if (row[x] == kPaper) {
                ++x;
                continue;
            }
            const QRgb ink = row[x];
            const int left = x;
            while (x < side && row[x] == ink)
                ++x;
            // Offsets are from the anchor, the right one exclusive: with a reach of 2, columns 1
            // to 3 become -1 to 2.
            s.runs.push_back({y - reach, left - reach, x - reach, ink == kPenInk ? Ink::Pen : Ink::Brush});
            // Ink on the sheet's edge may have been cut off there. Such a stamp is still kept, so
            // that asking again returns null without painting.
            s.cut = s.cut || y == 0 || y == side - 1 || left == 0 || x == side;
        }
    }
    const Stamp& kept = stamps_.emplace(key, std::move(s)).first->second;
    return kept.cut ? nullptr : &kept;
}

bool PixelStamps::apply(const Stamp& s, QImage& image, QPoint anchor, QRgb pen, QRgb brush)
{
    // All runs are checked before any is written, so a false result leaves the image untouched.
    for (const Run& r : s.runs) {
        const int y = anchor.y() + r.dy;
        if (y < 0 || y >= image.height() || anchor.x() + r.left < 0 || anchor.x() + r.right > image.width())
            return false;
    }
    for (const Run& r : s.runs) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(anchor.y() + r.dy));
        std::fill(row + anchor.x() + r.left, row + anchor.x() + r.right, r.ink == Ink::Pen ? pen : brush);
    }
    return true;
}

}  // namespace platform
