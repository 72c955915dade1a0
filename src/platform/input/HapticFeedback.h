#pragma once

// Haptic feedback on the pointing device. Linux desktops have none, so the shared one does
// nothing; tests lend one that records what was asked.
class HapticFeedback
{
public:
    enum class Pattern {
        // The short tick that marks something snapping into alignment.
        alignment,
        // A plain tap, as a clicker's count changes.
        generic,
        // A step up to a new level: a goal reached, a phase ended.
        levelChange,
    };

    virtual ~HapticFeedback() = default;
    virtual void perform(Pattern pattern) = 0;
    void performAlignment() { perform(Pattern::alignment); }

    static HapticFeedback &shared();
    // None puts the silent one back.
    static void setShared(HapticFeedback *feedback);
};
