#include "platform/system.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr double kScaleMin = 0.25, kScaleMax = 8;

// A scale as a teacher types it: "1", "1.5" or "1,5", within reason.
std::optional<double> scaleFrom(const char* text)
{
    QString t = QString::fromLocal8Bit(text).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !(v >= kScaleMin && v <= kScaleMax))
        return std::nullopt;
    return v;
}

std::string badScale(const char* value)
{
    return std::string("měřítko musí být číslo od 0,25 do 8 (the scale must be a number from 0.25 to 8) '") + value +
           "'";
}

void addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption({"h", "help"}, ""));
    parser.addOption(QCommandLineOption({"v", "version"}, ""));
}

// What is wrong with the first argument the parser refuses, naming it as the
// user typed it: the parser names only the option inside it (the 'e' of
// "-help", which it reads as -h -e -l -p) and words its other errors in
// English. Nothing when all are good.
std::optional<std::string> refusal(int argc, char** argv, ProgramOptions& options)
{
    const auto unknown = [](const char* argument) {
        return std::string("neznámý argument (unknown argument) '") + argument + "'";
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            // Everything after it is a positional argument, and we take none.
            if (i + 1 < argc)
                return unknown(argv[i + 1]);
            break;
        }
        // Its value may be the next argument, which the parser, taking one
        // argument at a time, cannot see.
        if (std::strcmp(argv[i], "--scale") == 0 || std::strncmp(argv[i], "--scale=", 8) == 0) {
            const bool joined = argv[i][7] == '=';
            if (!joined && i + 1 >= argc)
                return std::string("volba potřebuje hodnotu (the option needs a value) '") + argv[i] + "'";
            const char* value = joined ? argv[i] + 8 : argv[++i];
            options.scale = scaleFrom(value);
            if (!options.scale)
                return badScale(value);
            continue;
        }
        QCommandLineParser parser;
        addOptions(parser);
        const bool parsed = parser.parse({QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[i])});
        if (!parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty())
            return unknown(argv[i]);
        if (!parsed)  // a known option with a value ("--help=")
            return std::string("volba nepřijímá hodnotu (the option takes no value) '") + argv[i] + "'";
    }
    return std::nullopt;
}

// The answer written, or the exit code of a standard output that took it not
// (a full disc, a closed descriptor): 1, a failure, not 2, as the command line
// was good.
int written(const ProgramAbout& about, const char* czech, const char* english)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    std::fprintf(stderr, "%s: %s nelze zapsat na standardní výstup (cannot write the %s to standard output): %s\n",
                 about.name, czech, english, std::strerror(error));
    return 1;
}
}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about, ProgramOptions* asked)
{
    ProgramOptions options;
    if (const char* setting = std::getenv("KINOVRA_SCALE"); setting && *setting) {
        options.scale = scaleFrom(setting);
        // A setting left behind is not worth refusing to start for.
        if (!options.scale)
            std::fprintf(stderr, "%s: KINOVRA_SCALE: %s; ukázka se přizpůsobí obrazovce (fitted to the screen)\n",
                         about.name, badScale(setting).c_str());
    }
    if (const std::optional<std::string> wrong = refusal(argc, argv, options)) {
        std::fprintf(stderr, "%s: %s; nápověda (help): %s --help\n", about.name, wrong->c_str(), about.name);
        return 2;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0)
            ++i;
        else if (std::strncmp(argv[i], "--scale=", 8) != 0)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments);
    if (parser.isSet("help")) {
        std::printf("Použití (usage): %s [VOLBA]\n"
                    "%s\n"
                    "\n"
                    "  -h, --help     vypíše tuto nápovědu (show this help)\n"
                    "  -v, --version  vypíše verzi (show the version)\n"
                    "  --scale N      ukázka N-krát větší než navržená, místo přizpůsobení obrazovce;\n"
                    "                 --scale 1 je navržená velikost (N times the designed size instead\n"
                    "                 of fitted to the screen; 1 is the designed size). Také proměnná\n"
                    "                 prostředí KINOVRA_SCALE (also the environment variable).\n"
                    "\n"
                    "Bez voleb spustí ukázku přes celou obrazovku; ukončí ji křížek vpravo nahoře\n"
                    "nebo Alt+F4. (Without options it starts full screen; the cross at the top\n"
                    "right or Alt+F4 ends it.)\n",
                    about.name, about.summary);
        return written(about, "nápovědu", "help");
    }
    if (parser.isSet("version")) {
        std::printf("%s %s\n", about.name, about.version);
        return written(about, "verzi", "version");
    }
    if (asked)
        *asked = options;
    return std::nullopt;
}

}  // namespace platform
