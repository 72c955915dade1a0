#pragma once

// Qt spreads a large fill over its global thread pool, one thread per core, and a pool thread
// lives on idle for half a minute with its stack and malloc arena: the paper of the launch's
// windows alone would start a dozen. The launch paints with a few; the pool gets every thread
// back once the launch windows are restored, for the work that gains from them (stickers).
// Main thread.
namespace LaunchPaintThreads {

inline constexpr int launchThreads = 2;

void limit();
void release();

} // namespace LaunchPaintThreads
