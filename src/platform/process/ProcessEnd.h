#pragma once

// Whether the process is ending after a quit that wrote everything: from then on, what the exit
// frees anyway (a long note's document, block by block) is left to it. Main thread.
namespace ProcessEnd {

void leaveMemoryToTheExit();
bool leavesMemoryToTheExit();

// Ends the process with `status` once main's own objects are gone, the standard streams flushed,
// without the libraries' exit-time destructors and atexit handlers: Qt Multimedia frees its
// PulseAudio main loops there while their threads still run, unlocked, and PulseAudio aborts
// when a late server event lands in that teardown.
[[noreturn]] void exitSkippingLibraryTeardown(int status);

} // namespace ProcessEnd
