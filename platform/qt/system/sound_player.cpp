#include "platform/qt/system/sound_player.h"

#include "platform/core/wave_image.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaDevices>

namespace platform::qt {

namespace {
Q_LOGGING_CATEGORY(lcSound, "kinovra.sound")

QAudioFormat::SampleFormat sampleFormatFor(int bits)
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
    stop();
    const std::optional<WaveImage> wave = WaveImage::read(image, size);
    if (!wave) {
        reportOnce(kMalformed, QStringLiteral("the sound is not a PCM WAVE image; nothing is played"));
        return;
    }
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(wave->sampleRate));
    format.setChannelCount(wave->channels);
    format.setSampleFormat(sampleFormatFor(wave->bitsPerSample));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reportOnce(kNoDevice, QStringLiteral("no audio output device; the sound is not played"));
        return;
    }
    if (format.sampleFormat() == QAudioFormat::Unknown || !device.isFormatSupported(format)) {
        reportOnce(kFormatRefused, QStringLiteral("%1 cannot play %2 Hz, %3 channel(s), %4 bit; the sound is not played")
                                       .arg(device.description())
                                       .arg(wave->sampleRate)
                                       .arg(wave->channels)
                                       .arg(wave->bitsPerSample));
        return;
    }

    byteRate_ = wave->byteRate;
    samples_ = std::make_unique<QBuffer>();
    samples_->setData(QByteArray::fromRawData(reinterpret_cast<const char*>(image + wave->samplesOffset),
                                              static_cast<qsizetype>(wave->samplesSize)));
    samples_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this] {
        // Running out of samples at the end is no failure.
        if (sink_ && sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError)
            reportOnce(kOutputFailed, QStringLiteral("the audio output failed (error %1); the sound stopped")
                                          .arg(static_cast<int>(sink_->error())));
    });
    sink_->start(samples_.get());
}

void SoundPlayer::reportOnce(Failure kind, const QString& what)
{
    if (reported_ & kind)
        return;
    reported_ |= kind;
    qCWarning(lcSound).noquote() << what;
}

void SoundPlayer::stop()
{
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    samples_.reset();
}

bool SoundPlayer::playing() const { return sink_ && sink_->state() == QAudio::ActiveState; }

double SoundPlayer::playedSeconds() const
{
    return samples_ && byteRate_ > 0 ? static_cast<double>(samples_->pos()) / byteRate_ : 0;
}

}  // namespace platform::qt
