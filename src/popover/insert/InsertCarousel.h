#pragma once

#include "model/popover/InsertGridDrag.h"
#include "platform/time/ScheduledWork.h"
#include "popover/insert/InsertCellFace.h"
#include "popover/shell/PopoverSection.h"

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <optional>

class InsertCell;
class InsertChevron;
class InsertDragGhost;
class NotePopoverHost;
class ScheduledTween;
class Scheduler;
enum class InsertButtonID;

// The popover's insert grid: a chevron, the paged grid of the effective insert order (eight
// buttons a page, every page laid side by side on a strip that slides under a clip) and a
// chevron. The page is the manager's, kept within the pages there are. A click on a button
// inserts through the manager and closes the popover, or opens the button's menu or picker; a
// button dragged onto another swaps places with it in the stored order, and a dragged button
// resting 0.32 s on a chevron turns one page.
class InsertCarousel final : public PopoverSection
{
    Q_OBJECT

public:
    static constexpr double pageSlideSeconds = 0.24;

    InsertCarousel(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;

    // The page on screen: the manager's page within the pages there are, stored back when it
    // was not, so every reader starts from the page the user sees.
    int currentPage();
    int pageCount() const;
    void stepInsertPage(bool forward);
    void runInsertAction(InsertButtonID button);
    void resetInsertLayout();

    InsertCell *cell(InsertButtonID button) const { return m_cells.value(button); }
    InsertChevron *chevron(bool isPrevious) const { return isPrevious ? m_left : m_right; }
    QWidget *pager() const { return m_pager; }
    QWidget *strip() const { return m_strip; }
    InsertDragGhost *ghost() const { return m_ghost; }
    const QList<InsertButtonID> &order() const { return m_order; }

    // What the cells draw from.
    InsertCellFace::Look look() const { return m_look; }
    std::optional<InsertButtonID> hoveredButton() const { return m_hovered; }
    void setHoveredButton(std::optional<InsertButtonID> button);
    bool isDragging() const { return m_drag.has_value(); }
    std::optional<InsertButtonID> draggedButton() const;
    std::optional<InsertButtonID> dropTarget();
    Scheduler &scheduler() const;

    // The drag of a cell, in the grid's space: the visible page's top left is the origin.
    QPointF toGrid(const QWidget &from, const QPointF &point) const;
    void dragChanged(InsertButtonID button, QPointF start, QPointF location);
    void dragEnded();
    // The floating copy's place in the row, when a drag is under way.
    std::optional<QRectF> ghostRect() const;
    // Where each cell is in the grid's space, the cells of other pages outside the pager.
    std::optional<Rect> cellFrame(InsertButtonID button) const;

private:
    struct Drag
    {
        InsertButtonID button;
        Point cursor;
        Size grabOffset;
    };

    void layOutPages();
    void showPage(bool animated);
    void updateChevronRest(double gridX);
    void endChevronRest();
    void storeOrder(const QList<InsertButtonID> &order);
    void repaintCells();
    bool hasSelection() const { return !m_selectedText.isEmpty(); }

    NotePopoverHost &m_host;
    QUuid m_noteID;
    InsertChevron *m_left;
    InsertChevron *m_right;
    QWidget *m_pager;
    QWidget *m_strip;
    InsertDragGhost *m_ghost;
    ScheduledTween *m_slide;
    QHash<InsertButtonID, InsertCell *> m_cells;
    QList<InsertButtonID> m_order;
    QString m_selectedText;
    InsertCellFace::Look m_look;
    std::optional<InsertButtonID> m_hovered;
    std::optional<Drag> m_drag;
    std::optional<InsertGridDrag::ChevronSide> m_restSide;
    ScheduledWork m_rest;
};
