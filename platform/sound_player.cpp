/*
 * Plays one wave image at a time on the default audio output. play() parses the image, wraps its
 * samples in a buffer without copying them and lets the sink pull from that, so the caller's bytes
 * must stay in place until stop().
 */
#include "sound_player.h"

#include "wave_image.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace platform {

namespace {
QAudioFormat::SampleFormat SampleFormatFor(int bits)
{
    switch (bits) {
    case 8: return QAudioFormat::UInt8;
    case 16: return QAudioFormat::Int16;
    case 32: return QAudioFormat::Int32;
    default: return QAudioFormat::Unknown;
    }
}
}  // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::play(const std::uint8_t* image, std::size_t size)
{
    // Stopped before the new image is looked at, so one that cannot be played still ends the old
    // sound.
    stop();
    const std::optional<WaveImage> wave = WaveImage::read(image, size);
    if (!wave)
        return;
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(wave->sampleRate));
    format.setChannelCount(wave->channels);
    format.setSampleFormat(SampleFormatFor(wave->bitsPerSample));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || format.sampleFormat() == QAudioFormat::Unknown || !device.isFormatSupported(format))
        return;

    samples_ = std::make_unique<QBuffer>();
    samples_->setData(QByteArray::fromRawData(reinterpret_cast<const char*>(image + wave->samplesOffset),
                                              static_cast<qsizetype>(wave->samplesSize)));
    samples_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(samples_.get());
}

void SoundPlayer::stop()
{
    // The sink goes first, since it reads from samples_.
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    samples_.reset();
}

bool SoundPlayer::playing() const { return sink_ && sink_->state() == QAudio::ActiveState; }

// Bytes the sink has taken from the buffer, which can run ahead of what is heard.
qint64 SoundPlayer::samplesConsumed() const { return samples_ ? samples_->pos() : 0; }

}  // namespace platform
