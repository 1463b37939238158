// The WAVE reader fed any bytes: it must not crash nor read past the image,
// and an image it accepts must hold what it says. The standard entry point,
// so that libFuzzer could drive it as well as our own driver.
#include "platform/core/wave_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "WaveImage::read accepted an image %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto wave = platform::WaveImage::read(data, size);
    if (!wave)
        return 0;
    // The player is given these bytes: touching each shows a bad range under the sanitizers.
    if (wave->samplesOffset > size || wave->samplesSize > size - wave->samplesOffset)
        fail("whose samples run past it");
    if (wave->channels == 0 || wave->blockAlign == 0 || wave->sampleRate == 0)
        fail("with no channels, frames or rate");
    unsigned sum = 0;
    for (std::size_t i = 0; i < wave->samplesSize; ++i)
        sum += data[wave->samplesOffset + i];
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
