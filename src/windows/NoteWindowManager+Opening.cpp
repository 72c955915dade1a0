#include "windows/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/NoteWindow.h"
#include "windows/WindowFadeIn.h"


bool NoteWindowManager::openNoteWindow(const QUuid &noteID, bool activate, bool animated,
                                       bool fadeIn)
{
    Q_UNUSED(animated) // no entrance animation on this desktop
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
    m_store.updateNote(noteID, true, &NoteStore::markOpen);
    applyWindowLevel(noteID);
    presentNewNoteWindow(*built, activate, fadeIn);
    if (activate)
        noteDidShow(noteID);

    m_constructingWindowNoteIDs.remove(noteID);
    Q_EMIT windowsChanged();
    return true;
}

void NoteWindowManager::showNoteWindow(NoteWindow &window, const QUuid &noteID, bool activate,
                                       bool fadeIn)
{
    userHiddenNoteIDs.remove(noteID);
    minimizedNoteIDs.remove(noteID);
    repairHardCappedLooseNoteFrame(window);
    // A window left where no screen shows it (a display went away) comes back onto one. A
    // collapsed band is not a note's frame and keeps its own.
    if (!collapsedNoteIDs.contains(noteID)) {
        const Rect visible = frameOnVisibleScreen(window.frame());
        if (!(visible == window.frame()))
            window.setFrame(visible);
    }
    // A hidden window asked to fade comes in from clear; a partly clear one is simply restored.
    const bool fade = fadeIn && !window.isVisible();
    window.setAlphaValue(fade ? 0 : 1);
    orderIn(window, activate);
    if (!window.isOnActiveSpace()) {
        window.bringToActiveSpace([this, noteID, moved = QPointer<NoteWindow>(&window)] {
            if (moved && m_windows.value(noteID) == moved)
                applyWindowLevel(noteID);
        });
    }
    if (activate)
        noteDidShow(noteID);
    if (fade)
        fadeWindowIn(window);
}

void NoteWindowManager::presentNewNoteWindow(NoteWindow &window, bool activate, bool fadeIn)
{
    if (fadeIn)
        window.setAlphaValue(0);
    orderIn(window, activate);
    if (fadeIn)
        fadeWindowIn(window);
}

void NoteWindowManager::orderIn(NoteWindow &window, bool activate)
{
    if (activate) {
        activateApplication();
        window.makeKeyAndOrderFront();
    } else {
        window.orderFront();
    }
}

void NoteWindowManager::fadeWindowIn(NoteWindow &window)
{
    ::fadeWindowIn(window, fadeInMs);
}

void NoteWindowManager::applyWindowLevel(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!noteWindow || !record)
        return;
    if (record->isGluedToDesktop)
        noteWindow->setLevel(NoteWindow::Level::Desktop);
    else if (record->isFloating)
        noteWindow->setLevel(NoteWindow::Level::Floating);
    else
        noteWindow->setLevel(NoteWindow::Level::Normal);
}

void NoteWindowManager::noteWindowDidBecomeKey(const QUuid &noteID)
{
    // A window already closed can still be activated on its way out; it is not viewed.
    if (!window(noteID))
        return;
    noteDidShow(noteID);
    // A key note with nothing focused puts the caret in its text, unless a collapse took it away.
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow || noteWindow->keepsEditorBlurredOnActivation)
        return;
    const QWidget *focused = noteWindow->focusWidget();
    if (focused && focused != noteWindow)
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
