/*
 * Turns edits of a record list into stored, reported and shown state. A setter changes a copy of
 * the list and hands it to apply(), which registers the undo step and goes on to restore(); that
 * stores the list, runs the callbacks and reconciles the views. Two shorter paths leave parts out:
 * reload() skips history and callbacks, storeFromView() skips history and reconcile. What differs
 * between kinds comes from the traits and the adapter, whose optional functions are tested before
 * use.
 */
#pragma once

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingRecordPlacement.h"
#include "objects/hosting/FloatingViewReconciler.h"

#include <memory>
#include <type_traits>

// The slot's steps for the sources that make a kind's slot. Each such source instantiates its
// slot once (`template class FloatingKindSlot<Record, View>;`), so every other caller links to
// it without compiling these.

template<class Record, class View>
FloatingKindSlot<Record, View>::FloatingKindSlot(FloatingHostContext &host,
                                                 FloatingKindTraits<Record> traits)
    : m_host(host), m_traits(std::make_unique<const FloatingKindTraits<Record>>(std::move(traits))),
      m_adapter(std::make_unique<Adapter>())
{
    // Checked in the constructor because View must be complete here, while the slot's header may
    // be used with View only declared.
    static_assert(std::is_base_of_v<FloatingObjectView, View>);
    // Comes after the traits are in place, since they decide which copy functions are installed.
    installCopying();
}

// Defined here because destroying the traits and the adapter needs their complete types, which the
// slot's header only declares.
template<class Record, class View> FloatingKindSlot<Record, View>::~FloatingKindSlot() = default;

template<class Record, class View> void FloatingKindSlot<Record, View>::setAdapter(Adapter adapter)
{
    *m_adapter = std::move(adapter);
}

template<class Record, class View> FloatingKind FloatingKindSlot<Record, View>::kind() const
{
    return m_traits->kind;
}

template<class Record, class View> QString FloatingKindSlot<Record, View>::name() const
{
    return m_traits->name;
}

template<class Record, class View>
std::optional<double> FloatingKindSlot<Record, View>::wrapShrink() const
{
    return m_traits->wrapShrink;
}

template<class Record, class View>
QString FloatingKindSlot<Record, View>::label(const QUuid &id) const
{
    const Record *r = record(id);
    // Empty both for an unknown id and for a kind without a label function.
    return r && m_traits->label ? m_traits->label(*r) : QString();
}

template<class Record, class View> bool FloatingKindSlot<Record, View>::takesObjectAlpha() const
{
    return m_traits->takesObjectAlpha;
}

template<class Record, class View>
const FloatingNudgeRule &FloatingKindSlot<Record, View>::nudgeRule() const
{
    return m_traits->nudge;
}

template<class Record, class View> bool FloatingKindSlot<Record, View>::showsViews() const
{
    return m_adapter->canMakeViews();
}

template<class Record, class View> QList<Rect> FloatingKindSlot<Record, View>::layoutFrames() const
{
    return m_adapter->layoutFrames ? m_adapter->layoutFrames()
                                   : FloatingKindSlotBase::layoutFrames();
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::apply(const Records &records,
                                           const std::optional<QString> &actionName)
{
    if (records == m_records)
        return;
    // Registered before the new list is stored, because m_records is handed over as the list to go
    // back to. Without a history the change still happens but cannot be undone.
    if (NoteUndo *undo = m_host.undoManager()) {
        // The list this step last put in place, shared with the restoring lambda. Say a step turns
        // A into B and a live change then makes it B2: undo calls restoreRuleSinceStep with A, B2
        // and B, and the result replaces B here for the next redo.
        auto stepList = std::make_shared<Records>(records);
        registerChange(*undo,
                       std::make_unique<NoteUndoListRestore<Records>>(
                           lifetime(), m_records, [this] { return m_records; },
                           [this, stepList](const Records &list) {
                               *stepList = restoreRuleSinceStep
                                               ? restoreRuleSinceStep(list, m_records, *stepList)
                                           : restoreRule ? restoreRule(list, m_records)
                                                         : list;
                               // The rules above have read m_records by now, which this call
                               // overwrites. Calling apply() instead would register a new step
                               // during undo.
                               restore(*stepList);
                           }),
                       actionName);
    }
    restore(records);
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::restore(const Records &records)
{
    // Stored first, so that the callbacks and the reconcile already see the new list.
    m_records = records;
    if (onChange)
        onChange(m_records);
    if (afterApply)
        afterApply();
    reconcile();
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::storeFromView(const Record &record)
{
    // Only the record with the same id is replaced; when it is no longer in the list, nothing is
    // stored and onChange stays silent.
    for (Record &r : m_records) {
        if (r.id == record.id) {
            r = record;
            if (onChange)
                onChange(m_records);
            return;
        }
    }
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::reload(const Records &records)
{
    // onChange is left out on purpose of the path: a list that came from the note is not sent back
    // to it.
    m_records = records;
    reconcile();
}

template<class Record, class View> void FloatingKindSlot<Record, View>::reconcile()
{
    reconcileFloatingViews(*this, m_records, *m_adapter);
}

template<class Record, class View>
QList<FloatingObjectView *> FloatingKindSlot<Record, View>::liveViews() const
{
    QList<FloatingObjectView *> views;
    // The order comes from m_viewOrder, as the hash has none; a view destroyed in the meantime
    // reads as null through its QPointer and is left out.
    for (const QUuid &id : m_viewOrder)
        if (View *v = m_views.value(id))
            views.append(v);
    return views;
}

template<class Record, class View>
FloatingObjectView *FloatingKindSlot<Record, View>::liveView(const QUuid &id) const
{
    return view(id);
}

template<class Record, class View>
bool FloatingKindSlot<Record, View>::placeRecord(const QUuid &id, Point viewOrigin,
                                                 const QString &actionName)
{
    // Works on a copy, so that apply() can compare it with the current list and remember the old
    // one.
    Records placed = m_records;
    for (Record &r : placed) {
        if (r.id != id)
            continue;
        const View *v = view(id);
        // The kind's own placing needs a live view for its size: a 200 by 80 view moved to (10,
        // 20) gets the frame (10, 20, 200, 80). Without a view or such a function, the record is
        // placed from the origin and the body inset alone.
        if (m_traits->placeInFrame && v)
            m_traits->placeInFrame(r, *v, Rect{viewOrigin, v->frame().size});
        else
            placeAtViewOrigin(r, viewOrigin, m_traits->nudge.bodyInset);
        apply(placed, actionName);
        // True means the record was found, even if it was already in that place and apply() did
        // nothing.
        return true;
    }
    return false;
}

template<class Record, class View>
bool FloatingKindSlot<Record, View>::setColor(
    const QUuid &id, FloatingObjectColorTheme theme, const std::optional<QString> &customHex,
    const QString &actionName) requires CarriesColorChoice<Record>
{
    Records changed = m_records;
    for (Record &r : changed) {
        if (r.id != id)
            continue;
        r.colorTheme = theme;
        r.customColorHex = customHex;
        // Runs on the copy before apply(), so whatever the kind adjusts in the record belongs to
        // the same undo step.
        if (m_traits->colorChosen)
            m_traits->colorChosen(r);
        apply(changed, actionName);
        return true;
    }
    return false;
}

template<class Record, class View>
bool FloatingKindSlot<Record, View>::setFootnote(const QUuid &id,
                                                 const std::optional<QUuid> &footnoteID,
                                                 const QString &actionName)
{
    // For records without a footnoteID the body is compiled away and the answer is false.
    if constexpr (requires(Record & r) { r.footnoteID = QUuid(); }) {
        Records changed = m_records;
        for (Record &r : changed) {
            if (r.id != id)
                continue;
            // An empty footnoteID detaches the footnote from the record; the footnote itself is
            // not touched here.
            r.footnoteID = footnoteID;
            apply(changed, actionName);
            return true;
        }
    }
    return false;
}

template<class Record, class View> void FloatingKindSlot<Record, View>::refreshSelectedStates()
{
    const bool all = m_host.isSelectAllActive();
    const QSet<QUuid> multi = m_host.multiSelectedIDs();
    // Any one of the three reasons marks a view as selected; with no selected id, the comparison
    // with m_selectedID matches no key.
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
        if (View *v = it.value())
            v->setSelected(all || it.key() == m_selectedID || multi.contains(it.key()));
}

template<class Record, class View>
QList<FloatingObjectDeletionAttachmentStatus>
FloatingKindSlot<Record, View>::deletionStatuses(const std::optional<QSet<QUuid>> &ids) const
{
    QList<FloatingObjectDeletionAttachmentStatus> statuses;
    // A kind without a status function adds a default status, so the result still has one entry
    // per matching record, in note order.
    for (const Record &r : m_records)
        if (!ids || ids->contains(r.id))
            statuses.append(m_traits->deletionStatus ? m_traits->deletionStatus(r)
                                                     : FloatingObjectDeletionAttachmentStatus{});
    return statuses;
}

template<class Record, class View>
bool FloatingKindSlot<Record, View>::removeRecords(const std::optional<QSet<QUuid>> &ids)
{
    Records kept;
    Records removed;
    // With records A, B, C and ids {B}, kept is A, C and removed is B. No ids at all removes
    // everything, whereas an empty set removes nothing.
    for (const Record &r : m_records)
        (ids && !ids->contains(r.id) ? kept : removed).append(r);
    if (removed.isEmpty())
        return false;
    // The selection goes when its object is named or when all are removed. The id is reset
    // directly, without refreshing the selected states.
    if (m_selectedID && !(ids && !ids->contains(*m_selectedID)))
        m_selectedID.reset();
    // Must run before apply(), while the records are still in the slot and their footnotes can be
    // taken along.
    if (willRemoveRecords)
        willRemoveRecords(removed);
    apply(kept);
    return true;
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::loadFrom(const NoteRecord &note)
{
    // Without a member pointer to the note's list, the kind has nothing to load.
    if (!m_traits->recordList)
        return;
    const Records &incoming = note.*(m_traits->recordList);
    if (incoming != m_records)
        reload(incoming);
}

template<class Record, class View>
void FloatingKindSlot<Record, View>::setRecordMutationHandler(
    std::function<void(const RecordMutation &)> handler)
{
    // Clearing the handler, or a kind without a list in the note, leaves the slot silent.
    if (!handler || !m_traits->recordList) {
        onChange = nullptr;
        return;
    }
    onChange = [handler = std::move(handler), list = m_traits->recordList](const Records &r) {
        // The mutation holds its own copy of the list, so it stays valid if the handler runs it
        // later, after the slot has changed again.
        handler([list, r](NoteRecord &note) { note.*list = r; });
    };
}

template<class Record, class View> void FloatingKindSlot<Record, View>::installCopying()
{
    // Left unset without a writer, which is how callers can tell that the kind is not copied.
    if (m_traits->writeClipboard) {
        copyToClipboard = [this](const QUuid &id) {
            // Looked up at each call, because the list may have changed since the function was
            // installed.
            const Record *r = record(id);
            if (!r)
                return false;
            putOnClipboard([&](QMimeData &data) { m_traits->writeClipboard(data, *r, m_host); },
                           m_host.footnotes(), footnoteOf(id));
            return true;
        };
    }
    // Tested apart from the writer: a kind may offer a line for a copy of several objects without
    // a clipboard form of its own, or the reverse.
    if (m_traits->copyLine) {
        installCopyLine([this](const QUuid &id) -> std::optional<QString> {
            const Record *r = record(id);
            if (!r)
                return std::nullopt;
            return m_traits->copyLine(*r);
        });
    }
}
