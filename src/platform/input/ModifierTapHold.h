#pragma once

#include <QtCore/QList>

// The keys typed right after a second quick tap of a modifier, kept for what that tap opens.
// After a first tap the modifier's keys are taken for a moment. A press of one of them lets its
// next key event through to this program alone: when that is the press's own release, every
// later key waits until letTapGo; anything else goes on at once, as if nothing had been taken.
class ModifierTapHold
{
public:
    virtual ~ModifierTapHold() = default;

    // Replaces what was watched; one press ends the watch. A press held longer than `tapMs` is
    // no tap: the keys after it go on untouched.
    virtual void watchTaps(const QList<quint32> &keyCodes, int forMs, int tapMs) = 0;
    virtual void unwatchTaps() = 0;
    // The keys kept back go on: into a keyboard hold taken since, else where they would have
    // gone, the release first. Nothing happens when no tap keeps keys back.
    virtual void letTapGo() = 0;
};
