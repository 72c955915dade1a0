#pragma once

// What the window manager may ask of the jot bar, which the application shell owns.
class JotBarControl
{
public:
    virtual ~JotBarControl() = default;

    virtual bool isVisible() const = 0;
    // Opens the bar, or hides it when it is up.
    virtual void toggle() = 0;
    // Closes an open dropdown, else hides the bar.
    virtual void dismiss() = 0;
    // Hiding the bar will not give the keyboard back to the window it came from: a note was
    // brought forward in its place.
    virtual void clearPreviousApp() = 0;
    virtual void repositionForDisplayChange() = 0;
};
