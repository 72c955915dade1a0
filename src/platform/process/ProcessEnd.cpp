#include "platform/process/ProcessEnd.h"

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

} // namespace ProcessEnd
