// The exact pixels an aliased drawing operation covers, kept by the shape of
// the operation relative to its first point. Drawn at whole-pixel offsets the
// painter covers the same pixels wherever the shape stands, so a shape seen
// before is copied row by row instead of stroked and rasterised again.
#pragma once

#include <QImage>
#include <QPoint>

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace platform {

class PixelStamps {
public:
    // Which of the two colours of an operation a pixel takes.
    enum class Ink : unsigned char { Pen, Brush };

    // One row of covered pixels, relative to the anchor; right is exclusive.
    struct Run {
        int dy;
        int left;
        int right;
        Ink ink;
    };
    struct Stamp {
        std::vector<Run> runs;
        bool cut = false;  // reached the edge of the sheet it was taken on
    };

    // Paints the shape with its first point at `anchor` on `target`, in the
    // pen and brush colours given.
    using Painter = std::function<void(QImage& target, QPoint anchor, QRgb pen, QRgb brush)>;

    // The shape is named by `key` (its relative points and pen settings) and
    // should reach at most `reach` pixels from the anchor in every direction;
    // null when it reaches further, so the caller paints it directly.
    const Stamp* stamp(const std::vector<int>& key, int reach, const Painter& paint);

    // Sets the stamp's pixels on an RGB32 image; false, and nothing drawn,
    // when any of them would fall outside it.
    static bool apply(const Stamp& s, QImage& image, QPoint anchor, QRgb pen, QRgb brush);

    std::size_t size() const { return stamps_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const std::vector<int>& key) const;
    };
    // Shapes repeat from tick to tick; a run that keeps finding new ones
    // starts over rather than growing without end.
    static constexpr std::size_t kMaxStamps = 4096;

    std::unordered_map<std::vector<int>, Stamp, KeyHash> stamps_;
};

}  // namespace platform
