/*
 * Shows a toolbar symbol that can be clicked or dragged sideways to another slot. Press, move and
 * release feed one gesture, which counts as a click until the pointer passes the drag slop and as
 * a drag from then until release. A drag reports its translation and projected slot as it goes,
 * and the release hands the last slot to onDragEnded. The owner has to keep setSlot up to date, as
 * clamping and slot lookup start from that index and count. The named accessibility actions reach
 * the same onDragEnded without a gesture.
 */
#include "widgets/toolbar/DraggableToolbarIcon.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/CursorOnHover.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/RoundedFillStamp.h"
#include "widgets/toolbar/ToolbarReorderState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double symbolPointSize = 14;
constexpr double cornerRadius = 6;
constexpr double liftedScale = 1.08;
constexpr float unavailableOpacity = 0.4f;

} // namespace

DraggableToolbarIcon::DraggableToolbarIcon(QWidget *parent)
    : QWidget(parent), m_cursor(&CursorOnHover::install(*this, Qt::PointingHandCursor))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(side, side);
    WidgetAccessibility::install();
}

void DraggableToolbarIcon::setLook(const QString &symbol, const std::optional<QColor> &tint,
                                   const QString &tooltip)
{
    m_symbol = symbol;
    m_tint = tint;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    update();
}

void DraggableToolbarIcon::setAvailable(bool available)
{
    // Stores the new value and compares the old one in a single step, so setting the same value
    // again costs no repaint.
    if (std::exchange(m_available, available) != available)
        update();
}

void DraggableToolbarIcon::setSlot(int slotIndex, int slotCount)
{
    // Needs no repaint: the slot affects only drags and the move actions, not how the icon looks.
    m_slotIndex = slotIndex;
    m_slotCount = slotCount;
}

void DraggableToolbarIcon::setDisableHover(bool disable)
{
    if (std::exchange(m_disableHover, disable) != disable)
        update();
}

void DraggableToolbarIcon::setLift(double lift)
{
    if (std::exchange(m_lift, lift) != lift)
        update();
}

// A press outranks hovering. Once the press becomes a drag its stronger fill goes, leaving the
// hover fill unless that is disabled.
double DraggableToolbarIcon::backgroundOpacity() const
{
    if (m_isGestureActive && !m_didExceedDragSlop)
        return 0.16;
    if (m_rawHovered && !m_disableHover)
        return 0.1;
    return 0;
}

Qt::CursorShape DraggableToolbarIcon::cursorShape() const
{
    return m_cursor->shape();
}

// The translated text is also the action's key: performAccessibleNamedAction compares the name it
// gets with this result, so the list and the comparison must both take it from here.
QString DraggableToolbarIcon::moveLeftAction()
{
    return QCoreApplication::translate("DraggableToolbarIcon", "Move Left");
}

QString DraggableToolbarIcon::moveRightAction()
{
    return QCoreApplication::translate("DraggableToolbarIcon", "Move Right");
}

void DraggableToolbarIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (const double opacity = backgroundOpacity(); opacity > 0) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(float(opacity));
        RoundedFillStamp::fillSmooth(painter, bounds, cornerRadius, fill);
    }
    QColor ink = m_tint.value_or(palette().color(QPalette::PlaceholderText));
    if (!m_available)
        ink.setAlphaF(ink.alphaF() * unavailableOpacity);
    // The lift scales the symbol between 14 at 0 and 15.12 at 1; halfway it is 14.56. Drawn around
    // the centre, it grows evenly on all sides.
    const double size = symbolPointSize * (1 + (liftedScale - 1) * m_lift);
    const QPointF centre = bounds.center();
    SymbolRegistry::draw(painter, m_symbol,
                         QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), ink);
}

void DraggableToolbarIcon::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_rawHovered = true;
    update();
}

void DraggableToolbarIcon::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_rawHovered = false;
    update();
}

void DraggableToolbarIcon::mousePressEvent(QMouseEvent *event)
{
    // Accepted for every button, so no press on the icon goes on to the parent.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_isGestureActive = true;
    // Global, because a local position would shift along if the icon is moved under the pointer
    // during the drag.
    m_pressGlobalX = event->globalPosition().x();
    update();
}

void DraggableToolbarIcon::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_isGestureActive && event->buttons().testFlag(Qt::LeftButton))
        handleDragChange(event->globalPosition().x() - m_pressGlobalX);
}

void DraggableToolbarIcon::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_isGestureActive)
        return;
    // The release position counts as a last move: a release beyond the slop is a drag even if no
    // move event came before it.
    handleDragChange(event->globalPosition().x() - m_pressGlobalX);
    handleGestureEnd();
}

void DraggableToolbarIcon::handleDragChange(double translation)
{
    // A distance of exactly the slop is still a click. Once past it, coming back does not make a
    // click again, so a drop on the starting slot ends in onDragEnded, not tapAction.
    if (!m_didExceedDragSlop && std::abs(translation) <= ToolbarReorderState::dragSlop)
        return; // still a click
    if (!m_didExceedDragSlop) {
        m_didExceedDragSlop = true;
        m_cursor->setCursor(Qt::ClosedHandCursor);
        if (onActiveChanged)
            onActiveChanged(true);
        // Starting from its own slot, the drag reports a projected slot only once that differs,
        // and a drop without such a change commits the icon's own index.
        m_lastReportedSlot = m_slotIndex;
    }
    m_dragTranslation =
        ToolbarReorderState::clampedTranslation(translation, m_slotIndex, m_slotCount);
    Q_EMIT translationChanged();
    const int slot = ToolbarReorderState::slotFor(m_dragTranslation, m_slotIndex, m_slotCount);
    if (assignIfChanged(m_lastReportedSlot, slot)) {
        if (onProjectedSlotChange)
            onProjectedSlotChange(slot);
    }
}

void DraggableToolbarIcon::handleGestureEnd()
{
    m_isGestureActive = false;
    // The gesture's state is taken out and reset before any callback runs, so a callback finds the
    // icon idle; the slot has to be kept in a local for the commit.
    const bool wasDrag = std::exchange(m_didExceedDragSlop, false);
    const int slot = std::exchange(m_lastReportedSlot, -1);
    m_cursor->setCursor(Qt::PointingHandCursor);
    update();
    if (!wasDrag) {
        if (tapAction)
            tapAction();
        return;
    }
    // Reset now but announced only after onDragEnded, so listeners to translationChanged see the
    // zero once the owner has handled the drop.
    m_dragTranslation = 0;
    // Becomes null if the icon is deleted during onDragEnded; what follows uses members and must
    // not run then.
    const QPointer<DraggableToolbarIcon> self(this);
    if (onDragEnded)
        onDragEnded(slot);
    // The owner may have rebuilt the row on the commit.
    if (!self)
        return;
    if (onActiveChanged)
        onActiveChanged(false);
    Q_EMIT translationChanged();
}

bool DraggableToolbarIcon::accessibilityPress()
{
    if (tapAction)
        tapAction();
    return true;
}

QString DraggableToolbarIcon::accessibleHelpText() const
{
    return QCoreApplication::translate("DraggableToolbarIcon", "Drag to reorder actions.");
}

QStringList DraggableToolbarIcon::accessibleNamedActions() const
{
    return {moveLeftAction(), moveRightAction()};
}

void DraggableToolbarIcon::performAccessibleNamedAction(const QString &name)
{
    if (!onDragEnded)
        return;
    // The ends of the row stop the move: of 4 slots, slot 0 has no move left and slot 3 none
    // right. Neither onActiveChanged nor translationChanged is involved, as nothing was dragged.
    if (name == moveLeftAction() && m_slotIndex > 0)
        onDragEnded(m_slotIndex - 1);
    else if (name == moveRightAction() && m_slotIndex < m_slotCount - 1)
        onDragEnded(m_slotIndex + 1);
}
