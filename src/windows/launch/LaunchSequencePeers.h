#pragma once

// What the launch still asks of the window manager: the view models bound to the store and the
// frames a stack left at its hard cap. NoteWindowManager implements it.
class LaunchSequencePeers
{
public:
    virtual void bindViewModelsToStore() = 0;
    virtual void repairHardCappedFrames() = 0;

protected:
    ~LaunchSequencePeers() = default;
};
