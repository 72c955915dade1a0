#pragma once

// What the launch still asks of the window manager: the view models bound to the store.
// NoteWindowManager implements it.
class LaunchSequencePeers
{
public:
    virtual void bindViewModelsToStore() = 0;

protected:
    ~LaunchSequencePeers() = default;
};
