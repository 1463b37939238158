// The spoken commentary: the program's own recording, and the private copy it
// plays from, copied afresh at each play.
#pragma once

#include "platform/system.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CommentarySound {
public:
    CommentarySound();
    // The player reads the copy while it plays: stopped before the copy is freed.
    ~CommentarySound();
    CommentarySound(const CommentarySound&) = delete;
    CommentarySound& operator=(const CommentarySound&) = delete;

    // From the start of the recording.
    void play();
    void stop() { player_->stop(); }

    platform::SoundPlayer& player() { return *player_; }
    // The recording, valid for the program's whole life, and its size.
    const std::uint8_t* const& recording() const { return recording_; }
    const std::size_t& size() const { return size_; }
    // The copy played from: zero-filled until the first play.
    std::unique_ptr<std::uint8_t[]>& buffer() { return buffer_; }

private:
    const std::uint8_t* recording_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::unique_ptr<platform::SoundPlayer> player_;
};
