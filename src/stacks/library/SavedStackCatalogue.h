#pragma once

#include "model/stacks/saved/SavedStackError.h"
#include "model/stacks/saved/StackPersistenceFile.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/SavedStackListing.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class NoteStack;
class QUndoStack;
class SavedStackCataloguePeers;
class SavedStackLibrary;
class StackRoom;

// The library's stacks and saved stacks: the catalogue the Stacks pane and the note menus list,
// and every change the user makes to it there, each computed whole, committed in one routine
// and undone in one step. Reaches the stacks through StackRegistry and the features beside it
// through SavedStackCataloguePeers. Main thread only.
class SavedStackCatalogue final : public QObject,
                                  public LibraryStackOperations,
                                  public SavedStackAnswers
{
    Q_OBJECT

public:
    using Entry = StackPersistenceFile::Entry;

    SavedStackCatalogue(const StackRoom &room, SavedStackCataloguePeers &peers);
    ~SavedStackCatalogue() override;
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The one routine that commits a new catalogue (+Change.cpp): refused before anything
    // changes, rolled back when the stacks file cannot be written, one undo step.
    struct BookmarkLink
    {
        QUuid bookmarkID;
        std::optional<QUuid> sourceID;
    };
    struct LibraryStackChange
    {
        QList<Entry> entries;
        QSet<QUuid> noteIDs;
        QString actionName;
        QPointer<QUndoStack> undoStack;
        std::optional<QSet<QUuid>> openStackIDs;
        std::optional<QSet<QUuid>> peekedStackIDs;
        std::optional<StackPersistenceFile::SpringRecord> spring;
        std::optional<BookmarkLink> bookmarkLink;
        // Notes whose windows show again when the change leaves them loose: an undo passes
        // the loose windows that its change closed.
        QSet<QUuid> looseNoteIDs;
    };
    std::expected<void, SavedStackError> applyLibraryStackChange(const LibraryStackChange &change);
    // What a library change replaced, which its undo or redo puts back: the catalogue, the
    // stacks showing and peeked out then, the Spring as last written, the bookmark's link and
    // the touched notes that showed as loose windows.
    struct LibraryStackSide
    {
        QList<Entry> entries;
        QSet<QUuid> openStackIDs;
        QSet<QUuid> peekedStackIDs;
        std::optional<StackPersistenceFile::SpringRecord> spring;
        std::optional<BookmarkLink> bookmarkLink;
        QSet<QUuid> looseNoteIDs;
    };
    // The change without its undo step (the step's own undo and redo run through this): the
    // side it replaced, none when nothing changed.
    std::expected<std::optional<LibraryStackSide>, SavedStackError>
    commitLibraryStackChange(const LibraryStackChange &change);
    bool allNotesLoaded(const QSet<QUuid> &noteIDs) const;
    // Puts back on the desktop the entries' stacks that are to show (+Reopen.cpp).
    void reopenLibraryStacks(const QSet<QUuid> &openStackIDs, const QList<Entry> &entries,
                             const std::optional<StackPersistenceFile::SpringRecord> &spring,
                             const QSet<QUuid> &peekedStackIDs);

    // The library's stack actions (+Actions.cpp, +Members.cpp). Each computes the whole new
    // catalogue first, then commits it. Confirmed work runs a turn after its alert has gone.
    // Names are trimmed of white space and line breaks and hold 1 to 60 characters as the user
    // sees them.
    static constexpr int stackNameLimit = 60;
    void confirmCreateStack(const QList<QUuid> &noteIDs) override;
    void confirmMoveNotes(const QList<QUuid> &noteIDs, const QUuid &stackID,
                          QUndoStack *undoStack) override;
    // The catalogue as the library's note menu lists it (+Menu.cpp).
    QList<SavedStackListing> savedStackListings() const override;
    qsizetype savedStackAndBookmarkCount() const override;
    void observeSavedStacks(QObject *context, std::function<void()> changed) override;
    void observeSavedStackFocusRequest(
        QObject *context, std::function<void(const std::optional<QUuid> &)> requested) override;
    bool isNoteInSavedStack(const QUuid &noteID) const override;
    // The entry's notes the store has, in the entry's order; the live ones without repeats.
    QList<QUuid> availableNoteIDs(const Entry &entry) const;
    QList<QUuid> liveNoteIDs(const Entry &entry) const;
    std::expected<void, SavedStackError> moveNotes(const QList<QUuid> &noteIDs,
                                                   const QUuid &stackID, QUndoStack *undoStack);
    std::expected<QUuid, SavedStackError> createStack(const QList<QUuid> &noteIDs,
                                                      QUndoStack *undoStack);
    std::expected<void, SavedStackError> unstackStacks(const QSet<QUuid> &stackIDs,
                                                       QUndoStack *undoStack);
    std::expected<void, SavedStackError> saveStack(const QUuid &stackID, QUndoStack *undoStack);
    std::expected<void, SavedStackError> commitBookmarks(const QList<Entry> &bookmarks,
                                                         QUndoStack *undoStack,
                                                         const QString &actionName);
    std::expected<void, SavedStackError> renameBookmark(const QUuid &bookmarkID,
                                                        const QString &name, QUndoStack *undoStack);
    std::expected<void, SavedStackError> renameStack(const QUuid &stackID, const QString &name,
                                                     QUndoStack *undoStack);
    std::expected<QUuid, SavedStackError> openBookmark(const QUuid &bookmarkID,
                                                       QUndoStack *undoStack);
    void closeSavedStack(const QUuid &stackID);
    std::expected<void, SavedStackError> reorderStack(const QUuid &stackID, const QUuid &noteID,
                                                      const std::optional<QUuid> &before,
                                                      QUndoStack *undoStack);
    std::expected<void, SavedStackError> removeFromSavedStack(const QUuid &noteID,
                                                              QUndoStack *undoStack);
    std::expected<void, SavedStackError>
    combineStacks(const QList<QUuid> &stackIDs, const QUuid &targetStackID, QUndoStack *undoStack);
    void restoreDeletedNoteMembership(
        const QUuid &noteID,
        const std::optional<DeletedNoteEntry::StackMembership> &membership) override;
    bool mergeSavedEntries(const NoteStack &source, const NoteStack &target);
    void markBookmarkUsed(const QUuid &bookmarkID);
    // A change of the saved copies as its undo step keeps it: the whole list the change left
    // in place and the list it takes the changed copies back to.
    struct BookmarkUndoRecord
    {
        QList<Entry> current;
        QList<Entry> restored;
        QString actionName;
    };
    // Takes the copies that differ between the record's lists back to its restored side, each
    // keeping its latest use stamp; refused with the `changed` alert when one was edited since
    // (a use does not count). Shows its own errors; false when nothing was taken back.
    bool undoBookmarkChange(const BookmarkUndoRecord &record);

    // The library's Stacks pane (SavedStackCatalogue.cpp, +PaneOpening.cpp).
    SavedStackLibrary &stackCatalog() override;
    QString catalogDisplayName(const Entry &entry) const override;
    QList<QUuid> existingStackNoteIDs(const Entry &entry) const override;
    std::expected<void, SavedStackError>
    renameLibraryStack(const QUuid &stackID, const QString &name, QUndoStack *undo) override;
    std::expected<void, SavedStackError>
    renameSavedStack(const QUuid &savedStackID, const QString &name, QUndoStack *undo) override;
    bool isLibraryStackBusy(const QUuid &stackID) const override;
    bool hasVisibleMemberWindow(const Entry &entry) const override;
    std::expected<void, SavedStackError> saveLibraryStack(const QUuid &stackID,
                                                          QUndoStack *undo) override;
    std::expected<void, SavedStackError> replaceSavedStacks(const QList<Entry> &savedStacks,
                                                            QUndoStack *undo,
                                                            const QString &actionName) override;
    std::expected<void, SavedStackError> combineLibraryStacks(const QList<QUuid> &sourceIDs,
                                                              const QUuid &targetID,
                                                              QUndoStack *undo) override;
    void closeLibraryStack(const QUuid &stackID) override;
    std::expected<void, SavedStackError> unstackLibraryStacks(const QSet<QUuid> &stackIDs,
                                                              QUndoStack *undo) override;
    void openLibraryStackNote(const QUuid &noteID) override;
    std::expected<void, SavedStackError> moveLibraryStackMember(const QUuid &stackID,
                                                                const QUuid &noteID,
                                                                const std::optional<QUuid> &before,
                                                                QUndoStack *undo) override;
    std::expected<void, SavedStackError> removeNoteFromLibraryStacks(const QUuid &noteID,
                                                                     QUndoStack *undo) override;
    LiveStackLook liveStackLook(const QUuid &stackID) const override;
    void openLibraryStack(const QUuid &stackID) override;
    std::expected<QUuid, SavedStackError> openSavedStackFromLibrary(const QUuid &savedStackID,
                                                                    QUndoStack *undo) override;
    void persistStacksNow() override;
    std::expected<QUuid, SavedStackError> createStackFromNotes(const QList<QUuid> &noteIDs,
                                                               QUndoStack *undo) override;
    std::expected<void, SavedStackError>
    addNotesToStack(const QList<QUuid> &noteIDs, const QUuid &stackID, QUndoStack *undo) override;
    void runWhenNoSheetIsShown(std::function<void()> action) override;
    void showStackUpdateError(const SavedStackError &error) override;

    // What the catalogue asks of the features beside it; its files' helpers ask it too.
    SavedStackCataloguePeers &peers;
};
