#pragma once

#include <QtCore/QList>

// The keys typed right after a second quick tap of a modifier, kept for what that tap opens.
// After a first tap the modifier's keys are taken for a moment. A press of one of them keeps it
// and every later key back until letTapGo: they go into a keyboard hold taken since, else on as
// if nothing had been taken, the press to the focused window and a chord to whoever grabs it.
class ModifierTapHold
{
public:
    virtual ~ModifierTapHold() = default;

    // Replaces what was watched; one press ends the watch. A press held longer than `tapMs` is
    // no tap: the keys after it go on untouched.
    virtual void watchTaps(const QList<quint32> &keyCodes, int forMs, int tapMs) = 0;
    virtual void unwatchTaps() = 0;
    // Ends the watch, and the keys kept back go on. Nothing else happens when no tap keeps keys
    // back.
    virtual void letTapGo() = 0;
};
