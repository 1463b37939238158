/*
 * Plays one WAVE image at a time by streaming its samples to the PulseAudio server, over a
 * connection and a thread of the sound's own. play() reads the header, fills a Playback and starts
 * its mainloop thread; libpulse's callbacks carry on from there: a ready context opens the stream,
 * the stream asks for bytes, and when all are handed over a drain ends the sound. The caller's
 * thread follows the progress through atomics. stop() closes the connection and waits for the
 * thread, so the image must stay in memory until then.
 */
#include "platform/qt/system/sound_player.h"

#include "platform/core/wave_image.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <optional>

// Qt Multimedia's PulseAudio engine is one per process and stops trying to
// reconnect when the server is still away a few seconds after it went, so the
// sound stays silent until the program restarts. Talking to the server
// through libpulse, with a connection of each sound's own, has no such state.

namespace platform::qt {

namespace {
Q_LOGGING_CATEGORY(lcSound, "kinovra.sound")

constexpr pa_usec_t kBufferAhead = 200'000;  // µs: how much the server holds ahead of the ear

pa_sample_format_t sampleFormatFor(int bits)
{
    // WAVE keeps 8-bit samples unsigned and wider ones signed, little-endian. Any other depth
    // becomes the invalid format, which play() turns down when it checks the spec.
    switch (bits) {
    case 8: return PA_SAMPLE_U8;
    case 16: return PA_SAMPLE_S16LE;
    case 24: return PA_SAMPLE_S24LE;
    case 32: return PA_SAMPLE_S32LE;
    default: return PA_SAMPLE_INVALID;
    }
}

QString errorText(int error) { return QString::fromUtf8(pa_strerror(error)); }

// Refused at the start or the server gone meanwhile: the same absence of
// sound, one line for both.
QString noServer(int error)
{
    return QStringLiteral("no audio output device (%1); the sound is not played").arg(errorText(error));
}
QString outputFailed(const QString& why)
{
    return QStringLiteral("the audio output failed (%1); the sound stopped").arg(why);
}
}  // namespace

// Everything here but the atomics is touched only under the mainloop's lock
// (or before its thread starts), as libpulse's callbacks run under it.
struct SoundPlayer::Playback {
    SoundPlayer* player = nullptr;
    pa_sample_spec spec{};
    // Points into the caller's image, which is neither copied nor owned here.
    const std::uint8_t* samples = nullptr;
    std::size_t size = 0;
    pa_threaded_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool draining = false;
    std::atomic<std::size_t> written = 0;
    std::atomic<bool> playing = true;

    ~Playback()
    {
        // Also runs when play() gives up halfway, so the stream and the context may still be null.
        if (mainloop) {
            pa_threaded_mainloop_lock(mainloop);
            if (stream) {
                // No callback may read the image once the stop has returned.
                pa_stream_set_write_callback(stream, nullptr, nullptr);
                pa_stream_set_state_callback(stream, nullptr, nullptr);
                pa_stream_disconnect(stream);
                pa_stream_unref(stream);
            }
            if (context) {
                pa_context_set_state_callback(context, nullptr, nullptr);
                pa_context_disconnect(context);
                pa_context_unref(context);
            }
            pa_threaded_mainloop_unlock(mainloop);
            // The lock must be released first: stopping waits for the thread to end, and the
            // thread needs the lock to get there.
            pa_threaded_mainloop_stop(mainloop);
            pa_threaded_mainloop_free(mainloop);
        }
    }

    void failed(Failure kind, const QString& what)
    {
        playing = false;
        player->reportOnce(kind, what);
    }

    static void contextChanged(pa_context* context, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        switch (pa_context_get_state(context)) {
        // A stream can be made only on a connection that is ready, so it is opened here and not in
        // play().
        case PA_CONTEXT_READY: playback->openStream(); break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: playback->failed(kNoServer, noServer(pa_context_errno(context))); break;
        default: break;
        }
    }

    void openStream()
    {
        stream = pa_stream_new(context, "sound", &spec, nullptr);
        if (!stream) {
            failed(kFormatRefused, QStringLiteral("the sound server refused the sound (%1); it is not played")
                                       .arg(errorText(pa_context_errno(context))));
            return;
        }
        pa_stream_set_state_callback(stream, streamChanged, this);
        pa_stream_set_write_callback(stream, writeMore, this);
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        // The target in bytes follows the format: 44,100 Hz, stereo, 16 bit is 176,400 bytes a
        // second, so 200 ms are 35,280 bytes. The fields set to -1 are left to the server.
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferAhead, &spec));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            failed(kOutputFailed, outputFailed(errorText(pa_context_errno(context))));
    }

    static void streamChanged(pa_stream* stream, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        // A stream that fails with its connection is the server gone, which
        // the context reports.
        if (pa_stream_get_state(stream) != PA_STREAM_FAILED
            || pa_context_get_state(playback->context) != PA_CONTEXT_READY)
            return;
        const int error = pa_context_errno(playback->context);
        if (error == PA_ERR_NOTSUPPORTED || error == PA_ERR_INVALID)
            playback->failed(kFormatRefused, QStringLiteral("the sound server refused the sound (%1); it is not played")
                                                 .arg(errorText(error)));
        else
            playback->failed(kOutputFailed, outputFailed(errorText(error)));
    }

    static void writeMore(pa_stream* stream, std::size_t wanted, void* self)
    {
        auto* playback = static_cast<Playback*>(self);
        const std::size_t from = playback->written;
        // The last request gets only what is left: with 100,000 bytes in all, 90,000 written and
        // 35,280 wanted, 10,000 go out. A failed write leaves the count as it was.
        const std::size_t bytes = std::min(wanted, playback->size - from);
        // No free callback: libpulse copies the bytes before it returns.
        if (bytes > 0 && pa_stream_write(stream, playback->samples + from, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0)
            playback->written = from + bytes;
        // Everything is handed over but not yet heard, so the sound counts as playing until the
        // drain reports back. The flag keeps a later request from starting a second drain. A sound
        // without samples comes here on its first request.
        if (playback->written == playback->size && !playback->draining) {
            playback->draining = true;
            if (pa_operation* drain = pa_stream_drain(stream, drained, self))
                pa_operation_unref(drain);
        }
    }

    static void drained(pa_stream*, int, void* self) { static_cast<Playback*>(self)->playing = false; }
};

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() { stop(); }

void SoundPlayer::play(const std::uint8_t* image, std::size_t size)
{
    // First of all, so that the previous sound ends even when the new one is turned down below.
    stop();
    const std::optional<WaveImage> wave = WaveImage::read(image, size);
    if (!wave) {
        reportOnce(kMalformed, QStringLiteral("the sound is not a PCM WAVE image; nothing is played"));
        return;
    }
    // Held locally until the thread runs: each early return below destroys it and whatever it has
    // set up so far.
    auto playback = std::make_unique<Playback>();
    playback->player = this;
    playback->spec.format = sampleFormatFor(wave->bitsPerSample);
    playback->spec.rate = wave->sampleRate;
    playback->spec.channels = static_cast<std::uint8_t>(wave->channels);
    // The channel count is checked before narrowing, as 258 would pass for 2 in eight bits. The
    // frame sizes must agree too: 24-bit stereo takes 6 bytes here, so an image that pads each
    // sample to 4 bytes, 8 a frame, is refused.
    if (wave->channels > PA_CHANNELS_MAX || !pa_sample_spec_valid(&playback->spec)
        || pa_frame_size(&playback->spec) != wave->blockAlign) {
        reportOnce(kFormatRefused, QStringLiteral("the sound server cannot play %1 Hz, %2 channel(s), %3 bit; "
                                                  "the sound is not played")
                                       .arg(wave->sampleRate)
                                       .arg(wave->channels)
                                       .arg(wave->bitsPerSample));
        return;
    }
    playback->samples = image + wave->samplesOffset;
    // For example, 1,003 bytes in frames of 4 become 1,000. libpulse refuses a write that ends
    // inside a frame, and the count would then never reach the size.
    playback->size = wave->samplesSize - wave->samplesSize % wave->blockAlign;  // whole frames only

    playback->mainloop = pa_threaded_mainloop_new();
    if (!playback->mainloop) {
        reportOnce(kOutputFailed, outputFailed(QStringLiteral("no sound thread")));
        return;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, qUtf8Printable(QGuiApplication::applicationDisplayName()));
    if (!QGuiApplication::desktopFileName().isEmpty())
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, qUtf8Printable(QGuiApplication::desktopFileName()));
    playback->context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(playback->mainloop), nullptr, properties);
    pa_proplist_free(properties);
    if (!playback->context) {
        reportOnce(kOutputFailed, outputFailed(QStringLiteral("no connection")));
        return;
    }
    // Connected before the thread runs: a server that is not there is known
    // at once, and no lock is needed yet.
    pa_context_set_state_callback(playback->context, Playback::contextChanged, playback.get());
    if (pa_context_connect(playback->context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        reportOnce(kNoServer, noServer(pa_context_errno(playback->context)));
        return;
    }
    if (pa_threaded_mainloop_start(playback->mainloop) < 0) {
        reportOnce(kOutputFailed, outputFailed(QStringLiteral("no sound thread")));
        return;
    }
    // Moving the pointer leaves the object where it is, so the address the callbacks hold stays
    // good.
    playback_ = std::move(playback);
}

void SoundPlayer::playMissing(const QString& name)
{
    stop();
    reportOnce(kMissing, QStringLiteral("the program has no sound \"%1\"; nothing is played").arg(name));
}

void SoundPlayer::reportOnce(Failure kind, const QString& what)
{
    // Kinds are bits, and fetch_or returns those set before, so a kind already reported is not
    // logged again. It is atomic because reports come from the caller's thread and from the
    // mainloop's.
    if (reported_.fetch_or(kind) & kind)
        return;
    qCWarning(lcSound).noquote() << what;
}

// Destroying the Playback waits for its thread; after this no callback reads the image.
void SoundPlayer::stop() { playback_.reset(); }

// True from a successful play() on, while the connection is still being made, until the drain ends
// or a failure is reported.
bool SoundPlayer::playing() const { return playback_ && playback_->playing; }

double SoundPlayer::playedSeconds() const
{
    if (!playback_)
        return 0;
    // Counts what was handed to the server, which runs ahead of the ear by what is buffered:
    // 88,200 bytes at 176,400 a second give 0.5.
    return static_cast<double>(playback_->written) / static_cast<double>(pa_bytes_per_second(&playback_->spec));
}

}  // namespace platform::qt
