#pragma once

#include "model/objects/cards/FloatingNoteReferenceInfo.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QVarLengthArray>
#include <functional>
#include <memory>
#include <optional>

class FloatingFootnotes;
class FloatingHostContext;
class FloatingKindSlotBase;
struct FloatingObjectDeletionAttachmentStatus;
struct ReminderAnchor;
class FootnoteBalloonSource;
class NoteFloatingFootnotes;
class LinkOpener;
enum class FloatingKind;
enum class StickyColor : quint8;
class FloatingObjectView;
class QFont;
class MirvoTextView;
class NoteUndo;
class QWidget;
struct NoteRecord;
class UserDefaults;
template<class Record, class View> class FloatingKindSlot;
template<class Record> class FloatingRecordSlot;
template<class Record> FloatingKind floatingKindOf();

// The floating objects of one note's text view: one slot per kind (in kind order, each
// installed when first needed: the note holds that kind, or something asks for its slot), the selection across kinds, deletion, the frames the wrap and the content height
// follow, and the hand-over of every kind's list to and from the editor bridge. Owned by the
// text view; main thread only.
class FloatingObjectHost final : public QObject
{
    Q_OBJECT

public:
    explicit FloatingObjectHost(MirvoTextView &textView);
    ~FloatingObjectHost() override;

    MirvoTextView &textView() const { return m_textView; }
    // What the kinds' slots ask of the host, answered by the host itself.
    FloatingHostContext &context() const { return *m_context; }

    // The kind's slot, installed now if it was not yet.
    FloatingKindSlotBase &slot(FloatingKind kind) const
    {
        if (!installedSlot(kind))
            const_cast<FloatingObjectHost *>(this)->installKind(kind);
        return *installedSlot(kind);
    }
    // The kind's slot if it is installed; a kind not installed holds no object.
    FloatingKindSlotBase *installedSlot(FloatingKind kind) const
    {
        return m_kinds[static_cast<std::size_t>(kind)].slot.get();
    }
    // The typed slot of a record type; a kind whose view type differs from the base installs
    // its own slot with installSlot().
    template<class Record, class View = FloatingObjectView>
    FloatingKindSlot<Record, View> &slotFor() const
    {
        auto *typed =
            dynamic_cast<FloatingKindSlot<Record, View> *>(&slot(floatingKindOf<Record>()));
        Q_ASSERT(typed);
        return *typed;
    }
    void installSlot(std::unique_ptr<FloatingKindSlotBase> slot);
    // The installed slots in kind order, with room for every kind without an allocation.
    static constexpr qsizetype installedSlotRoom = 24;
    using InstalledSlots = QVarLengthArray<FloatingKindSlotBase *, installedSlotRoom>;
    InstalledSlots installedSlots() const;
    // The records of a record type, whatever view the kind installed.
    template<class Record> FloatingRecordSlot<Record> &recordSlot() const
    {
        auto *typed = dynamic_cast<FloatingRecordSlot<Record> *>(&slot(floatingKindOf<Record>()));
        Q_ASSERT(typed);
        return *typed;
    }

    // Selection. Selecting one object ends select-all, the multi-selection and the selection
    // of every other kind, and asks the window side to clear other notes. Selecting none
    // clears only that kind (and the shared states).
    void select(FloatingKind kind, const std::optional<QUuid> &id);
    // Runs before a kind's selection is stored (a checklist commits its open edits).
    void setSelectHook(FloatingKind kind, std::function<void()> hook);
    std::function<void()> onSingleSelection;
    // The selected object in kind order, if any.
    std::optional<std::pair<FloatingKind, QUuid>> selectedObject() const;
    // The same object with its kind's slot, for code that goes on to act on the slot.
    struct SelectedObject
    {
        FloatingKindSlotBase &slot;
        FloatingKind kind;
        QUuid id;
    };
    std::optional<SelectedObject> selectedObjectWithSlot() const;
    // Ends every single selection and shows every view unselected.
    void deselectAll();
    // Select All, once the text view has set it: most kinds' single selections end (a selected
    // checklist, divider or folder embed keeps its own) and every object shows itself selected.
    void markAllSelected();
    bool hasSelectedFloatingObject() const;
    void refreshSelectedStates();

    // Deletion as the text view's deletion keys use it. Without ids they reach every object
    // the note shows; objects of kinds whose views come later are carried, never deleted.
    QList<FloatingObjectDeletionAttachmentStatus>
    deletionStatuses(const std::optional<QSet<QUuid>> &ids) const;
    // The anchor a reminder on the object would have, as its kind says; none for a kind that
    // takes no reminders or an object the note does not hold.
    std::optional<ReminderAnchor> reminderAnchorOf(const QUuid &id) const;
    void removeFloatingObjects(const QSet<QUuid> &ids);
    void removeAllFloatingObjects();
    // The kinds' single-object delete rules, in kind order; true when one used the key.
    bool deleteSelectedFloatingObject();
    using DeleteSelectedRule = std::function<bool()>;
    void setDeleteSelectedRule(FloatingKind kind, DeleteSelectedRule rule);

    // A multi-selection drag: the dragged view has moved, the others follow; on release the
    // followers' positions are committed. Installed by the selection; false when the object
    // did not lead such a drag.
    std::function<void(const QUuid &dragged)> continueMultiDrag;
    std::function<bool(const QUuid &dragged)> endMultiDrag;
    // Ends such a drag without a commit: the members' start origins (the dragged one's too);
    // empty when it led none.
    std::function<QHash<QUuid, Point>(const QUuid &dragged)> cancelMultiDrag;

    // The objects a linking text box carries while it is dragged: their views follow the box,
    // and their kinds' reconciles leave those frames alone until the drag commits.
    const QSet<QUuid> &linkedDragInFlightIDs() const { return m_linkedDragInFlightIDs; }
    void setLinkedDragInFlightIDs(QSet<QUuid> ids) { m_linkedDragInFlightIDs = std::move(ids); }

    // Where a new object of a size goes: a default spot in the visible part of the text area,
    // and a spot there that overlaps no other object (the fallback when there is none). While
    // an insertion line is set, both start at that line's top, at the text's left edge.
    Point fallbackInsertionOrigin(Size size) const;
    Point freeInsertionOrigin(Size size, Point fallback) const;
    // `preferred` while an object of the size there lies in the visible text area and
    // overlaps nothing (a drop lands where it was dropped); else a free spot as above.
    Point freeInsertionOriginNear(Point preferred, Size size) const;
    // The top of the line a command was typed on, in the text view's coordinates, while that
    // command runs: what it makes goes there. None again afterwards.
    void setInsertionLine(std::optional<double> top) { m_insertionLine = top; }

    // The question before deleting objects that carry a footnote or a reminder; true means
    // delete. The text view's own answer when it has one, else the warning dialog.
    bool confirmDeletion(const QList<FloatingObjectDeletionAttachmentStatus> &statuses);

    // The note's footnotes; without a source none can be made.
    FloatingFootnotes &footnotes() const { return *m_footnotes; }
    // Stands in for the note's own footnotes (tests); null gives them back.
    void setFootnotes(FloatingFootnotes *footnotes);
    // The badge (or row) of the first live object that carries the footnote, in the design's
    // screen space; none when no object carries it or the text view is in no shown window.
    std::optional<Rect> footnoteAnchorOnScreen(const QUuid &footnoteID) const;
    // The note's footnote list, shown in the shared balloon; not owned.
    void setFootnoteSource(FootnoteBalloonSource *source);
    std::optional<QString> noteReferenceTitle(const QUuid &noteID) const;
    std::optional<FloatingNoteReferenceInfo> noteReferenceInfo(const QUuid &noteID) const;
    // The note's host tells what a note reference shows of its target; unset knows nothing.
    std::function<std::optional<FloatingNoteReferenceInfo>(const QUuid &noteID)>
        noteReferenceInfoResolver;
    // Opening a note reference's target, renaming it in the store; unset does nothing.
    std::function<void(const QUuid &noteID)> noteReferenceOpenHandler;
    std::function<void(const QUuid &noteID, const QString &title)> noteReferenceRenameHandler;
    // The one opener of files and folders; none outside a note window.
    LinkOpener *linkOpener = nullptr;
    // Where new objects find the user's defaults (block themes, sticker and checklist
    // settings); a kind's hosting takes it when the kind is installed. None outside a note window.
    UserDefaults *userDefaults = nullptr;
    // Brings the note forward as a due reminder would, when one of its focus timers runs out;
    // unset does nothing.
    std::function<void()> surfaceNoteForFinishedTimer;
    // Shows an object's footnote in its balloon, now or on the next turn (if the note is still
    // open then).
    void openFootnoteBalloon(const QUuid &footnoteID);
    void scheduleFootnoteBalloon(const QUuid &footnoteID);

    // The live view of an object of any kind.
    FloatingObjectView *liveView(const QUuid &id) const;
    // Every live view, kind by kind.
    QList<FloatingObjectView *> liveViews() const;

    // The export look (FloatingObjectHost+ExportLook.cpp): every live view shows itself
    // unselected, without its kind's inner selection. The returned step gives each view that
    // is still there its selection back, the inner one after its own.
    std::function<void()> enterExportLook();

    // Layout. The wrap is refreshed by the handler the text layout installs; the content
    // height grows the text view to hold the lowest object with 24 pt to spare.
    void beginLayoutBatch();
    void endLayoutBatch();
    bool isLayoutBatchOpen() const { return m_layoutBatchDepth > 0; }
    void updateFloatingExclusionPaths();
    void updateFloatingContentHeight();
    double lowestFloatingObjectBottom() const;
    std::function<void()> wrapRefresher;
    // The right edge of the farthest object (exports size the note by it); 0 with none.
    double floatingObjectsRightEdge() const;
    // How many empty lines of `font` text appended to the note needs to start below the
    // lowest object: 0 when the text already reaches within 2 points of it, at most 600.
    int blankLinesBelowFloatingObjects(const QFont &font) const;
    static int blankLinesForGap(double gap, double lineHeight);
    // The default wrap: one band per live view, from its frame shrunk by its kind's amount or
    // from the view's own wrap rectangle, handed to the text view.
    void refreshWrapBands();
    // Re-runs every kind's reconcile with its records, in one batch.
    void reconcileAll();
    // When the text column's width changed by more than half a point and no object is being
    // dragged or resized, every kind lays its views out again for the new width.
    void layoutWidthMayHaveChanged();

    // The editor bridge: every kind's list comes from the note and goes back as one record
    // mutation per change.
    using RecordMutation = std::function<void(NoteRecord &)>;
    void loadFrom(const NoteRecord &record);
    void setRecordMutationHandler(std::function<void(const RecordMutation &)> handler);

    // The colour of the note last loaded; new code blocks pick their theme from it.
    std::optional<StickyColor> noteColor() const { return m_noteColor; }

    // The note's text colour as hex; kinds that draw in it listen for the change.
    const std::optional<QString> &foregroundHex() const { return m_foregroundHex; }
    void setForegroundHex(const std::optional<QString> &hex);

    // The widget the object views are children of (the text view's viewport).
    QWidget *objectLayer() const;
    NoteUndo *undoManager() const;
    bool isSelectAllActive() const;
    QSet<QUuid> multiSelectedIDs() const;
    // The wrap bands and the content height follow the views; nothing while a layout batch is
    // open.
    void refreshWrapAndContentHeight();

Q_SIGNALS:
    void foregroundHexChanged();
    // The wrap was refreshed: some object moved, came or went.
    void floatingExclusionPathsUpdated();
    // After every loadFrom: the note changed, its object lists perhaps not (its reminders, say).
    void noteLoaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The kind's record-carrying slot, then its hosting, which replaces it with one that
    // makes views (FloatingObjectHost+Kinds.cpp).
    void installKind(FloatingKind kind);
    static bool recordHolds(const NoteRecord &record, FloatingKind kind);
    // Every live view's frame with the room kept around a new object.
    QList<Rect> takenInsertionRects() const;

    MirvoTextView &m_textView;
    std::unique_ptr<FloatingHostContext> m_context;
    // What the host keeps for each kind, one entry a kind in kind order.
    struct KindEntry
    {
        std::unique_ptr<FloatingKindSlotBase> slot;
        std::function<void()> selectHook;
        DeleteSelectedRule deleteSelectedRule;
    };
    std::unique_ptr<KindEntry[]> m_kinds;
    std::function<void(const RecordMutation &)> m_mutationHandler;
    int m_layoutBatchDepth = 0;
    double m_lastLayoutWidth = 0;
    std::unique_ptr<NoteFloatingFootnotes> m_noteFootnotes;
    FloatingFootnotes *m_footnotes;
    std::optional<QString> m_foregroundHex;
    std::optional<StickyColor> m_noteColor;
    QSet<QUuid> m_linkedDragInFlightIDs;
    std::optional<double> m_insertionLine;
};
