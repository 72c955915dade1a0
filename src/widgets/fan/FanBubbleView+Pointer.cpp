/*
 * Turns pointer events over the bubble's window into hover, cursor, taps, drags and corner button
 * clicks. A press goes either to a shown button or to the drag state, and dragTo and release
 * follow that choice. A press that hits no button stays a tap until the drag begins; from then on
 * the panel follows the pointer, and the release reports a drop or a move. Callbacks that may take
 * the view down are called from copies, and a QPointer guards what is done after them.
 */
#include "widgets/fan/FanBubbleView.h"

#include "model/appearance/SurfaceColors.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "widgets/bubbles/BubbleCursor.h"
#include "widgets/bubbles/BubbleTitleTip.h"
#include "widgets/fan/FanBubblePanel.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <cmath>
#include <utility>

namespace {

// The disc's centre, 26.6 up from the view's bottom edge, in the view's top-left coordinates.
const QPointF discCentre(FanBubbleView::hitRadius,
                         FanBubbleView::viewSide - FanBubbleView::hitRadius);
// The badge and the shown buttons take the pointer this far beyond their frames; a press on a
// button stays on it within pressGrowth.
constexpr double hitGrowth = 2;
constexpr double pressGrowth = 3;

// The disc's bounding square, in the bottom left corner of the view.
QRectF discSquare()
{
    using V = FanBubbleView;
    return {0, V::viewSide - V::discDiameter, V::discDiameter, V::discDiameter};
}

QRectF grown(const QRectF &rect, double amount)
{
    return rect.adjusted(-amount, -amount, amount, amount);
}

} // namespace

// The area that counts as hovering. It takes in the buttons that are enabled, not just those now
// shown, so the pointer can head for a button's place without ending the hover. Growth past the
// window's edge is cut off.
QRectF FanBubbleView::interactiveRect() const
{
    QRectF area = discSquare();
    if (m_badgeShown)
        area = area.united(grown(badgeRect(), hitGrowth));
    if (m_removeXEnabled)
        area = area.united(grown(m_removeXButton.frame, hitGrowth));
    if (m_callbacks.onOpenSettings)
        area = area.united(grown(m_settingsButton.frame, hitGrowth));
    return area.intersected({0, 0, viewSide, viewSide});
}

// The shape the panel gives its window for clicks. Rectangles round outward to whole units, so no
// part of a grown frame is lost. hitsBubble tests the same parts with exact coordinates: a part
// added to one belongs in the other too.
QRegion FanBubbleView::inputRegion() const
{
    QPainterPath disc;
    disc.addEllipse(discCentre, hitRadius, hitRadius);
    QRegion region(disc.toFillPolygon().toPolygon());
    if (m_badgeShown)
        region += grown(badgeRect(), hitGrowth).toAlignedRect();
    if (isRemoveButtonShown())
        region += grown(m_removeXButton.frame, hitGrowth).toAlignedRect();
    if (isSettingsButtonShown())
        region += grown(m_settingsButton.frame, hitGrowth).toAlignedRect();
    return region;
}

bool FanBubbleView::hitsBubble(const QPointF &point) const
{
    const QPointF offset = point - discCentre;
    return std::hypot(offset.x(), offset.y()) <= hitRadius ||
           (m_badgeShown && grown(badgeRect(), hitGrowth).contains(point)) ||
           (isRemoveButtonShown() && grown(m_removeXButton.frame, hitGrowth).contains(point)) ||
           (isSettingsButtonShown() && grown(m_settingsButton.frame, hitGrowth).contains(point));
}

// The pointing hand over a shown button, the open hand over the disc and the badge.
std::optional<Qt::CursorShape> FanBubbleView::cursorShapeAt(const QPointF &point) const
{
    // Tested first, since a button lying over the disc's square would otherwise get the open hand.
    if ((isRemoveButtonShown() && grown(m_removeXButton.frame, hitGrowth).contains(point)) ||
        (isSettingsButtonShown() && grown(m_settingsButton.frame, hitGrowth).contains(point)))
        return Qt::PointingHandCursor;
    if (discSquare().contains(point) ||
        (m_badgeShown && grown(badgeRect(), hitGrowth).contains(point)))
        return Qt::OpenHandCursor;
    return std::nullopt;
}

// A button that came or went under a resting pointer changes its cursor.
void FanBubbleView::refreshCursor()
{
    if (const std::optional<Point> location = pointer().location();
        location && m_hoverArea.isInside())
        showBubbleCursor(*this, cursorShapeAt(mapFromGlobal(ScreenSpace::toQt(*location))));
}

void FanBubbleView::enterEvent(QEnterEvent *event)
{
    // From here hover follows the pointer's moves over the window, not only its entry.
    setMouseTracking(true);
    trackPointer(event->position());
}

void FanBubbleView::leaveEvent(QEvent *)
{
    unsetCursor();
    m_hoverArea.track(false);
}

// The bubble is smaller than its window: the pointer enters and leaves it on its moves too.
void FanBubbleView::trackPointer(const QPointF &point)
{
    showBubbleCursor(*this, cursorShapeAt(point));
    const bool inside = interactiveRect().contains(point);
    m_hoverArea.track(inside);
    if (inside)
        trackButtonZone(point);
}

void FanBubbleView::beginHover()
{
    m_isHovered = true;
    updateRestingAlpha();
    syncHoverFrames();
    updateSpringButtons();
    update();
    startRemoveXDwell();
    // Without a title there is no tooltip, as in anchor mode, where setMirvoMode and setCaret
    // clear it.
    if (m_bubbleTitle)
        showTooltip();
}

void FanBubbleView::endHover()
{
    m_isHovered = false;
    updateRestingAlpha();
    syncHoverFrames();
    updateSpringButtons();
    update();
    cancelRemoveXDwell();
    BubbleTooltipController::shared().hideUnlessHovered(this);
}

void FanBubbleView::showTooltip()
{
    // The tooltip's action may run after the view is gone, so it holds a guarded pointer.
    const QPointer<FanBubbleView> self(this);
    BubbleTitleTip::show(*this, *m_bubbleTitle, discSquare(), m_currentAccent.toQColor(),
                         SurfaceColors::contrastingTextColor(m_currentAccent).toQColor(), [self] {
                             if (self)
                                 self->tap();
                         });
}

// Drops the hover without waiting for the pointer to leave. Unlike endHover it does not ask the
// tooltip to hide.
void FanBubbleView::resetHoverState()
{
    drag().popCursor();
    m_isHovered = false;
    updateRestingAlpha();
    syncHoverFrames();
    updateSpringButtons();
    update();
    m_pressingRemoveX = false;
    cancelRemoveXDwell();
    updateSpringButtons();
    setDropHighlighted(false);
}

Point FanBubbleView::panelOrigin() const
{
    const FanBubblePanel *panel = qobject_cast<const FanBubblePanel *>(window());
    return panel ? panel->origin() : Point{};
}

// The point is in the view's coordinates and is tested against the buttons; the pointer goes with
// the panel's origin to the drag. A button press returns before the drag hears of it, and the
// remove button wins where both would match.
void FanBubbleView::press(const QPointF &point, Point pointer)
{
    const auto pressesButton = [&](SpringCornerButton &button, bool shown, bool &pressing) {
        if (!shown || !grown(button.frame, hitGrowth).contains(point))
            return false;
        pressing = true;
        button.pressed = true;
        update();
        return true;
    };
    if (pressesButton(m_removeXButton, isRemoveButtonShown(), m_pressingRemoveX) ||
        pressesButton(m_settingsButton, isSettingsButtonShown(), m_pressingSettings))
        return;
    drag().press(pointer, panelOrigin());
    showPressed(true);
}

void FanBubbleView::dragTo(const QPointF &point, Point pointer)
{
    // A press on a button never moves the bubble: the button looks pressed while the pointer
    // stays on it.
    if (SpringCornerButton *button = pressedSpringButton()) {
        // The margin is 3 here against 2 at the press, so a press at the very rim survives a small
        // slip. Coming back within it makes the button look pressed again.
        button->pressed = grown(button->frame, pressGrowth).contains(point);
        update();
        return;
    }
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    if (!drag().hasBegun()) {
        // Until the drag begins nothing moves, so a slight slip still ends as a tap.
        if (!drag().beginsAt(pointer))
            return;
        updateSpringButtons();
        tooltip.beginDragSuppression(this);
    }
    Point origin = drag().followingOrigin(pointer);
    if (m_callbacks.clampDragOrigin)
        origin = m_callbacks.clampDragOrigin(origin);
    FanBubblePanel *panel = qobject_cast<FanBubblePanel *>(window());
    // Read before the panel moves, so onDragLive gets both the new origin and the one just left.
    const Point before = panel ? panel->origin() : drag().panelStart();
    if (panel)
        panel->setOrigin(origin);
    tooltip.reposition(this);
    // The live callback may destroy the view and m_callbacks with it, hence the copy it is called
    // from and the check before the next callback is read.
    const QPointer<FanBubbleView> self(this);
    if (const auto live = m_callbacks.onDragLive)
        live(panelOrigin(), before);
    if (!self)
        return;
    if (const auto track = m_callbacks.onDragToBubbleUpdate)
        track();
}

// What the release sets off may take the bubble down: nothing of it is touched after that.
void FanBubbleView::release(const QPointF &point, Point)
{
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    tooltip.animatePress(this, false);
    // The cursor comes back before whatever the release sets off.
    drag().popCursor();
    if (SpringCornerButton *button = pressedSpringButton()) {
        // Cleared only after pressedSpringButton has read the flag; the old value still tells
        // below which action applies.
        const bool removes = std::exchange(m_pressingRemoveX, false);
        m_pressingSettings = false;
        const bool inside = grown(button->frame, pressGrowth).contains(point);
        button->pressed = false;
        update();
        // A release outside the grown frame cancels the click. The action runs last and from a
        // copy, as it may destroy the view.
        const auto action = removes ? m_callbacks.onRemoveFromSpring : m_callbacks.onOpenSettings;
        if (inside && action)
            action();
        return;
    }
    showPressed(false);
    if (!drag().hasBegun()) {
        tap();
        return;
    }
    tooltip.endDragSuppression(this);
    const QPointer<FanBubbleView> self(this);
    const auto moved = m_callbacks.onMoved;
    const auto dropped = m_callbacks.onDragToBubbleEnd;
    // A drop callback that answers true has dealt with the drop, so onMoved is skipped. If it
    // answers false or is not set, onMoved gets the final origin, provided the view still exists.
    if (!(dropped && dropped()) && self && moved)
        moved(panelOrigin());
    if (self)
        drag().end();
}

// Null means that no button holds the press. The result points at a member, so a caller may clear
// the pressing flags and go on using it.
SpringCornerButton *FanBubbleView::pressedSpringButton()
{
    if (m_pressingRemoveX)
        return &m_removeXButton;
    return m_pressingSettings ? &m_settingsButton : nullptr;
}

// Ends a press without its effect: neither the tap, a button's action nor onMoved runs. Alpha and
// scale are reset only if the bubble was showing as pressed.
void FanBubbleView::abandonPress()
{
    if (stopTrackingPress())
        BubbleTooltipController::shared().animatePress(this, false);
    m_pressingRemoveX = false;
    m_pressingSettings = false;
    m_removeXButton.pressed = false;
    m_settingsButton.pressed = false;
    drag().end();
    drag().popCursor();
    if (std::exchange(m_isPressed, false)) {
        updateRestingAlpha();
        applyPressScale(false);
    }
    update();
}

void FanBubbleView::leftWindow()
{
    abandonPress();
    cancelRemoveXDwell();
    BubbleTooltipController::shared().hideUnlessHovered(this);
}

// Shared by a release without a drag, the tooltip's action and the accessibility press.
void FanBubbleView::tap()
{
    // A copy: the tap may take the bubble down.
    if (const auto onTap = m_callbacks.onTap)
        onTap();
}

bool FanBubbleView::accessibilityPress()
{
    tap();
    return true;
}

bool FanBubbleView::accessibilityShowMenu()
{
    const auto menu = m_callbacks.onContextMenu;
    if (!menu)
        return false;
    menu(*this);
    return true;
}

// The menu is offered only while a callback can open it, in step with accessibilityShowMenu, which
// answers false without one.
QStringList FanBubbleView::accessibleNamedActions() const
{
    if (!m_callbacks.onContextMenu)
        return {};
    return {QAccessibleActionInterface::showMenuAction()};
}
