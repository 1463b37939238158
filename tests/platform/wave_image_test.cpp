// The in-memory WAVE reader on small hand-built images, well-formed and not.
#include "platform/core/wave_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using platform::WaveImage;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first whatever the host's byte order: 44100, 0xAC44, goes in as 44 AC 00 00.
void Put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A chunk with its pad byte when the body is odd (unless told to leave it out).
Bytes Chunk(const std::string& tag, const Bytes& body, bool pad = true)
{
    Bytes b(tag.begin(), tag.end());
    // The size field counts the body alone, without header or pad: a 13-byte body is written as 13
    // but takes 8 + 13 + 1 = 22 bytes.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2)
        b.push_back(0);
    return b;
}

// The 16-byte body of a fmt chunk, 24 bytes with its header; the offsets expected below count on
// that.
Bytes Format(std::uint16_t tag = 1, std::uint16_t channels = 1, std::uint32_t rate = 44100,
             std::uint16_t bits = 16)
{
    Bytes f;
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    // Byte rate and block align follow from the other fields: 44100 * 1 * 16 / 8 = 88200 and 1 *
    // 16 / 8 = 2. With no channels both become 0.
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return f;
}

// sizeAdjust changes only the size written in the header, not the bytes that follow, so 2 makes
// the image claim two bytes more than it has.
Bytes Riff(const std::vector<Bytes>& chunks, int sizeAdjust = 0)
{
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    Put32(b, static_cast<std::uint32_t>(static_cast<int>(body.size()) + sizeAdjust));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Four 16-bit samples, 1 to 4, low byte first.
const Bytes kSamples = {1, 0, 2, 0, 3, 0, 4, 0};

}  // namespace

TEST(WaveImage, FindsFormatAndSamplesWhereverTheyStand)
{
    struct Row { const char* name; Bytes image; std::size_t offset; };
    // An even body takes no pad: 8 + 602 = 610 bytes.
    const Bytes bext = Chunk("bext", Bytes(602, 0));
    const Bytes oddInfo = Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 1, 0, 0, 0, 'x'});  // odd, padded
    // Offsets count from the start of the image: 12 for RIFF, size and WAVE, then the whole chunks
    // before data, then the 8 bytes of data's own header.
    const Row rows[] = {
        {"plain fmt then data", Riff({Chunk("fmt ", Format()), Chunk("data", kSamples)}), 12 + 24 + 8},
        {"bext before fmt", Riff({bext, Chunk("fmt ", Format()), Chunk("data", kSamples)}), 12 + 610 + 24 + 8},
        {"odd chunk before data, pad honoured", Riff({Chunk("fmt ", Format()), oddInfo, Chunk("data", kSamples)}),
         12 + 24 + 8 + 14 + 8},
        {"data before fmt, INFO after", Riff({Chunk("data", kSamples), Chunk("fmt ", Format()), oddInfo}), 12 + 8},
        {"odd last chunk without its pad", Riff({Chunk("fmt ", Format()), Chunk("data", kSamples),
                                               Chunk("note", {'a', 'b', 'c'}, false)}), 12 + 24 + 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto wave = WaveImage::read(r.image.data(), r.image.size());
        // Stops the test here, as the lines below dereference the result.
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->sampleRate, 44100u);
        EXPECT_EQ(wave->byteRate, 88200u);
        EXPECT_EQ(wave->blockAlign, 2);
        EXPECT_EQ(wave->bitsPerSample, 16);
        EXPECT_EQ(wave->samplesOffset, r.offset);
        EXPECT_EQ(wave->samplesSize, kSamples.size());
        // The low byte of the second sample, so the offset is checked against the image's bytes as
        // well as the row's sum.
        EXPECT_EQ(r.image[wave->samplesOffset + 2], 2);
    }
}

TEST(WaveImage, RefusesMalformedImages)
{
    Bytes truncatedData = Riff({Chunk("fmt ", Format()), Chunk("data", kSamples)});
    // The low byte of data's size, at 40: 8 becomes 200 in an image of 52 bytes, while the RIFF
    // size stays right.
    truncatedData[12 + 24 + 4] = 200;  // the data chunk claims more than there is
    const Bytes notRiff = {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    Bytes hugeChunk = Riff({Chunk("fmt ", Format()), Chunk("data", kSamples)});
    // The fmt size becomes 0xFFFFFFFF. Added to the body's offset of 20 in 32 bits it would wrap
    // to 19, which looks inside the image.
    hugeChunk[12 + 4] = 0xFF, hugeChunk[12 + 5] = 0xFF, hugeChunk[12 + 6] = 0xFF, hugeChunk[12 + 7] = 0xFF;
    const Bytes format = Format();
    // Ends halfway through the byte rate, before block align and bits.
    const Bytes shortFormat(format.begin(), format.begin() + 10);
    struct Row { const char* name; Bytes image; };
    const Row rows[] = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
        {"RIFF size past the end", Riff({Chunk("fmt ", Format()), Chunk("data", kSamples)}, 2)},
        {"chunk past the end", truncatedData},
        {"chunk size near 4 GiB", hugeChunk},
        {"no fmt", Riff({Chunk("data", kSamples)})},
        {"no data", Riff({Chunk("fmt ", Format())})},
        {"not PCM", Riff({Chunk("fmt ", Format(3)), Chunk("data", kSamples)})},
        {"short fmt", Riff({Chunk("fmt ", shortFormat), Chunk("data", kSamples)})},
        {"no channels", Riff({Chunk("fmt ", Format(1, 0)), Chunk("data", kSamples)})},
        {"header cut short", Bytes{'R', 'I', 'F', 'F', 4, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A copy of exactly the image's size, so that a read past it shows under the sanitizers.
        const auto copy = std::make_unique<std::uint8_t[]>(r.image.size());
        std::copy(r.image.begin(), r.image.end(), copy.get());
        // The empty image goes in as null with size 0; make_unique gives a non-null pointer even
        // for no elements.
        EXPECT_FALSE(WaveImage::read(r.image.empty() ? nullptr : copy.get(), r.image.size()).has_value());
    }
}
