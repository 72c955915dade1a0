#pragma once

#include "library/cards/CardDropHitTest.h"
#include "library/cards/DragAccordionModel.h"
#include "library/cards/DragOffsetModel.h"
#include "model/library/LibrarySection.h"
#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// The shared state of a card drag, created once by the library window and handed to the card
// grid and the sidebar: which cards travel, what the pointer targets, the gap the grid opens
// (accordion) and the offset of the floating image. Frames and points are in library-window
// coordinates, y down. The grid reports its items, reorder permission and card slots; the
// sidebar its drop rows and frame; the library window the chrome inset over the grid.
//
// Idle: no dragged and no dropping card. Dragging: beginDrag until a drop or endDrag.
// Settling: a drop cleared the dragged card but its image still flies (dropping card set)
// until endDrag. Setters of the observed fields report their signal only on a real change;
// changing the dragged card, the card frames, the order or the permission recomputes the gap.
class LibraryCardDragController final : public QObject
{
    Q_OBJECT

public:
    explicit LibraryCardDragController(QObject *parent = nullptr);
    ~LibraryCardDragController() override;

    DragOffsetModel &offsetModel() { return m_offsetModel; }
    DragAccordionModel &accordion() { return m_accordion; }

    // --- The drag ------------------------------------------------------------------------
    // Starts or restarts a drag of `dragged`, carrying the cards of `selection` in grid order,
    // or `dragged` alone when the selection does not hold it.
    void beginDrag(const QUuid &dragged, const QList<QUuid> &selection);
    // Every drag field back to rest (the last dropped card excepted), reporting only changes.
    void endDrag();
    // Targets a slot and opens its gap; nothing when it is the current target.
    void hoverCard(const std::optional<QUuid> &target);
    // The gap for the current target, recomputed.
    void refreshAccordion();
    // The displacement of every card that must slide onto its new slot were the carried cards
    // dropped on `target`; empty without reordering, a drag, a target or a plan.
    QHash<QUuid, Size> accordionOffsets(const std::optional<QUuid> &target) const;

    // --- What the pointer targets --------------------------------------------------------
    // A sidebar row wins; a card slot only while reordering is allowed.
    CardDropHit hitTest(Point point) const;
    std::optional<LibrarySection> folderSection(Point point) const;
    // Carried cards are never targets.
    std::optional<QUuid> cardId(Point point) const;

    // --- Observed state ------------------------------------------------------------------
    std::optional<QUuid> draggedNoteId() const { return m_draggedNoteId; }
    void setDraggedNoteId(const std::optional<QUuid> &id);
    const QList<QUuid> &draggedPayloadIds() const { return m_draggedPayloadIds; }
    // Hidden in the grid: carried by the drag that is live or settling.
    bool isInDragPayload(const QUuid &id) const;
    std::optional<QUuid> droppingNoteId() const { return m_droppingNoteId; }
    void setDroppingNoteId(const std::optional<QUuid> &id);
    // The slot the floating image flies from once a reorder has moved the grid underneath.
    std::optional<Rect> frozenDragSlot() const { return m_frozenDragSlot; }
    void setFrozenDragSlot(const std::optional<Rect> &slot) { m_frozenDragSlot = slot; }
    // A card dropped with the pointer still on its landing slot keeps its hover look.
    std::optional<QUuid> justDroppedId() const { return m_justDroppedId; }
    void setJustDroppedId(const std::optional<QUuid> &id);
    std::optional<LibrarySection> hoveredFolder() const { return m_hoveredFolder; }
    void setHoveredFolder(const std::optional<LibrarySection> &section);
    bool overSidebar() const { return m_overSidebar; }
    void setOverSidebar(bool over);
    // The height of window chrome over the top of the grid.
    double topChromeInset() const { return m_topChromeInset; }
    void setTopChromeInset(double inset);
    // The height of a banner shown over the top of the grid, below the chrome: the first row
    // of cards starts under it.
    double bannerInset() const { return m_bannerInset; }
    void setBannerInset(double inset);

    // --- Layout reported by the grid and the sidebar -------------------------------------
    const QHash<QUuid, Rect> &cardFrames() const { return m_cardFrames; }
    void setCardFrames(const QHash<QUuid, Rect> &frames);
    // In the sidebar's order: the first row holding a point wins.
    const QList<LibraryFolderFrame> &folderFrames() const { return m_folderFrames; }
    void setFolderFrames(const QList<LibraryFolderFrame> &frames) { m_folderFrames = frames; }
    Rect sidebarFrame() const { return m_sidebarFrame; }
    void setSidebarFrame(const Rect &frame) { m_sidebarFrame = frame; }
    // The grid's items in display order.
    const QList<QUuid> &orderedIds() const { return m_orderedIds; }
    void setOrderedIds(const QList<QUuid> &ids);
    bool reorderEnabled() const { return m_reorderEnabled; }
    void setReorderEnabled(bool enabled);

Q_SIGNALS:
    void draggedNoteIdChanged();
    void droppingNoteIdChanged();
    void justDroppedIdChanged();
    void hoveredFolderChanged();
    void overSidebarChanged();
    void topChromeInsetChanged();
    void bannerInsetChanged();

private:
    std::optional<QUuid> m_draggedNoteId;
    DragOffsetModel m_offsetModel;
    DragAccordionModel m_accordion;
    QList<QUuid> m_draggedPayloadIds;
    QSet<QUuid> m_draggedPayloadSet;
    std::optional<QUuid> m_droppingNoteId;
    std::optional<Rect> m_frozenDragSlot;
    std::optional<QUuid> m_justDroppedId;
    std::optional<LibrarySection> m_hoveredFolder;
    bool m_overSidebar = false;
    QHash<QUuid, Rect> m_cardFrames;
    QList<LibraryFolderFrame> m_folderFrames;
    Rect m_sidebarFrame;
    QList<QUuid> m_orderedIds;
    bool m_reorderEnabled = false;
    double m_topChromeInset = 0;
    double m_bannerInset = 0;
};
