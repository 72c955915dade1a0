#include "windows/manager/NoteKeyFocus.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/VisibleWindows.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

namespace {

// The note's own context popovers and reminder panels take the activation while the note is
// still being worked on: its caret and selection must stay for them.
bool resignKeyToContextMenuPanel()
{
    const QWidget *active = QApplication::activeWindow();
    return active && active->property(NoteKeyFocus::contextMenuPanelProperty).toBool();
}

void takeFocusOutOfNote(NoteWindow &noteWindow)
{
    auto *textView = asNoteTextView(noteWindow.textView());
    if (!textView)
        return;
    // A note taken off the screen keeps its focus for when it is shown and made key again: with
    // the focus cleared, the window system's activation hands it to the first view in the chain,
    // the text's scroll area, and typed keys go nowhere.
    if (QWidget *focused = noteWindow.focusWidget();
        focused != &noteWindow && !noteWindow.isHidden()) {
        if (focused)
            focused->clearFocus();
        // Coming back to the note by the keyboard or the window switcher shows no caret.
        if (!noteWindow.focusWidget())
            noteWindow.keepsEditorBlurredOnActivation = true;
    }
    TextCaret::of(*textView).adjustInsertionIndicators();
    deselectAllFloatingObjects(*textView);
}

// A window this clear is as good as gone: it is not handed the keyboard.
constexpr double tearDownKeyCandidateMinimumAlpha = 0.05;

} // namespace

NoteKeyFocus::NoteKeyFocus(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

void NoteKeyFocus::noteWindowDidBecomeKey(const QUuid &noteID)
{
    // A window already closed can still be activated on its way out; it is not viewed.
    if (!m_windows.window(noteID))
        return;
    // A buried window clicked to the front has its editor at once, not its picture until the
    // next visibility pass.
    m_windows.room<LiveEditorBudget>().reloadUnloadedEditor(noteID);
    // The keyboard coming back as the overview goes is no opening of the note.
    if (!m_windows.room<FullPictureHost>().isKeyboardReturningFromFullPicture())
        m_windows.noteDidShow(noteID);
    m_windows.room<LiveEditorBudget>().scheduleLiveEditorBudgetEnforcement(
        LiveEditorBudget::budgetPassDelaySeconds);
    // A key note with nothing focused puts the caret in its text, unless a collapse took it away.
    NoteWindow *noteWindow = m_windows.window(noteID);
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

void NoteKeyFocus::noteWindowDidResignKey(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID);
        noteWindow && !resignKeyToContextMenuPanel())
        takeFocusOutOfNote(*noteWindow);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !record->isGluedToDesktop)
        return;
    // On a later turn, once the activation has settled on its new window, if any.
    m_scheduler.post(
        this, [this, noteID] { m_windows.room<NoteWindowLevels>().reburyDesktopNote(noteID); });
}

void NoteKeyFocus::noteWindowReceivedKeyDown(const QUuid &noteID)
{
    if (m_windows.room<LastViewedNote>().lastViewedNoteID == noteID)
        return;
    // A locked note is not viewed until it is open.
    if (m_windows.isNoteSealed(noteID))
        return;
    m_windows.recordLastViewed(noteID);
}

void NoteKeyFocus::promoteNextNoteWindowToKey()
{
    if (const auto *key = qobject_cast<NoteWindow *>(QApplication::activeWindow());
        key && key->isVisible())
        return;
    suppressNoteKeyPromotion = false;
    for (QWidget *candidate : VisibleWindows::frontToBack()) {
        auto *note = qobject_cast<NoteWindow *>(candidate);
        if (!note || !note->noteID || !note->isVisible() || note->isMinimized() ||
            note->alphaValue() <= tearDownKeyCandidateMinimumAlpha ||
            m_windows.isBuriedInStack(*note->noteID) || m_windows.window(*note->noteID) != note)
            continue;
        note->makeKeyWindow();
        return;
    }
}
