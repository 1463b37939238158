// The application, timer, sound and resources in a browser.
#include "platform/core/handlers.h"
#include "platform/core/timer_slots.h"
#include "platform/web/native.h"
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace platform {

namespace {

// An exception of unknown type is shown with an empty message.
void showException(std::exception_ptr error) { kinovra_show_error(exceptionMessage(error).c_str()); }

std::int64_t nowNs() { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }

// Resources are files of the page's embedded file system, read once and kept.
const std::vector<std::uint8_t>& resourceFile(const std::string& path)
{
    static std::map<std::string, std::vector<std::uint8_t>> read;
    auto found = read.find(path);
    if (found == read.end()) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        found = read.emplace(path, std::move(bytes)).first;
    }
    return found->second;
}

std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint32_t be16(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) << 8 | p[1]; }

// A picture's size from its header (BMP, PNG, JPEG), and its type.
bool pictureSize(const std::vector<std::uint8_t>& b, int& width, int& height, const char*& mime)
{
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        mime = "image/bmp";
        width = static_cast<int>(le32(&b[18]));
        height = std::abs(static_cast<int>(le32(&b[22])));
        return true;
    }
    if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        mime = "image/png";
        width = static_cast<int>(be16(&b[16]) << 16 | be16(&b[18]));
        height = static_cast<int>(be16(&b[20]) << 16 | be16(&b[22]));
        return true;
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        mime = "image/jpeg";
        for (std::size_t i = 2; i + 9 < b.size();) {
            if (b[i] != 0xFF)
                return false;
            const int marker = b[i + 1];
            const std::size_t length = be16(&b[i + 2]);
            if (marker >= 0xC0 && marker <= 0xC3) {
                height = static_cast<int>(be16(&b[i + 5]));
                width = static_cast<int>(be16(&b[i + 7]));
                return true;
            }
            i += 2 + length;
        }
    }
    return false;
}

}  // namespace

// ---- Application

struct Application::Native {};

Application::Application(int&, char**) : native_(std::make_unique<Native>()) { DecimalSeparator::refresh(); }
Application::~Application() = default;

void Application::setTitle(std::string_view utf8) { kinovra_document_title(std::string(utf8).c_str()); }

void Application::setWindowIcon(std::string_view pictureName)
{
    const Bitmap icon = resourcePicture(pictureName);
    if (icon.native())
        kinovra_icon(icon.native()->id);
}

void Application::setDesktopFileName(std::string_view) {}

// The page lives on after the entry routine returns: the program's objects
// stay, and the page's events drive them.
int Application::exec()
{
    emscripten_exit_with_live_runtime();
    return 0;
}

void Application::dispatch(const std::function<void()>& handler) { runHandler(handler, showException); }
int Application::runGuarded(const std::function<int()>& program) { return runProgram(program, showException); }

void Application::postQuit(int exitCode) { kinovra_quit(exitCode); }

// ---- Timer: the desktop timer's slots, counted from the page's clock.

namespace {
int nextTimerId()
{
    static int next = 1 << 20;  // apart from the page's elements
    return ++next;
}
}  // namespace

struct Timer::Native {
    int id = nextTimerId();
    int intervalMs = 1000;
    bool enabled = false;
    std::int64_t periodNs = 0;
    std::int64_t slotNs = 0;

    void waitForSlot() { kinovra_timer_wait(id, TimerSlots::waitMs(slotNs, nowNs())); }
};

Timer::Timer(Window* owner) : Component(owner), native_(std::make_unique<Native>())
{
    web::listen(native_->id, [this](web::Event, int) {
        Native& n = *native_;
        if (!n.enabled)
            return;
        // Woken early (browsers round their waits): wait on for the slot.
        if (nowNs() < n.slotNs) {
            n.waitForSlot();
            return;
        }
        Application::dispatch(onTimer);
        if (!n.enabled)
            return;
        // A late tick is never followed by a burst: slots passed are dropped.
        n.slotNs = TimerSlots::nextSlot(n.slotNs, nowNs(), n.periodNs);
        n.waitForSlot();
    });
}

Timer::~Timer()
{
    web::unlisten(native_->id);
    kinovra_timer_cancel(native_->id);
}

void Timer::setInterval(int ms)
{
    native_->intervalMs = ms;
    if (native_->enabled) {
        setEnabled(false);
        setEnabled(true);
    }
}

int Timer::interval() const { return native_->intervalMs; }

void Timer::setEnabled(bool on)
{
    Native& n = *native_;
    if (on == n.enabled)
        return;
    n.enabled = on;
    if (!on) {
        kinovra_timer_cancel(n.id);
        return;
    }
    n.periodNs = TimerSlots::periodNs(n.intervalMs);
    n.slotNs = TimerSlots::firstSlot(nowNs(), n.periodNs);
    n.waitForSlot();
}

bool Timer::enabled() const { return native_->enabled; }

// ---- Sound

struct SoundPlayer::Native {};

SoundPlayer::SoundPlayer() : native_(std::make_unique<Native>()) {}
SoundPlayer::~SoundPlayer() { kinovra_sound_stop(); }

void SoundPlayer::play(const std::uint8_t* image, std::size_t size)
{
    stop();
    if (image != nullptr && size > 0)
        kinovra_sound_play(image, size);
}

void SoundPlayer::stop() { kinovra_sound_stop(); }
bool SoundPlayer::playing() const { return kinovra_sound_playing() != 0; }
std::int64_t SoundPlayer::samplesConsumed() const { return static_cast<std::int64_t>(kinovra_sound_consumed()); }

// ---- Resources

std::span<const std::uint8_t> resourceBytes(std::string_view type, std::string_view name)
{
    const std::vector<std::uint8_t>& bytes = resourceFile("/resources/" + std::string(type) + "/" + std::string(name));
    return {bytes.data(), bytes.size()};
}

Bitmap resourcePicture(std::string_view name)
{
    static std::map<std::string, Bitmap> made;
    const std::string key(name);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const std::vector<std::uint8_t>& bytes = resourceFile("/resources/PICTURE/" + key);
    auto native = std::make_shared<Bitmap::Native>();
    const char* mime = nullptr;
    if (!pictureSize(bytes, native->width, native->height, mime)) {
        std::fprintf(stderr, "kinovra: the picture %s is missing or not BMP, PNG or JPEG; none is shown\n", key.c_str());
        return made[key] = Bitmap();
    }
    native->id = kinovra_bitmap_create(bytes.data(), bytes.size(), mime);
    return made[key] = Bitmap(std::move(native));
}

// ---- Locale and command line

namespace {
char32_t& cachedSeparator()
{
    static char32_t separator = U'.';
    return separator;
}
}  // namespace

char32_t DecimalSeparator::current() { return cachedSeparator(); }
void DecimalSeparator::refresh() { cachedSeparator() = static_cast<char32_t>(kinovra_decimal_separator()); }

// A page has no command line.
std::optional<int> answerCommandLine(int, char**, const ProgramAbout&) { return std::nullopt; }

}  // namespace platform
