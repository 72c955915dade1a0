#pragma once

#include "platform/input/KeyboardHold.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>

// Grants every hold and remembers the window it is for, until released.
class FakeKeyboardHold final : public KeyboardHold
{
public:
    bool holdKeyboard(QWindow &window) override
    {
        heldFor = &window;
        ++holds;
        return true;
    }
    void releaseKeyboard() override { heldFor.clear(); }
    bool isHeld() const { return !heldFor.isNull(); }

    QPointer<QWindow> heldFor;
    int holds = 0;
};
