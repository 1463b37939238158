#include "platform/system.h"
#include "text/language_choice.h"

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

// "cs, uk, sk, en, pl, de"
std::string languageCodes()
{
    std::string codes;
    for (const text::Language& l : text::languages())
        codes += (codes.empty() ? "" : ", ") + std::string(l.code);
    return codes;
}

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
    return text::format(text::tr("měřítko musí být číslo od 0,25 do 8 (the scale must be a number from 0.25 to 8) "
                                 "'{value}'"),
                        {{"value", value}});
}

// The option and its value, "--language uk" or "--language=uk"; the index
// of the last argument it took.
struct ValueOption {
    bool found = false;
    const char* value = nullptr;  // none: the option was last, without one
    int last = 0;
};
ValueOption valueOption(int argc, char** argv, int i, const char* name)
{
    const std::size_t n = std::strlen(name);
    if (std::strncmp(argv[i], name, n) != 0 || (argv[i][n] != '\0' && argv[i][n] != '='))
        return {};
    if (argv[i][n] == '=')
        return {true, argv[i] + n + 1, i};
    return {true, i + 1 < argc ? argv[i + 1] : nullptr, i + 1 < argc ? i + 1 : i};
}

// The language asked for by name, else the environment's, chosen before a
// word is said; one it does not know is said once, and Czech stays.
void chooseLanguage(int argc, char** argv, const ProgramAbout& about, ProgramOptions& options)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (const ValueOption o = valueOption(argc, argv, i, "--language"); o.found && o.value) {
            options.language = o.value;
            i = o.last;
        }
    }
    const text::LanguageChoice choice =
        text::chooseLanguage(options.language, [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        });
    text::setLanguage(*choice.language);
    if (!choice.unknown.empty())
        std::fputs(text::format(text::tr("{program}: neznámý jazyk „{code}“, texty jsou česky; jazyky: {codes} "
                                         "(unknown language, the texts are in Czech; languages: {codes})"),
                                {{"program", about.name}, {"code", choice.unknown}, {"codes", languageCodes()}})
                       .append("\n")
                       .c_str(),
                   stderr);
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
        return text::format(text::tr("neznámý argument (unknown argument) '{argument}'"), {{"argument", argument}});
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
        const ValueOption scale = valueOption(argc, argv, i, "--scale");
        const ValueOption language = valueOption(argc, argv, i, "--language");
        if (scale.found || language.found) {
            const ValueOption& o = scale.found ? scale : language;
            if (!o.value)
                return text::format(text::tr("volba potřebuje hodnotu (the option needs a value) '{option}'"),
                                    {{"option", argv[i]}});
            i = o.last;
            if (scale.found && !(options.scale = scaleFrom(o.value)))
                return badScale(o.value);
            continue;
        }
        QCommandLineParser parser;
        addOptions(parser);
        const bool parsed = parser.parse({QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[i])});
        if (!parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty())
            return unknown(argv[i]);
        if (!parsed)  // a known option with a value ("--help=")
            return text::format(text::tr("volba nepřijímá hodnotu (the option takes no value) '{option}'"),
                                {{"option", argv[i]}});
    }
    return std::nullopt;
}

// The answer written, or the exit code of a standard output that took it not
// (a full disc, a closed descriptor): 1, a failure, not 2, as the command line
// was good.
int written(std::string_view failed)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    std::fputs(text::format(failed, {{"reason", std::strerror(error)}}).append("\n").c_str(), stderr);
    return 1;
}
}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about, ProgramOptions* asked)
{
    ProgramOptions options;
    chooseLanguage(argc, argv, about, options);
    if (const char* setting = std::getenv("KINOVRA_SCALE"); setting && *setting) {
        options.scale = scaleFrom(setting);
        // A setting left behind is not worth refusing to start for.
        if (!options.scale)
            std::fputs(text::format(text::tr("{program}: KINOVRA_SCALE: {problem}; ukázka se přizpůsobí obrazovce "
                                             "(fitted to the screen)"),
                                    {{"program", about.name}, {"problem", badScale(setting)}})
                           .append("\n")
                           .c_str(),
                       stderr);
    }
    if (const std::optional<std::string> wrong = refusal(argc, argv, options)) {
        std::fputs(text::format(text::tr("{program}: {problem}; nápověda (help): {program} --help"),
                                {{"program", about.name}, {"problem", *wrong}})
                       .append("\n")
                       .c_str(),
                   stderr);
        return 2;
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const ValueOption scale = valueOption(argc, argv, i, "--scale");
        const ValueOption language = valueOption(argc, argv, i, "--language");
        if (scale.found || language.found)
            i = scale.found ? scale.last : language.last;
        else
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments);
    if (parser.isSet("help")) {
        const std::string help = text::format(
            text::tr("Použití (usage): {program} [VOLBA]\n"
                     "{summary}\n"
                     "\n"
                     "  -h, --help     vypíše tuto nápovědu (show this help)\n"
                     "  -v, --version  vypíše verzi (show the version)\n"
                     "  --scale N      ukázka N-krát větší než navržená, místo přizpůsobení obrazovce;\n"
                     "                 --scale 1 je navržená velikost (N times the designed size instead\n"
                     "                 of fitted to the screen; 1 is the designed size). Také proměnná\n"
                     "                 prostředí KINOVRA_SCALE (also the environment variable).\n"
                     "  --language KÓD jazyk textů (the language of the texts): {codes};\n"
                     "                 bez volby jazyk prostředí (without it, the environment's language).\n"
                     "\n"
                     "Bez voleb spustí ukázku přes celou obrazovku; ukončí ji křížek vpravo nahoře\n"
                     "nebo Alt+F4. (Without options it starts full screen; the cross at the top\n"
                     "right or Alt+F4 ends it.)\n"),
            {{"program", about.name}, {"summary", text::tr(about.summary)}, {"codes", languageCodes()}});
        std::fputs(help.c_str(), stdout);
        return written(text::format(text::tr("{program}: nápovědu nelze zapsat na standardní výstup "
                                             "(cannot write the help to standard output): {reason}"),
                                    {{"program", about.name}}));
    }
    if (parser.isSet("version")) {
        std::printf("%s %s\n", about.name, about.version);
        return written(text::format(text::tr("{program}: verzi nelze zapsat na standardní výstup "
                                             "(cannot write the version to standard output): {reason}"),
                                    {{"program", about.name}}));
    }
    if (asked)
        *asked = options;
    return std::nullopt;
}

}  // namespace platform
