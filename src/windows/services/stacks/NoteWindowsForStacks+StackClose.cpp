/*
 * Holds the steps of closing a note in a stack: stop voice capture, save and relock, ask whether
 * the note is blank, then finish the close. The caller puts these steps in order, as none of them
 * calls another.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteClosing.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteWindow.h"

void NoteWindowsForStacks::prepareNoteForClose(const QUuid &noteID)
{
    m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    // The flush comes before the relock, while the note's text is still open.
    m_windows.room<NoteFlush>().flushEditorContent(noteID);
    if (m_windows.isNoteUnlocked(noteID))
        m_noteLocks.relockNote(noteID);
}

bool NoteWindowsForStacks::isNoteBlankForClose(const QUuid &noteID)
{
    // Text typed a moment ago counts.
    m_windows.room<NoteFlush>().flushEditorContent(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // The record is read after the flush, so it has the latest text. A note gone from the store is
    // not called blank.
    return note && m_windows.room<NoteClosing>().isBlankForClose(*note);
}

void NoteWindowsForStacks::closeNoteNow(const QUuid &noteID)
{
    m_windows.room<NoteClosing>().finishClosingNote(noteID);
    // Asked for once the close is finished, and only if the shell has set the hook.
    if (m_shell.connections.scheduleUserBoundarySync)
        m_shell.connections.scheduleUserBoundarySync();
}

void NoteWindowsForStacks::setWindowAlpha(QWidget &window, double alpha)
{
    // Note windows keep an alpha of their own, which isNoteWindowInPlainView reads; other widgets
    // take Qt's window opacity.
    if (auto *noteWindow = qobject_cast<NoteWindow *>(&window))
        noteWindow->setAlphaValue(alpha);
    else
        window.setWindowOpacity(alpha);
}
