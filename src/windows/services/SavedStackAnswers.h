#pragma once

#include "store/deleted/DeletedNoteEntry.h"
#include "windows/services/SavedStackListing.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class QObject;
class QUndoStack;

// What the library and the restored notes ask of the saved stacks: making a stack of notes and
// moving notes into a saved one, the listings of the note menu and the Stacks row, the saved
// stack the library is asked to show, and a restored note's membership. The stacks' catalogue
// answers; StackServices hands it out, none without stacks. Main thread only.
class SavedStackAnswers
{
public:
    // Asks whether to make a stack of the notes (two or more) and makes it when confirmed.
    virtual void confirmCreateStack(const QList<QUuid> & /*noteIDs*/) {}
    // The notes join the saved stack and leave any other, as one step on `undoStack` when
    // given; asks first when a note leaves another stack, and shows a failure.
    virtual void confirmMoveNotes(const QList<QUuid> & /*noteIDs*/, const QUuid & /*stackID*/,
                                  QUndoStack * /*undoStack*/)
    {}
    // The saved stacks as the library's note menu offers them, in the catalogue's order, and
    // whether one lists the note.
    virtual QList<SavedStackListing> savedStackListings() const { return {}; }
    virtual bool isNoteInSavedStack(const QUuid & /*noteID*/) const { return false; }
    // The saved stacks and bookmarks the library's Stacks row counts, and a call to `changed`
    // tied to `context` whenever either list changes.
    virtual qsizetype savedStackAndBookmarkCount() const { return 0; }
    virtual void observeSavedStacks(QObject * /*context*/, std::function<void()> /*changed*/) {}
    // The saved stack the library is asked to show, told to `requested` now and on every
    // change while `context` lives.
    virtual void
    observeSavedStackFocusRequest(QObject * /*context*/,
                                  std::function<void(const std::optional<QUuid> &)> /*requested*/)
    {}
    // A note came back from Recently Deleted: it rejoins the saved stack it was in, when that
    // still exists with room and the note is in no stack yet.
    virtual void restoreDeletedNoteMembership(
        const QUuid & /*noteID*/,
        const std::optional<DeletedNoteEntry::StackMembership> & /*membership*/)
    {}

protected:
    ~SavedStackAnswers() = default;
};
