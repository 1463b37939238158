// The program's command line, answered before the toolkit starts, so that
// --help and --version work without a desktop.
#pragma once

#include <optional>

namespace platform {

struct ProgramAbout {
    const char* name;     // as typed: "kinovra"
    const char* version;  // "1.0.0"
    const char* summary;  // one line, in Czech and English
};

// The exit code when the command line was answered (--help, --version: 0) or
// refused (anything else: 2, with a message); nothing when the program should run.
std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about);

}  // namespace platform
