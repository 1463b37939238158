// The program around the panel, whatever the toolkit: the application and its
// event loop, the timer, the sound, the embedded resources, the clipboard and
// saved files, the locale and the command line.
#pragma once

#include "platform/controls.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class PacedTimer;

class Application {
public:
    struct Native;

    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void setTitle(std::string_view utf8);
    void setWindowIcon(std::string_view pictureName);
    // What the desktop knows the program by (its .desktop file).
    void setDesktopFileName(std::string_view name);
    // The event loop; returns the exit code.
    int exec();

    // Runs an event handler; an exception escaping it is shown and the
    // program carries on.
    static void dispatch(const std::function<void()>& handler);
    // Runs the program's start-up and event loop and returns its exit code;
    // an exception escaping them is shown, and the exit code is then 1.
    static int runGuarded(const std::function<int()>& program);
    // Asks the event loop to end with this exit code once pending events are done.
    static void postQuit(int exitCode);
    // The toolkit's own texts (its dialogs) follow the language of ours,
    // text::language(); after choosing another, call again.
    static void followLanguage();

private:
    std::unique_ptr<Native> native_;
};

// Paces its ticks like a desktop timer of 15.625 ms granularity: at most one
// tick per slot, and a late tick is never followed by a burst to catch up.
class Timer : public Component {
public:
    explicit Timer(Window* owner);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool on);
    bool enabled() const;

    std::function<void()> onTimer;

    // The back end's timer, which paces the ticks.
    PacedTimer& paced() const { return *paced_; }

private:
    std::unique_ptr<PacedTimer> paced_;
};

// Plays a sound image from memory in the background (PCM WAVE on the
// desktop; on the page whatever the browser decodes, the commentary's MP3):
// a new sound or a stop ends the one playing. The image is read in place, so
// it must live until the sound is stopped. Without an audio device, or with
// an image that cannot be played, nothing plays and the program carries on
// (each kind of failure is logged once).
class SoundPlayer {
public:
    struct Native;

    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::uint8_t* image, std::size_t size);
    // A sound the program keeps beside itself rather than in it, by name: on
    // the page a file of its folder ("commentary-uk": commentary-uk.mp3),
    // downloaded only when it is first played and playing once it is there.
    // The desktop carries every sound in itself: there nothing plays (logged
    // once). Like play(), it ends the sound playing.
    void playBeside(std::string_view name);
    // Returns once the image is no longer read.
    void stop();
    bool playing() const;
    // How far the sound has played since it started, in seconds.
    double playedSeconds() const;

    Native& native() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

// The bytes of an embedded resource ("WAVE", "SND_KOMENT"), valid for the
// program's whole life; empty if there is none.
std::span<const std::uint8_t> resourceBytes(std::string_view type, std::string_view name);
// An embedded picture ("TITLE"); empty if there is none.
Bitmap resourcePicture(std::string_view name);

// Puts the text on the clipboard, from a user's press; done(true) once it is
// there. Where a browser refuses, the page shows the text selected for the
// user to copy with refusedMessage, and done(false).
void copyToClipboard(std::string_view utf8, std::string_view refusedMessage, std::function<void(bool copied)> done);

// Once a large temporary (a long table's text) is freed: its pages given back
// to the system. glibc keeps them for the next blocks otherwise, as its
// threshold for blocks of their own rises after such a free; elsewhere nothing.
void giveBackFreedMemory();

struct SavedFile {
    enum class Outcome { Saved, Cancelled, Failed };
    // Why it failed, for the words whoever shows it chooses.
    enum class Problem { None, FolderMissing, NotWritable, DiskFull, WriteFailed };
    Outcome outcome = Outcome::Cancelled;
    std::string path;  // as chosen; on the page the name downloaded
    Problem problem = Problem::None;
    std::string systemWords;  // the system's own (often English), for whoever helps
};

// Asks where to save and writes the bytes there whole or not at all (a file
// already there stays as it was when writing fails): on the desktop the
// toolkit's save dialog, titled so, opens in the user's documents at the
// suggested name; on the page the browser downloads it under that name.
void saveFile(Window& parent, std::string_view title, std::string_view suggestedName, std::string bytes,
              std::function<void(const SavedFile&)> done);

// The language the user chose, kept for the program's next start where the
// face keeps such a choice: the page on the device (and in its address, where
// that names one); the desktop keeps nothing and starts in the language its
// environment or command line gives.
void rememberLanguage(std::string_view code);

// A message the user reads and closes: the toolkit's warning box, the
// browser's alert.
void showWarning(Window& parent, std::string_view title, std::string_view utf8);

// The locale's decimal separator, read at start and again whenever the
// toolkit announces a locale change.
class DecimalSeparator {
public:
    // The first character of the current locale's separator; '.' if it has none.
    static char32_t current();
    static void refresh();
};

struct ProgramAbout {
    const char* name;     // as typed: "kinovra"
    const char* version;  // "1.0.0"
    const char* summary;  // one line, the Czech text of the catalogue
};

// What the command line asks of the run.
struct ProgramOptions {
    // --scale N, else KINOVRA_SCALE: the system's pixels per designed pixel,
    // instead of fitting the panel to the screen.
    std::optional<double> scale;
    // --language CODE, else the environment's: the texts' language (the
    // catalogue's, chosen before anything is said).
    std::optional<std::string> language;
};

// The exit code when the command line was answered (--help, --version: 0) or
// refused (anything else: 2, with a message); nothing when the program should
// run, with its options in options. Chooses the texts' language first, so
// that all it says is in it. Needs no desktop.
std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about,
                                     ProgramOptions* options = nullptr);

}  // namespace platform
