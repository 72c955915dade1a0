#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class DeviceOwnerAuthentication;
class FullPictureCardActions;
class KeywordServices;
class LibraryStacksServices;
class NoteStore;
class QObject;
class QUndoStack;
class QUrl;
class QWidget;
class RecentlyDeletedStore;
class Scheduler;
struct DeletedNoteEntry;
struct NotePreview;
struct NoteRecord;
struct SavedStackListing;
class UserDefaults;
enum class StickyColor : quint8;

// What the library window asks of the window manager: opening notes on the desktop, the
// delete, lock, info, reminder, export and archive requests of its note actions, the whole-
// section actions and Recently Deleted's restore and permanent delete. The manager shows its
// own questions and alerts for these; the library only asks. Implemented by NotesForLibrary
// (windows/services/library/NotesForLibrary.h).
class LibraryServices
{
public:
    virtual ~LibraryServices() = default;

    virtual NoteStore &libraryStore() const = 0;
    virtual Scheduler &libraryScheduler() const = 0;
    // None while the program keeps no Recently Deleted.
    virtual RecentlyDeletedStore *libraryDeletedStore() const = 0;
    // None while keywords are not wired.
    virtual KeywordServices *libraryKeywordServices() const = 0;

    // Opening. A stacked note opens with its stack; fewer than three notes open one by one,
    // each moved onto the screen that shows `library` when it was not visible before; three
    // or more open together.
    virtual bool libraryNoteIsStacked(const QUuid &noteID) const = 0;
    virtual void libraryOpenNoteWithStack(const QUuid &noteID) = 0;
    virtual void libraryOpenNoteWindow(const QUuid &noteID, const QWidget *library) = 0;
    virtual void libraryOpenManyNotes(const QList<QUuid> &noteIDs) = 0;
    // Makes the note's window key and front and no longer hidden by the user; false when it
    // has no window.
    virtual bool libraryBringNoteWindowToFront(const QUuid &noteID) = 0;
    virtual bool libraryNoteIsUnlocked(const QUuid &noteID) const = 0;
    virtual void libraryUnlockNote(const QUuid &noteID, const QString &reason) = 0;
    // A new note, as the library makes it; none when none could be made.
    virtual std::optional<NoteRecord> libraryCreateNote() = 0;

    // Whether a screen reader listens, and telling it `text` on `window`'s behalf.
    virtual bool libraryScreenReaderActive() const = 0;
    virtual void libraryAnnounce(const QString &text, const QWidget *window) = 0;

    // Note actions.
    virtual void libraryDeleteNotesImmediately(const QList<QUuid> &noteIDs) = 0;
    // "Delete note?" even where the user turned the question off; `completion` runs only
    // once the note is gone.
    virtual void libraryConfirmDeleteNote(const QUuid &noteID, std::function<void()> completion) = 0;
    virtual void libraryRemoveLock(const QUuid &noteID) = 0;
    virtual void libraryConfirmLockNote(const QUuid &noteID) = 0;
    virtual void libraryPresentNoteInfo(const QUuid &noteID) = 0;
    virtual void libraryShowReminderPanel(const QUuid &noteID) = 0;
    virtual void libraryExportNote(const QUuid &noteID) = 0;
    // Archives the notes in the order given.
    virtual void libraryArchiveNotes(const QList<QUuid> &noteIDs) = 0;
    // A new folder holding the notes, named `name` trimmed; a blank name makes none.
    virtual void libraryNewFolderForNotes(const QList<QUuid> &noteIDs, const QString &name) = 0;

    // Whole-section actions.
    virtual bool libraryHasFavoriteNotes() const = 0;
    // Whether any note, or any of `noteIDs`, has a reminder switched on.
    virtual bool libraryHasEnabledReminders() const = 0;
    virtual bool libraryHasEnabledReminders(const QList<QUuid> &noteIDs) const = 0;
    virtual void libraryRemoveAllReminders() = 0;
    // One "Unfavorite" step on `undo` when given.
    virtual void libraryUnfavoriteAllNotes(QUndoStack *undo) = 0;

    // The card grid.
    // The cards' previews of the notes, by note. A note whose stored body is stale gets a
    // preview without it (contentVersion 0); libraryWarmPreviewBodies builds the body.
    virtual QHash<QUuid, NotePreview> libraryNotePreviews(const QList<NoteRecord> &notes) = 0;
    virtual bool libraryPreviewBodyNeedsBuild(const NoteRecord &note) const = 0;
    // Builds the notes' preview bodies in slices of at most 8 ms on later turns while
    // `shouldContinue` holds; `finished` runs after the last.
    virtual void libraryWarmPreviewBodies(const QList<QUuid> &noteIDs,
                                          std::function<bool()> shouldContinue,
                                          std::function<void()> finished) = 0;
    // Stores `title`, made unique among the notes, as the note's title; its window and the
    // Full Picture's cards show it.
    virtual void libraryRenameNote(const QUuid &noteID, const QString &title) = 0;
    virtual void libraryRevealObject(const QUuid &noteID, const QUuid &objectID) = 0;
    virtual void libraryOpenCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID) = 0;
    // Asks whether to make a stack of the notes and makes it when confirmed.
    virtual void libraryConfirmCreateStack(const QList<QUuid> &noteIDs) = 0;
    // Opens a link, file or folder of a card through the program's one opener, which asks
    // before any link but a web or mail one.
    virtual void libraryOpenLink(const QUrl &url) = 0;
    // Opens a folder a card's folder chip names; only a folder opens.
    virtual void libraryOpenFolder(const QString &path) = 0;
    // Opens an attachment file in its program, or shows it in its folder.
    virtual void libraryOpenFile(const QString &path) = 0;
    virtual void libraryRevealFile(const QString &path) = 0;
    // Runs `work` once the Full Picture overview has faded out (0.3 s), at once when none is up;
    // dropped when the overview stays up.
    virtual void libraryAfterFullPictureHides(std::function<void()> work) = 0;
    // Opens the folder that holds the archived notes' text files, making it first; a folder
    // that cannot be made is reported and nothing opens.
    virtual void libraryRevealArchiveFolder() = 0;
    // Asks the person at the computer to prove they own it (the Locked section's gate).
    virtual DeviceOwnerAuthentication &libraryOwnerAuthentication() const = 0;
    // The reminders and object controls a card's badges, chips and previews ask for.
    virtual FullPictureCardActions &libraryCardActions() = 0;
    // What the Stacks section's pane asks for.
    virtual LibraryStacksServices &libraryStacksServices() = 0;

    // The note actions menu.
    // Opens the notes, in the order given, gathered into one stack on the desktop.
    virtual void libraryOpenNotesAsStack(const QList<QUuid> &noteIDs) = 0;
    // Gives the stored notes among `noteIDs` the colour: one "Color" step on `undo` when given.
    virtual void librarySetNotesColor(const QList<QUuid> &noteIDs, StickyColor color,
                                      QUndoStack *undo) = 0;
    // The saved stacks in the catalogue's order, and whether one lists the note.
    virtual QList<SavedStackListing> librarySavedStacks() const = 0;
    virtual bool libraryNoteIsInSavedStack(const QUuid &noteID) const = 0;
    // The notes join the saved stack, leaving any other, as one step on `undo` when given;
    // asks first when a note leaves another stack and reports a failure itself.
    virtual void libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                             QUndoStack *undo) = 0;

    // The sidebar.
    // The saved stacks and bookmarks the Stacks row counts.
    virtual qsizetype librarySavedStackCount() const = 0;
    // Whether a note window is being dragged on the desktop.
    virtual bool libraryDesktopDragActive() const = 0;
    // Tells `context` whenever a desktop drag starts or ends and whenever the saved stacks or
    // bookmarks change, on the main thread, until `context` goes.
    virtual void libraryObserveSidebarSources(QObject *context,
                                              std::function<void(bool active)> desktopDragChanged,
                                              std::function<void()> savedStacksChanged) = 0;
    // Tells `context` whenever a note is unlocked or sealed again, until `context` goes.
    virtual void libraryObserveUnlockedNotes(QObject *context, std::function<void()> changed) = 0;

    // The sidebar's folder menu.
    virtual UserDefaults &libraryUserDefaults() const = 0;
    // The folder's notes in the library's order as one stack on the desktop; too many notes
    // get the "Stack is full" alert, fewer than two open nothing.
    virtual void libraryOpenFolderAsStack(const QUuid &folderID) = 0;
    // The folder's notes by the top edge of their open windows, highest first; notes without
    // a window after them, in the store's order.
    virtual QList<QUuid> libraryFolderNoteIDs(const QUuid &folderID) = 0;
    // Recolourings that change the notes one after the other, 45 ms apart: each a different
    // colour; shades of the hue (a random one when none); all one paper colour.
    virtual void libraryApplyUniqueColors(const QList<QUuid> &noteIDs) = 0;
    virtual void libraryApplySpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue) = 0;
    virtual void libraryApplyPaperColor(const QList<QUuid> &noteIDs, StickyColor color) = 0;

    // What the library window answers of the rest of the program.
    // Each open note window's text and checklists not yet in its note reach it; nothing is
    // written to disk.
    virtual void libraryCommitOpenEditors() = 0;
    // The preferences window; the sidebar's Settings button is disabled while it cannot open.
    virtual bool libraryCanOpenSettings() const { return false; }
    virtual void libraryOpenSettings() {}
    // Tells `context`, on the main thread until it goes, of New Note chosen while the library
    // is in front (`createNote`) and of the saved stack the library is asked to show, as it is
    // now and on every change (`savedStackFocus`).
    virtual void libraryObserveRequests(
        QObject *context, std::function<void()> createNote,
        std::function<void(const std::optional<QUuid> &stackID)> savedStackFocus) = 0;

    // Recently Deleted.
    virtual std::optional<QUuid> libraryRestoreDeletedNote(const DeletedNoteEntry &entry) = 0;
    // Deletes the entries for good, their files and attachments with them.
    virtual void libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs) = 0;
};
