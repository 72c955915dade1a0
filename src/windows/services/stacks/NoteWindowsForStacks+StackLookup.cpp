/*
 * Finds where a note's title accessories live and how wide its badge row is. The host comes from
 * the open window's view tree, while the width is worked out from the stored record.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "store/NoteStore.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

// The note's badges and gear sit in the cluster over its root view's top edge.
QWidget *NoteWindowsForStacks::noteTitleAccessoryHost(const QUuid &noteID) const
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // The cast gives null for a content view of another type, so that case ends like a missing
    // window.
    const auto *root =
        noteWindow ? qobject_cast<NoteRootView *>(noteWindow->contentView()) : nullptr;
    return root ? root->titleBadges() : nullptr;
}

double NoteWindowsForStacks::noteTitleBadgeRowWidth(const QUuid &noteID) const
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // A note the store does not know reserves no width.
    return record ? NoteTitleBadgeStack::reservedWidth(*record, false,
                                                       m_windows.isNoteUnlocked(noteID), {})
                  : 0;
}
