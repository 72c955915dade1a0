#pragma once

// Whether the process is ending after a quit that wrote everything: from then on, what the exit
// frees anyway (a long note's document, block by block) is left to it. Main thread.
namespace ProcessEnd {

void leaveMemoryToTheExit();
bool leavesMemoryToTheExit();

} // namespace ProcessEnd
