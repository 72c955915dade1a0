/*
 * Handles single notes for the library window: opening, locking, deleting, exporting and filing
 * them. Most methods pass straight on to the feature that does the work. The main logic of its own
 * is in libraryOpenNoteWindow, which opens a note and, if its window was not visible before, moves
 * it to the library's screen. The helper at the top finds that screen, and the constructor only
 * binds the services used throughout.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "model/note/NoteFolder.h"
#include "model/placement/NotePlacement.h"
#include "model/values/RelativePlace.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/ScreenSpace.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/export/NoteExport.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/notes/NewNotes.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/placement/ManyNotesOpener.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/StackMembership.h"
#include "windows/services/library/NotesForLibraryPeers.h"
#include "windows/slash/NoteFavorites.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

namespace {

// The screen that holds most of the library window; none without screens or a library.
std::optional<ScreenInfo> libraryServicesScreenOf(const QWidget *library,
                                                  const ScreenLayout &layout)
{
    // No screen is an ordinary answer here: the caller then leaves the note window where it
    // opened.
    if (!library || layout.screens.isEmpty())
        return std::nullopt;
    // Qt's rectangle is converted first, so that it can be compared with the frames of the screen
    // layout.
    const Rect frame = ScreenSpace::fromQt(QRectF(library->frameGeometry()));
    const std::optional<qsizetype> index =
        NotePlacement::screenIndexForFrame(layout.frames(), {}, frame);
    if (!index)
        return std::nullopt;
    // The index was found in layout.frames(), so that list and layout.screens must keep the same
    // order.
    return layout.screens.at(*index);
}

} // namespace

// Apart from the shell, everything is bound as a reference and nothing is owned, so the objects
// passed in must outlive this one.
NotesForLibrary::NotesForLibrary(const NoteWindowRoomContext &context, NotesForLibraryPeers &peers,
                                 FullPictureCardActions &cardActions, NoteLocks &locks,
                                 NoteContextPopovers &popovers, TitleCommits &titles,
                                 NotePreviews &previews, NoteFavorites &favorites,
                                 NoteInserts &inserts, NoteArchiver &archiver,
                                 NoteFormatting &formatting, NoteExport &exporter,
                                 NoteDeletion &deletion, ManyNotesOpener &manyNotes)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell), m_peers(peers),
      m_cardActions(cardActions), m_locks(locks), m_popovers(popovers), m_titles(titles),
      m_previews(previews), m_favorites(favorites), m_inserts(inserts), m_archiver(archiver),
      m_formatting(formatting), m_export(exporter), m_deletion(deletion), m_manyNotes(manyNotes)
{}

NotesForLibrary::~NotesForLibrary() = default;

RecentlyDeletedStore *NotesForLibrary::libraryDeletedStore() const
{
    return m_shell.deletion.recentlyDeleted;
}

KeywordServices *NotesForLibrary::libraryKeywordServices() const
{
    return m_shell.features.keywordServices;
}

DeviceOwnerAuthentication &NotesForLibrary::libraryOwnerAuthentication() const
{
    return m_windows.authentication();
}

bool NotesForLibrary::libraryNoteIsStacked(const QUuid &noteID) const
{
    // No stacks are made only to be asked.
    const StackMembership *members = m_windows.stackMembershipIfMade();
    // As long as no membership object exists, no note counts as stacked.
    return members && members->isStackMember(noteID);
}

void NotesForLibrary::libraryOpenNoteWithStack(const QUuid &noteID)
{
    // The stack opens on the desktop, not under the overview; at once when none is up.
    m_windows.room<FullPictureHost>().hideFullPictureThen([self = QPointer(this), noteID] {
        // Hiding may end after this object is gone. The pointer is then null and the note is not
        // opened.
        if (self)
            self->m_peers.openNoteRestoringStack(noteID, true, true, {});
    });
}

// Opens the note, then decides whether its window must move. It stays put if it was visible
// before, if the library's screen cannot be found, or if its centre is on that screen already.
void NotesForLibrary::libraryOpenNoteWindow(const QUuid &noteID, const QWidget *library)
{
    const NoteWindow *before = m_windows.window(noteID);
    // This has to be read before openNoteWindow, since afterwards a window that was hidden or
    // missing can no longer be told from one the user already saw.
    const bool wasVisible = before && isNoteWindowVisible(*before);
    // A note no longer stored opens nothing; the opening logs it.
    if (!m_windows.openNoteWindow(noteID, true, false, true))
        return;
    // A window the user could not see opens where the user is looking: beside the library.
    NoteWindow *opened = m_windows.window(noteID);
    // A window that was already in view keeps the place it has.
    if (wasVisible || !opened)
        return;
    // One layout serves both screen lookups, so the indexes found below refer to the same list of
    // screens.
    const ScreenLayout layout = m_windows.screens();
    const std::optional<ScreenInfo> screen = libraryServicesScreenOf(library, layout);
    const Rect frame = noteWindowFrame(*opened);
    // The centre decides, not the edges. A 300 by 200 window at (100, 100) has its centre at (250,
    // 200), so on a library screen of 1440 by 900 at the origin it is left alone.
    if (!screen || screen->frame.contains(Point{frame.midX(), frame.midY()}))
        return;
    // Where it stood on its own screen, at the same place on the library's.
    const std::optional<qsizetype> own =
        NotePlacement::screenIndexForFrame(layout.frames(), {}, frame);
    // If no screen matches the window's frame, the frame itself stands in as the area to measure
    // from.
    const Rect from = own ? layout.screens.at(*own).visibleFrame : frame;
    // Only the origin is recomputed and the size is kept. The result goes through
    // frameOnVisibleScreen last, as the library's screen may be smaller than the one the window
    // came from.
    setNoteWindowFrame(
        *opened, m_peers.frameOnVisibleScreen(Rect(
                     originKeepingRelativePlace(frame, from, screen->visibleFrame), frame.size)));
}

void NotesForLibrary::libraryOpenManyNotes(const QList<QUuid> &noteIDs)
{
    m_manyNotes.openManyNotes(noteIDs);
}

bool NotesForLibrary::libraryBringNoteWindowToFront(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // Opens nothing itself: false tells the caller that the note has no window.
    if (!noteWindow)
        return false;
    makeNoteWindowKey(*noteWindow);
    orderNoteWindowFrontRegardless(*noteWindow);
    // The window is in front again, so the note must no longer count as hidden by the user.
    m_windows.clearUserHidden(noteID);
    return true;
}

bool NotesForLibrary::libraryNoteIsUnlocked(const QUuid &noteID) const
{
    return m_windows.isNoteUnlocked(noteID);
}

void NotesForLibrary::libraryUnlockNote(const QUuid &noteID, const QString &reason)
{
    m_locks.unlockNote(noteID, reason);
}

bool NotesForLibrary::libraryScreenReaderActive() const
{
    // Qt reports whether the platform has asked for accessibility information, which is taken here
    // as the sign of a screen reader.
    return QAccessible::isActive();
}

void NotesForLibrary::libraryAnnounce(const QString &text, const QWidget *window)
{
    m_peers.announce(text, window);
}

std::optional<NoteRecord> NotesForLibrary::libraryCreateNote()
{
    return m_windows.room<NewNotes>().createNoteInLibrary();
}

void NotesForLibrary::libraryDeleteNotesImmediately(const QList<QUuid> &noteIDs)
{
    m_deletion.deleteNotesNow(noteIDs);
}

void NotesForLibrary::libraryConfirmDeleteNote(const QUuid &noteID,
                                               std::function<void()> completion)
{
    m_deletion.confirmDeleteNote(noteID, true, std::move(completion));
}

void NotesForLibrary::libraryRemoveLock(const QUuid &noteID)
{
    m_locks.removeLockFromNote(noteID);
}

void NotesForLibrary::libraryConfirmLockNote(const QUuid &noteID)
{
    m_locks.confirmLockNote(noteID);
}

void NotesForLibrary::libraryPresentNoteInfo(const QUuid &noteID)
{
    m_popovers.presentNoteInfoWhenReady(noteID);
}

void NotesForLibrary::libraryShowReminderPanel(const QUuid &noteID)
{
    m_popovers.openReminderPanel(noteID);
}

void NotesForLibrary::libraryExportNote(const QUuid &noteID)
{
    m_export.exportFromLibrary(noteID);
}

void NotesForLibrary::libraryArchiveNotes(const QList<QUuid> &noteIDs)
{
    // Each note on its own, so a locked or unsaved one stops only itself.
    for (const QUuid &noteID : noteIDs)
        m_archiver.archiveNote(noteID, {});
}

void NotesForLibrary::libraryNewFolderForNotes(const QList<QUuid> &noteIDs, const QString &name)
{
    // The name "  Work " becomes "Work", while one made only of spaces becomes empty and returns
    // before the store is touched.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    // The folder comes first because the notes are filed under its new ID. With no notes given,
    // the folder is still made.
    const NoteFolder folder = m_store.createFolder(trimmed, std::nullopt);
    m_store.addNotesToFolder(noteIDs, folder.id);
}

bool NotesForLibrary::libraryHasFavoriteNotes() const
{
    return m_favorites.hasFavoriteNotes();
}

bool NotesForLibrary::libraryHasEnabledReminders() const
{
    return m_windows.room<NoteReminders>().hasEnabledReminders();
}

// This overload asks NoteDeletion about the given notes only, while the one without arguments asks
// NoteReminders.
bool NotesForLibrary::libraryHasEnabledReminders(const QList<QUuid> &noteIDs) const
{
    return m_deletion.hasEnabledReminders(noteIDs);
}

void NotesForLibrary::libraryRemoveAllReminders()
{
    m_windows.room<NoteReminders>().removeAllReminders();
}

void NotesForLibrary::libraryUnfavoriteAllNotes(QUndoStack *undo)
{
    m_favorites.unfavoriteAllNotes(undo);
}

// Entries already deleted are handled by NoteLocks, both here and in the method below, and not by
// NoteDeletion.
std::optional<QUuid> NotesForLibrary::libraryRestoreDeletedNote(const DeletedNoteEntry &entry)
{
    return m_locks.restoreDeletedNote(entry);
}

// These are the IDs of deleted entries, not of notes in the store.
void NotesForLibrary::libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs)
{
    m_locks.permanentlyDeleteDeletedNotes(entryIDs);
}
