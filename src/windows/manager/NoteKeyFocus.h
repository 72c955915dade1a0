#pragma once

#include <QtCore/QObject>

class NoteStore;
class NoteWindowRegistry;
class QUuid;
class Scheduler;
struct NoteWindowRoomContext;

// What follows a note window taking or leaving the keyboard: the caret put back or taken out,
// the note viewed, a desktop-glued note sent back, and the next note made key once one closes.
// Main thread only.
class NoteKeyFocus : public QObject
{
    Q_OBJECT

public:
    explicit NoteKeyFocus(const NoteWindowRoomContext &context);

    // Marks a window (a note's context popover or reminder panel) whose activation leaves the
    // note it belongs to as it was.
    static constexpr auto contextMenuPanelProperty = "mirvoContextMenuPanel";

    void noteWindowDidBecomeKey(const QUuid &noteID);
    // The note loses its caret and its object selection, and a desktop-glued note is sent back.
    void noteWindowDidResignKey(const QUuid &noteID);
    // Every key pressed in a note window; the note becomes the last viewed.
    void noteWindowReceivedKeyDown(const QUuid &noteID);
    // The front-most note window that may take the keyboard becomes key, unless one has it.
    void promoteNextNoteWindowToKey();

    // While a note window leaves, no other note is promoted to key in its place.
    bool suppressNoteKeyPromotion = false;

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
};
