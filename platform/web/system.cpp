// The application, timer, sound and resources in a browser.
#include "platform/core/handlers.h"
#include "platform/core/paced_timer.h"
#include "platform/web/native.h"
#include "platform/web/page.h"
#include "text/catalogue.h"
#include "text/language_choice.h"
#include "text/pseudo_language.h"
#include "text/numbers.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace platform {

namespace {

// An exception of unknown type is shown with an empty message.
void showException(std::exception_ptr error) { kinovra_show_error(exceptionMessage(error).c_str()); }

// Resources are files of the page's embedded file system, read once and kept.
const std::vector<std::uint8_t>& resourceFile(const std::string& path)
{
    static std::map<std::string, std::vector<std::uint8_t>> read;
    auto found = read.find(path);
    if (found == read.end()) {
        // C's streams: the page needs no more, and C++'s would weigh on it.
        std::vector<std::uint8_t> bytes;
        if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
            std::uint8_t chunk[16384];
            for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
                bytes.insert(bytes.end(), chunk, chunk + n);
            std::fclose(in);
        }
        found = read.emplace(path, std::move(bytes)).first;
    }
    return found->second;
}

}  // namespace

// ---- Application

struct Application::Native {};

Application::Application(int&, char**) : native_(std::make_unique<Native>())
{
    followLanguage();
    web::listen(0, [](web::Event e, int) {
        if (e == web::Event::Rescale)
            web::rescaleSurfaces();
    });
}

Application::~Application() { web::unlisten(0); }

void Application::setTitle(std::string_view utf8) { kinovra_document_title(std::string(utf8).c_str()); }

void Application::followLanguage()
{
    kinovra_document_language(std::string(text::language().code).c_str());
    DecimalSeparator::refresh();  // numbers as the language writes them
}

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
    kinovra_started();
    emscripten_exit_with_live_runtime();
    return 0;
}

void Application::dispatch(const std::function<void()>& handler) { runHandler(handler, showException); }
int Application::runGuarded(const std::function<int()>& program) { return runProgram(program, showException); }

void Application::postQuit(int exitCode) { kinovra_quit(exitCode); }

// ---- Timer: the paced loop on the page's clock and its timeouts.

namespace {

class PageTimer : public PacedTimer {
public:
    PageTimer()
    {
        web::listen(id_, [this](web::Event e, int) {
            if (e == web::Event::Timer)
                woken();
        });
    }
    ~PageTimer() override
    {
        web::unlisten(id_);
        kinovra_timer_cancel(id_);
    }

protected:
    std::int64_t nowNs() const override { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }
    void wakeIn(int ms) override { kinovra_timer_wait(id_, ms); }
    void cancelWake() override { kinovra_timer_cancel(id_); }

private:
    static int nextId()
    {
        static int next = 1 << 20;  // apart from the page's elements
        return ++next;
    }

    const int id_ = nextId();
};

}  // namespace

std::unique_ptr<PacedTimer> makePacedTimer() { return std::make_unique<PageTimer>(); }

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

void SoundPlayer::playBeside(std::string_view name)
{
    stop();
    kinovra_sound_play_file(std::string(name).c_str());
}

void SoundPlayer::stop() { kinovra_sound_stop(); }
bool SoundPlayer::playing() const { return kinovra_sound_playing() != 0; }
double SoundPlayer::playedSeconds() const { return kinovra_sound_played(); }

// ---- Resources

std::span<const std::uint8_t> resourceBytes(std::string_view type, std::string_view name)
{
    const std::vector<std::uint8_t>& bytes = resourceFile("/resources/" + std::string(type) + "/" + std::string(name));
    return {bytes.data(), bytes.size()};
}

// Pictures are the page's, decoded by the browser before the program started.
Bitmap resourcePicture(std::string_view name)
{
    const int id = kinovra_picture(std::string(name).c_str());
    if (id == 0)
        return {};
    return Bitmap(std::make_shared<const Bitmap::Native>(
        Bitmap::Native{id, kinovra_picture_width(id), kinovra_picture_height(id)}));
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
// ---- Clipboard and files

void copyToClipboard(std::string_view utf8, std::string_view refusedMessage, std::function<void(bool copied)> done)
{
    // Each copy hears its own answer: the browser gives it later.
    static int nextId = -1;
    const int id = nextId--;
    web::listen(id, [id, done = std::move(done)](web::Event e, int copied) {
        if (e != web::Event::Copied)
            return;
        web::unlisten(id);
        Application::dispatch([&] { done(copied != 0); });
    });
    kinovra_clipboard_copy(id, std::string(utf8).c_str(), std::string(refusedMessage).c_str());
}

void saveFile(Window&, std::string_view, std::string_view suggestedName, std::string bytes,
              std::function<void(const SavedFile&)> done)
{
    kinovra_download(std::string(suggestedName).c_str(), bytes.data(), bytes.size());
    done({SavedFile::Outcome::Saved, std::string(suggestedName), SavedFile::Problem::None, {}});
}

void showWarning(Window&, std::string_view, std::string_view utf8) { kinovra_warn(std::string(utf8).c_str()); }

void rememberLanguage(std::string_view code) { kinovra_remember_language(std::string(code).c_str()); }

void DecimalSeparator::refresh()
{
    // The browser's own language, whose numbers the separator is.
    char* tag = kinovra_browser_language();
    const std::string browser(tag ? tag : "");
    std::free(tag);
    cachedSeparator() = text::decimalSeparator(browser, static_cast<char32_t>(kinovra_decimal_separator()));
}

// A page has no command line: its language is the one its address names
// (lang=CODE), else the browser's first the catalogue has, else Czech; one
// it does not know is said, and Czech stays.
std::optional<int> answerCommandLine(int, char**, const ProgramAbout&, ProgramOptions* options)
{
    char* wishes = kinovra_language_wishes();
    const std::string lines(wishes ? wishes : "");
    std::free(wishes);
    std::vector<std::string> preferred;
    for (std::size_t from = 0; from <= lines.size();) {
        const std::size_t to = std::min(lines.find('\n', from), lines.size());
        preferred.push_back(lines.substr(from, to - from));
        from = to + 1;
    }
    std::optional<std::string> asked;
    if (!preferred.empty() && preferred.front().starts_with('='))
        asked = preferred.front().substr(1);
    preferred.erase(preferred.begin());
    const text::LanguageChoice choice = text::chooseLanguage(asked, preferred);
    text::setLanguage(*choice.language);
    // The tests' made-up language, set by a test's script before the page's own.
    text::setPseudoLanguage(kinovra_test_pseudo_language() != 0);
    if (options)
        options->language = asked;
    if (!choice.unknown.empty()) {
        std::string codes;
        for (const text::Language& l : text::languages())
            codes += (codes.empty() ? "" : ", ") + std::string(l.code);
        kinovra_warn(text::format(text::tr("Neznámý jazyk „{code}“: texty jsou česky. Jazyky: {codes}."),
                                  {{"code", choice.unknown}, {"codes", codes}})
                         .c_str());
    }
    return std::nullopt;
}

}  // namespace platform
