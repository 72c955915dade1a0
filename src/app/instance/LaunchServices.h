#pragma once

class NoteWindowManager;

// The services the launch starts, each through the window manager; a test lends its own. A
// failure inside one never stops the launch.
class LaunchServices
{
public:
    virtual ~LaunchServices() = default;

    // The once-per-launch housekeeping evaluation, run 30 s after launch.
    virtual void evaluateHousekeeping(NoteWindowManager &manager);
    // Builds the note previews that are missing or older than their note, 3 s after launch.
    virtual void warmPreviews(NoteWindowManager &manager);
};
