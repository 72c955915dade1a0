#pragma once

class NoteWindowManager;

// The services the launch starts. Each step here does nothing until its subsystem overrides
// it, but the preview warm-up, which the window manager does; a failure inside one never stops
// the launch.
class LaunchServices
{
public:
    virtual ~LaunchServices() = default;

    // The once-per-launch housekeeping evaluation, run 30 s after launch.
    virtual void evaluateHousekeeping() {}
    // Builds the note previews that are missing or older than their note, 3 s after launch.
    virtual void warmPreviews(NoteWindowManager &manager);
};
