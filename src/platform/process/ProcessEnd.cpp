/*
 * Keeps one flag that says memory may be left to the exit, and ends the process directly.
 */
#include "platform/process/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool leaving = false;

} // namespace

namespace ProcessEnd {

void leaveMemoryToTheExit()
{
    leaving = true;
}

bool leavesMemoryToTheExit()
{
    return leaving;
}

void exitSkippingLibraryTeardown(int status)
{
    // _Exit() does not flush buffered output itself, so this must come first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace ProcessEnd
