/*
 * Declares one object behind two interfaces, so that the library window and its stacks pane work
 * on the same store, scheduler and features. The methods defined inline hand out held references
 * or the object itself; the others pass requests on or combine several services. Apart from
 * m_shell, the fields are references bound once by the constructor, so the object cannot be
 * assigned to and what it refers to must outlive it. Several methods answer with null, false or an
 * empty value when the feature behind them has not been made.
 */
#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtCore/QObject>

// Forward declarations are enough because these types appear below only as references; the source
// files include the headers they need.
class ManyNotesOpener;
class NoteArchiver;
class NoteContextPopovers;
class NoteDeletion;
class NoteExport;
class NoteFavorites;
class NoteFormatting;
class NoteInserts;
class NoteLocks;
class NotePreviews;
class NoteStore;
class NoteWindowRegistry;
class NotesForLibraryPeers;
class Scheduler;
class TitleCommits;
class UserDefaults;
struct NoteWindowRoomContext;

// What the library window and its Stacks pane ask of the notes (LibraryServices,
// LibraryStacksServices): opening, finding, renaming, colouring, locking, deleting and filing
// notes, their previews and saved stacks. The window is handed this, not the window manager;
// what belongs to another feature goes to it through NotesForLibraryPeers. Main thread only.
class NotesForLibrary : public QObject, public LibraryServices, public LibraryStacksServices
{
    Q_OBJECT

public:
    // The context is read only during construction: its services are bound as references and its
    // shell goes into m_shell, so the context itself need not be kept.
    NotesForLibrary(const NoteWindowRoomContext &context, NotesForLibraryPeers &peers,
                    FullPictureCardActions &cardActions, NoteLocks &locks,
                    NoteContextPopovers &popovers, TitleCommits &titles, NotePreviews &previews,
                    NoteFavorites &favorites, NoteInserts &inserts, NoteArchiver &archiver,
                    NoteFormatting &formatting, NoteExport &exporter, NoteDeletion &deletion,
                    ManyNotesOpener &manyNotes);
    ~NotesForLibrary() override;

    // LibraryServices.
    NoteStore &libraryStore() const override { return m_store; }
    // Const covers this object's own fields, not the services behind them, so const methods can
    // hand out references that allow changes.
    Scheduler &libraryScheduler() const override { return m_scheduler; }
    RecentlyDeletedStore *libraryDeletedStore() const override;
    KeywordServices *libraryKeywordServices() const override;
    bool libraryNoteIsStacked(const QUuid &noteID) const override;
    // The opening waits until the full picture has hidden, so the note may not be open yet when
    // this returns.
    void libraryOpenNoteWithStack(const QUuid &noteID) override;
    // The library widget serves only to find a screen and may be null.
    void libraryOpenNoteWindow(const QUuid &noteID, const QWidget *library) override;
    void libraryOpenManyNotes(const QList<QUuid> &noteIDs) override;
    bool libraryBringNoteWindowToFront(const QUuid &noteID) override;
    bool libraryNoteIsUnlocked(const QUuid &noteID) const override;
    void libraryUnlockNote(const QUuid &noteID, const QString &reason) override;
    std::optional<NoteRecord> libraryCreateNote() override;
    bool libraryScreenReaderActive() const override;
    void libraryAnnounce(const QString &text, const QWidget *window) override;
    void libraryDeleteNotesImmediately(const QList<QUuid> &noteIDs) override;
    void libraryConfirmDeleteNote(const QUuid &noteID, std::function<void()> completion) override;
    void libraryRemoveLock(const QUuid &noteID) override;
    void libraryConfirmLockNote(const QUuid &noteID) override;
    void libraryPresentNoteInfo(const QUuid &noteID) override;
    void libraryShowReminderPanel(const QUuid &noteID) override;
    void libraryExportNote(const QUuid &noteID) override;
    void libraryArchiveNotes(const QList<QUuid> &noteIDs) override;
    void libraryNewFolderForNotes(const QList<QUuid> &noteIDs, const QString &name) override;
    bool libraryHasFavoriteNotes() const override;
    bool libraryHasEnabledReminders() const override;
    bool libraryHasEnabledReminders(const QList<QUuid> &noteIDs) const override;
    void libraryRemoveAllReminders() override;
    void libraryUnfavoriteAllNotes(QUndoStack *undo) override;
    QHash<QUuid, NotePreview> libraryNotePreviews(const QList<NoteRecord> &notes) override;
    bool libraryPreviewBodyNeedsBuild(const NoteRecord &note) const override;
    // Returns before any warming has begun, so whatever the callbacks capture must live until they
    // have run.
    void libraryWarmPreviewBodies(const QList<QUuid> &noteIDs, std::function<bool()> shouldContinue,
                                  std::function<void()> finished) override;
    // The stored title can differ from the one given, because it is made unique first. Read the
    // record again to show it.
    void libraryRenameNote(const QUuid &noteID, const QString &title) override;
    void libraryRevealObject(const QUuid &noteID, const QUuid &objectID) override;
    void libraryOpenCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID) override;
    void libraryConfirmCreateStack(const QList<QUuid> &noteIDs) override;
    // Without a link opener in the shell, this and the next three methods do nothing.
    void libraryOpenLink(const QUrl &url) override;
    void libraryOpenFolder(const QString &path) override;
    void libraryOpenFile(const QString &path) override;
    void libraryRevealFile(const QString &path) override;
    void libraryAfterFullPictureHides(std::function<void()> work) override;
    void libraryRevealArchiveFolder() override;
    DeviceOwnerAuthentication &libraryOwnerAuthentication() const override;
    FullPictureCardActions &libraryCardActions() override { return m_cardActions; }
    LibraryStacksServices &libraryStacksServices() override { return *this; }
    void libraryOpenNotesAsStack(const QList<QUuid> &noteIDs) override;
    // The undo stack may be null, and the change is then not recorded. Otherwise one command
    // covers all the notes together.
    void librarySetNotesColor(const QList<QUuid> &noteIDs, StickyColor color,
                              QUndoStack *undo) override;
    // An empty list can also mean that the stacks have not been made yet, not just that none are
    // saved.
    QList<SavedStackListing> librarySavedStacks() const override;
    bool libraryNoteIsInSavedStack(const QUuid &noteID) const override;
    void libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs, const QUuid &stackID,
                                     QUndoStack *undo) override;
    qsizetype librarySavedStackCount() const override;
    bool libraryDesktopDragActive() const override;
    // May make the stacks as a side effect, so call it before relying on the saved stack queries.
    void libraryObserveSidebarSources(QObject *context,
                                      std::function<void(bool active)> desktopDragChanged,
                                      std::function<void()> savedStacksChanged) override;
    void libraryObserveUnlockedNotes(QObject *context, std::function<void()> changed) override;
    UserDefaults &libraryUserDefaults() const override { return m_defaults; }
    void libraryOpenFolderAsStack(const QUuid &folderID) override;
    // Goes through the stacks directly, so unlike librarySavedStacks() it may make them.
    QList<QUuid> libraryFolderNoteIDs(const QUuid &folderID) override;
    void libraryApplyUniqueColors(const QList<QUuid> &noteIDs) override;
    void libraryApplySpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue) override;
    // An empty list stops here, while the two recolouring methods above pass it on.
    void libraryApplyPaperColor(const QList<QUuid> &noteIDs, StickyColor color) override;
    void libraryCommitOpenEditors() override;
    bool libraryCanOpenSettings() const override;
    void libraryOpenSettings() override;
    void libraryObserveRequests(
        QObject *context, std::function<void()> createNote,
        std::function<void(const std::optional<QUuid> &stackID)> savedStackFocus) override;
    std::optional<QUuid> libraryRestoreDeletedNote(const DeletedNoteEntry &entry) override;
    void libraryPermanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs) override;

    // LibraryStacksServices.
    Scheduler &stacksPaneScheduler() const override { return m_scheduler; }
    LibraryStackOperations *stacksPaneOperations() override;
    std::optional<NoteRecord> stacksPaneNote(const QUuid &noteID) const override;
    // Gives nothing for a note that is not stored. A locked note still gives a title, but with an
    // empty body.
    std::optional<LibraryNoteTitleAndBody> stacksPaneNoteTitleAndBody(const QUuid &noteID) override;
    bool stacksPaneNotesDarkMode() const override;
    void stacksPanePromptForNewFolder(std::function<void(const QUuid &)> created) override;
    void stacksPaneAddNotesToFolder(const QList<QUuid> &noteIDs, const QUuid &folderID) override;
    NoteStore &stacksPaneStore() const override { return m_store; }

private:
    // Also the way to services that the constructor is not given, such as FullPictureHost and
    // NoteReminders, through room().
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    // Both interfaces hand out this same scheduler, so the window and its pane post their work to
    // one place.
    Scheduler &m_scheduler;
    // Used here only to be handed out by libraryUserDefaults().
    UserDefaults &m_defaults;
    // Held by value and const, unlike the services around it.
    const ShellFamilies m_shell;
    NotesForLibraryPeers &m_peers;
    FullPictureCardActions &m_cardActions;
    // Besides locking and unlocking, this restores deleted notes and removes them for good.
    NoteLocks &m_locks;
    NoteContextPopovers &m_popovers;
    TitleCommits &m_titles;
    NotePreviews &m_previews;
    NoteFavorites &m_favorites;
    NoteInserts &m_inserts;
    NoteArchiver &m_archiver;
    NoteFormatting &m_formatting;
    NoteExport &m_export;
    // Deletes stored notes and tells whether chosen ones have enabled reminders.
    NoteDeletion &m_deletion;
    ManyNotesOpener &m_manyNotes;
};
