#pragma once

#include "model/values/Date.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace PlainCards {

// Brings a just-inserted card's frame, with a 16-point margin, into sight when the scroll
// guard allows; out of the template, so the card kinds need not know the guard.
void revealInserted(MirvoTextView &view, const Rect &frame);
// The note's clock, which stamps a card when it is added.
Date now(const MirvoTextView &view);
// The widest a card's body is drawn: the objects' layout width + 18, never below 80.
double widestBody(const MirvoTextView &view);

} // namespace PlainCards

// What every card kind does the same way on the note's text view: select, store a changed
// record, remove one by its card or by the Delete key, drag live within the band, insert at a
// free spot, and install the slot's view adapter. Every stored change goes through the slot's
// apply, so it is one named undo step that reaches the note.
template<class Record, class View> class PlainCardKind
{
public:
    using Slot = FloatingKindSlot<Record, View>;
    using Records = QList<Record>;
    // The transparent margin around a card's body.
    static constexpr double margin = 6;

    // Makes the kind's slot and installs it on the host in place of the default one.
    PlainCardKind(FloatingObjectHost &host, FloatingKind kind)
        : m_host(host), m_kind(kind), m_slot(&KindHostings::installSlot<Slot>(host))
    {}

    FloatingObjectHost &host() const { return m_host; }
    Slot &slot() const { return *m_slot; }

    // Views made by `make`, laid out by `frameFor` unless the user holds them; a gesture still
    // under way when the note's edits are swept lands as it stands; the Delete key removes
    // the selected card with `removeSelected`.
    template<class Owner>
    void installViews(Owner *owner, std::function<View *(const Record &)> make,
                      std::function<Rect(const Record &)> frameFor,
                      std::function<bool()> removeSelected)
    {
        typename Slot::Adapter adapter;
        adapter.makeView = std::move(make);
        adapter.updateView = [](View &view, const Record &record) {
            view.setRecord(record);
        };
        adapter.holdsFrame = [host = &m_host](View &view, const Record &record) {
            return view.isDragging() || view.isResizing() ||
                   host->linkedDragInFlightIDs().contains(record.id);
        };
        adapter.applyFrame = [frameFor](View &view, const Record &record) {
            view.setFrame(frameFor(record));
        };
        m_slot->setAdapter(std::move(adapter));
        Slot *slot = m_slot;
        m_slot->sweepEdits = [slot](const FloatingKindSlotBase::EditSweep &) {
            for (FloatingObjectView *view : slot->liveViews())
                static_cast<View *>(view)->finishGesture();
        };
        m_host.setDeleteSelectedRule(
            m_kind, [weak = QPointer(owner), removeSelected] { return weak && removeSelected(); });
    }

    void select(const std::optional<QUuid> &id) const { m_host.select(m_kind, id); }

    // Stores the list without an undo step (changes that are not the user's edits).
    void applyWithoutUndo(const Records &records) const
    {
        if (records != m_slot->records())
            m_slot->restore(records);
    }

    // The record with the same id replaced; an unknown id changes nothing. Without undo the
    // action name is ignored.
    void replace(const Record &record, const std::optional<QString> &actionName,
                 bool registersUndo = true) const
    {
        Records records = m_slot->records();
        for (Record &r : records) {
            if (r.id == record.id) {
                r = record;
                if (registersUndo)
                    m_slot->apply(records, actionName);
                else
                    applyWithoutUndo(records);
                return;
            }
        }
    }

    // The card's own delete: the kind's selection ends even when another card held it.
    void remove(const QUuid &id, const QString &actionName) const
    {
        m_slot->setSelectedID(std::nullopt);
        const Records kept = without(id);
        if (kept.size() != m_slot->records().size())
            m_slot->apply(kept, actionName);
    }

    // The Delete key's: false when no card of the kind is selected.
    bool removeSelected(const QString &actionName) const
    {
        const auto selected = m_slot->selectedRecordID();
        if (!selected)
            return false;
        m_slot->setSelectedID(std::nullopt);
        m_slot->apply(without(*selected), actionName);
        return true;
    }

    double widestBody() const { return PlainCards::widestBody(textView()); }

    // The view origin a body at `bodyOrigin` of `body` size is shown at, inside the band.
    Point clampedViewOrigin(Point bodyOrigin, Size body) const
    {
        return FloatingObjectsShared::clampedOrigin({bodyOrigin.x - margin, bodyOrigin.y - margin},
                                                    {margin, margin, body.width, body.height},
                                                    FloatingObjectsShared::contentBand(textView()));
    }
    Rect frameAround(Point bodyOrigin, Size body) const
    {
        return {clampedViewOrigin(bodyOrigin, body),
                {body.width + 2 * margin, body.height + 2 * margin}};
    }

    // A step of a drag: the card moves within the band, the multi-selection follows; the
    // record stays.
    void drag(View &view, Point proposedOrigin) const
    {
        const Rect frame = view.frame();
        const Size body{std::max(frame.width() - 2 * margin, 0.0),
                        std::max(frame.height() - 2 * margin, 0.0)};
        const Point origin =
            clampedViewOrigin({proposedOrigin.x + margin, proposedOrigin.y + margin}, body);
        view.setFrame({origin, frame.size});
        if (m_host.continueMultiDrag)
            m_host.continueMultiDrag(view.objectID());
        m_host.refreshWrapAndContentHeight();
    }

    // Ends the multi-selection drag the card led; true when it committed followers.
    bool endGroupDrag(const View &view) const
    {
        return m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    }

    // The end of a drag: the card's place as one step under the action name, once the
    // followers of a multi-selection it led have landed.
    void commitMove(const View &view, const QString &actionName) const
    {
        endGroupDrag(view);
        if (const auto moved = placedRecord(view))
            replace(*moved, actionName);
    }
    // The end of a corner resize of a card that scales: its place and its new scale.
    void commitScale(const View &view, double scale, const QString &actionName) const
    {
        if (auto resized = placedRecord(view)) {
            resized->scale = scale;
            replace(*resized, actionName);
        }
    }

    // The card's record with its body where the view now shows it; none once it is gone.
    std::optional<Record> placedRecord(const View &view) const
    {
        const Record *found = m_slot->record(view.objectID());
        if (!found)
            return std::nullopt;
        Record placed = *found;
        placed.x = view.frame().minX() + margin;
        placed.y = view.frame().minY() + margin;
        return placed;
    }

    // The body corner of a new card whose view has `frameSize`: a free spot of the visible
    // text, within ±1,000,000.
    Point insertionBodyOrigin(Size frameSize) const
    {
        const Point spot =
            m_host.freeInsertionOrigin(frameSize, m_host.fallbackInsertionOrigin(frameSize));
        return {FieldRules::clampedCoordinate(spot.x + margin),
                FieldRules::clampedCoordinate(spot.y + margin)};
    }

    // A new card with a body of `bodySize` at a free spot of the visible text, under a fresh id
    // and stamped with the note's clock, inserted under the insert's name.
    QUuid insertNew(Record record, Size bodySize, const QString &actionName) const
    {
        const Point body =
            insertionBodyOrigin({bodySize.width + 2 * margin, bodySize.height + 2 * margin});
        record.id = QUuid::createUuid();
        record.addedAt = PlainCards::now(textView());
        record.x = body.x;
        record.y = body.y;
        return insert(record, actionName);
    }

    // Appends the record under the insert's name, selects it and brings it into view.
    QUuid insert(const Record &record, const QString &actionName) const
    {
        Records records = m_slot->records();
        records.append(record);
        m_slot->apply(records, actionName);
        select(record.id);
        if (const View *card = m_slot->view(record.id))
            PlainCards::revealInserted(textView(), card->frame());
        return record.id;
    }

    void redrawViews() const
    {
        for (FloatingObjectView *view : m_slot->liveViews())
            view->update();
    }

    MirvoTextView &textView() const { return m_host.textView(); }

private:
    Records without(const QUuid &id) const
    {
        Records records = m_slot->records();
        records.removeIf([&](const Record &r) { return r.id == id; });
        return records;
    }

    FloatingObjectHost &m_host;
    FloatingKind m_kind;
    Slot *m_slot;
};
