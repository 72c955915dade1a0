#include "windows/manager/NoteWindowManager.h"

#include "model/appearance/StickyColor.h"
#include "model/insert/InsertCommandAction.h"
#include "store/NoteStore.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/panels/NoteInsertMenu.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

void NoteWindowManager::fillContextPanel(ContextMenuPanel &panel, const QUuid &noteID,
                                         bool opensNoteInfo)
{
    if (m_shell.contextPopoverContent && m_store.noteByID(noteID))
        m_shell.contextPopoverContent(panel, *this, noteID, opensNoteInfo);
}

bool NoteWindowManager::offers(NotePopoverHost::Operation operation) const
{
    switch (operation) {
    case Operation::openLibrary:
        return bool(m_shell.openLibrary);
    case Operation::openSettings:
        return bool(m_shell.openPreferences);
    case Operation::lockNote:
        return offersNoteLocking();
    }
    return false;
}

std::optional<bool> NoteWindowManager::pendingGlue(const QUuid &noteID) const
{
    const auto pending = pendingGlueState.find(noteID);
    return pending == pendingGlueState.end() ? std::nullopt : std::optional(pending.value());
}

bool NoteWindowManager::isNoteUnlocked(const QUuid &noteID) const
{
    return unlockedNoteIDs.contains(noteID);
}

QString NoteWindowManager::voiceRecordingTitle(const QUuid &noteID) const
{
    return voiceRecordingCommandTitle(noteID);
}

std::optional<Rect> NoteWindowManager::noteWindowFrame(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? std::optional(noteWindow->frame()) : std::nullopt;
}

void NoteWindowManager::moveNoteWindow(const QUuid &noteID, Point origin)
{
    if (NoteWindow *noteWindow = window(noteID)) {
        Rect frame = noteWindow->frame();
        frame.origin = origin;
        noteWindow->setFrame(frame);
    }
}

void NoteWindowManager::closePopover(const QUuid &noteID, const std::function<void()> &then)
{
    closeContextPopover(noteID, true, true, then);
}

void NoteWindowManager::dismissPopover(const QUuid &noteID)
{
    closeContextPopover(noteID, false, false);
}

void NoteWindowManager::runNoteCommand(const QUuid &noteID,
                                       const std::function<void(const QUuid &)> &command)
{
    command(noteID);
}

void NoteWindowManager::setNoteColorIndex(const QUuid &noteID, int paperIndex)
{
    const QList<StickyColor> papers = StickyPalette::paperColors();
    if (paperIndex >= 0 && paperIndex < papers.size())
        setNoteColor(noteID, papers.at(paperIndex));
}

void NoteWindowManager::toggleFloatOnTop(const QUuid &noteID)
{
    toggleWindowBehavior(NoteWindowBehavior::floatOnTop, noteID);
}

void NoteWindowManager::togglePendingGlue(const QUuid &noteID)
{
    recordPendingGlueToggle(noteID);
    Q_EMIT popoverChanges().noteStateChanged(noteID);
}

void NoteWindowManager::toggleAllDesktops(const QUuid &noteID)
{
    setNoteLevelFlags(noteID, [](NoteRecord &note) {
        note.showsOnAllSpaces = !note.showsOnAllSpaces;
    });
}

QMenu *NoteWindowManager::makeExportMenu(const QUuid &noteID, QWidget *parent)
{
    return makeExportFormatMenu(noteID, parent);
}

QMenu *NoteWindowManager::makeInsertMenu(const QUuid &noteID, QWidget *parent)
{
    return NoteInsertMenu::make(*this, noteID, parent);
}

void NoteWindowManager::copyAsMarkdown(const QUuid &noteID)
{
    copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                             [this, noteID] { return markdownTextForCopy(noteID); });
}

void NoteWindowManager::copyAsText(const QUuid &noteID)
{
    copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                             [this, noteID] { return noteCopyText(noteID); });
}

void NoteWindowManager::lockOrUnlock(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    if (record->isLocked)
        removeLockFromNote(noteID);
    else if (offersNoteLocking())
        confirmLockNote(noteID);
}

void NoteWindowManager::askToDeleteNote(const QUuid &noteID)
{
    confirmDeleteNote(noteID, false);
}

void NoteWindowManager::closeNote(const QUuid &noteID)
{
    closeNote(noteID, true, true);
}

void NoteWindowManager::setNoteLevelFlags(const QUuid &noteID,
                                          const std::function<void(NoteRecord &)> &change)
{
    m_store.updateNote(noteID, false, change);
    applyWindowLevel(noteID);
}

void NoteWindowManager::recordPendingGlueToggle(const QUuid &noteID)
{
    // Applied by the popover's close.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record)
        pendingGlueState.insert(noteID, !pendingGlueState.value(noteID, record->isGluedToDesktop));
}
