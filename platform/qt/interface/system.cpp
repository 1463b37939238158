// The application, timer, sound and resources on Qt.
#include "platform/qt/interface/native.h"

#include <QByteArray>
#include <QIcon>
#include <QResource>
#include <QString>

#include <map>
#include <mutex>
#include <string>

// The commentary's resources (platform/CMakeLists.txt): registered from the
// library's object, which nothing else would pull into the program.
static int registerSound()
{
    // The macro declares a function of the global namespace, so it must be used outside any
    // namespace; hence this helper stands above platform.
    Q_INIT_RESOURCE(sound);
    return 0;
}

namespace platform {

struct Application::Native {
    // Qt keeps the reference to argc and may change it, so argc and argv must outlive the
    // application object.
    Native(int& argc, char** argv) : app(argc, argv) {}
    qt::Application app;
};

Application::Application(int& argc, char** argv) : native_(std::make_unique<Native>(argc, argv)) {}
// Defaulted here, where Native is complete, because unique_ptr needs the whole type to delete it.
Application::~Application() = default;

void Application::setTitle(std::string_view utf8) { native_->app.setTitle(qt::fromUtf8(utf8)); }

void Application::setWindowIcon(std::string_view pictureName)
{
    native_->app.setWindowIcon(QIcon(qt::pixmap(resourcePicture(pictureName))));
}

void Application::setDesktopFileName(std::string_view name) { native_->app.setDesktopFileName(qt::fromUtf8(name)); }

int Application::exec() { return native_->app.exec(); }

void Application::dispatch(const std::function<void()>& handler) { qt::Application::dispatch(handler); }
int Application::runGuarded(const std::function<int()>& program) { return qt::Application::runGuarded(program); }
void Application::postQuit(int exitCode) { qt::Application::postQuit(exitCode); }
void Application::followLanguage() { qt::Application::translateToolkit(); }

// The desktop keeps nothing: its environment or command line chooses at start.
void rememberLanguage(std::string_view) {}

SoundPlayer::SoundPlayer() : native_(std::make_unique<Native>()) {}
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const std::uint8_t* image, std::size_t size) { native_->player.play(image, size); }
void SoundPlayer::playBeside(std::string_view name) { native_->player.playMissing(qt::fromUtf8(name)); }
void SoundPlayer::stop() { native_->player.stop(); }
bool SoundPlayer::playing() const { return native_->player.playing(); }
double SoundPlayer::playedSeconds() const { return native_->player.playedSeconds(); }

// Looks up ":/type/name" and returns a view, not a copy: into the registered resource, or into the
// cache below when it is compressed. An unknown name gives an empty span.
std::span<const std::uint8_t> resourceBytes(std::string_view type, std::string_view name)
{
    // Runs once, on the first call, and has to precede the lookup or the sound resources would not
    // be found.
    [[maybe_unused]] static const int sound = registerSound();
    const QResource resource(QStringLiteral(":/%1/%2").arg(qt::fromUtf8(type), qt::fromUtf8(name)));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {reinterpret_cast<const std::uint8_t*>(resource.data()), static_cast<std::size_t>(resource.size())};
    // A compressed one is unpacked once and kept for the program's life.
    static std::mutex lock;
    static std::map<QString, QByteArray> unpacked;
    const std::lock_guard<std::mutex> guard(lock);
    // Map entries do not move when others are added, so spans handed out earlier stay valid; the
    // lock keeps two threads from inserting at once.
    QByteArray& bytes = unpacked[resource.fileName()];
    // A new entry starts null, so later requests for the same resource reuse the unpacked bytes.
    if (bytes.isNull())
        bytes = resource.uncompressedData();
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Loaded by Qt directly, not through resourceBytes. A missing picture gives a Bitmap of size 0 by
// 0. QPixmap needs the application object to exist first.
Bitmap resourcePicture(std::string_view name)
{
    return qt::bitmap(QPixmap(QStringLiteral(":/PICTURE/%1").arg(qt::fromUtf8(name))));
}

}  // namespace platform
