/*
 * Implements the steps the card kinds share: reading and storing records, dragging, inserting and
 * removing cards. A drag moves only the view; at its end placedRecord() reads the place back from
 * the view's frame and replace() stores it. List changes are made on a copy of the slot's records,
 * which then goes back whole through apply(), or through restore() when no undo step is wanted.
 * Records hold the corner of the body and views the frame, which lies `margin` further out on each
 * side, so the methods convert between the two.
 */
#pragma once

#include "editor/textview/reach/TextViewPlacement.h"
#include "model/values/Date.h"
#include "model/values/FieldRules.h"
#include "objects/cards/CardKindHosting.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"

#include <QtCore/QPointer>
#include <algorithm>

// The card kinds' shared steps, for the source of each card kind, which instantiates its kind,
// its slot and its hosting's base once (`template class PlainCardKind<Record, View>;`).

template<class Record, class View, class Hosting>
CardKindHosting<Record, View, Hosting>::CardKindHosting(FloatingObjectHost &host, ActionNames names)
    : m_kind(host, kind()), m_names(std::move(names))
{}

template<class Record, class View, class Hosting>
Hosting &CardKindHosting<Record, View, Hosting>::install(FloatingObjectHost &host)
{
    return *new Hosting(host);
}

template<class Record, class View, class Hosting>
Hosting *CardKindHosting<Record, View, Hosting>::of(const FloatingObjectHost &host)
{
    return KindHostings::on<Hosting>(host, kind());
}

template<class Record, class View, class Hosting>
FloatingKind CardKindHosting<Record, View, Hosting>::kind()
{
    // Read from the traits once per instantiation. Being static, the method can run in the
    // constructor's initialiser list, before m_kind exists.
    static const FloatingKind cards = floatingKindTraits<Record>().kind;
    return cards;
}

template<class Record, class View>
PlainCardKind<Record, View>::PlainCardKind(FloatingObjectHost &host, FloatingKind kind)
    : m_host(host), m_kind(kind), m_slot(&KindHostings::installSlot<Slot>(host))
{}

template<class Record, class View>
const typename PlainCardKind<Record, View>::Records &PlainCardKind<Record, View>::records() const
{
    return m_slot->records();
}

template<class Record, class View>
const Record *PlainCardKind<Record, View>::record(const QUuid &id) const
{
    return m_slot->record(id);
}

template<class Record, class View> View *PlainCardKind<Record, View>::view(const QUuid &id) const
{
    return m_slot->view(id);
}

template<class Record, class View> QObject *PlainCardKind<Record, View>::lifetime() const
{
    return m_slot->lifetime();
}

template<class Record, class View>
template<class Owner>
void PlainCardKind<Record, View>::installViews(Owner *owner,
                                               std::function<View *(const Record &)> make,
                                               std::function<Rect(const Record &)> frameFor,
                                               std::function<bool()> removeSelected)
{
    typename Slot::Adapter adapter;
    adapter.makeView = std::move(make);
    adapter.updateView = [](View &view, const Record &record) {
        view.setRecord(record);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(m_host);
    adapter.applyFrame = [frameFor](View &view, const Record &record) {
        view.setFrame(frameFor(record));
    };
    m_slot->setAdapter(std::move(adapter));
    Slot *slot = m_slot;
    // The hook is stored in the slot it points to, so the captured pointer does not outlive its
    // target; capturing `this` would tie the hook to the life of this object instead.
    m_slot->sweepEdits = [slot](const FloatingKindSlotBase::EditSweep &) {
        // The cast to View holds because the slot's views come from `make`, which returns that
        // type.
        for (FloatingObjectView *view : slot->liveViews())
            static_cast<View *>(view)->finishGesture();
    };
    // The host keeps this rule and may outlive the owner. The weak pointer is tested first, so
    // removeSelected(), which may use the owner, is not called after its destruction; the rule
    // then answers false.
    m_host.setDeleteSelectedRule(
        m_kind, [weak = QPointer(owner), removeSelected] { return weak && removeSelected(); });
}

template<class Record, class View>
void PlainCardKind<Record, View>::select(const std::optional<QUuid> &id) const
{
    m_host.select(m_kind, id);
}

template<class Record, class View>
void PlainCardKind<Record, View>::apply(const Records &records,
                                        const std::optional<QString> &actionName) const
{
    m_slot->apply(records, actionName);
}

template<class Record, class View>
void PlainCardKind<Record, View>::applyWithoutUndo(const Records &records) const
{
    // An equal list stops here, so restore() runs only for a real difference.
    if (records != m_slot->records())
        m_slot->restore(records);
}

template<class Record, class View>
void PlainCardKind<Record, View>::replace(const Record &record,
                                          const std::optional<QString> &actionName,
                                          bool registersUndo) const
{
    // The change is made on a copy, since the slot must receive it through apply() or restore().
    // The first match ends the search, as ids are taken to be unique.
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

template<class Record, class View>
void PlainCardKind<Record, View>::remove(const QUuid &id, const QString &actionName) const
{
    m_slot->setSelectedID(std::nullopt);
    const Records kept = without(id);
    // without() returns the list at its full length for an unknown id; equal sizes therefore mean
    // nothing was removed, and no empty undo step is stored.
    if (kept.size() != m_slot->records().size())
        m_slot->apply(kept, actionName);
}

template<class Record, class View>
bool PlainCardKind<Record, View>::removeSelected(const QString &actionName) const
{
    // Taken before the selection is cleared, since the id is still needed to remove the record.
    const auto selected = m_slot->selectedRecordID();
    if (!selected)
        return false;
    m_slot->setSelectedID(std::nullopt);
    m_slot->apply(without(*selected), actionName);
    return true;
}

template<class Record, class View> double PlainCardKind<Record, View>::widestBody() const
{
    // A layout width of 300 gives 318; one of 40 gives 58, which is raised to 80.
    return std::max(floatingLayoutWidth(textView()) + 18, 80.0);
}

template<class Record, class View>
Point PlainCardKind<Record, View>::clampedViewOrigin(Point bodyOrigin, Size body) const
{
    return PlainCards::clampedViewOrigin(textView(), bodyOrigin, body, margin);
}

template<class Record, class View>
Rect PlainCardKind<Record, View>::frameAround(Point bodyOrigin, Size body) const
{
    return {clampedViewOrigin(bodyOrigin, body),
            {body.width + 2 * margin, body.height + 2 * margin}};
}

template<class Record, class View>
Rect PlainCardKind<Record, View>::scaledFrameAround(Point bodyOrigin, Size baseBody,
                                                    double scale) const
{
    // With a base body of 200 × 100, a scale of 2 and a widest body of 320, the width is min(320,
    // 400) = 320 and the height 100 · 320 / 200 = 160; the frame is then 332 × 172. The base width
    // must not be 0, as the height is divided by it.
    const double width = std::min(widestBody(), baseBody.width * scale);
    return frameAround(bodyOrigin, {width, baseBody.height * width / baseBody.width});
}

template<class Record, class View>
void PlainCardKind<Record, View>::drag(View &view, Point proposedOrigin) const
{
    const Rect frame = view.frame();
    // The band limits the body, so the margins come off the frame; the maximum keeps a frame
    // smaller than two margins from giving a negative size.
    const Size body{std::max(frame.width() - 2 * margin, 0.0),
                    std::max(frame.height() - 2 * margin, 0.0)};
    // The proposed origin is the view's; it is moved in to the body's corner here, and
    // clampedViewOrigin() moves it out again.
    const Point origin =
        clampedViewOrigin({proposedOrigin.x + margin, proposedOrigin.y + margin}, body);
    view.setFrame({origin, frame.size});
    // The hook gets only the card's id, so the card's new frame has to be set before the call. A
    // host without multi-selection drag leaves the hook unset.
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.objectID());
    m_host.refreshWrapAndContentHeight();
}

template<class Record, class View>
bool PlainCardKind<Record, View>::endGroupDrag(const View &view) const
{
    // Without a hook the test stops at its first half and answers false.
    return m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
}

template<class Record, class View>
void PlainCardKind<Record, View>::commitMove(const View &view, const QString &actionName) const
{
    // The followers land first, so placedRecord() and replace() then work on a list that already
    // holds their new places. The answer is not needed, as the leading card is stored either way.
    endGroupDrag(view);
    if (const auto moved = placedRecord(view))
        replace(*moved, actionName);
}

template<class Record, class View>
void PlainCardKind<Record, View>::commitScale(const View &view, double scale,
                                              const QString &actionName) const requires
    requires(Record &record)
{
    record.scale = 1.0;
}
{
    // Place and scale go into one replace(), so a single undo takes back both. The scale is stored
    // as passed; keeping it in range is up to the caller.
    if (auto resized = placedRecord(view)) {
        resized->scale = scale;
        replace(*resized, actionName);
    }
}

template<class Record, class View>
std::optional<Record> PlainCardKind<Record, View>::placedRecord(const View &view) const
{
    const Record *found = m_slot->record(view.objectID());
    if (!found)
        return std::nullopt;
    Record placed = *found;
    // The inverse of frameAround(): a view at (94, 44) gives a body corner of (100, 50). The other
    // fields stay as the slot's record has them.
    placed.x = view.frame().minX() + margin;
    placed.y = view.frame().minY() + margin;
    return placed;
}

template<class Record, class View>
Point PlainCardKind<Record, View>::insertionBodyOrigin(Size frameSize) const
{
    const Point spot =
        m_host.freeInsertionOrigin(frameSize, m_host.fallbackInsertionOrigin(frameSize));
    // The margin is added before the clamp, so the limit applies to the stored body corner and not
    // to the frame's.
    return {FieldRules::clampedCoordinate(spot.x + margin),
            FieldRules::clampedCoordinate(spot.y + margin)};
}

template<class Record, class View>
QUuid PlainCardKind<Record, View>::insertNew(Record record, Size bodySize,
                                             const QString &actionName) const
{
    // The spot is sought for the whole frame, margins included. Of the caller's record only the
    // id, the time stamp and the place are overwritten; its other fields are stored as given.
    const Point body =
        insertionBodyOrigin({bodySize.width + 2 * margin, bodySize.height + 2 * margin});
    record.id = QUuid::createUuid();
    record.addedAt = PlainCards::now(textView());
    record.x = body.x;
    record.y = body.y;
    return insert(record, actionName);
}

template<class Record, class View>
QUuid PlainCardKind<Record, View>::insert(const Record &record, const QString &actionName) const
{
    Records records = m_slot->records();
    records.append(record);
    m_slot->apply(records, actionName);
    // Selecting and revealing go by the record's id, so both come after it is stored. If the slot
    // has no live view for it, the scroll is left out and the id is still returned.
    select(record.id);
    if (const View *card = m_slot->view(record.id))
        PlainCards::revealInserted(textView(), card->frame());
    return record.id;
}

template<class Record, class View> void PlainCardKind<Record, View>::redrawViews() const
{
    // QWidget::update() only queues a repaint, so several calls in a row merge into one.
    for (FloatingObjectView *view : m_slot->liveViews())
        view->update();
}

template<class Record, class View> MirvoTextView &PlainCardKind<Record, View>::textView() const
{
    return m_host.textView();
}

template<class Record, class View>
typename PlainCardKind<Record, View>::Records
PlainCardKind<Record, View>::without(const QUuid &id) const
{
    // Works on a copy, so the slot's list and its selection stay untouched until the caller
    // applies the result.
    Records records = m_slot->records();
    records.removeIf([&](const Record &r) { return r.id == id; });
    return records;
}
