#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"
#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::prepareNoteForClose(const QUuid &noteID)
{
    voiceMemos().stopVoiceCaptureIfTargeting(noteID);
    flushEditorContent(noteID);
    if (unlockedNoteIDs.contains(noteID))
        noteLocks().relockNote(noteID);
}

bool NoteWindowManager::isNoteBlankForClose(const QUuid &noteID)
{
    // Text typed a moment ago counts.
    flushEditorContent(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    return note && isBlankForClose(*note);
}

bool NoteWindowManager::deleteNoteOnClose(const QUuid &noteID)
{
    return deleteNote(noteID);
}

void NoteWindowManager::closeNoteNow(const QUuid &noteID)
{
    finishClosingNote(noteID);
    if (m_shell.scheduleUserBoundarySync)
        m_shell.scheduleUserBoundarySync();
}

void NoteWindowManager::setWindowAlpha(QWidget &window, double alpha)
{
    if (auto *noteWindow = qobject_cast<NoteWindow *>(&window))
        noteWindow->setAlphaValue(alpha);
    else
        window.setWindowOpacity(alpha);
}
