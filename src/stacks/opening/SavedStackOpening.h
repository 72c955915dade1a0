#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"
#include "model/stacks/saved/StackPersistenceFile.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;
class StackRoom;

// Opening saved stacks: a saved stack shown again (expanded, shown whole or rebuilt from its
// entry), the stack of a surfaced reminder's note brought back, a library note opened, and a
// live stack closed keeping its snapshot for reopening. A busy stack is dragged, flying, custom
// sorting or preparing to, held back from reordering, or has a member resizing; it is never
// opened, expanded or rebuilt. Reaches the stacks and the features beside it through
// StackRegistry. Main thread only.
class SavedStackOpening final : public QObject
{
public:
    explicit SavedStackOpening(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    bool isStackBusy(const QUuid &stackID) const;
    // A loose visible window of a member, which the opening leaves where it is; none for the
    // focus note or a note a live stack holds.
    std::optional<std::pair<QUuid, Rect>> liveMemberFrame(const QUuid &noteID,
                                                          const std::optional<QUuid> &focus) const;
    void openSavedStack(const QUuid &entryID, bool quiet, const std::optional<QUuid> &focus);
    bool openSavedStackContainingNote(const QUuid &noteID);
    // A surfaced reminder's stack.
    bool reopenSavedStackOfNote(const QUuid &noteID);
    std::optional<bool> isStackOfNoteCollapsed(const QUuid &noteID) const;
    void expandStackOfNote(const QUuid &noteID);
    void refreshBuriedContentCoversOf(const QUuid &noteID);
    void reorderStackOfNoteAfresh(const QUuid &noteID);
    // Returns the note to the pile when the first live stack holding it has it peeked out.
    bool returnPeekedMemberOfLiveStack(const QUuid &noteID);
    void openLibraryNote(const QUuid &noteID);
    // Closes every member window, keeping the snapshot for reopening, writes the stacks file
    // and records the members as closed.
    void closeStack(NoteStack &stack);

    // Where a reopened stack's windows go: the saved frames while its membership is unchanged,
    // else a fresh pile on the target screen.
    ClosedStackSnapshot makeOpeningSnapshot(const StackPersistenceFile::Entry &entry,
                                            const QList<QUuid> &memberIDs,
                                            const QHash<QUuid, Rect> &liveFrames,
                                            const std::optional<QUuid> &focus) const;
    // Every unusable frame fitted onto a visible screen.
    QHash<QUuid, Rect> sanitizedFrames(const QHash<QUuid, Rect> &frames) const;
};
