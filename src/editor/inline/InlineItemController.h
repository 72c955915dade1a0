#pragma once

#include "model/richtext/TextAttachment.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;

// What the rating and tally controllers share: one note's list of one kind of inline item,
// kept in step with the item characters of the view's text. Every user change is undoable on
// the note's history; changes are reported to `onChange` at most once per turn of the main
// loop, with the last list. Items are redrawn by marking their characters dirty, never by
// rewriting their format (which would enter the history). Main thread only.
template<class Record> class InlineItemController
{
public:
    using List = QList<Record>;

    InlineItemController(MirvoTextView &view, AttachmentKind kind);
    virtual ~InlineItemController() = default;
    InlineItemController(const InlineItemController &) = delete;
    InlineItemController &operator=(const InlineItemController &) = delete;

    MirvoTextView &textView() const { return m_view; }
    AttachmentKind kind() const { return m_kind; }

    const List &items() const { return m_items; }
    // The editor bridge's assignment: no report, no undo; the items redraw.
    void setItems(const List &items);
    std::function<void(const List &)> onChange;
    // The first record with the id.
    const Record *find(const QUuid &id) const;

    // A new list: nothing when it equals the current one; otherwise the items redraw, the
    // change is reported and, when asked, registered for undo under the name.
    void apply(const List &items, bool registerUndo, const QString &actionName = {});
    // Redraws the first character of the item.
    void invalidate(const QUuid &id) const;
    // The list in the order of the items' first characters; items without one keep their
    // order at the end. Reported, never registered.
    void sortByTextOrder();
    // After a text change (not an undo or redo): the records whose character is gone leave
    // the list, in the same undo step as the edit.
    void pruneOrphans();
    // The first item character from one before the selection to two after it.
    std::optional<QUuid> nearSelection(const TextRange &selection) const;
    // While held, change reports wait; releasing sends the last list, once.
    void holdChangeReports(bool hold);
    // A report waiting for its turn is delivered now (the note is being flushed).
    void deliverPendingChange();
    // Records a paste brought in join the list in the paste's undo step.
    void adopt(const List &adopted);

    // Inserts the record's character at the selection (after a space when it follows other
    // text) in one undo step with the record; none when the text refuses the change.
    std::optional<QUuid> insert(const Record &record, const QString &actionName);
    // Deletes the item's character and record in one undo step; only the record when its
    // character is gone.
    void remove(const QUuid &id, const QString &actionName);
    // Changes the first record with the id; nothing for an unknown id.
    void change(const QUuid &id, const std::function<void(Record &)> &edit,
                const QString &actionName);

protected:
    // Moves a look (hovered, pressed, edited) held in `holder` to another item or to none;
    // the item losing it and the one gaining it redraw.
    void moveLook(std::optional<QUuid> &holder, const std::optional<QUuid> &id) const;

private:
    QHash<QUuid, qsizetype> textOrder() const;
    List sortedByTextOrder(List items) const;
    void invalidateAll() const;
    void scheduleChangeReport(const List &items);

    MirvoTextView &m_view;
    AttachmentKind m_kind;
    List m_items;
    QObject m_context; // scheduled reports and undo steps die with the controller
    qint64 m_changeGeneration = 0;
    bool m_reportsHeld = false;
    std::function<void()> m_pendingChange;
};
