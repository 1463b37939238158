// Running the program's handlers so that no exception unwinds through the
// toolkit's (or the browser's) frames: what escapes is reported, and the
// program carries on after a handler, or ends with 1 after its start-up.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

using ErrorReport = void (*)(std::exception_ptr error);

void runHandler(const std::function<void()>& handler, ErrorReport report);
int runProgram(const std::function<int()>& program, ErrorReport report);

// What a standard exception says; empty for one of unknown type.
std::string exceptionMessage(std::exception_ptr error);

}  // namespace platform
