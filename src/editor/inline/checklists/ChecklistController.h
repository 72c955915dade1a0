#pragma once

#include "editor/inline/checklists/ChecklistLayout.h"
#include "model/inline/InlineChecklist.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtGui/QFont>
#include <functional>
#include <memory>
#include <optional>

class InlineChecklistHandler;
class MirvoTextView;
class QTextFormat;

// The inline checklists of one note text view. Each lives in the text as one object character
// that names its checklist by id ("mirvoChecklistID"); the records live here, fed by the editor
// bridge from the note, and every size, drawing and label looks its record up afresh. A record
// that changes redraws its characters by marking them dirty, never by rewriting their format,
// which would enter the undo history. Every user change is one step of the note's history and
// is told to `onChange`. Main thread only.
class ChecklistController
{
public:
    static constexpr double resizeHandleSide = 22;
    static constexpr double circleHitOutset = 4;

    // Registers the drawing of checklist characters on the view's note layout.
    explicit ChecklistController(MirvoTextView &view);
    ~ChecklistController();
    ChecklistController(const ChecklistController &) = delete;
    ChecklistController &operator=(const ChecklistController &) = delete;

    const QList<InlineChecklist> &checklists() const { return m_checklists; }
    // The note's list as the bridge hands it over; an equal list changes nothing.
    void setChecklists(const QList<InlineChecklist> &checklists);
    // The first record with the id.
    const InlineChecklist *checklist(const QUuid &id) const;
    // A changed record in place of the one with its id, then `onChange` with the whole list;
    // false for an id that names no record.
    bool replaceChecklist(const InlineChecklist &checklist);
    // Pasted checklists join the list before their characters arrive, then `onChange`.
    void insertChecklists(const QList<InlineChecklist> &checklists);
    // Told every list the user's changes make, as they are made; the bridge hands the last one
    // of a turn to the note on the next turn.
    std::function<void(const QList<InlineChecklist> &)> onChange;

    // A new list: nothing when it equals the current one; otherwise every checklist is laid
    // out and drawn again, the list is reported and, when asked, registered for undo under the
    // name (a step without a name joins the edit that caused it).
    void applyChecklists(const QList<InlineChecklist> &checklists, bool registerUndo,
                         const QString &actionName = {});
    // After a change applied without undo (a width drag): one step back to `earlier`, unless
    // nothing changed since.
    void registerUndoSnapshot(const QList<InlineChecklist> &earlier, const QString &actionName);

    // Item operations, each one undo step; an unknown checklist or item changes nothing.
    void toggleItem(const QUuid &checklistID, const QUuid &itemID);
    // The text cut to 500 graphemes; unchanged text leaves no step.
    void updateItemText(const QUuid &checklistID, const QUuid &itemID, const QString &text);
    // A fresh item after `afterItemID` (after its subtasks when it is top-level), indented as
    // given or as that item; none for a full checklist.
    std::optional<QUuid> addItem(const QUuid &checklistID, const QUuid &afterItemID, int indent,
                                 bool inheritIndent);
    // The item's subtasks become top-level; the last item leaves one empty item behind.
    void deleteItem(const QUuid &checklistID, const QUuid &itemID);
    // +1 makes a top-level item without subtasks (not the first) a subtask; -1 moves a subtask
    // out to just after its group.
    void changeIndent(const QUuid &checklistID, const QUuid &itemID, int delta);
    // A width within 220...720, or none (a missing or non-finite width); true when it changed.
    bool setManualWidth(const QUuid &checklistID, std::optional<double> width, bool registerUndo);

    // The records follow the text after an edit (not an undo or redo): placed checklists take
    // the order of their characters, those whose character went are dropped, unplaced ones
    // stay at the end. One step without a name, joining the edit.
    void syncWithText();
    // Right after a load: the checklist characters take the placed checklists' ids in order.
    // The binding goes by order; a character that named another checklist is logged.
    void rebindMarkers();
    // Placed checklists whose id no character names, in record order.
    QList<QUuid> missingChecklistIDs() const;
    // The k-th missing checklist takes the k-th placeholder character; with no placeholders or
    // a different count none does, and the missing ones become markerless.
    void restoreMarkers(const QList<QUuid> &missing, const QList<qsizetype> &placeholders);
    // Checklists whose characters were missing after the load and were not restored; the
    // first sync carries them to the end of the list as unplaced.
    const QSet<QUuid> &markerlessSinceLoad() const { return m_markerlessSinceLoad; }

    // The checklist that shows its selection outline and resize grip; every checklist redraws
    // when it changes.
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QUuid> &id);
    // The item whose text an editor is laid over; its row draws no text of its own.
    std::optional<QUuid> editingItemID() const { return m_editingItemID; }
    void setEditingItem(const std::optional<QUuid> &checklistID,
                        const std::optional<QUuid> &itemID);

    // Hit testing, in viewport points.
    struct Marker
    {
        QUuid checklistID;
        qsizetype position = 0;
        QRectF rect; // the character's box in the viewport
    };
    enum class HitKind { Circle, Text, ResizeHandle, Background };
    struct HitTarget
    {
        HitKind kind = HitKind::Background;
        QUuid itemID;
        QRectF textRect; // for Text: the row's text column in the marker's coordinates
        bool operator==(const HitTarget &) const = default;
    };
    // The checklist character under the point, when its box holds the point.
    std::optional<Marker> markerAt(const QPointF &point) const;
    // The first checklist character of the id.
    std::optional<Marker> marker(const QUuid &checklistID) const;
    // What of the marker lies under the point: the grip (selected checklist only), a circle
    // grown by 4 points, a row's text column, or the rest.
    HitTarget hitTest(const QPointF &point, const Marker &marker) const;

    // The rows at a width, computed again only when the record, the width or the view's font
    // changed; none without a record.
    std::optional<ChecklistLayout> layout(const QUuid &id, double width);
    // The last layout made for the id, for hit testing; none before the first.
    const ChecklistLayout *cachedLayout(const QUuid &id) const;
    // Forgets the id's layout and lays its characters out and draws them again.
    void clearCachedLayout(const QUuid &id);

    // The font rows are set in and the colour they take from: the view's.
    QFont font() const;
    // Where the text holds the checklist's characters.
    QList<qsizetype> characterPositions(const QUuid &id) const;
    // The checklist an object character's format names, when it is one.
    static std::optional<QUuid> checklistID(const QTextFormat &format);

private:
    struct CachedLayout
    {
        InlineChecklist record;
        QFont font;
        ChecklistLayout layout;
    };
    struct Character
    {
        qsizetype position = 0;
        std::optional<QUuid> id;
    };

    // Every character that is or names a checklist marker, in text order.
    QList<Character> markerCharacters(bool includeUnbound) const;
    void redisplay(const QUuid &id);
    void invalidateAllLayouts();
    // The record changed by `edit` with a new modification time, applied under the name.
    void changeChecklist(const QUuid &checklistID,
                         const std::function<bool(InlineChecklist &)> &edit,
                         const QString &actionName);
    void bindMarkers(const QList<qsizetype> &positions, const QList<QUuid> &ids);

    MirvoTextView &m_view;
    std::unique_ptr<InlineChecklistHandler> m_handler;
    QList<InlineChecklist> m_checklists;
    std::optional<QUuid> m_selectedID;
    std::optional<QUuid> m_editingChecklistID;
    std::optional<QUuid> m_editingItemID;
    QSet<QUuid> m_markerlessSinceLoad;
    QHash<QUuid, CachedLayout> m_layouts;
    QObject m_context; // undo steps die with the controller
};
