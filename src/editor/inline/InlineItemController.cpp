/*
 * Keeps the records of one kind of inline item in step with the object characters that name them,
 * the undo history and the change reports. Edits to the records go through apply, which swaps the
 * list, redraws the characters, queues a report and, when asked, registers the way back. Insert
 * and remove also edit the text, so they wrap both changes in one undo group. Reports wait for the
 * scheduler, and a newer one replaces an older one still waiting. Loading through setItems queues
 * no report and registers no undo step.
 */
#include "editor/inline/InlineItemController.h"

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <limits>

template<class Record>
InlineItemController<Record>::InlineItemController(MirvoTextView &view, AttachmentKind kind)
    : m_view(view), m_kind(kind)
{}

template<class Record> void InlineItemController<Record>::setItems(const List &items)
{
    if (assignIfChanged(m_items, items))
        invalidateAll();
}

template<class Record> const Record *InlineItemController<Record>::find(const QUuid &id) const
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&id](const Record &record) { return record.id == id; });
    // The pointer aims into m_items and holds only until the list next changes.
    return found == m_items.cend() ? nullptr : &*found;
}

template<class Record>
void InlineItemController<Record>::apply(const List &items, bool registerUndo,
                                         const QString &actionName)
{
    // Stopping here keeps a change that alters nothing from leaving an empty undo step or a
    // needless report.
    if (items == m_items)
        return;
    List previous = std::exchange(m_items, items);
    invalidateAll();
    scheduleChangeReport(m_items);
    if (!registerUndo)
        return;
    // The step gets the old list, a reader for the current one and a way to put a list back.
    // Putting back runs apply without registration, so it redraws and reports but registers no
    // step of its own here.
    NoteUndo *history = m_view.mirvoUndoManager();
    NoteUndoRegistration::registerChange(
        *history, std::make_unique<NoteUndoListRestore<List>>(
                      &m_context, std::move(previous), [this] { return m_items; },
                      [this](const List &restored) { apply(restored, false); }));
    if (!actionName.isEmpty())
        NoteUndoRegistration::setActionName(*history, actionName);
}

template<class Record> void InlineItemController<Record>::invalidate(const QUuid &id) const
{
    if (const auto position = InlineItemText::positionOf(*m_view.document(), m_kind, id))
        m_view.document()->markContentsDirty(int(*position), 1);
}

template<class Record>
void InlineItemController<Record>::moveLook(std::optional<QUuid> &holder,
                                            const std::optional<QUuid> &id) const
{
    // The holder changes before either character is marked, so a redraw that reads it finds the
    // new id.
    const std::optional<QUuid> previous = std::exchange(holder, id);
    if (previous)
        invalidate(*previous);
    if (id)
        invalidate(*id);
}

template<class Record> void InlineItemController<Record>::invalidateAll() const
{
    for (const InlineItemText::Character &character :
         InlineItemText::characters(*m_view.document(), m_kind))
        m_view.document()->markContentsDirty(int(character.position), 1);
}

template<class Record> QHash<QUuid, qsizetype> InlineItemController<Record>::textOrder() const
{
    QHash<QUuid, qsizetype> order;
    for (const InlineItemText::Character &character :
         InlineItemText::characters(*m_view.document(), m_kind)) {
        // The first character of an id sets its rank, and the size before the insertion is the
        // next free one: B, A, B gives B 0 and A 1.
        if (!order.contains(character.id))
            order.insert(character.id, order.size());
    }
    return order;
}

template<class Record>
typename InlineItemController<Record>::List
InlineItemController<Record>::sortedByTextOrder(List items) const
{
    const QHash<QUuid, qsizetype> order = textOrder();
    const auto rank = [&order](const Record &record) {
        // Records without a character share the highest rank and go last; the stable sort keeps
        // their own order. With B, A in the text, the list A, X, B becomes B, A, X.
        return order.value(record.id, std::numeric_limits<qsizetype>::max());
    };
    std::stable_sort(items.begin(), items.end(),
                     [&rank](const Record &a, const Record &b) { return rank(a) < rank(b); });
    return items;
}

template<class Record> void InlineItemController<Record>::sortByTextOrder()
{
    List sorted = sortedByTextOrder(m_items);
    if (sorted == m_items)
        return;
    // Bypasses apply: the order merely follows the text, so it's reported but gets no undo step
    // and no redraw.
    m_items = std::move(sorted);
    scheduleChangeReport(m_items);
}

template<class Record> void InlineItemController<Record>::pruneOrphans()
{
    if (m_items.isEmpty())
        return;
    const QHash<QUuid, qsizetype> order = textOrder();
    List kept;
    for (const Record &record : m_items) {
        if (order.contains(record.id))
            kept.append(record);
    }
    // Dropping and sorting make one undoable change; if neither alters the list, apply returns at
    // once.
    apply(sortedByTextOrder(std::move(kept)), true);
}

template<class Record>
std::optional<QUuid> InlineItemController<Record>::nearSelection(const TextRange &selection) const
{
    const qsizetype length = m_view.textLength();
    // A selection that starts beyond the text's end has nothing near it.
    if (selection.location > length)
        return std::nullopt;
    // The window reaches one character before the selection and two past its end, cut to the text:
    // a caret at 5 looks at positions 4, 5 and 6.
    const qsizetype from = std::max<qsizetype>(0, selection.location - 1);
    const qsizetype to = std::min(length, selection.end() + 2);
    for (const InlineItemText::Character &character :
         InlineItemText::characters(*m_view.document(), m_kind)) {
        if (character.position >= from && character.position < to)
            return character.id;
    }
    return std::nullopt;
}

template<class Record> void InlineItemController<Record>::adopt(const List &adopted)
{
    // Adopted records join at the end of the list, under an undo step that is given no name.
    if (!adopted.isEmpty())
        apply(m_items + adopted, true);
}

template<class Record>
std::optional<QUuid> InlineItemController<Record>::insert(const Record &record,
                                                          const QString &actionName)
{
    const TextRange selection = m_view.selectedRange();
    QTextDocument &document = *m_view.document();
    const QTextCharFormat base =
        TextFormats::typingSanitized(m_view.typingAttributes().format(), {});
    const bool spaced = InlineItemText::needsLeadingSpace(document, selection);
    const qsizetype insertedLength = spaced ? 2 : 1;
    // Asked before anything changes, with the exact length, two when a space goes in front. A
    // refusal therefore leaves records, text and history as they were.
    if (!m_view.shouldChangeText(selection, insertedLength))
        return std::nullopt;
    NoteUndo *history = m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    // The record joins before its character arrives, so the character's id can be looked up as
    // soon as it's in the text.
    apply(m_items + List{record}, true, actionName);
    const qsizetype after =
        InlineItemText::insertCharacter(document, selection, spaced, base, m_kind, record.id);
    m_view.setSelectedRange(TextRange{after, 0});
    // The record was appended at the end; now that its character has a place, the list can take
    // the text's order. An item put between two others moves from third to second.
    sortByTextOrder();
    NoteUndoRegistration::setActionName(*history, actionName);
    NoteUndoRegistration::endGroup(*history);
    return record.id;
}

template<class Record>
void InlineItemController<Record>::remove(const QUuid &id, const QString &actionName)
{
    List without;
    for (const Record &record : m_items) {
        if (record.id != id)
            without.append(record);
    }
    const std::optional<qsizetype> position =
        InlineItemText::positionOf(*m_view.document(), m_kind, id);
    // With no character in the text, only the list changes, so neither a text check nor a group is
    // needed.
    if (!position) {
        apply(without, true, actionName);
        return;
    }
    // A refusal keeps the record too, so the character never loses its record halfway.
    if (!m_view.shouldChangeText(TextRange{*position, 1}, 0))
        return;
    NoteUndo *history = m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    apply(without, true, actionName);
    QTextCursor cursor(m_view.document());
    // The position found earlier still fits, since apply swaps the list and marks characters dirty
    // but moves no text.
    cursor.setPosition(int(*position));
    cursor.setPosition(int(*position + 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    NoteUndoRegistration::setActionName(*history, actionName);
    NoteUndoRegistration::endGroup(*history);
}

template<class Record>
void InlineItemController<Record>::change(const QUuid &id,
                                          const std::function<void(Record &)> &edit,
                                          const QString &actionName)
{
    // The edit works on a copy, so apply can compare it with the current list and keep the old one
    // for undo; an edit that changes nothing leaves no trace.
    List changed = m_items;
    const auto found = std::find_if(changed.begin(), changed.end(),
                                    [&id](const Record &record) { return record.id == id; });
    if (found == changed.end())
        return;
    edit(*found);
    apply(changed, true, actionName);
}

template<class Record> void InlineItemController<Record>::holdChangeReports(bool hold)
{
    m_reportsHeld = hold;
    // On release, whatever gathered during the hold goes out as one report with the current list.
    // A direct deliverPendingChange isn't stopped by the hold.
    if (!hold && m_pendingChange)
        scheduleChangeReport(m_items);
}

template<class Record> void InlineItemController<Record>::deliverPendingChange()
{
    // Emptied before it runs, so a change made inside the callback can queue its own report
    // without it being wiped afterwards.
    if (const std::function<void()> report = std::exchange(m_pendingChange, nullptr))
        report();
}

template<class Record> void InlineItemController<Record>::scheduleChangeReport(const List &items)
{
    // Each call outdates the posts before it: three edits in a row post 1, 2 and 3, and only 3
    // still matches when they run. The number rises during a hold as well.
    const qint64 generation = ++m_changeGeneration;
    // Callback and list are captured by value, so the report carries both as they stood when it
    // was queued.
    m_pendingChange = [callback = onChange, items] {
        if (callback)
            callback(items);
    };
    if (m_reportsHeld)
        return;
    m_view.scheduler().post(&m_context, [this, generation] {
        // If the report was already delivered directly, the number may still match, but the
        // pending function is empty and nothing is sent twice.
        if (generation == m_changeGeneration)
            deliverPendingChange();
    });
}

// The member templates are defined in this source file, so each record type used elsewhere must be
// instantiated here, or its users won't link.
template class InlineItemController<InlineRating>;
template class InlineItemController<InlineTally>;
