/*
 * Decides whether a mouse press on a stack member's window goes on to that window or is taken over
 * by the stack. routeStackMemberPress counts clicks and remembers the verdict, so that the
 * double-click event following a press gets the same one. decideStackMemberPress first repairs and
 * settles the stack, then tries its cases in order, and the first match wins. Taken presses become
 * taps, long presses, title edits, closes or a raise of the pile, most of them through
 * trackMemberPress.
 */
#include "stacks/press/MemberPresses.h"

#include "model/stacks/StackCustomSort.h"
#include "model/values/Logging.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The resize corner a press always reaches.
constexpr double pressResizeCornerSide = 34;
// The title band a member shows when its window does not say.
constexpr double pressTitleBandFallback = 30;
// Used for placing the custom-sort badge when the window gives no band height; the title band
// tests use the smaller fallback above.
constexpr double pressCustomSortBandFallback = 46.75;

// The custom-sort badge of a column head, in the window's coordinates (top left).
QRectF customSortBadge(double width, double height, double band)
{
    // The band is held between zero and the window's height, so a band taller than the window
    // leaves an empty body, not a negative one.
    const double bodyHeight = std::max(height - std::min(height, std::max(band, 0.0)), 0.0);
    const Size badge = customSortTapTargetSize(width, height, band);
    const double x = (width - badge.width) / 2;
    // Placed from the bottom of the body, as the badge lays itself out.
    const double fromBottom =
        std::min((bodyHeight - badge.height) / 2 + 54, bodyHeight - badge.height);
    // Turns the distance from the bottom into one from the top. With height 300, band 46.75 and a
    // badge 100 high, the body is 253.25, fromBottom is 130.625 and the top is 69.375. In a body
    // of 150 the limit holds fromBottom at 50, and the badge's top touches the band.
    return QRectF(x, height - fromBottom - badge.height, badge.width, badge.height);
}

} // namespace

MemberPresses::MemberPresses(const StackRoom &room) : room(room) {}

bool MemberPresses::applicationHoldsKeyboard()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// True when one of the stack's note windows has the keyboard focus. Without a focused window it is
// false, and a widget that has no native window yet has a null handle, which cannot match.
bool MemberPresses::stackOwnsKeyWindow(const NoteStack &stack) const
{
    const QWindow *key = QGuiApplication::focusWindow();
    return key && std::any_of(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend(),
                              [&](const QUuid &noteID) {
                                  const QWidget *widget = room.windows.noteWindowWidget(noteID);
                                  return widget && widget->windowHandle() == key;
                              });
}

bool MemberPresses::routeStackMemberPress(QWindow &window, QMouseEvent &event)
{
    MemberPressHistory &last = lastMemberPress;
    // Qt sends this after the second press, which has already been decided and counted. Repeating
    // its verdict keeps the two events together; deciding again would act twice on one click.
    if (event.type() == QEvent::MouseButtonDblClick)
        return last.window == &window && last.swallowed;
    const double now = room.registry.mediaTime();
    // In milliseconds, zero when the event carries none: presses at 1000 and 1400 are 0.4 seconds
    // apart. A time before the last one's falls back to the media clock.
    const quint64 eventTime = event.timestamp();
    // The window system's own times, when both presses carry one: a busy turn between the two
    // presses of a double click must not part them.
    const double sinceLast = eventTime != 0 && last.eventTime != 0 && eventTime >= last.eventTime
                                 ? double(eventTime - last.eventTime) / 1000
                                 : now - last.time;
    const Point location = ScreenSpace::fromQt(event.globalPosition());
    const double slop = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const bool repeats = last.window == &window &&
                         sinceLast <= room.registry.stackTitleTaps().doubleClickSeconds() &&
                         std::abs(location.x - last.location.x) <= slop &&
                         std::abs(location.y - last.location.y) <= slop;
    // Counts on past two, so a quick third press in the same place gives 3 and still meets the
    // tests for two or more.
    const int clickCount = repeats ? last.clickCount + 1 : 1;
    const bool swallowed = decideStackMemberPress(window, event, clickCount);
    // Stored whether swallowed or not, since a passed press can also be the first half of a double
    // click. It must follow the decision, which supplies the verdict.
    last = {now, eventTime, location, clickCount, &window, swallowed};
    return swallowed;
}

bool MemberPresses::decideStackMemberPress(QWindow &window, QMouseEvent &event, int clickCount)
{
    constexpr bool pass = false;
    constexpr bool swallow = true;

    const std::optional<std::pair<NoteStack *, QUuid>> member =
        room.registry.memberMoves().stackMemberForWindowNumber(quint64(window.winId()));
    if (!member || !room.windows.hasNoteWindow(member->second))
        return pass;
    NoteStack *stack = member->first;
    const QUuid noteID = member->second;
    // Done before the frame, the peek state and the layout are read, because the cases below
    // decide by those.
    if (!room.registry.stackHealth().repairStackHealthBeforePress(stack, event.button()))
        return pass;
    // From here on a pile half way through a change takes no press.
    if (!room.registry.stackDrag().flushFrozenDragSettle(*stack) ||
        room.registry.stackHolding(noteID) != stack)
        return swallow;
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!frame)
        return pass;

    const QPointF location = event.position();
    const Point pressPoint = ScreenSpace::fromQt(event.globalPosition());
    const double width = frame->size.width;
    const double height = frame->size.height;
    const bool peeked = stack->peekedOutIDs.contains(noteID);
    // Not simply the opposite of peeked: a member missing from the layout is neither, and gets no
    // front-order hold.
    const bool tucked = !peeked && room.registry.layout().contains(noteID);
    const bool columnHead = room.registry.pileHover().isColumnHeadMember(noteID, *stack);
    // Empty when the window does not say; each use then brings its own fallback.
    const std::optional<double> shownBand = room.windows.titleBandHeight(noteID);
    const auto inTitleBand = [&](double fallback) {
        // The edge belongs to the band: with a height of 30, a press at 30 is in it and one at 31
        // is not.
        return location.y() <= shownBand.value_or(fallback);
    };
    const QPointer<MemberPresses> presses(this);
    const QPointer<NoteStack> captured(stack);

    // Comes before the custom-sort and close cases, so a control press on the close button gives
    // the menu and does not start a close.
    if (event.modifiers().testFlag(Qt::ControlModifier) &&
        room.registry.memberMoves().closeButtonUnderPress(noteID, location)) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        // Posted so that the menu opens after this press has been dealt with, not from inside its
        // handling.
        room.windows.scheduler().post(this, [presses, noteID] {
            if (presses)
                presses->room.windows.showNoteCloseMenu(noteID);
        });
        return swallow;
    }
    // Must come before the custom-sort tap below, which would otherwise get the first chance at a
    // press meant for the badge.
    if (stack->customSort.isCustomSortActive && columnHead &&
        customSortBadge(width, height, shownBand.value_or(pressCustomSortBandFallback))
            .contains(location))
        return pass;
    if (room.registry.customSortSession().customSortTap(noteID, *stack)) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        return swallow;
    }
    // The member leaves the stack before the press goes on, so its window handles the press as
    // that of a note outside the stack.
    if (peeked && room.registry.memberMoves().isMemberStrandedOnActiveSpace(noteID, *stack)) {
        room.registry.memberMoves().removeNoteFromStack(noteID, *stack, true, false);
        room.registry.memberMoves().announceRemovedFromStack(noteID);
        return pass;
    }
    if (!peeked && room.registry.memberMoves().detachMemberMovedToOtherSpace(noteID, *stack))
        return pass;

    // The window manager raises a clicked window: the hold keeps this one where it lies, and
    // the pile's order is put back next turn.
    if (tucked && stack->orderedNoteIDs.size() >= 2) {
        // The hold's number goes to the timed release, which does nothing if it is zero.
        const quint64 hold = room.windows.suppressNoteWindowOrderFront(noteID);
        scheduleSuppressOrderFrontRelease(noteID, hold);
        restoreMemberZOrder(noteID, *stack);
        if (!columnHead) {
            const QWidget *handle = stack->chrome.handleStripPanel;
            qCInfo(lcWindows).noquote()
                << QStringLiteral("Stack press reached buried member %1: compressed=%2 "
                                  "members=%3 strips=%4 handle=%5 dragging=%6 appActive=%7")
                       .arg(noteID.toString(QUuid::WithoutBraces).left(4).toUpper(),
                            stack->isCompressed ? u"true" : u"false")
                       .arg(stack->orderedNoteIDs.size())
                       .arg(stack->chrome.memberStripPanels.size())
                       .arg(handle && handle->isVisible() ? u"true" : u"false",
                            stack->drag.dragSession ? u"true" : u"false",
                            applicationHoldsKeyboard() ? u"true" : u"false");
            // The strips are laid out again after a press got through to a buried member. That
            // waits a turn, and is skipped if by then the stack is gone, collapsed, being dragged
            // or still settling.
            room.windows.scheduler().post(this, [presses, captured] {
                if (!presses || !captured || !presses->room.registry.isLive(captured) ||
                    captured->isCollapsed || captured->drag.dragSession ||
                    captured->drag.dragSettleWork.isPending())
                    return;
                presses->room.registry.stackStrips().updateHandleStrip(*captured, 0, false);
                presses->room.registry.stackStrips().updateMemberStrips(*captured, 0, false);
            });
        }
    }
    // The cases below begin something new, so a tap still waiting from the press before must not
    // fire in the middle of it. This is also how a second click stops a deferred peek or return.
    room.registry.stackTitleTaps().cancelPendingStackTitleTap();

    // In a window of 300 by 200, presses from x 266 and y 166 onward go to the window, ahead of
    // the title and tap cases.
    if (location.x() >= width - pressResizeCornerSide &&
        location.y() >= height - pressResizeCornerSide)
        return pass;
    const bool popoverShown = room.windows.isNoteContextPopoverShown(noteID);
    // Away from the chrome, one press both closes the popover and reaches the note. On the chrome
    // it stays open and the cases below go on.
    if (popoverShown && room.windows.notePointIsOnChrome(noteID, location) == false) {
        room.windows.closeNoteContextPopover(noteID);
        return pass;
    }
    if (room.registry.memberMoves().pressHitsTitleAccessory(noteID, location)) {
        if (peeked)
            return pass;
        // A tucked member gets the click replayed at the same point, so the original is swallowed
        // to keep it from arriving twice.
        room.windows.clickNoteWindowAt(noteID, pressPoint);
        return swallow;
    }

    // The event's y runs down from the window's top while the frame's runs up: y 20 under a maxY
    // of 500 is 480. pressIsOnMemberTitle turns it back to test the title.
    const Point screenPoint(frame->minX() + location.x(), frame->maxY() - location.y());
    const bool onTitle = pressIsOnMemberTitle(noteID, screenPoint);
    if (!peeked && clickCount >= 2 && onTitle) {
        // While members are in flight no edit begins, but the double click is still swallowed so
        // that it does not fall through to the window.
        if (!room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack))
            room.registry.stackTitleEditing().beginMemberTitleEditing(
                noteID, *stack, {screenPoint, false, clickCount, false});
        return swallow;
    }
    // Looked up before the compressed case, which would otherwise take a press on the front
    // member's close button as a tap to open the stack.
    QWidget *closeButton = room.registry.memberMoves().closeButtonUnderPress(noteID, location);
    if (stack->isCompressed && stack->frontMemberID() == noteID && !peeked && !closeButton &&
        inTitleBand(pressTitleBandFallback)) {
        room.registry.pileHover().clearMemberHoverLift(true, false, true);
        // The settings are, in order, allowsStackDrag, showsPressFeedback, defersTap and
        // pressOnTitleText. As on the strips, the tap is deferred just over the title text, where
        // a second click edits.
        trackMemberPress(
            noteID, *stack, pressPoint, {true, false, onTitle, onTitle}, {}, [presses, captured] {
                if (!presses || !captured ||
                    !presses->room.registry.stackTitleTaps().isFreshStackTap())
                    return;
                presses->room.registry.stackZOrder().raiseStackFront(*captured, true);
                presses->room.registry.stackCompression().decompressStack(*captured, true);
            });
        return swallow;
    }
    const bool keyWindowWasStack = stackOwnsKeyWindow(*stack);
    if (closeButton) {
        // Passing false keeps the moves and the release from the window too, as it did not get the
        // press they belong to.
        beginPendingStackClose(*closeButton, noteID, false);
        return swallow;
    }
    if (room.registry.memberMoves().pressHitsPeekBadge(noteID, *stack, location))
        return pass;

    // A peeked member keeps its own press: the tracker merely watches alongside, with stack drags
    // off, and the window handles the press as well.
    if (peeked) {
        if (!inTitleBand(pressTitleBandFallback))
            return pass;
        if (popoverShown) {
            // With the popover open, a tap on the band closes it and leaves the note peeked out.
            // Nothing is deferred, as a double click has no other meaning here.
            trackMemberPress(noteID, *stack, pressPoint, {false, true, false, false}, {},
                             [presses, noteID] {
                                 if (presses)
                                     presses->room.windows.closeNoteContextPopover(noteID);
                             });
        } else if (clickCount == 1) {
            // Only a first click starts the return, and it is deferred, so a second click can
            // cancel it before the note goes back.
            trackMemberPress(noteID, *stack, pressPoint, {false, true, true, false}, {},
                             [presses, captured, noteID] {
                                 if (presses && captured && captured->peekedOutIDs.contains(noteID))
                                     presses->room.registry.memberPeeks().returnPeekedNote(
                                         noteID, *captured, false);
                             });
        }
        return pass;
    }

    const bool titleBandPress = inTitleBand(pressTitleBandFallback);
    if (titleBandPress && room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack))
        return swallow;
    if (titleBandPress && clickCount >= 2) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        if (room.registry.stackTitleTaps().isFreshStackTap())
            room.registry.stackCompression().compressStack(*stack, true);
        return swallow;
    }
    // Counts the members that are in the pile and have a window. Of three, with one peeked out and
    // one without a window, a single one is left, and its press passes as on a lone note.
    const auto tuckedWithWindow = std::count_if(
        stack->orderedNoteIDs.cbegin(), stack->orderedNoteIDs.cend(), [&](const QUuid &id) {
            return !stack->peekedOutIDs.contains(id) && room.registry.layout().contains(id) &&
                   room.windows.hasNoteWindow(id);
        });
    if (tuckedWithWindow < 2)
        return pass;
    // A buried member is taken over wherever it is pressed, a column head just on its title band;
    // its body goes on to the raise test below.
    if (titleBandPress || !columnHead) {
        trackMemberPress(
            noteID, *stack, pressPoint, {true, true, true, onTitle},
            [presses, captured, noteID](NoteStack &pressed) {
                // The long press comes later, so the stack must still be the one pressed, and
                // still hold the note tucked, before a sort begins.
                return presses && captured == &pressed &&
                       presses->room.registry.stackHolding(noteID) == &pressed &&
                       !pressed.peekedOutIDs.contains(noteID) &&
                       presses->room.registry.customSortSession().beginCustomSort(pressed);
            },
            [presses, captured, noteID] {
                if (!presses || !captured ||
                    presses->room.registry.stackHolding(noteID) != captured ||
                    captured->peekedOutIDs.contains(noteID) ||
                    presses->room.registry.stackZOrder().hasFlightsOtherThanLifts(*captured))
                    return;
                if (!applicationHoldsKeyboard() || presses->isPileFrontObscured(*captured))
                    presses->room.registry.stackZOrder().raiseStackFront(*captured, true);
                presses->room.registry.memberPeeks().peekMemberOut(noteID, *captured, true);
            });
        return swallow;
    }
    // A press in the body of a column head reaches the note only if the pile already had the focus
    // and lies uncovered. Otherwise the press is spent on raising the pile, and the next one can
    // reach the note.
    if (keyWindowWasStack && applicationHoldsKeyboard() && !isPileFrontObscured(*stack))
        return pass;
    room.registry.stackZOrder().raiseStackFront(*stack, true);
    return swallow;
}
