#include "platform/system.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {
void addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption({"h", "help"}, ""));
    parser.addOption(QCommandLineOption({"v", "version"}, ""));
}

// What is wrong with the first argument the parser refuses, naming it as the
// user typed it: the parser names only the option inside it (the 'e' of
// "-help", which it reads as -h -e -l -p) and words its other errors in
// English. Nothing when all are good.
std::optional<std::string> refusal(int argc, char** argv)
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

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about)
{
    if (const std::optional<std::string> wrong = refusal(argc, argv)) {
        std::fprintf(stderr, "%s: %s; nápověda (help): %s --help\n", about.name, wrong->c_str(), about.name);
        return 2;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments);
    if (parser.isSet("help")) {
        std::printf("Použití (usage): %s [VOLBA]\n"
                    "%s\n"
                    "\n"
                    "  -h, --help     vypíše tuto nápovědu (show this help)\n"
                    "  -v, --version  vypíše verzi (show the version)\n"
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
    return std::nullopt;
}

}  // namespace platform
