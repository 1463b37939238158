// Plays a WAVE image from memory in the background, as the desktop's one
// "play this sound" service: a new sound or a stop ends the one playing.
// The image is read in place, so it must live until the sound is stopped.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class QAudioSink;
class QBuffer;

namespace platform::qt {

class SoundPlayer : public QObject {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Starts playing and returns at once; without an audio device, or with an
    // image that is not PCM WAVE, nothing plays. The program carries on
    // silently; each kind of failure is logged once ("kinovra.sound").
    void play(const std::uint8_t* image, std::size_t size);
    // Returns once the image is no longer read.
    void stop();

    bool playing() const;
    // Seconds of the sound handed to the audio device since the last start.
    double playedSeconds() const;

private:
    enum Failure : unsigned { kMalformed = 1, kNoDevice = 2, kFormatRefused = 4, kOutputFailed = 8 };
    // Logs the first failure of each kind; the program plays on silently.
    void reportOnce(Failure kind, const QString& what);

    unsigned reported_ = 0;
    std::unique_ptr<QBuffer> samples_;
    std::uint32_t byteRate_ = 0;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace platform::qt
