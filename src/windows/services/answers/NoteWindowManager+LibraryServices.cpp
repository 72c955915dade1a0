/*
 * Carries out what the library asks of the manager, mostly by passing it to the note locks, the
 * reminders, the store or the manager's own methods. Opening a single note window does more: the
 * window is opened first, then moved to the library's screen if it was not visible before and its
 * centre lies elsewhere. Filing notes in a new folder also takes two steps, as the folder must
 * exist before notes can be added to it.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteFolder.h"
#include "model/values/RelativePlace.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/NoteStore.h"
#include "model/placement/NotePlacement.h"
#include "windows/locking/NoteLocks.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

namespace {

// The screen that holds most of the library window; none without screens or a library.
std::optional<ScreenInfo> libraryServicesScreenOf(const QWidget *library,
                                                  const ScreenLayout &layout)
{
    if (!library || layout.screens.isEmpty())
        return std::nullopt;
    const Rect frame = ScreenSpace::fromQt(QRectF(library->frameGeometry()));
    // The index is found in layout.frames() but used on layout.screens, so both lists must keep
    // the same order.
    const std::optional<qsizetype> index =
        NotePlacement::screenIndexForFrame(layout.frames(), {}, frame);
    if (!index)
        return std::nullopt;
    return layout.screens.at(*index);
}

} // namespace

bool NoteWindowManager::libraryNoteIsStacked(const QUuid &noteID) const
{
    // No stacks are made only to be asked.
    return m_stack && m_stack->isStackMember(noteID);
}

void NoteWindowManager::libraryOpenNoteWithStack(const QUuid &noteID)
{
    // The stack opens on the desktop, not under the overview; at once when none is up.
    hideFullPictureThen([manager = QPointer(this), noteID] {
        // The hiding may finish later, when the manager could be gone; the QPointer is then null
        // and nothing is opened.
        if (manager)
            manager->openNoteRestoringStack(noteID, true, true, {});
    });
}

void NoteWindowManager::libraryOpenNoteWindow(const QUuid &noteID, const QWidget *library)
{
    const NoteWindow *before = window(noteID);
    // Read before the opening below, which can itself show the window and so hide the difference.
    const bool wasVisible = before && before->isVisible();
    // A note no longer stored opens nothing; the opening logs it.
    if (!openNoteWindow(noteID, true, false, true))
        return;
    // A window the user could not see opens where the user is looking: beside the library.
    NoteWindow *opened = window(noteID);
    // A window the user could already see stays where it stands.
    if (wasVisible || !opened)
        return;
    const ScreenLayout layout = screens();
    const std::optional<ScreenInfo> screen = libraryServicesScreenOf(library, layout);
    const Rect frame = opened->frame();
    // The centre decides: a window from x 1800 to 2200 has its centre at 2000, outside a library
    // screen that spans 0 to 1920, so it is moved. With its centre on that screen it stays, even
    // if an edge reaches past it.
    if (!screen || screen->frame.contains(Point{frame.midX(), frame.midY()}))
        return;
    // Where it stood on its own screen, at the same place on the library's.
    const std::optional<qsizetype> own =
        NotePlacement::screenIndexForFrame(layout.frames(), {}, frame);
    // When no screen holds the window, its own frame serves as the area its place is measured
    // against.
    const Rect from = own ? layout.screens.at(*own).visibleFrame : frame;
    // Only the origin is worked out anew, the size is kept; frameOnVisibleScreen has the last word
    // on the result.
    opened->setFrame(frameOnVisibleScreen(
        Rect(originKeepingRelativePlace(frame, from, screen->visibleFrame), frame.size)));
}

void NoteWindowManager::libraryOpenManyNotes(const QList<QUuid> &noteIDs)
{
    openManyNotes(noteIDs);
}

bool NoteWindowManager::libraryBringNoteWindowToFront(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return false;
    noteWindow->makeKeyWindow();
    noteWindow->orderFrontRegardless();
    // The note no longer counts as hidden by the user once its window is brought forward.
    userHiddenNoteIDs.remove(noteID);
    return true;
}

bool NoteWindowManager::libraryNoteIsUnlocked(const QUuid &noteID) const
{
    return unlockedNoteIDs.contains(noteID);
}

void NoteWindowManager::libraryUnlockNote(const QUuid &noteID, const QString &reason)
{
    noteLocks().unlockNote(noteID, reason);
}

bool NoteWindowManager::libraryScreenReaderActive() const
{
    // Qt answers for accessibility as a whole, so assistive tools other than screen readers can
    // make this true as well.
    return QAccessible::isActive();
}

void NoteWindowManager::libraryAnnounce(const QString &text, const QWidget *window)
{
    announce(text, window);
}

std::optional<NoteRecord> NoteWindowManager::libraryCreateNote()
{
    return createNoteInLibrary();
}

void NoteWindowManager::libraryDeleteNotesImmediately(const QList<QUuid> &noteIDs)
{
    deleteNotesNow(noteIDs);
}

void NoteWindowManager::libraryConfirmDeleteNote(const QUuid &noteID,
                                                 std::function<void()> completion)
{
    // The completion is handed on and not called here, so it is up to confirmDeleteNote when it
    // runs.
    confirmDeleteNote(noteID, true, std::move(completion));
}

void NoteWindowManager::libraryRemoveLock(const QUuid &noteID)
{
    noteLocks().removeLockFromNote(noteID);
}

void NoteWindowManager::libraryConfirmLockNote(const QUuid &noteID)
{
    noteLocks().confirmLockNote(noteID);
}

void NoteWindowManager::libraryPresentNoteInfo(const QUuid &noteID)
{
    presentNoteInfoWhenReady(noteID);
}

void NoteWindowManager::libraryShowReminderPanel(const QUuid &noteID)
{
    openReminderPanel(noteID);
}

void NoteWindowManager::libraryExportNote(const QUuid &noteID)
{
    exportFromLibrary(noteID);
}

void NoteWindowManager::libraryArchiveNotes(const QList<QUuid> &noteIDs)
{
    // Each note on its own, so a locked or unsaved one stops only itself.
    for (const QUuid &noteID : noteIDs)
        archiveNote(noteID, {});
}

void NoteWindowManager::libraryNewFolderForNotes(const QList<QUuid> &noteIDs, const QString &name)
{
    // Outer spaces are dropped, so "  Work " becomes "Work", and a name of spaces alone makes no
    // folder.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // The new folder's id is needed for adding the notes. An empty noteIDs still leaves a new,
    // empty folder.
    const NoteFolder folder = m_store.createFolder(trimmed, std::nullopt);
    m_store.addNotesToFolder(noteIDs, folder.id);
}

bool NoteWindowManager::libraryHasFavoriteNotes() const
{
    return hasFavoriteNotes();
}

bool NoteWindowManager::libraryHasEnabledReminders() const
{
    return noteReminders().hasEnabledReminders();
}

bool NoteWindowManager::libraryHasEnabledReminders(const QList<QUuid> &noteIDs) const
{
    // Asks about the given notes only; the overload without a list asks the reminders as a whole.
    return hasEnabledReminders(noteIDs);
}

void NoteWindowManager::libraryRemoveAllReminders()
{
    noteReminders().removeAllReminders();
}

void NoteWindowManager::libraryUnfavoriteAllNotes(QUndoStack *undo)
{
    unfavoriteAllNotes(undo);
}

std::optional<QUuid> NoteWindowManager::libraryRestoreDeletedNote(const DeletedNoteEntry &entry)
{
    // The locks' answer is passed on unchanged, so an empty result means that no note id came
    // back.
    return noteLocks().restoreDeletedNote(entry);
}

void NoteWindowManager::libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs)
{
    noteLocks().permanentlyDeleteDeletedNotes(entryIDs);
}
