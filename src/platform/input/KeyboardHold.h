#pragma once

class QWindow;

// Every key of the display, for one of our windows, for a moment: what the user types while the
// window is being brought forward reaches it, not the program that had the keyboard. Keys for
// another window of ours still go there.
class KeyboardHold
{
public:
    virtual ~KeyboardHold() = default;

    // Replaces a hold for another window. False when the display refuses or has no such thing.
    virtual bool holdKeyboard(QWindow &window) = 0;
    virtual void releaseKeyboard() = 0;
};
