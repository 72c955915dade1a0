#pragma once

#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingViewAdapter.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

template<class Record, class View> class FloatingKindSlot;

// Brings one kind's live views in line with its records in one synchronous pass:
//  1. store the records in the slot;
//  2. collect their ids;
//  3. remove every view whose record is gone or not shown, unless the kind keeps it
//     (willRemove, aboutToBeRemoved, deleteLater);
//  4. per shown record in order: update an existing view and, unless it holds its frame, apply the
//     frame; or make, insert, enter and announce (didInsert) a new one;
//  5. drop a selected id whose record is gone (the multi-selection is left alone);
//  6. set every view's selected state from select-all, the selected id and the multi-selection;
//  7. finish: the kind's own step, or the wrap bands and the content height.
// Views of vanished records leave before new ones are made, so a replaced record never shows
// twice; two records with one id share one view and the later wins.
template<class Record, class View>
void reconcileFloatingViews(FloatingKindSlot<Record, View> &slot, const QList<Record> &records,
                            const FloatingViewAdapter<Record, View> &adapter)
{
    const QList<Record> stored = records; // records may be the slot's own list
    slot.storeRecordsQuietly(stored);

    QSet<QUuid> ids;
    QSet<QUuid> shown;
    ids.reserve(stored.size());
    for (const Record &record : stored) {
        ids.insert(record.id);
        if (!adapter.showsView || adapter.showsView(record))
            shown.insert(record.id);
    }

    for (const QUuid &id : slot.viewOrder()) {
        if (shown.contains(id))
            continue;
        if (View *view = slot.view(id)) {
            if (adapter.keepsView && adapter.keepsView(*view))
                continue;
            if (adapter.willRemove)
                adapter.willRemove(*view);
            view->aboutToBeRemoved();
            view->hide();
            view->setParent(nullptr);
            view->deleteLater();
        }
        slot.forgetView(id);
    }

    for (const Record &record : stored) {
        if (!shown.contains(record.id))
            continue;
        if (View *view = slot.view(record.id)) {
            if (adapter.updateView)
                adapter.updateView(*view, record);
            const bool held = adapter.holdsFrame && adapter.holdsFrame(*view, record);
            if (!held && adapter.applyFrame)
                adapter.applyFrame(*view, record);
            continue;
        }
        View *made = adapter.makeView ? adapter.makeView(record) : nullptr;
        if (!made)
            continue;
        if (adapter.insertView) {
            adapter.insertView(*made);
        } else {
            made->setParent(slot.host().objectLayer());
            made->raise();
            made->show();
        }
        slot.enterView(record.id, made);
        if (adapter.didInsert)
            adapter.didInsert(*made, record);
    }

    if (const auto selected = slot.selectedID(); selected && !ids.contains(*selected))
        slot.setSelectedIDQuietly(std::nullopt);
    slot.refreshSelectedStates();

    if (adapter.finish)
        adapter.finish();
    else
        slot.host().refreshWrapAndContentHeight();
}
