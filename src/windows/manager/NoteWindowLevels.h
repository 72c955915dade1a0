#pragma once

class NoteStore;
class NoteWindow;
class NoteWindowRegistry;
class QUuid;
class QWidget;
struct NoteWindowRoomContext;

// The level, desktops and back-ordering of a note's window and of its popovers, from the note's
// flags or its stack's, and the desktop-glued note sent back behind the other windows once the
// user has left the program. Main thread only.
class NoteWindowLevels
{
public:
    explicit NoteWindowLevels(const NoteWindowRoomContext &context);

    // Level, desktops and back-ordering of the note's window and its popover.
    void applyWindowLevel(const QUuid &noteID);
    // A popover of the note opens on the note's level and desktops.
    void placePopoverWithNote(QWidget &popover, const QUuid &noteID);
    // Once no window of the program is active, a note glued to the desktop goes back behind
    // the other windows, unless it lives on another desktop.
    void reburyDesktopNote(const QUuid &noteID);

private:
    static void matchPopoverDesktops(QWidget &popover, const NoteWindow &noteWindow);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
