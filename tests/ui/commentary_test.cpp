// The commentary button: its picture under the mouse, its clicks, and the
// sound it starts. Runs with no audio device and with a null sink.
#include "offscreen_main.h"

#include "form_fixture.h"

#include "platform/core/wave_image.h"
#include "platform/qt/controls/button.h"
#include "platform/qt/drawing/image.h"
#include "platform/qt/system/sound_player.h"
#include "text/catalogue.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QPushButton>
#include <QMediaDevices>
#include <QTimer>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Drives the main form's commentary button with synthetic mouse events and checks its picture, its
// click count and the sound behind it. Each test gets a fresh form from init(), which also wraps
// the button's handlers so that enters, leaves and clicks are counted before the form's own
// handlers run. Tests compare the form's source recording with the private buffer that a click
// fills. haveAudio() splits the playback tests: with no output device they expect silence or skip.
bool haveAudio() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// The language a WAVE image's INFO list names ("ILNG"), or "".
std::string spokenLanguage(const std::uint8_t* image, std::size_t size)
{
    // Copied into a string so that find() can search bytes containing NULs. "ILNG" is followed by
    // a four-byte size, so the text starts 8 bytes after the match. If the image ends inside that
    // header, the result is empty.
    const std::string bytes(reinterpret_cast<const char*>(image), size);
    const std::size_t at = bytes.find("ILNG");
    if (at == std::string::npos || at + 8 > size)
        return {};
    return std::string(bytes.c_str() + at + 8);  // its text ends with a NUL
}

// Collects what the sound logs while it lives.
class SoundLog {
public:
    SoundLog()
    {
        lines_ = &lines;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (QByteArray(context.category) == "kinovra.sound")
                *lines_ << text;
            else
                previous_(type, context, text);
        });
    }
    ~SoundLog()
    {
        // The old handler goes back first, so no message can reach the lambda once lines_ is null.
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    QStringList lines;

private:
    static inline QStringList* lines_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};
}  // namespace

class CommentaryTest : public QObject, public FormFixture {
    Q_OBJECT

    int enters = 0, leaves = 0, clicks = 0;

    // Mouse events go to the window rather than to the button's widget, so that Qt itself finds
    // the widget under the mouse and produces enter and leave.
    QWindow* window() { return native(form.get())->windowHandle(); }
    QPoint onButton(int dx = 0, int dy = 0) { return QPoint(640 + dx, 24 + dy); }

private slots:
    void init()
    {
        createForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(native(form.get())));
        enters = leaves = clicks = 0;
        // The handler is taken by value before the assignment replaces it, so the wrapper calls
        // the form's own handler and not itself.
        auto count = [](int& counter, THoverImage::TNotifyEvent handler) {
            return [&counter, handler] { ++counter; handler(); };
        };
        form->imgVyklad->OnMouseEnter = count(enters, form->imgVyklad->OnMouseEnter);
        form->imgVyklad->OnMouseLeave = count(leaves, form->imgVyklad->OnMouseLeave);
        form->imgVyklad->OnClick = count(clicks, form->imgVyklad->OnClick);
    }
    void cleanup()
    {
        destroyForm();
        // The language is global and eachLanguagePlaysItsOwn() changes it; the next form must
        // again be made in Czech.
        text::setLanguage(text::czech());
    }

    void soundResourceIsEmbedded();
    void hoverSwapsThePictureOnceEachWay();
    void hoverPlaysNothing();
    void pressOnReleaseOffStillClicks();
    void pressElsewhereReleaseOnDoesNotClick();
    void autoSizeRules();
    void clickPlaysFromTheStartAndRestarts();
    void closingDuringPlaybackStopsBeforeFreeing();
    void failuresAreLoggedOnceEach();
    void eachLanguagePlaysItsOwn_data();
    void eachLanguagePlaysItsOwn();
};

void CommentaryTest::soundResourceIsEmbedded()
{
    QVERIFY(form->soundSize > 1'000'000);
    // A WAVE image the player takes: PCM, 16 bit, one channel, 44.1 kHz.
    const std::optional<platform::WaveImage> wave = platform::WaveImage::read(form->soundData, form->soundSize);
    QVERIFY(wave);
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->sampleRate, 44100u);
    QCOMPARE(wave->bitsPerSample, 16);
    // One second is 44100 samples of 2 bytes, 88200 bytes, so this asks for more than ten seconds
    // of sound.
    QVERIFY(wave->samplesSize > 88200 * 10);
    // The private buffer starts zero-filled; nothing plays before a click.
    QCOMPARE(form->soundBuffer[0], std::uint8_t(0));
    QVERIFY(!form->sound().playing());
}

void CommentaryTest::hoverSwapsThePictureOnceEachWay()
{
    QCOMPARE(native(form->imgVyklad)->picture().toImage(), platform::qt::pixmap(form->imgVykladOff).toImage());
    // Were the two pictures equal, the comparisons below would pass without any swap.
    QVERIFY(platform::qt::pixmap(form->imgVykladOn).toImage() != platform::qt::pixmap(form->imgVykladOff).toImage());
    // Starts from a known point off the button, so that the next move is an entry wherever the
    // mouse was before.
    QTest::mouseMove(window(), QPoint(300, 300));
    QTest::mouseMove(window(), onButton());
    QCOMPARE(native(form->imgVyklad)->picture().toImage(), platform::qt::pixmap(form->imgVykladOn).toImage());
    // Moves within the button must not count as further entries.
    for (QPoint p : {onButton(-10, -10), onButton(10, 5), onButton(12, -12), onButton()})
        QTest::mouseMove(window(), p);
    QTest::mouseMove(window(), QPoint(300, 300));
    QCOMPARE(enters, 1);
    QCOMPARE(leaves, 1);
    QCOMPARE(native(form->imgVyklad)->picture().toImage(), platform::qt::pixmap(form->imgVykladOff).toImage());
    QCOMPARE(native(form->imgVyklad)->size(), QSize(32, 32));
}

void CommentaryTest::hoverPlaysNothing()
{
    QTest::mouseMove(window(), onButton());
    runEventLoop(100);
    QVERIFY(!form->sound().playing());
    // A WAVE image begins with 'R', so a zero first byte shows that hovering copied nothing into
    // the buffer.
    QCOMPARE(form->soundBuffer[0], std::uint8_t(0));
}

void CommentaryTest::pressOnReleaseOffStillClicks()
{
    // Qt keeps sending the mouse to the widget that took the press until the release, so the
    // button sees the whole gesture. It counts as a click, where a QPushButton would drop it.
    QTest::mousePress(window(), Qt::LeftButton, {}, onButton());
    QTest::mouseMove(window(), QPoint(300, 300));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(clicks, 1);
    // The click copied the commentary into the buffer it plays from.
    QCOMPARE(std::memcmp(form->soundBuffer.get(), form->soundData, form->soundSize), 0);
}

void CommentaryTest::pressElsewhereReleaseOnDoesNotClick()
{
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(window(), onButton());
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onButton());
    QCOMPARE(clicks, 0);
}

void CommentaryTest::autoSizeRules()
{
    THoverImage image(nullptr);
    // The size differs from both the 30 by 30 of an empty picture and the pictures set below, so
    // each change can be told apart.
    image.resize(50, 40);
    image.SetAutoSize(true);
    QCOMPARE(native(&image)->size(), QSize(30, 30));  // an empty picture
    image.SetPicture(platform::qt::bitmap(QPixmap(20, 10)));
    QCOMPARE(native(&image)->size(), QSize(20, 10));
    image.SetAutoSize(false);
    QCOMPARE(native(&image)->size(), QSize(20, 10));
    // With auto-size off, a larger picture must leave the 20 by 10 control as it is.
    image.SetPicture(platform::qt::bitmap(QPixmap(64, 64)));
    QCOMPARE(native(&image)->size(), QSize(20, 10));
}

void CommentaryTest::clickPlaysFromTheStartAndRestarts()
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton());
    QCOMPARE(clicks, 1);
    if (!haveAudio()) {
        // Without an audio device nothing plays, nothing is reported, and the
        // program carries on.
        QVERIFY(!form->sound().playing());
        QTest::mouseClick(native(form->btnStart), Qt::LeftButton);
        QVERIFY(!native(form->btnStart)->isEnabled());
        return;
    }
    // Enough must have played for a restart to show: a sound that merely went on would never fall
    // below the position noted in before.
    QTRY_VERIFY_WITH_TIMEOUT(form->sound().playedSeconds() > 0.5, kPatienceMs);
    runEventLoop(500);
    const double before = form->sound().playedSeconds();
    QVERIFY(form->sound().playing());
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton());
    QCOMPARE(clicks, 2);
    QVERIFY(form->sound().playedSeconds() < before);  // from the beginning again
    QVERIFY(form->sound().playing());
}

void CommentaryTest::closingDuringPlaybackStopsBeforeFreeing()
{
    if (!haveAudio())
        QSKIP("nothing plays without an audio device");
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton());
    QTRY_VERIFY_WITH_TIMEOUT(form->sound().playedSeconds() > 0, kPatienceMs);
    QVERIFY(form->sound().playing());
    // Frees the form, and its buffer with it, while the sound is still playing.
    form.reset();
    // Had the sound outlived the buffer, reading it now would be a
    // use-after-free under the sanitizers.
    runEventLoop(300);
}

// The program plays on silently, but a sound that cannot play leaves one
// line in the log for each kind of failure, however often it is clicked.
void CommentaryTest::failuresAreLoggedOnceEach()
{
    SoundLog log;
    platform::SoundPlayer player;
    // Twelve bytes whose header announces 200 more: a RIFF/WAVE start with neither format nor
    // samples.
    const std::uint8_t truncated[] = {'R', 'I', 'F', 'F', 200, 0, 0, 0, 'W', 'A', 'V', 'E'};
    player.play(truncated, sizeof truncated);
    player.play(truncated, sizeof truncated);
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines[0].contains("not a PCM WAVE image"), qPrintable(log.lines[0]));

    player.play(form->soundData, form->soundSize);
    player.play(form->soundData, form->soundSize);
    // The line for the bad image is already there. With a device the good image adds none; without
    // one, two plays add a single line of the other kind, making 2 and not 3.
    if (haveAudio()) {
        QVERIFY(player.playing());
        QCOMPARE(log.lines.size(), 1);
    } else {
        QVERIFY(!player.playing());
        QCOMPARE(log.lines.size(), 2);
        QVERIFY2(log.lines[1].contains("no audio output device"), qPrintable(log.lines[1]));
    }
    player.stop();
}

void CommentaryTest::eachLanguagePlaysItsOwn_data()
{
    QTest::addColumn<QString>("code");
    // Rows come from the catalogue, so a language added there is tested without a change here.
    for (const text::Language& language : text::languages())
        QTest::newRow(std::string(language.code).c_str()) << QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
}

// The panel was made in Czech; the language chosen since decides at the click.
void CommentaryTest::eachLanguagePlaysItsOwn()
{
    QFETCH(QString, code);
    QCOMPARE(spokenLanguage(form->soundData, form->soundSize), std::string("cs"));
    // Kept as a copy, because soundData and soundSize are read again after the click, when they
    // describe the chosen language's recording.
    const std::vector<std::uint8_t> czech(form->soundData, form->soundData + form->soundSize);
    text::setLanguage(*text::findLanguage(code.toStdString()));
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton());

    // What plays is the copy: of this language's recording, whole.
    QCOMPARE(spokenLanguage(form->soundBuffer.get(), form->soundSize), code.toStdString());
    QCOMPARE(std::memcmp(form->soundBuffer.get(), form->soundData, form->soundSize), 0);
    const std::optional<platform::WaveImage> wave = platform::WaveImage::read(form->soundBuffer.get(), form->soundSize);
    QVERIFY(wave);
    QCOMPARE(wave->channels, 1);
    QCOMPARE(wave->sampleRate, 44100u);
    QCOMPARE(wave->bitsPerSample, 16);
    // Bytes over bytes per second: 2,646,000 bytes would be 30 s. The format checks above make
    // 88200 the right divisor.
    const double seconds = static_cast<double>(wave->samplesSize) / 88200;
    QVERIFY2(seconds >= 20 && seconds <= 40, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    if (code != "cs") {
        const std::optional<platform::WaveImage> cs = platform::WaveImage::read(czech.data(), czech.size());
        QVERIFY(cs);
        // Only the samples are compared, so a different language tag on the Czech recording would
        // not pass. Sizes come first: memcmp runs only when they are equal, which keeps it inside
        // both images.
        QVERIFY2(wave->samplesSize != cs->samplesSize
                     || std::memcmp(form->soundBuffer.get() + wave->samplesOffset, czech.data() + cs->samplesOffset,
                                    cs->samplesSize) != 0,
                 "the same samples as Czech");
    }
    if (haveAudio())
        QTRY_VERIFY_WITH_TIMEOUT(form->sound().playedSeconds() > 0, kPatienceMs);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
KINOVRA_OFFSCREEN_TEST_MAIN(CommentaryTest)
#include "commentary_test.moc"
