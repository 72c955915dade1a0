#pragma once

#include "model/stacks/saved/SavedStackDisplayName.h"

#include <QtCore/QtGlobal>

class NoteStack;

// What the saved-stack catalogue asks of the stack features beside it: the stacks' numbers and
// folder names. StackRoomPeers answers for them. Main thread only.
class SavedStackCataloguePeers
{
public:
    virtual qint64 nextStackOrdinal() const = 0;
    virtual StackFolderNameLookup folderNameLookup() const = 0;

protected:
    ~SavedStackCataloguePeers() = default;
};
