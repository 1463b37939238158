/*
 * Plays the commentary from a writable copy of a recording built into the program, or by name when
 * the program holds no such resource. The constructor and play() both map the current language to
 * a table entry, and choose() loads that entry's bytes and makes a buffer of their size. Each play
 * compares entries first, so the buffer is replaced only when the recording differs.
 */
#include "commentary_sound.h"

#include "text/catalogue.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace {
// Czech's first: the one a language without its own falls back to.
constexpr std::array<CommentarySound::Recording, 6> kRecordings{{
    {"cs", "SND_KOMENT", "commentary"},
    {"uk", "SND_KOMENT_UK", "commentary-uk"},
    {"sk", "SND_KOMENT_SK", "commentary-sk"},
    {"en", "SND_KOMENT_EN", "commentary-en"},
    {"pl", "SND_KOMENT_PL", "commentary-pl"},
    {"de", "SND_KOMENT_DE", "commentary-de"},
}};
}  // namespace

// The reference points into the constant table, so it stays valid and its address identifies the
// recording.
const CommentarySound::Recording& CommentarySound::recordingFor(std::string_view language)
{
    const auto found = std::find_if(kRecordings.begin(), kRecordings.end(),
                                    [&](const Recording& r) { return r.language == language; });
    return found != kRecordings.end() ? *found : kRecordings.front();
}

CommentarySound::CommentarySound() : player_(std::make_unique<platform::SoundPlayer>())
{
    choose(recordingFor(text::language().code));
}

CommentarySound::~CommentarySound()
{
    player_->stop();
    buffer_.reset();
}

void CommentarySound::choose(const Recording& recording)
{
    chosen_ = &recording;
    // An entry without a resource gives size 0, which play() takes as the sign to use the name in
    // beside.
    const std::span<const std::uint8_t> bytes = platform::resourceBytes("WAVE", recording.resource);
    recording_ = bytes.data();
    size_ = bytes.size();
    buffer_ = std::make_unique<std::uint8_t[]>(size_);  // zero-filled
}

void CommentarySound::play()
{
    // The language may have changed since the last play.
    const Recording& wanted = recordingFor(text::language().code);
    // Addresses are compared, not codes: two languages that both fall back to Czech share an entry
    // and cause no reload.
    if (&wanted != chosen_) {
        // choose() frees the old buffer, so the player must have let go of it first.
        player_->stop();
        choose(wanted);
    }
    if (size_ > 0) {
        std::memcpy(buffer_.get(), recording_, size_);
        player_->play(buffer_.get(), size_);
    } else {
        player_->playBeside(wanted.beside);
    }
}
