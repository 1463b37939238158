// The spoken commentary: the program's own recording in the language chosen
// when it is played (Czech where a language has none), and the private copy
// it plays from, copied afresh at each play.
#pragma once

#include "platform/system.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class CommentarySound {
public:
    // A language's recording: the program's resource ("WAVE", resource), or
    // where the program keeps it beside itself rather than in it (the page),
    // the sound of that name there.
    struct Recording {
        std::string_view language;
        std::string_view resource;
        std::string_view beside;
    };
    // The recording of a language code; Czech's for one that has none.
    static const Recording& recordingFor(std::string_view language);

    CommentarySound();
    // The player reads the copy while it plays: stopped before the copy is freed.
    ~CommentarySound();
    CommentarySound(const CommentarySound&) = delete;
    CommentarySound& operator=(const CommentarySound&) = delete;

    // From the start of the recording of the language chosen now.
    void play();
    void stop() { player_->stop(); }

    platform::SoundPlayer& player() { return *player_; }
    // The recording last chosen, valid for the program's whole life, and its
    // size; none where the program keeps it beside itself.
    const std::uint8_t* const& recording() const { return recording_; }
    const std::size_t& size() const { return size_; }
    const Recording& chosen() const { return *chosen_; }
    // The copy played from: zero-filled until the first play.
    std::unique_ptr<std::uint8_t[]>& buffer() { return buffer_; }

private:
    // Finds the language's recording and a zero-filled copy of its size; the
    // player must not be reading the old copy.
    void choose(const Recording& recording);

    const Recording* chosen_ = nullptr;
    const std::uint8_t* recording_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::unique_ptr<platform::SoundPlayer> player_;
};
