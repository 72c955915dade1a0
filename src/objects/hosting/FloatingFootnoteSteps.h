#pragma once

#include "editor/footnotes/FloatingFootnotes.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingUndoGroup.h"

#include <QtCore/QPointer>
#include <functional>

// The footnote steps of every kind whose records carry a `footnoteID`, and the deletion of
// one such object with its footnote.
namespace FloatingFootnoteSteps {

// "Insert Footnote": a new footnote attached to the object in one undo step; its balloon
// opens on the next turn. Nothing happens when footnotes cannot be made.
void insert(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id);

// "Remove Footnote": closes its balloon, removes it and clears the record's id in one step.
template<class Record, class View>
void remove(FloatingObjectHost &host, FloatingKindSlot<Record, View> &slot, const QUuid &id)
{
    const Record *found = slot.record(id);
    if (!found || !found->footnoteID)
        return;
    const QUuid footnote = *found->footnoteID;
    host.footnotes().dismissBalloonIfShowing(footnote);
    const QString name = QStringLiteral("Remove Footnote");
    inFloatingUndoGroup(host.undoManager(), name, [&] {
        host.footnotes().removeFootnote(footnote);
        QList<Record> records = slot.records();
        for (Record &record : records) {
            if (record.id == id) {
                record.footnoteID.reset();
                break;
            }
        }
        slot.apply(records, name);
    });
}

// Removing objects of the kind takes their footnotes along (a menu's delete, the Delete key,
// a multi-selection, everything).
template<class Record, class View>
void removeWithRecords(FloatingObjectHost &host, FloatingKindSlot<Record, View> &slot)
{
    slot.willRemoveRecords = [&host](const QList<Record> &removed) {
        for (const Record &record : removed) {
            if (!record.footnoteID)
                continue;
            host.footnotes().dismissBalloonIfShowing(*record.footnoteID);
            host.footnotes().removeFootnote(*record.footnoteID);
        }
    };
}

// Deletes one object after the question its footnote or reminder asks, its footnote with it,
// as one undo step named `actionName`; `alongside` runs inside that step before the object
// goes. False, changing nothing, when the question is declined or when the note or the object
// went while it was asked.
template<class Record, class View>
bool deleteObject(FloatingObjectHost &host, FloatingKindSlot<Record, View> &slot, const QUuid &id,
                  const QString &actionName, const std::function<void()> &alongside = {})
{
    if (!slot.record(id))
        return false;
    const QPointer<FloatingObjectHost> alive(&host);
    const bool confirmed = host.confirmDeletion(slot.deletionStatuses(QSet<QUuid>{id}));
    // The question may have run its own event loop.
    if (!alive || !confirmed || !slot.record(id))
        return false;
    inFloatingUndoGroup(host.undoManager(), actionName, [&] {
        remove(host, slot, id);
        if (alongside)
            alongside();
        QList<Record> kept = slot.records();
        kept.removeIf([&](const Record &record) { return record.id == id; });
        if (slot.selectedID() == id)
            slot.setSelectedID(std::nullopt);
        slot.apply(kept, actionName);
    });
    return true;
}

} // namespace FloatingFootnoteSteps
