#pragma once

class NoteWindow;
class NoteWindowLevels;
class QUuid;

// A note's open window and the levels its popovers are placed with. Part of NoteWindowRegistry,
// for the rooms that need no more of it.
class NoteWindowLookup
{
public:
    virtual NoteWindow *window(const QUuid &noteID) const = 0;
    // Level, desktops and back-ordering of a note's window and its popovers.
    virtual NoteWindowLevels &noteWindowLevels() const = 0;

protected:
    ~NoteWindowLookup() = default;
};
