/*
 * Renames a stack in two steps: ask for a name, then store it. The prompt blocks in its own event
 * loop, so the second step starts from the stack's ID and looks it up again instead of trusting
 * the earlier reference.
 */
#include "stacks/actions/StackMenus.h"

#include "model/values/text/TextCharacters.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "widgets/popovers/StackRenamePrompt.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoStack>

void StackMenus::promptRenameStack(NoteStack &stack)
{
    const QPointer<StackMenus> self(this);
    // Copied before the prompt opens, because the reference to the stack may no longer be valid
    // once it returns.
    const QUuid stackID = stack.id;
    // The undo goes where the user was working when they asked.
    const QPointer<QUndoStack> undoStack(room.windows.keyNoteUndoStack());
    const std::optional<QString> typed =
        StackRenamePrompt::ask(peers.stackDisplayName(stack), room.windows.alertAnchor());
    // The prompt waited in an event loop of its own: the stack may be gone.
    if (self && typed)
        self->commitRenameStack(stackID, *typed, undoStack);
}

void StackMenus::commitRenameStack(const QUuid &stackID, const QString &typedName,
                                   QUndoStack *undoStack)
{
    if (!room.registry.liveStack(stackID))
        return;
    // Spaces and line breaks around the name are dropped, so " Work " is stored as "Work". A name
    // of nothing but spaces becomes empty and leaves the old name in place.
    const QString name = TextCharacters::trimmedWhitespaceAndNewlines(typedName);
    if (name.isEmpty())
        return;
    if (const auto renamed =
            room.registry.savedStackCatalogue().renameStack(stackID, name, undoStack);
        !renamed)
        presentStackUpdateError(renamed.error());
}
