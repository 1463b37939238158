// Plays a WAVE image from memory in the background, as the desktop's one
// "play this sound" service: a new sound or a stop ends the one playing.
// The image is read in place, so it must live until the sound is stopped.
// Each sound connects to the sound server afresh, so a server that went away
// and came back plays the next sound.
#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::qt {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts playing and returns at once; without a sound server, or with an
    // image that is not PCM WAVE, nothing plays. The program carries on
    // silently; each kind of failure is logged once ("kinovra.sound").
    void play(const std::uint8_t* image, std::size_t size);
    // A sound the program does not carry: the one playing ends, nothing
    // plays, and that is logged once.
    void playMissing(const QString& name);
    // Returns once the image is no longer read.
    void stop();

    bool playing() const;
    // Seconds of the sound handed to the sound server since the last start.
    double playedSeconds() const;

private:
    // What one sound needs while it plays: its own connection to the server.
    struct Playback;

    enum Failure : unsigned { kMalformed = 1, kNoServer = 2, kFormatRefused = 4, kOutputFailed = 8, kMissing = 16 };
    // Logs the first failure of each kind; the program plays on silently.
    // Called from the sound server's thread too.
    void reportOnce(Failure kind, const QString& what);

    std::atomic<unsigned> reported_ = 0;
    std::unique_ptr<Playback> playback_;
};

}  // namespace platform::qt
