#pragma once

#include <QtCore/QUuid>

// What the launch still asks of the window manager: the view models bound to the store, the
// frames a stack left at its hard cap, and the visibility the last run left its windows in.
// NoteWindowManager implements it.
class LaunchSequencePeers
{
public:
    virtual void bindViewModelsToStore() = 0;
    virtual void repairHardCappedFrames() = 0;
    // The snapshot saved at the last quit, taken out of the defaults and pending until applied.
    virtual void consumeLaunchVisibility() = 0;
    // Whether the note comes back out of sight, by the pending snapshot; whether its window is
    // still kept clear for it.
    virtual bool launchVisibilityVeils(const QUuid &noteID) const = 0;
    virtual bool isLaunchVeiled(const QUuid &noteID) const = 0;
    virtual void veilIfLaunchHidden(const QUuid &noteID) = 0;
    virtual void applyLaunchVisibility() = 0;

protected:
    ~LaunchSequencePeers() = default;
};
