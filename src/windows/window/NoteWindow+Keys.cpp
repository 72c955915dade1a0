/*
 * Handles the keys the note window takes for itself: shortcuts with Ctrl, Escape, Return while the
 * editor is blurred, and typing that comes before the editor can receive it. Such early keys
 * collect in m_earlyKeys; delivery is tried when a key is kept and again when followFocus sees the
 * text view take the focus. followFocus also sets m_editorHadKeyboard, which stops awaitsEditor
 * from holding further keys. The handlers answer true when they have consumed the key.
 */
#include "windows/window/NoteWindow.h"

#include "editor/NoteFindBar.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/paste/PasteChain.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTyping.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/values/Logging.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/tables/TableHostingReach.h"
#include "platform/input/KeyCodeMap.h"
#include "store/NoteStore.h"
#include "widgets/KeepsOwnUndo.h"
#include "widgets/input/PendingEditorKeys.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NewNotes.h"
#include "windows/services/PeekedOutMembers.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollArea>

namespace {

// The mask covers bits 17 to 20; whatever else a stored value carries is dropped before comparing.
constexpr quint64 comparedModifierBits = 0x1E0000; // shift, control, option, command
// The keypad modifier is not among these, so Enter on the number pad compares as a key without
// modifiers.
constexpr Qt::KeyboardModifiers comparedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isLocalNewNoteShortcut(const NoteWindowManager &manager, const QKeyEvent &event)
{
    // The pressed key is translated into the stored shortcut's key codes; one without a
    // translation matches nothing.
    const auto pressed = KeyCodeMap::fromQt(
        QKeyCombination(event.modifiers() & comparedModifiers, Qt::Key(event.key())));
    const CapturedShortcut &shortcut = manager.store().preferences().newNoteLocalShortcut;
    return pressed && pressed->keyCode == shortcut.keyCode &&
           (pressed->modifierBits & comparedModifierBits) ==
               (shortcut.modifierRawValue & comparedModifierBits);
}

// Shown or about to be: nothing between the widget and its window was hidden on purpose, as a
// sealed or collapsed note hides its text.
bool shownOrComing(const QWidget &widget, const QWidget &window)
{
    // The walk stops short of the window, whose own visibility does not count. Widgets not shown
    // yet are hidden as well, so the attribute is needed to tell a requested hide from one that
    // merely precedes the first show.
    for (const QWidget *shown = &widget; shown && shown != &window; shown = shown->parentWidget()) {
        if (shown->isHidden() && shown->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    }
    return true;
}

} // namespace

bool NoteWindow::performKeyEquivalent(const QKeyEvent &event)
{
    // Only combinations with Ctrl (the stored shortcuts' command) are the window's.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & comparedModifiers;
    if (!modifiers.testFlag(Qt::ControlModifier))
        return false;

    // Tested before the fixed keys below, so a new-note shortcut set to Ctrl+F, say, wins over the
    // find bar.
    if (windowManager && isLocalNewNoteShortcut(*windowManager, event)) {
        // Holding the keys down makes one note; the repeats are still consumed, so they do not
        // reach the text.
        if (!event.isAutoRepeat()) {
            qCInfo(lcNewNote) << "NoteWindow.performKeyEquivalent: Cmd+N delivered";
            windowManager->room<NewNotes>().performNewNoteCommand(false, false);
        }
        return true;
    }

    // Ctrl+W and Ctrl+M are the window's shortcuts (NoteWindowManager::addCloseShortcut):
    // they act whatever inside the note has the focus.
    const bool plain = modifiers == Qt::ControlModifier;
    const bool shifted = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    MirvoTextView *text = asNoteTextView(textView());
    switch (event.key()) {
    case Qt::Key_V: {
        // The paste goes to the focused widget if that is a note text view. With the focus
        // anywhere else, the key is left to whoever has it.
        MirvoTextView *focusedText = asNoteTextView(focusWidget());
        if (!shifted || !focusedText)
            return false;
        PasteChain::of(*focusedText).pasteKeepingFormatting();
        return true;
    }
    case Qt::Key_F:
        if (!(plain || shifted) || !text)
            return false;
        // Without a note ID, Ctrl+Shift+F opens the find bar like Ctrl+F. With an ID but no
        // manager, the key is consumed without effect.
        if (shifted && noteID) {
            if (windowManager)
                windowManager->room<CodeBlockSearch>().showCodeBlockSearch(*noteID);
            return true;
        }
        NoteFindBar::open(*text);
        return true;
    case Qt::Key_Z:
        // The find field and editors with a history of their own undo their own typing.
        if (!(plain || shifted) || !text || KeepsOwnUndo::isMarked(focusWidget()) ||
            (focusWidget() && NoteFindBar::contains(*focusWidget())))
            return false;
        undoOrRedoCommittingEdits(*text, shifted);
        // Consumed even when there is nothing to undo or redo.
        return true;
    default:
        return false;
    }
}

bool NoteWindow::cancelOperationOnEscape(const QKeyEvent &event)
{
    // cancelOperation acts as it answers, so it has to stand last, where other keys cannot reach
    // it.
    return event.key() == Qt::Key_Escape &&
           (event.modifiers() & comparedModifiers) == Qt::NoModifier && cancelOperation();
}

bool NoteWindow::cancelOperation()
{
    // One Escape takes back one thing: the suggestion, else the find bar, else the peeked-out
    // note. While an input method has marked text, the suggestion is passed over.
    if (MirvoTextView *text = asNoteTextView(textView())) {
        if (ReminderSuggestController *suggestions = ReminderSuggestController::of(*text);
            suggestions && !hasMarkedText(*text) && suggestions->dismissSuggestion())
            return true;
        if (NoteFindBar *bar = NoteFindBar::of(*text); bar && bar->isVisible()) {
            bar->dismiss();
            return true;
        }
    }
    return noteID && windowManager &&
           windowManager->peekedOutMembers().returnPeekedNoteIfOut(*noteID);
}

void NoteWindow::undoOrRedoCommittingEdits(MirvoTextView &text, bool redo)
{
    NoteUndo *undo = noteUndo(text);
    // Rows and cells still being typed in become steps first, so the key takes them back.
    if (noteID && windowManager) {
        // The group gathers what the commits below record. It must be closed before canUndo or
        // canRedo is asked, since those commits can change the answer.
        undo->beginGroup();
        // A checklist row or title and a table cell or caption typed in are ended too: their
        // editors would go on showing text that the undo takes out of the record.
        const FloatingObjectHost &objects = floatingObjectHost(text);
        commitTableEditing(objects);
        if (ChecklistHosting *checklists = ChecklistHosting::of(objects);
            checklists && checklists->hasUncommittedEdits())
            checklists->commitAllEditing();
        windowManager->finishFloatingObjectEdits(*noteID, false, false);
        undo->endGroup();
    }
    if (redo ? undo->canRedo() : undo->canUndo())
        redo ? undo->redo() : undo->undo();
}

bool NoteWindow::focusEditorOnReturn(const QKeyEvent &event)
{
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & comparedModifiers & ~Qt::KeypadModifier;
    // With the focus in some other field of the note, the editor does not count as blurred and
    // Return stays with that field.
    if (!isReturn || modifiers != Qt::NoModifier || !isEditorBlurred() || noteIsCollapsed ||
        !noteID || !windowManager || !textView())
        return false;
    QPointer<NoteWindow> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            // This runs on a later turn, when the window may be gone or collapsed or the focus
            // elsewhere, so the conditions are tested again and the text view is looked up anew.
            if (!self || self->noteIsCollapsed || !self->isEditorBlurred())
                return;
            QWidget *text = self->textView();
            if (!asNoteTextView(text))
                return;
            text->setFocus(Qt::OtherFocusReason);
            self->keepsEditorBlurredOnActivation = false;
            qCInfo(lcWindows) << "NoteWindow: Return gave the text the keyboard";
        },
        Qt::QueuedConnection);
    return true;
}

bool NoteWindow::isEditorBlurred() const
{
    const QWidget *focused = focusWidget();
    const MirvoTextView *text = asNoteTextView(textView());
    // The scroll area around the text counts as blurred too: it can hold the focus while the text
    // itself does not.
    return !focused || focused == this || (text && focused == enclosingScrollArea(*text));
}

bool NoteWindow::awaitsEditor() const
{
    if (m_editorHadKeyboard || keepsEditorBlurredOnActivation || !isEditorBlurred())
        return false;
    const QWidget *text = textView();
    // No text view yet means the editor may still come, so keys wait; one hidden on purpose is not
    // waited for.
    return !text || shownOrComing(*text, *this);
}

bool NoteWindow::keepKeyForEditor(const QKeyEvent &event)
{
    // Once keys wait, later ones queue behind them.
    if (m_earlyKeys->isEmpty() && !awaitsEditor())
        return false;
    // Kept first and delivered second, so a new key lines up behind those waiting. If the text is
    // not visible yet, it stays for the next attempt.
    m_earlyKeys->keep(event);
    deliverEarlyKeys();
    return true;
}

void NoteWindow::followFocus(QWidget *focused)
{
    // The watch reports focus changes of the whole application; those of other windows and of
    // other widgets in this note are dropped here.
    if (!focused || focused->window() != this || focused != textView())
        return;
    m_editorHadKeyboard = true;
    // The first time the text has the focus is all the watch is for.
    disconnect(m_editorFocusWatch);
    // Not inside the focus change: the view that takes the focus finishes taking it first.
    QMetaObject::invokeMethod(this, &NoteWindow::deliverEarlyKeys, Qt::QueuedConnection);
}

void NoteWindow::deliverEarlyKeys()
{
    QWidget *text = textView();
    if (m_earlyKeys->isEmpty() || !text || !text->isVisible())
        return;
    // The focus moves just from a blurred editor in the active window. If the user has gone to
    // another field, that field keeps it, and the waiting keys still go to the text.
    if (isActiveWindow() && isEditorBlurred())
        makeFirstResponder(text);
    m_earlyKeys->deliverTo(*text);
}
