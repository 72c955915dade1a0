/*
 * Holds the text view's own handling of selected floating objects: whether any are selected,
 * dropping the selection, and deleting what is selected. The selection lives in three places, the
 * Select All flag, the set of multi-selected ids and the host's single selection, and the delete
 * key tries them in that order. Each deletion asks first inside an open undo group, then removes,
 * names the step and closes the group.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// A Select All counts as active even on a note without objects, since the flag alone decides.
bool MirvoTextView::floatingSelectionIsActive() const
{
    return m_floatingSelectAllActive || !m_floatingMultiSelectedIDs.isEmpty() ||
           m_floatingObjectHost->hasSelectedFloatingObject();
}

// All three kinds of selection must go together; one left behind would still catch the next delete
// key.
void MirvoTextView::deselectAllFloatingObjects()
{
    m_floatingMultiSelectedIDs.clear();
    m_floatingSelectAllActive = false;
    m_floatingObjectHost->deselectAll();
}

// True tells the caller that the key is used up. False passes it on to the text, as after a
// confirmed Select All that leaves no object selected.
bool MirvoTextView::handleFloatingObjectDeletion()
{
    if (m_floatingSelectAllActive) {
        // Cancelling the question keeps everything, the selected text too: the key is used up.
        if (!deleteFloatingSelectAll())
            return true;
        // A Select All also selected the text, which the key then deletes.
    }
    if (!m_floatingMultiSelectedIDs.isEmpty()) {
        deleteFloatingMultiSelection();
        return true;
    }
    return m_floatingObjectHost->deleteSelectedFloatingObject() || deleteSelectedFloatingObject();
}

bool MirvoTextView::deleteSelectedFloatingObject()
{
    // The host gives kind and id only, so the slot is fetched by kind for everything that follows.
    const auto selected = m_floatingObjectHost->selectedObject();
    if (!selected)
        return false;
    const auto &[kind, id] = *selected;
    FloatingKindSlotBase &slot = m_floatingObjectHost->slot(kind);
    // A note or folder embed that is gone still takes the key, and nothing changes.
    const bool embed = kind == FloatingKind::noteReference || kind == FloatingKind::folderShortcut;
    if (!slot.recordIDs().contains(id))
        return embed;
    NoteUndo *history = mirvoUndoManager();
    history->beginGroup();
    QPointer<MirvoTextView> self(this);
    const bool confirmed = confirmFloatingObjectDeletionOf(slot.deletionStatuses(QSet{id}));
    // The question can outlive this view. From here on no member may be touched unless the guard
    // still holds.
    if (!self)
        return true;
    if (confirmed) {
        slot.setSelectedID(std::nullopt);
        slot.removeRecords(QSet{id});
        const QString action = kind == FloatingKind::folderShortcut
                                   ? QStringLiteral("Remove Folder Embed")
                                   : QStringLiteral("Delete ") + slot.name();
        // The text is built from the kind's name, as in "Delete Image", and looked up whole in the
        // FloatingObjects context.
        history->setActionName(
            QCoreApplication::translate("FloatingObjects", action.toUtf8().constData()));
        if (embed)
            m_floatingObjectHost->updateFloatingExclusionPaths();
    }
    history->endGroup();
    // A cancelled question still uses the key: the text stays as it was.
    return true;
}

// Returns false both for a cancelled question and for a view that is gone, so the caller stops in
// either case.
bool MirvoTextView::deleteFloatingSelectAll()
{
    NoteUndo *history = mirvoUndoManager();
    history->beginGroup();
    const auto statuses = m_floatingObjectHost->deletionStatuses(std::nullopt);
    QPointer<MirvoTextView> self(this);
    const bool confirmed = confirmFloatingObjectDeletionOf(statuses);
    if (!self)
        return false;
    if (confirmed) {
        // The removals get an inner group. It is closed before the name is set, while the outer
        // group is still open, so the two pairs must stay nested this way.
        history->beginGroup();
        m_floatingObjectHost->removeAllFloatingObjects();
        history->endGroup();
        history->setActionName(tr("Delete Attachments"));
        m_floatingObjectHost->updateFloatingExclusionPaths();
        m_floatingSelectAllActive = false;
    }
    history->endGroup();
    return confirmed;
}

void MirvoTextView::deleteFloatingMultiSelection()
{
    // Copied because the member is cleared before the removal needs the ids.
    const QSet<QUuid> ids = m_floatingMultiSelectedIDs;
    NoteUndo *history = mirvoUndoManager();
    history->beginGroup();
    const auto statuses = m_floatingObjectHost->deletionStatuses(ids);
    QPointer<MirvoTextView> self(this);
    const bool confirmed = confirmFloatingObjectDeletionOf(statuses);
    if (!self)
        return;
    if (confirmed) {
        m_floatingMultiSelectedIDs.clear();
        m_floatingObjectHost->deselectAll();
        history->beginGroup();
        m_floatingObjectHost->removeFloatingObjects(ids);
        history->endGroup();
        history->setActionName(tr("Delete Attachments"));
        m_floatingObjectHost->updateFloatingExclusionPaths();
    }
    history->endGroup();
}
