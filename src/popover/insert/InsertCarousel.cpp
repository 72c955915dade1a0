/*
 * Keeps one cell per insert button on a strip wider than its pager and shows a page by moving the
 * strip sideways. A refresh brings in the selection, the look and the order, and only a changed
 * order lays the pages out again. Cells report clicks, hover and drags back here and read their
 * state from here when they paint. The page number is held by the host, so a page turn writes it
 * there first and showPage then moves the strip to match. The drag state drives the drop target,
 * the ghost's place and the timed page turn, and dragEnded reads it before clearing it.
 */
#include "popover/insert/InsertCarousel.h"

#include "model/popover/InsertGridPages.h"
#include "model/popover/InsertListSelection.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "popover/insert/InsertCell.h"
#include "popover/insert/InsertChevron.h"
#include "popover/insert/InsertDragGhost.h"
#include "popover/insert/InsertMenus.h"
#include "popover/shell/PopoverSnapshot.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/ScheduledTween.h"
#include "widgets/input/HorizontalSwipeCatcher.h"
#include "windows/services/NotePopoverHost.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

using namespace InsertGridPages;
using B = InsertButtonID;

const QString checklistMarker = QStringLiteral("\u25EF\u00A0");
const QString bulletMarker = QStringLiteral("\u2022\u00A0");
const QString numberedMarker = QStringLiteral("1. ");

constexpr double chevronWidth = InsertGridDrag::chevronColumnWidth;

// Every page side by side; the slots no button fills are dashed outlines.
class PageStrip final : public QWidget
{
public:
    using QWidget::QWidget;

    // In the strip's own coordinates. layOutPages replaces the list and must then call update(),
    // since changing it repaints nothing.
    QList<QRectF> placeholders;

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink = palette().color(QPalette::PlaceholderText);
        ink.setAlphaF(0.2f);
        QPen pen(ink, 1);
        // Dash lengths count in pen widths, so a pen of 1 gives 3 points drawn and 3 left open.
        pen.setDashPattern({3, 3});
        painter.setPen(pen);
        // The inset of half the pen width keeps the stroke inside the slot: an edge at 0 is drawn
        // around 0.5 and covers 0 to 1.
        for (const QRectF &slot : std::as_const(placeholders))
            painter.drawRoundedRect(slot.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    }
};

} // namespace

// Members are built in the header's order: the pager before the strip, which is its child, and the
// ghost before the order and the drag state, so the ghost's constructor must not ask this object
// for those. The cells get their places only when a refresh brings an order.
InsertCarousel::InsertCarousel(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : PopoverSection(parent), m_host(host), m_noteID(noteID),
      m_left(new InsertChevron(true, host.scheduler(), this)),
      m_right(new InsertChevron(false, host.scheduler(), this)), m_pager(new QWidget(this)),
      m_strip(new PageStrip(m_pager)), m_ghost(new InsertDragGhost(*this, this)),
      m_slide(new ScheduledTween(
          host.scheduler(), [this](double x) { m_strip->move(int(std::lround(x)), 0); }, this))
{
    setFixedSize(int(InsertGridDrag::rowWidth), int(pageHeight));
    m_left->setGeometry(0, 0, int(chevronWidth), int(pageHeight));
    m_pager->setGeometry(int(chevronWidth), 0, int(pageWidth), int(pageHeight));
    m_right->setGeometry(int(chevronWidth + pageWidth), 0, int(chevronWidth), int(pageHeight));
    connect(m_left, &QAbstractButton::clicked, this, [this] { stepInsertPage(false); });
    connect(m_right, &QAbstractButton::clicked, this, [this] { stepInsertPage(true); });
    HorizontalSwipeCatcher::install(*m_pager, [this](int step) { stepInsertPage(step >= 0); });
    // The set of cells is fixed here. A new order only moves, shows or hides them.
    for (B button : Enums::allCases<B>())
        if (hasCell(button))
            m_cells.insert(button, new InsertCell(button, *this, m_strip));
}

Scheduler &InsertCarousel::scheduler() const
{
    return m_host.scheduler();
}

void InsertCarousel::refresh(const PopoverSnapshot &snapshot)
{
    m_selectedText = snapshot.selectedText;
    m_look = {snapshot.darkAppearance, snapshot.accentTint,
              palette().color(QPalette::WindowText)};
    m_left->setLook(m_look.tint, m_look.dark);
    m_right->setLook(m_look.tint, m_look.dark);
    const QStringList lines = InsertListSelection::selectedLines(m_selectedText);
    using Kind = InsertListSelection::Kind;
    // Only Checklist and Bullets can become active; every other cell is set inactive.
    for (InsertCell *cell : std::as_const(m_cells))
        cell->setActive((cell->button() == B::Checklist &&
                         InsertListSelection::allLinesAre(lines, Kind::checklist)) ||
                        (cell->button() == B::Bullets &&
                         InsertListSelection::allLinesAre(lines, Kind::bullet)));
    if (assignIfChanged(m_order, snapshot.insertButtonOrder))
        layOutPages();
    // A slide under way is left to finish, because showPage(false) would stop it and jump to its
    // end.
    if (!m_slide->isRunning())
        showPage(false);
    repaintCells();
}

int InsertCarousel::pageCount() const
{
    return insertGridPageCount(m_order.size());
}

// Not const because of the write, which happens only when clamping changed the number.
int InsertCarousel::currentPage()
{
    const int stored = m_host.lastInsertCarouselPage();
    const int page = clampedPage(stored, pageCount());
    if (page != stored)
        m_host.setLastInsertCarouselPage(page);
    return page;
}

void InsertCarousel::layOutPages()
{
    auto *strip = static_cast<PageStrip *>(m_strip);
    strip->placeholders.clear();
    // Every cell is hidden first and only the placed ones shown again, so a button that left the
    // order stays hidden and cellFrame gives no frame for it.
    for (InsertCell *cell : std::as_const(m_cells))
        cell->hide();
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        const PageLayout layout = layoutPage(pageButtons(m_order, page));
        // Layout frames count from their own page's corner; page 2, the third, starts two page
        // widths along the strip.
        const QPointF origin(page * pageWidth, 0);
        for (const CellFrame &placed : layout.cells) {
            // The layout may only place buttons that got a cell in the constructor: value() gives
            // null for others and the pointer is used directly.
            InsertCell *cell = m_cells.value(placed.button);
            cell->setGeometry(placed.frame.toQRectF().translated(origin).toRect());
            cell->show();
        }
        for (const Rect &slot : layout.placeholders)
            strip->placeholders.append(slot.toQRectF().translated(origin));
    }
    m_strip->resize(int(pages * pageWidth), int(pageHeight));
    // Resizing to the same size repaints nothing, so changed placeholders need this call.
    m_strip->update();
}

void InsertCarousel::showPage(bool animated)
{
    // The strip moves left as pages advance: 0 for the first page, minus one page width for the
    // second.
    const int target = int(-pageWidth * currentPage());
    // A strip that is at the target while a slide runs may only be passing, so it counts as
    // settled only when the slide has stopped.
    if (m_strip->x() == target && !m_slide->isRunning())
        return;
    // Scripts find the buttons by the places the panel logs: they moved. While the strip
    // slides its places are passing ones, so none is logged until it stands.
    const auto logRows = [this] {
        RowPlaceLog::markRowsInMotion(*m_strip, false);
        QCoreApplication::postEvent(window(), new QEvent(QEvent::LayoutRequest));
    };
    if (animated && !AccessibilitySettings::reduceMotion()) {
        RowPlaceLog::markRowsInMotion(*m_strip, true);
        // Starting from the strip's present x lets a second step during a slide carry on from
        // there without a jump.
        m_slide->start(m_strip->x(), target, pageSlideSeconds, QEasingCurve::InOutQuad, logRows);
        return;
    }
    // The slide must stop before the move, or its next tick would put the strip back on the old
    // path.
    m_slide->stop();
    m_strip->move(target, 0);
    logRows();
}

void InsertCarousel::stepInsertPage(bool forward)
{
    // The cells are about to slide away from under the pointer, so the old hover no longer holds.
    setHoveredButton(std::nullopt);
    // Stored before showPage, which takes its target from the host's page.
    m_host.setLastInsertCarouselPage(steppedPage(currentPage(), pageCount(), forward));
    showPage(true);
}

void InsertCarousel::setHoveredButton(std::optional<InsertButtonID> button)
{
    // The exchange yields the previous button, so nothing repaints while the hover stays the same.
    // On a change both the old and the new cell look different, hence the repaint of all.
    if (std::exchange(m_hovered, button) != button)
        repaintCells();
}

void InsertCarousel::repaintCells()
{
    for (InsertCell *cell : std::as_const(m_cells))
        cell->update();
}

void InsertCarousel::runInsertAction(InsertButtonID button)
{
    NotePopoverHost &host = m_host;
    // The tour gets the first say; when it takes the click, nothing is inserted and the popover
    // stays open.
    if (host.tourTakesInsertAction(m_noteID))
        return;
    // Once an insert has run, only the locals host, id and closes are read, so the last step does
    // not depend on this object's members.
    const QUuid id = m_noteID;
    const QStringList lines = InsertListSelection::selectedLines(m_selectedText);
    using Kind = InsertListSelection::Kind;
    // Cases that open a menu or picker clear this, as the popover has to stay while the user
    // chooses.
    bool closes = true;
    switch (button) {
    case B::Checklist:
        // Without a selection the style menu opens. With one, the click works as a toggle: lines
        // that are all checklist rows already are given no style, others get the marker.
        if (!hasSelection()) {
            InsertMenus::showListStyleMenu(host, id);
            closes = false;
        } else if (InsertListSelection::allLinesAre(lines, Kind::checklist)) {
            host.applyListStyle(id, std::nullopt);
        } else {
            host.applyListMarker(id, checklistMarker);
        }
        break;
    case B::Bullets:
        if (!hasSelection())
            host.insertListMarker(id, bulletMarker);
        else if (InsertListSelection::allLinesAre(lines, Kind::bullet))
            host.applyListStyle(id, std::nullopt);
        else
            host.applyListMarker(id, bulletMarker);
        break;
    case B::Numbered:
        if (hasSelection())
            host.applyListStyle(id, NoteListPrefix::RowKind::Type::Numbered);
        else
            host.insertListMarker(id, numberedMarker);
        break;
    case B::NoteEmbed: {
        // Beside the button's right edge.
        const InsertCell *noteCell = cell(button);
        const QRect edge(noteCell->mapToGlobal(QPoint(noteCell->width(), 0)),
                         QSize(1, noteCell->height()));
        host.showEmbedNotePicker(id, ScreenSpace::fromQt(QRectF(edge)));
        closes = false;
        break;
    }
    case B::Table:
        InsertMenus::showTableMenu(host, id);
        closes = false;
        break;
    case B::Shape:
        InsertMenus::showShapeMenu(host, id);
        closes = false;
        break;
    case B::Emoji:
        InsertMenus::showEmojiMenu(host, id);
        closes = false;
        break;
    // Buttons without a menu, a picker or list handling of their own go to the host in one call.
    default:
        host.performInsertButton(button, id);
        break;
    }
    if (closes)
        host.closePopoverAfterInsert(id);
}

std::optional<InsertButtonID> InsertCarousel::draggedButton() const
{
    return m_drag ? std::optional(m_drag->button) : std::nullopt;
}

std::optional<Rect> InsertCarousel::cellFrame(InsertButtonID button) const
{
    const InsertCell *found = cell(button);
    // isHidden() is true only for a cell hidden explicitly, so cells on pages clipped by the pager
    // still have a frame.
    if (!found || found->isHidden())
        return std::nullopt;
    // From strip to pager coordinates: with the strip at -300, a cell at 310 is at 10 on screen.
    return Rect::from(QRectF(found->geometry().translated(m_strip->pos())));
}

std::optional<InsertButtonID> InsertCarousel::dropTarget()
{
    if (!m_drag)
        return std::nullopt;
    QHash<InsertButtonID, Rect> frames;
    // Only the current page's buttons can be targets; cells of the other pages lie outside the
    // pager.
    const QList<InsertButtonID> page = pageButtons(m_order, currentPage());
    for (B button : page)
        if (const std::optional<Rect> frame = cellFrame(button))
            frames.insert(button, *frame);
    const std::optional<InsertButtonID> target =
        InsertGridDrag::dropTarget(page, frames, m_drag->cursor);
    // A button held over its own place has no target, so dropping it there swaps nothing.
    return target == m_drag->button ? std::nullopt : target;
}

QPointF InsertCarousel::toGrid(const QWidget &from, const QPointF &point) const
{
    // mapTo needs the pager to be an ancestor of the widget, as it is for the cells. The strip's
    // offset is included, so the result stays right after a page turn in the middle of a drag.
    return QPointF(from.mapTo(m_pager, QPoint(0, 0))) + point;
}

void InsertCarousel::dragChanged(InsertButtonID button, QPointF start, QPointF location)
{
    const Point cursor = Point::from(location);
    // The first call of a drag fixes the grab offset from the press point and the cell's place at
    // that time. Later calls move only the cursor, so a page turn does not disturb the offset.
    if (!m_drag || m_drag->button != button)
        m_drag = Drag{button, cursor,
                      InsertGridDrag::grabOffset(Point::from(start), cellFrame(button))};
    else
        m_drag->cursor = cursor;
    updateChevronRest(location.x());
    m_ghost->follow();
    repaintCells();
}

void InsertCarousel::dragEnded()
{
    if (m_drag) {
        // The target and the dragged button are read before the reset, as both come from m_drag.
        // The reset precedes storeOrder, so whatever that repaints sees no drag.
        const std::optional<InsertButtonID> target = dropTarget();
        const InsertButtonID dragged = m_drag->button;
        m_drag.reset();
        if (target)
            if (const auto order = InsertGridDrag::swapped(m_order, dragged, *target))
                storeOrder(*order);
    }
    // Also cancels a pending page turn, which must not fire after the drop.
    endChevronRest();
    m_ghost->follow();
    repaintCells();
}

std::optional<QRectF> InsertCarousel::ghostRect() const
{
    if (!m_drag)
        return std::nullopt;
    const std::optional<Rect> frame = cellFrame(m_drag->button);
    if (!frame)
        return std::nullopt;
    // Only the size comes from the cell's frame. The place follows the cursor, so the ghost stays
    // with the pointer when the strip slides its cell away.
    const Point centre = InsertGridDrag::ghostCentre(m_drag->cursor, m_drag->grabOffset);
    QRectF place(QPointF(), frame->size.toQSizeF());
    place.moveCenter(centre.toQPointF());
    return place;
}

void InsertCarousel::updateChevronRest(double gridX)
{
    using Side = InsertGridDrag::ChevronSide;
    const std::optional<Side> side = InsertGridDrag::chevronSideAt(gridX);
    m_left->setDragResting(side == Side::left);
    m_right->setDragResting(side == Side::right);
    // Moves that stay on the same side leave the timer running; restarting it on each mouse move
    // would keep an unsteady hand from ever turning the page.
    if (!assignIfChanged(m_restSide, side))
        return;
    m_rest.cancel();
    if (!side)
        return;
    // One page per rest: another turn needs the button to leave the chevron and come back.
    m_rest = m_host.scheduler().schedule(
        Clock::seconds(InsertGridDrag::chevronRestSeconds), this, [this, side] {
            // Checked again when the time is up, so that a drag that has ended or left this
            // chevron turns nothing.
            if (m_restSide == side && m_drag)
                stepInsertPage(*side == Side::right);
        });
}

void InsertCarousel::endChevronRest()
{
    m_rest.cancel();
    m_restSide.reset();
    m_left->setDragResting(false);
    m_right->setDragResting(false);
}

void InsertCarousel::storeOrder(const QList<InsertButtonID> &order)
{
    // The whole preferences are copied, changed in one field and set again, which leaves the other
    // settings as they were. The order is then read back as the effective one, the form the grid
    // shows.
    NoteStore &store = m_host.store();
    AppPreferences preferences = store.preferences();
    preferences.insertButtonOrder = order;
    store.setPreferences(std::move(preferences));
    // The cells jump to their new places now; the popover's refresh finds the order in place.
    m_order = store.preferences().effectiveInsertButtonOrder();
    layOutPages();
    showPage(false);
}

// Takes the same path as a swap, so the default order is both stored and laid out at once.
void InsertCarousel::resetInsertLayout()
{
    storeOrder(AppPreferences::defaultInsertButtonOrder());
}
