/*
 * Checks the outer header, then walks the chunks once, noting the format's fields and where the
 * samples lie. The samples are not copied: the result holds an offset and a size into the caller's
 * image, which must outlive their use. Each size read from the image is compared with the bytes
 * left before it is added to a position, so the sums cannot wrap.
 */
#include "platform/core/wave_image.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatMinimum = 16;

std::uint16_t readU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t readU32(const std::uint8_t* p)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 128 or more would
    // overflow.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool hasTag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WaveImage> WaveImage::read(const std::uint8_t* image, std::size_t size)
{
    if (image == nullptr || size < 12 || !hasTag(image, "RIFF") || !hasTag(image + 8, "WAVE"))
        return std::nullopt;
    const std::size_t riffSize = readU32(image + 4);
    // At least 4 for the "WAVE" tag, which puts the end at 12 or later, so the subtraction in the
    // loop starts from zero or more. Bytes after the end are ignored.
    if (riffSize < 4 || riffSize > size - kChunkHeader)
        return std::nullopt;
    const std::size_t end = kChunkHeader + riffSize;

    WaveImage wave;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t pos = 12;
    while (end - pos >= kChunkHeader) {
        const std::uint8_t* header = image + pos;
        const std::size_t bodySize = readU32(header + 4);
        const std::size_t body = pos + kChunkHeader;
        if (bodySize > end - body)
            return std::nullopt;  // runs past the end
        if (hasTag(header, "fmt ")) {
            if (bodySize < kFormatMinimum)
                return std::nullopt;
            const std::uint8_t* f = image + body;
            if (readU16(f) != kFormatPcm)
                return std::nullopt;
            wave.channels = readU16(f + 2);
            wave.sampleRate = readU32(f + 4);
            wave.byteRate = readU32(f + 8);
            wave.blockAlign = readU16(f + 12);
            wave.bitsPerSample = readU16(f + 14);
            haveFormat = true;
        } else if (hasTag(header, "data") && !haveData) {
            wave.samplesOffset = body;
            wave.samplesSize = bodySize;
            haveData = true;
        }
        // Odd-sized chunks are followed by a pad byte, which may be missing at the end.
        const std::size_t next = bodySize + (bodySize & 1);
        // A body of 5 bytes takes 6 with its pad; with just 5 left the walk ends here, still a
        // success, and the position never passes the end.
        if (next >= end - body)
            break;
        pos = body + next;
    }
    if (!haveFormat || !haveData || wave.channels == 0 || wave.blockAlign == 0 || wave.sampleRate == 0)
        return std::nullopt;
    return wave;
}

}  // namespace platform
