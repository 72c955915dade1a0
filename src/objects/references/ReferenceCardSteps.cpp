/*
 * Carries out a card's live drag, deletion and footnote insertion as calls on the host and the
 * slot, keeping no state of its own. The drag touches the view and the host's layout alone.
 * Deletion and footnote insertion first look the id up in the slot, so an id with no record does
 * nothing.
 */
#include "objects/references/ReferenceCardSteps.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/FloatingUndoGroup.h"

#include <QtCore/QPointer>

namespace ReferenceCardSteps {

void dragLive(FloatingObjectHost &host, FloatingObjectView &view, const Rect &bodyInFrame,
              Point proposedOrigin)
{
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, bodyInFrame, FloatingObjectsShared::contentBand(host.textView()));
    view.setFrame({origin, view.frame().size});
    view.update();
    if (host.continueMultiDrag)
        host.continueMultiDrag(view.objectID());
    host.refreshWrapAndContentHeight();
}

void deleteAfterConfirmation(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id,
                             const QString &actionName)
{
    if (!slot.recordIDs().contains(id))
        return;
    // Turns null if the host is deleted during the question. The test below reads it first, so the
    // slot is not touched once the host is gone.
    QPointer<FloatingObjectHost> alive(&host);
    const bool confirmed = host.confirmDeletion(slot.deletionStatuses(QSet<QUuid>{id}));
    // The question may have run its own event loop: the note may be gone.
    if (!alive || !confirmed || !slot.recordIDs().contains(id))
        return;
    inFloatingUndoGroup(host.undoManager(), actionName,
                        [&] { slot.removeRecords(QSet<QUuid>{id}); });
    // After the removal, so the text wraps around what is left.
    host.updateFloatingExclusionPaths();
}

void insertFootnote(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id)
{
    if (!slot.recordIDs().contains(id))
        return;
    if (const std::optional<QUuid> existing = slot.footnoteOf(id)) {
        host.scheduleFootnoteBalloon(*existing);
        return;
    }
    FloatingFootnoteSteps::insert(host, slot, id);
}

} // namespace ReferenceCardSteps
