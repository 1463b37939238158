/*
 * Calls the program's functions inside catch-all blocks, handing what escapes to report as an
 * exception_ptr.
 */
#include "platform/core/handlers.h"

namespace platform {

void runHandler(const std::function<void()>& handler, ErrorReport report)
{
    // An empty std::function throws when called, which would be reported.
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        report(std::current_exception());
    }
}

int runProgram(const std::function<int()>& program, ErrorReport report)
{
    try {
        return program();
    } catch (...) {
        report(std::current_exception());
        return 1;
    }
}

std::string exceptionMessage(std::exception_ptr error)
{
    try {
        // Rethrown so that the catch clauses can sort it by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace platform
