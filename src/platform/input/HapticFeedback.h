#pragma once

// Haptic feedback on the pointing device. Linux desktops have none, so the shared one does
// nothing; tests lend one that counts.
class HapticFeedback
{
public:
    virtual ~HapticFeedback() = default;
    // The short tick that marks something snapping into alignment.
    virtual void performAlignment() = 0;
    // The firmer bump that marks a level reached (a goal, a limit).
    virtual void performLevelChange() = 0;

    static HapticFeedback &shared();
    // None puts the silent one back.
    static void setShared(HapticFeedback *feedback);
};
