// Reads a RIFF/WAVE image in memory: walks every chunk wherever it stands,
// honours pad bytes, and refuses a malformed image without reading past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct WaveImage {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;   // frames per second
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;   // bytes per frame
    std::uint16_t bitsPerSample = 0;
    std::size_t samplesOffset = 0;  // of the "data" chunk's body in the image
    std::size_t samplesSize = 0;    // bytes

    // Only uncompressed PCM is accepted.
    static std::optional<WaveImage> read(const std::uint8_t* image, std::size_t size);
};

}  // namespace platform
