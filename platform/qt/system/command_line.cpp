#include "platform/system.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace platform {

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "");
    const QCommandLineOption version({"v", "version"}, "");
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // The argument itself where the parser names one, else its own words.
        QString what = parser.errorText();
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString option = parser.unknownOptionNames().first();
            what = QString("neznámý argument (unknown argument) '%1%2'").arg(option.size() == 1 ? "-" : "--", option);
        } else if (!parser.positionalArguments().isEmpty()) {
            what = QString("neznámý argument (unknown argument) '%1'").arg(parser.positionalArguments().first());
        }
        std::fprintf(stderr, "%s: %s; nápověda (help): %s --help\n", about.name, qUtf8Printable(what), about.name);
        return 2;
    }
    if (parser.isSet(help)) {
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
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", about.name, about.version);
        return 0;
    }
    return std::nullopt;
}

}  // namespace platform
