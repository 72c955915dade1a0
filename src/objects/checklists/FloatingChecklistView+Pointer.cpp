/*
 * Turns mouse input on a floating checklist panel into hover looks, clicks, moves, corner resizes
 * and context menus. A left press snapshots the frame and the record and then, depending on what
 * was hit, starts a resize, arms a click, holds a badge or opens the header menu. Moving past a
 * threshold drops the armed click and makes the press a drag, and the release either commits the
 * gesture or runs the click. Moves and resizes are computed from the snapshot and the total
 * travel, not from the previous event. They store the record as they go, while publishing and undo
 * wait for the release.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/checklists/ChecklistPanelEdits.h"
#include "model/note/ReminderAnchor.h"
#include "model/values/AssignIfChanged.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"
#include "widgets/glyphs/GearSpin.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>

namespace {

// A press that arms a click moves the panel only past 10 points, any other past 4.
constexpr double clickDragThreshold = 10;
constexpr double plainDragThreshold = 4;
// Row density gained per point of vertical corner travel: 100 points change it by 0.35.
constexpr double densityPerPoint = 0.0035;
// How far above or below the title's rect a double click on the background still counts as one on
// the title.
constexpr double titleDoubleClickReach = 6;

} // namespace

void FloatingChecklistView::followPointer(const QPointF &widgetPoint, Qt::MouseButtons buttons)
{
    // Hover follows the pointer at rest; a press is the gesture's.
    if (buttons != Qt::NoButton)
        return;
    const QPointF point = toPanel(widgetPoint);
    if (bounds().contains(Point::from(point)))
        trackHover(point);
    else
        clearHover();
}

// The row under the pointer and the exact hit target are found separately, so a pointer on a row's
// disclosure or menu button can light both the row and the control.
void FloatingChecklistView::trackHover(const QPointF &point)
{
    std::optional<QUuid> row;
    for (const ChecklistPanelItemLayout &candidate : layout().rows) {
        if (candidate.rowRect.contains(Point::from(point))) {
            row = candidate.itemID;
            break;
        }
    }
    setHoveredItemID(row);
    const HitTarget target = hitTargetAt(point);
    using Kind = HitTarget::Kind;
    setHoveredDisclosureItemID(target.kind == Kind::disclosure ? std::optional(target.itemID)
                                                               : std::nullopt);
    // Starts out as no button, the same value clearHover() passes, so moving off a button clears
    // it without a case of its own.
    HoveredMenuButton button;
    if (target.kind == Kind::itemMenuButton)
        button = {HoveredMenuButton::Kind::row, target.itemID};
    else if (target.kind == Kind::menuButton)
        button = {HoveredMenuButton::Kind::header, {}};
    setHoveredMenuButton(button);
    if (const bool footer = target.kind == Kind::footer; footer != m_hoveredFooter) {
        m_hoveredFooter = footer;
        update();
    }
}

void FloatingChecklistView::clearHover()
{
    setHoveredItemID(std::nullopt);
    setHoveredDisclosureItemID(std::nullopt);
    setHoveredMenuButton({});
    // The exchange clears the flag and tells whether it was set, so a panel whose footer was not
    // lit is not redrawn for it.
    if (std::exchange(m_hoveredFooter, false))
        update();
}

void FloatingChecklistView::setHoveredItemID(const std::optional<QUuid> &itemID)
{
    // Pointer moves within the same row stop here; redrawing and the reveal of controls follow a
    // real change only.
    if (!assignIfChanged(m_hoveredItemID, itemID))
        return;
    update();
    updateControlsReveal();
}

void FloatingChecklistView::setHoveredDisclosureItemID(const std::optional<QUuid> &itemID)
{
    if (assignIfChanged(m_hoveredDisclosureItemID, itemID))
        update();
}

void FloatingChecklistView::setHoveredMenuButton(const HoveredMenuButton &button)
{
    if (button == m_hoveredMenuButton)
        return;
    const HoveredMenuButton old = std::exchange(m_hoveredMenuButton, button);
    update();
    updateControlsReveal();
    const bool wasHeader = old.kind == HoveredMenuButton::Kind::header;
    const bool isHeader = button.kind == HoveredMenuButton::Kind::header;
    // The gear turns only when the header button is entered or left. Going from one row's button
    // to another's leaves it at rest.
    if (wasHeader != isHeader)
        gearSpin().animateTo(isHeader ? FloatingGearSpin::hoverAngle : 0);
}

// The spin is made on first use. gearAngle() does not create it and answers 0 until then.
FloatingGearSpin &FloatingChecklistView::gearSpin()
{
    if (!m_gearSpin)
        m_gearSpin = FloatingGearSpin::redrawing(*this, scheduler());
    return *m_gearSpin;
}

double FloatingChecklistView::gearAngle() const
{
    return m_gearSpin ? m_gearSpin->angle() : 0;
}

void FloatingChecklistView::pushGestureCursor(Qt::CursorShape shape)
{
    m_heldCursor.hold(QCursor(shape));
}

// Called on each left release, even when no gesture has pushed a cursor.
void FloatingChecklistView::popGestureCursor()
{
    m_heldCursor.release();
}

void FloatingChecklistView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Kept in global coordinates, because the panel moves under the pointer during a drag and
    // widget coordinates would move with it.
    m_dragStart = event->globalPosition();
    press(toPanel(event->position()), 1, event->timestamp());
}

// Qt delivers the second press of a double click here and not to mousePressEvent. The first click
// has by then been pressed and released, so its own action has already run.
void FloatingChecklistView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStart = event->globalPosition();
    press(toPanel(event->position()), 2, event->timestamp());
}

void FloatingChecklistView::press(const QPointF &point, int clickCount, qulonglong timestamp)
{
    using Kind = HitTarget::Kind;
    using Action = PendingClickAction::Kind;
    // The snapshots are taken before the target is known. Branches that allow no gesture, the
    // badges and the header button, end the session again and drop the record snapshot.
    m_dragOriginalFrame = frame();
    m_dragOriginalRowDensity = m_record.rowDensity;
    m_gestureStartRecord = m_record;
    m_dragSessionActive = true;
    m_pendingClickAction.reset();
    HitTarget target = hitTargetAt(point);
    // The click that brings the note forward can move or resize the panel but presses nothing.
    const bool firstMouse = FloatingObjectsProcessState::firstMouseEventNumber() == timestamp;
    // Also empties the target's item id. The background case then returns before select(), but the
    // session stays active, so this press can still move the panel.
    if (firstMouse && target.kind != Kind::corner)
        target = {Kind::background};
    // Keeps the item and the point as they were pressed. The release acts on those, even if the
    // pointer has slid a little in between.
    const auto arm = [this, &target, &point](Action action) {
        m_pendingClickAction = PendingClickAction{action, target.itemID, point};
    };
    // A badge cannot be used to drag the panel: with the session ended, mouseMoveEvent ignores
    // further moves, and m_pressedBadge sends the release to completeBadgePress().
    const auto pressBadge = [this](PressedBadge badge) {
        m_pressedBadge = badge;
        m_dragSessionActive = false;
        m_gestureStartRecord.reset();
        update();
    };
    switch (target.kind) {
    case Kind::corner:
        startResize(target.corner);
        return;
    case Kind::disclosure:
        arm(Action::toggleSubtasks);
        return;
    case Kind::box:
        // Flashes for an unchecked progress item only, the same case in which completeClick()
        // opens an editor instead of toggling the item.
        if (const InlineChecklistItem *pressed = item(target.itemID);
            pressed && pressed->progressEnabled && !pressed->isChecked)
            flashCheckboxPress(target.itemID);
        arm(Action::toggleBox);
        return;
    case Kind::text:
        arm(Action::editText);
        return;
    case Kind::minusButton:
        flashStepperPress(target.itemID, false);
        arm(Action::adjustMinus);
        return;
    case Kind::plusButton:
        flashStepperPress(target.itemID, true);
        arm(Action::adjustPlus);
        return;
    case Kind::itemMenuButton:
        arm(Action::itemMenu);
        return;
    case Kind::itemReminderBadge:
        pressBadge({PressedBadge::Kind::itemReminder, target.itemID});
        return;
    case Kind::title:
        // The negative inset grows the rect, so a single click edits when it lands on the title's
        // text or within 4 points of it. Elsewhere on the title it just selects the panel, and a
        // second click is needed to edit.
        if (clickCount > 1 || [&] {
                const auto text = titleTextHitRect();
                return text && text->insetBy(-4, -4).contains(Point::from(point));
            }())
            arm(Action::editTitle);
        else
            select();
        return;
    case Kind::menuButton:
        if (layout().menuButtonRect)
            popUpHeaderMenu();
        // The menu opens on the press, with the button still down. Ending the session keeps the
        // moves that follow from dragging the panel.
        m_dragSessionActive = false;
        m_gestureStartRecord.reset();
        return;
    case Kind::footnoteBadge:
        pressBadge({PressedBadge::Kind::footnote, {}});
        return;
    case Kind::reminderBadge:
        pressBadge({PressedBadge::Kind::reminder, {}});
        return;
    case Kind::footer:
        flashFooterPress();
        arm(Action::appendItem);
        return;
    case Kind::caption:
        // A single click does nothing by itself, yet the session stays open, so the panel can be
        // dragged by its caption with the smaller threshold.
        if (clickCount >= 2)
            arm(Action::editCaption);
        return;
    case Kind::background:
        if (firstMouse)
            return;
        select();
        // Only the height is compared, so the double click may be anywhere across the panel. A
        // title from y 10 to 30 accepts clicks from 4 to 36.
        if (const auto title = layout().titleRect;
            clickCount >= 2 && title && point.y() >= title->minY() - titleDoubleClickReach &&
            point.y() <= title->maxY() + titleDoubleClickReach)
            arm(Action::editTitle);
        return;
    }
}

// A resize begins with the press, without a threshold. If the pointer never moves, commitGesture()
// finds the record unchanged and registers nothing.
void FloatingChecklistView::startResize(Corner corner)
{
    setResizing(true);
    if (MirvoTextView *text = owner())
        FloatingObjectsShared::raiseForGesture(*text, *this);
    m_activeResizeCorner = corner;
    pushGestureCursor(cursorForHitTarget({HitTarget::Kind::corner, {}, corner}));
}

void FloatingChecklistView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragSessionActive || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF travel = event->globalPosition() - m_dragStart;
    if (isResizing() && m_activeResizeCorner) {
        resizeFromCorner(*m_activeResizeCorner, travel.x(), travel.y());
        return;
    }
    if (!isDragging()) {
        // With travel of 6 across and 7 down, the squares add up to 85. That is under 100, so an
        // armed click stays a click, but over 16, so a press without one becomes a drag. Exactly
        // at the threshold is still no drag.
        const double threshold = m_pendingClickAction ? clickDragThreshold : plainDragThreshold;
        if (travel.x() * travel.x() + travel.y() * travel.y() <= threshold * threshold)
            return;
        setDragging(true);
        if (MirvoTextView *text = owner())
            FloatingObjectsShared::raiseForGesture(*text, *this);
        // Dropped so that the release does not also run the click. Open row edits are committed
        // before drag() copies m_record and stores it again.
        m_pendingClickAction.reset();
        select();
        commitOpenRowEdits();
        pushGestureCursor(Qt::ClosedHandCursor);
    }
    drag(travel, toPanel(event->position()));
}

void FloatingChecklistView::drag(const QPointF &travel, const QPointF &pointInPanel)
{
    // Starting from the original frame keeps clamping from adding up: a pointer that overshoots
    // the edge and comes back finds the panel at the same offset from it.
    Point origin{m_dragOriginalFrame.minX() + travel.x(), m_dragOriginalFrame.minY() + travel.y()};
    MirvoTextView *text = owner();
    if (text) {
        // The caption's height is left out, so the caption may reach past the content band while
        // the body is held inside it. The floor of 0 covers a caption taller than the frame.
        const Rect body{0, 0, bodyWidth(),
                        std::max(0.0, m_dragOriginalFrame.height() - captionHeight())};
        origin = FloatingObjectsShared::clampedOrigin(origin, body,
                                                      FloatingObjectsShared::contentBand(*text));
    }
    placeFrame(origin.x, origin.y, m_dragOriginalFrame.width(), m_dragOriginalFrame.height());
    FloatingChecklist moved = m_record;
    moved.x = origin.x;
    moved.y = origin.y;
    storeRecord(moved);
    if (FloatingObjectHost *host = objectHost())
        host->updateFloatingContentHeight();
    // Near the note's top or bottom edge the note scrolls, and the panel with it.
    const QPointer<FloatingChecklistView> self(this);
    FloatingDragAutoScroll::shared().begin(
        *this, pointInPanel + panelOrigin(), [self](double delta) {
            if (!self)
                return;
            // The starting frame has to shift along with the panel, or the next move would throw
            // it back by the scrolled distance. With a start at y 100, travel of 50 and a scroll
            // of 20, the panel is at 170, and the next move gives 120 + 50, again 170.
            self->m_dragOriginalFrame = self->m_dragOriginalFrame.offsetBy(0, delta);
            const Rect shifted = self->frame().offsetBy(0, delta);
            self->placeFrame(shifted.minX(), shifted.minY(), shifted.width(), shifted.height());
            FloatingChecklist scrolled = self->m_record;
            scrolled.y = shifted.minY();
            self->storeRecord(scrolled);
            if (FloatingObjectHost *host = self->objectHost())
                host->updateFloatingContentHeight();
        });
}

// Horizontal travel sets the width, while vertical travel sets the row density and not the height.
// The height is then fitted to the content, and the origin is worked out last so that the opposite
// corner stays put.
void FloatingChecklistView::resizeFromCorner(Corner corner, double dx, double dy)
{
    // dy grows downward here; dragging away from the opposite edge is positive.
    const double away = isNorthCorner(corner) ? -dy : dy;
    // Starting at 0.8, a south corner dragged 100 points down gives 1.15; 200 points would give
    // 1.5 and is held at 1.2.
    const double density =
        std::min(std::max(m_dragOriginalRowDensity + away * densityPerPoint, 0.45), 1.2);
    // Stored ahead of the height fit below, so that the fit works with the new density.
    if (density != m_record.rowDensity) {
        FloatingChecklist denser = m_record;
        denser.rowDensity = density;
        storeRecord(denser);
    }
    MirvoTextView *text = owner();
    // A note laid out 600 wide allows 618, a very wide one 720; without a text view the limit is
    // 720.
    const double widest = text ? std::min(floatingLayoutWidth(*text) + 18, 720.0) : 720.0;
    const double badges = badgeColumnWidth(objectBadgeCount());
    // Badges are taken off the frame first, since the limits apply to the body alone. A west
    // corner widens with negative dx: a frame of 330 with 30 of badges and dx of -50 gives 350.
    // The minimum of 220 is applied last and wins over a smaller widest.
    const double body = std::max(
        std::min(m_dragOriginalFrame.width() - badges + (isWestCorner(corner) ? -dx : dx), widest),
        220.0);
    const double width = body + badges;
    // The order matters: the new width goes in first, then the cached layout is dropped, and only
    // then is the height fitted, as it depends on both.
    placeFrame(frame().minX(), frame().minY(), width, frame().height());
    invalidateLayoutCache();
    fitHeightToContent();
    const double height = frame().height();
    const Rect start = m_dragOriginalFrame;
    // The edges opposite the dragged corner are held. With a right edge at 500 and a new width of
    // 350, a west corner puts the left edge at 150. The clamp below may still shift the result.
    Point origin{isWestCorner(corner) ? start.maxX() - width : start.minX(),
                 isNorthCorner(corner) ? start.maxY() - height : start.minY()};
    if (text) {
        const Rect object{0, 0, body, std::max(0.0, height - captionHeight())};
        origin = FloatingObjectsShared::clampedOrigin(origin, object,
                                                      FloatingObjectsShared::contentBand(*text));
    }
    placeFrame(origin.x, origin.y, width, height);
    FloatingChecklist resized = m_record;
    // The record keeps the body's width without the badge column, while the frame placed above
    // includes it.
    resized.width = body;
    resized.x = origin.x;
    resized.y = origin.y;
    storeRecord(resized);
    update();
    if (FloatingObjectHost *host = objectHost())
        host->updateFloatingContentHeight();
}

void FloatingChecklistView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FloatingDragAutoScroll::shared().stop();
    popGestureCursor();
    // A held badge has already ended its session, so it leaves before the gesture and click
    // handling below.
    if (m_pressedBadge) {
        completeBadgePress(toPanel(event->position()));
        return;
    }
    // Both flags are read before they are cleared below, because they decide between committing a
    // gesture and running a click.
    const bool moved = isDragging();
    const bool resized = isResizing();
    // Taken out of the member before it runs, so that the action starts with no click pending.
    const std::optional<PendingClickAction> action =
        std::exchange(m_pendingClickAction, std::nullopt);
    setDragging(false);
    setResizing(false);
    m_dragSessionActive = false;
    if (moved || resized) {
        m_activeResizeCorner.reset();
        commitGesture(resized ? QStringLiteral("Resize Checklist")
                              : QStringLiteral("Move Checklist"));
        return;
    }
    m_gestureStartRecord.reset();
    if (action)
        completeClick(*action);
}

void FloatingChecklistView::commitGesture(const QString &actionName)
{
    const std::optional<FloatingChecklist> start =
        std::exchange(m_gestureStartRecord, std::nullopt);
    // Without a snapshot there is no earlier state to compare with or return to, so the record is
    // published without an undo step.
    if (!start) {
        touchAndPublish();
        return;
    }
    // A move clamped back to where it began leaves nothing to undo.
    if (*start == m_record)
        return;
    touchAndPublish();
    // Reads m_record after touchAndPublish(), so the undo step ends at the published state.
    registerUndo(*start, m_record, actionName);
}

void FloatingChecklistView::completeClick(const PendingClickAction &action)
{
    using Action = PendingClickAction::Kind;
    switch (action.kind) {
    case Action::toggleSubtasks:
        toggleSubtasksCollapsed(action.itemID);
        return;
    case Action::toggleBox: {
        const InlineChecklistItem *pressed = item(action.itemID);
        // An open progress item is not checked by its ring: its editor opens instead.
        if (!pressed || !pressed->progressEnabled || pressed->isChecked)
            toggleItem(action.itemID);
        else if (pressed->progressType == ChecklistProgressType::percent)
            showPercentStepChooser(action.itemID);
        else
            showProgressEditor(action.itemID);
        return;
    }
    case Action::editText:
        // Passes the point that was pressed, not the one where the button came up.
        beginEditingItem(action.itemID, action.point);
        return;
    case Action::adjustMinus:
        adjustProgress(action.itemID, false);
        return;
    case Action::adjustPlus:
        adjustProgress(action.itemID, true);
        return;
    case Action::itemMenu:
        showItemMenu(action.itemID);
        return;
    case Action::editTitle:
        beginTitleEditing(action.point);
        return;
    case Action::editCaption:
        beginCaptionEditing();
        return;
    case Action::appendItem:
        // appendItem gives no id when it adds no row, and then no editing starts.
        if (const std::optional<QUuid> added = appendItem())
            beginEditingItem(*added, std::nullopt);
        return;
    }
}

// A badge acts only if the release lands on the badge that was pressed, so sliding off cancels it.
// For item badges the ids must match too: pressing one item's badge and releasing on another's
// opens nothing.
void FloatingChecklistView::completeBadgePress(const QPointF &point)
{
    using Kind = HitTarget::Kind;
    const HitTarget target = hitTargetAt(point);
    // Relies on the caller having found m_pressedBadge set, since the exchanged value is
    // dereferenced without a test.
    const PressedBadge badge = *std::exchange(m_pressedBadge, std::nullopt);
    m_dragSessionActive = false;
    m_gestureStartRecord.reset();
    update();
    switch (badge.kind) {
    case PressedBadge::Kind::footnote:
        if (target.kind == Kind::footnoteBadge && m_record.footnoteID && m_hosting)
            m_hosting->host().openFootnoteBalloon(*m_record.footnoteID);
        return;
    case PressedBadge::Kind::reminder:
        if (target.kind == Kind::reminderBadge)
            openReminderPanel(std::nullopt);
        return;
    case PressedBadge::Kind::itemReminder:
        if (target.kind == Kind::itemReminderBadge && target.itemID == badge.itemID)
            openReminderPanel(badge.itemID);
        return;
    }
}

// Menu entries and badges both lead here. The text view is tested again because an item's menu
// entry posts its call, and things may have changed by the time it arrives.
void FloatingChecklistView::openReminderPanel(const std::optional<QUuid> &itemID)
{
    MirvoTextView *text = owner();
    if (!text || !offersObjectReminderPanel(*text))
        return;
    if (!itemID) {
        openObjectReminderPanel(
            *text, ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, m_record.id, {}},
            m_record.title.value_or(QString()));
        return;
    }
    // An item that is gone by now counts as one with empty text, and a label that cannot be made
    // becomes an empty string, so the panel opens in both cases.
    const InlineChecklistItem *reminded = item(*itemID);
    const std::optional<QString> label = ChecklistPanelEdits::itemReminderLabel(
        reminded ? reminded->text : QString(), m_record.title);
    openObjectReminderPanel(
        *text, ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, m_record.id, *itemID},
        label.value_or(QString()));
}

// A target that carries an item brings up that item's menu and leaves the selection alone;
// anywhere else the panel is selected first and the header menu shown. The menu opens at the
// pointer and not under a button, so no button is marked as pressed.
void FloatingChecklistView::contextMenuEvent(QContextMenuEvent *event)
{
    const HitTarget target = hitTargetAt(toPanel(event->pos()));
    QMenu *menu = nullptr;
    if (target.carriesItem()) {
        menu = itemMenu(target.itemID);
    } else {
        select();
        menu = headerMenu();
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    // Keeps the event from going on to the parent widget, which could answer with a menu of its
    // own.
    event->accept();
}
