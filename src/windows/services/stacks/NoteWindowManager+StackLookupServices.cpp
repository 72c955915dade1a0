#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::openNoteContextPopover(const QUuid &noteID, QWidget *anchorView)
{
    m_noteContextPopovers->presentContextPopoverFromView(noteID, anchorView);
}

// The note's badges and gear sit in the cluster over its root view's top edge.
QWidget *NoteWindowManager::noteTitleAccessoryHost(const QUuid &noteID) const
{
    NoteWindow *noteWindow = window(noteID);
    const auto *root =
        noteWindow ? qobject_cast<NoteRootView *>(noteWindow->contentView()) : nullptr;
    return root ? root->titleBadges() : nullptr;
}

double NoteWindowManager::noteTitleBadgeRowWidth(const QUuid &noteID) const
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    return record ? NoteTitleBadgeStack::reservedWidth(*record, false,
                                                       unlockedNoteIDs.contains(noteID), {})
                  : 0;
}
