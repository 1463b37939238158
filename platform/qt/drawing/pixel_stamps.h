// The exact pixels an aliased drawing operation covers, kept by the shape of
// the operation relative to its first point. Drawn at whole-pixel offsets the
// painter covers the same pixels wherever the shape stands, so a shape seen
// before is copied row by row instead of stroked and rasterised again.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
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

    // Names a shape: its kind, pen settings and points relative to the first.
    class Key {
    public:
        static constexpr std::size_t kCapacity = 20;
        // False when the values do not fit; such shapes are not stamped.
        bool add(std::initializer_list<int> values);
        friend bool operator==(const Key&, const Key&) = default;

    private:
        friend PixelStamps;
        std::array<int, kCapacity> values_{};
        std::size_t size_ = 0;
    };

    // Paints the shape with its first point at `anchor` on `target`, in the
    // pen and brush colours given.
    using Painter = std::function<void(QImage& target, QPoint anchor, QRgb pen, QRgb brush)>;

    // The stamp of a shape seen before, or null.
    const Stamp* find(const Key& key) const;
    // Takes the stamp of a new shape, which should lie within `extent`
    // (relative to the anchor); null when it reaches beyond, so the caller
    // paints it directly.
    const Stamp* take(const Key& key, const QRect& extent, const Painter& paint);

    // Sets the stamp's pixels on an RGB32 image; false, and nothing drawn,
    // when any of them would fall outside it.
    static bool apply(const Stamp& s, QImage& image, QPoint anchor, QRgb pen, QRgb brush);

    std::size_t size() const { return stamps_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // Shapes repeat from tick to tick; a run that keeps finding new ones
    // starts over rather than growing without end.
    static constexpr std::size_t kMaxStamps = 4096;

    std::unordered_map<Key, Stamp, KeyHash> stamps_;
};

}  // namespace platform
