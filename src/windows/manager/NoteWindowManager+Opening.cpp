#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

#include <utility>

bool NoteWindowManager::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                       bool fadeIn)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record) {
        qCCritical(lcWindows).noquote()
            << QStringLiteral("openNoteWindow: no record for %1").arg(noteID.toString());
        return false;
    }
    if (NoteWindow *existing = window(noteID)) {
        showNoteWindow(*existing, noteID, activate, fadeIn);
        return true;
    }
    if (m_constructingWindowNoteIDs.contains(noteID))
        return true;
    m_constructingWindowNoteIDs.insert(noteID);

    NoteWindow *built = makeNoteWindow(noteID, *record);
    m_windows.insert(noteID, built);
    m_windowOrder.append(noteID);
    m_displayRecovery->recordOpenedNoteGeometry(noteID, built->frame());
    // Opening the note is seeing its conflict copy notice.
    m_store.conflictCopyNotices().remove(noteID);
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    m_noteWindowLevels->applyWindowLevel(noteID);
    presentNewNoteWindow(*built, activate, animated, fadeIn);
    if (activate)
        noteDidShow(noteID);

    m_constructingWindowNoteIDs.remove(noteID);
    Q_EMIT windowsChanged();
    liveEditorBudget().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
    return true;
}

void NoteWindowManager::noteWindowDidBecomeKey(const QUuid &noteID)
{
    // A window already closed can still be activated on its way out; it is not viewed.
    if (!window(noteID))
        return;
    // A buried window clicked to the front has its editor at once, not its picture until the
    // next visibility pass.
    reloadUnloadedEditor(noteID);
    // The keyboard coming back as the overview goes is no opening of the note.
    if (!m_fullPictureHost->isKeyboardReturningFromFullPicture())
        noteDidShow(noteID);
    liveEditorBudget().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
    // A key note with nothing focused puts the caret in its text, unless a collapse took it away.
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow || noteWindow->keepsEditorBlurredOnActivation)
        return;
    if (!noteWindow->isEditorBlurred())
        return;
    if (QWidget *textView = noteWindow->textView()) {
        noteWindow->makeFirstResponder(textView);
        return;
    }
    // The editor may still be on its way: one more look on the next turn.
    QPointer<NoteWindow> later(noteWindow);
    m_scheduler.post(this, [later] {
        if (QWidget *textView = later ? later->textView() : nullptr)
            later->makeFirstResponder(textView);
    });
}
