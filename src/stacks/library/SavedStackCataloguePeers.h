#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
struct Rect;

// What the saved-stack catalogue asks of the stack features beside it: the stacks' numbers and
// folder names, opening and closing saved stacks and the stack chrome. StackController answers
// for them. Main thread only.
class SavedStackCataloguePeers
{
public:
    virtual qint64 nextStackOrdinal() const = 0;
    virtual StackFolderNameLookup folderNameLookup() const = 0;

    // Opening and closing saved stacks.
    virtual bool isStackBusy(const QUuid &stackID) const = 0;
    virtual void openSavedStack(const QUuid &entryID, bool quiet,
                                const std::optional<QUuid> &focus) = 0;
    virtual void openLibraryNote(const QUuid &noteID) = 0;
    virtual void closeStack(NoteStack &stack) = 0;
    virtual ClosedStackSnapshot makeOpeningSnapshot(const StackPersistenceFile::Entry &entry,
                                                    const QList<QUuid> &memberIDs,
                                                    const QHash<QUuid, Rect> &liveFrames,
                                                    const std::optional<QUuid> &focus) const = 0;

    // The stack chrome.
    virtual void refreshStackChrome(NoteStack &stack, double duration, bool immediate) = 0;

protected:
    ~SavedStackCataloguePeers() = default;
};
