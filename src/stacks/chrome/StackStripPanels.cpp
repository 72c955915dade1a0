/*
 * Answers the questions and passes on the gestures of the strips lying over a pile's title bands.
 * A panel owns a binding, which looks up the controller's parts at each call and holds controller
 * and stack weakly. The shared base covers hover, press checks and titles; the handle's binding
 * adds stack drags and clicks, the member's binding the gestures of one note. Work put off by a
 * click goes through the title taps, where a later press can cancel it, and tests the stack again
 * when it runs.
 */
#include "stacks/chrome/StackStripPanels.h"

#include "model/note/record/NoteRecord.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/StackHealth.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChromeActions.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "store/NoteStore.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stackstrips/StackStripOwner.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <chrono>

namespace {

// A tap off the title words needs no room for a title edit and goes a little sooner.
constexpr double offTitleWordsTapLead = 0.08;
// Past the double-click interval, so the second click of a double click always comes first.
constexpr double tapAfterIntervalMargin = 0.03;

// A click's pending tap runs the double-click interval after its press, not its release.
double pendingTapDelay(double interval, Clock::Instant pressTime, Clock::Instant now)
{
    // Both instants come from the monotonic clock, so a change of the wall clock can't stretch or
    // shorten the wait.
    const double sincePress = std::chrono::duration<double>(now - pressTime).count();
    // With an interval of 0.40 and a press 0.15 seconds ago, the wait is 0.40 - 0.15 + 0.03 =
    // 0.28. After a press held for a whole second the sum is negative, and the tap is due at once.
    return std::max(0.0, std::max(0.0, interval) - std::max(0.0, sincePress) +
                             tapAfterIntervalMargin);
}

// What both strips ask, answered for one stack held weakly.
template<typename Owner> class StripBinding : public Owner
{
public:
    StripBinding(StackController &controller, NoteStack &stack)
        : m_controller(&controller), m_stack(&stack)
    {}

    bool isStackLive() const override
    {
        // A stack object can still exist after the controller has stopped counting it as live, so
        // non-null pointers alone are not enough. Most methods below start with this test.
        return m_controller && m_stack && m_controller->isLive(m_stack);
    }
    bool isCompressed() const override { return isStackLive() && m_stack->isCompressed; }
    Scheduler &scheduler() const override
    {
        // A reference has to be returned even when the controller is gone, hence the fallback to
        // the main scheduler.
        return m_controller ? m_controller->windows.scheduler() : Scheduler::main();
    }
    Point pointerLocation() const override
    {
        return m_controller ? m_controller->windows.pointerLocation() : Point();
    }
    bool isPrimaryButtonDown() const override
    {
        return PointerButtons::system().primaryButtonPressed();
    }

    Qt::CursorShape cursorAt(const std::optional<QUuid> &member, Point point) const override
    {
        return isStackLive() ? m_controller->memberPresses().stripCursor(member, *m_stack, point)
                             : Qt::OpenHandCursor;
    }
    void hoverAt(const std::optional<QUuid> &member, Point point) override
    {
        if (!isStackLive())
            return;
        m_controller->memberPresses().updateBuriedHoverCloseButton(point, false, member, *m_stack);
        m_controller->pileHover().startBarHoverPoll();
        m_controller->stackActionRails().updateActionRailForPointer(*m_stack, std::nullopt, point);
    }
    void clearHover() override
    {
        if (isStackLive())
            m_controller->memberPresses().clearBuriedHoverCloseButton(*m_stack);
    }

    bool repairBeforePress() override
    {
        // The repair can change or end the stack, so liveness is asked again after it; a press
        // goes on only if the stack came through.
        return isStackLive() &&
               m_controller->stackHealth().repairStackHealthBeforePress(m_stack, Qt::LeftButton) &&
               isStackLive();
    }
    void cancelPendingTitleTap() override
    {
        if (m_controller)
            m_controller->stackTitleTaps().cancelPendingStackTitleTap();
    }
    bool isOnTitleWords(const QUuid &member, Point point) override
    {
        return isStackLive() && m_controller->memberPresses().pressIsOnMemberTitle(member, point);
    }
    bool takeAccessoryPress(const QUuid &member, Point point) override
    {
        // The order matters: a tap that the custom sort takes never reaches the member's hot
        // spots.
        return isStackLive() &&
               (m_controller->customSortSession().customSortTap(member, *m_stack) ||
                m_controller->memberPresses().stripHotSpotPress(member, *m_stack, point));
    }
    QList<QWidget *> memberWindows() const override
    {
        QList<QWidget *> tucked;
        if (!isStackLive())
            return tucked;
        for (const QUuid &id : std::as_const(m_stack->orderedNoteIDs)) {
            // A peeked-out member has left the pile, so its window is not among the tucked ones.
            // Members without a window are left out too, which means the list can be shorter than
            // the order.
            if (m_stack->peekedOutIDs.contains(id))
                continue;
            if (QWidget *window = m_controller->windows.noteWindowWidget(id))
                tucked.append(window);
        }
        return tucked;
    }
    std::optional<QString> memberTitle(const QUuid &member) const override
    {
        // The title comes from the store by ID, so this needs the controller but no live stack.
        if (!m_controller)
            return std::nullopt;
        const std::optional<NoteRecord> record = m_controller->windows.store().noteByID(member);
        return record ? std::optional(record->displayTitle()) : std::nullopt;
    }
    bool openMember(const QUuid &member) override
    {
        if (!isStackLive())
            return false;
        m_controller->memberPresses().stripAccessibilityPress(member, *m_stack);
        // True means the press was handed on, not that the member is known to have opened.
        return true;
    }

protected:
    // Runs the action later only while the note still belongs to this stack.
    bool stillOwns(const QUuid &noteID) const
    {
        // Comparing the holder with this stack also catches a note that has since moved to another
        // live stack, where acting on this one would touch the wrong pile.
        return isStackLive() && m_controller->stackHolding(noteID) == m_stack.data();
    }

    // Both pointers turn null when their object is destroyed, and a panel may still call in after
    // that. Test them before each use.
    QPointer<StackController> m_controller;
    QPointer<NoteStack> m_stack;
};

// The handle strip serves the whole column while the stack is compressed or handing off, and the
// last tucked member's band otherwise. That is why the member under the pointer has to be worked
// out here, while a member strip knows its note from the start.
class HandleStripBinding final : public StripBinding<StackHandleStripOwner>
{
public:
    using StripBinding::StripBinding;

    bool isInCatcherHandoff() const override
    {
        return isStackLive() && m_stack->compress.decompressionCatcherHandoffActive;
    }

    std::optional<QUuid> memberAt(Point point) const override
    {
        if (!isStackLive())
            return std::nullopt;
        // An expanded stack outside the hand-off has its handle on one band, so the point needn't
        // be looked at. In the other cases the strip spans several bands and the point decides.
        if (!m_stack->isCompressed && !isInCatcherHandoff())
            return lastTuckedMember();
        return m_controller->pileHover().buriedTitleBandMember(*m_stack, false, point);
    }

    std::optional<QUuid> lastTuckedMember() const override
    {
        return isStackLive() ? m_controller->pileGeometry().lastTuckedMemberID(*m_stack)
                             : std::nullopt;
    }

    bool acceptsPress(Point point) override
    {
        // This is more than a question: the confirmation may move the handle to where it belongs
        // before it answers.
        return isStackLive() &&
               m_controller->stackStrips().confirmHandleStripPress(*m_stack, point);
    }

    void beginDragProbe() override
    {
        if (m_controller)
            StackChromeActions::beginDragProbe(*m_controller);
    }
    void endDragProbe() override
    {
        // Like the beginning, the end asks for the controller alone, so a probe can be ended even
        // if the stack went away during it.
        if (m_controller)
            StackChromeActions::endDragProbe(*m_controller);
    }

    void beginStackDrag(Point pressPoint) override
    {
        if (isStackLive())
            m_controller->stackDrag().dragStack(*m_stack, true, pressPoint);
    }
    void stackDragMoved(Point point) override
    {
        // Moves that arrive with no drag session, such as before it starts or after it ends, are
        // dropped.
        if (isStackLive() && m_stack->drag.dragSession)
            m_stack->drag.dragSession->currentMouse = point;
    }
    void endStackDrag(Point point) override
    {
        if (isStackLive())
            m_controller->stackDrag().endStackDrag(*m_stack, point);
    }

    // Sorts a click into one of four results, tested in this order: edit the title, expand a
    // compressed stack, compress an expanded one, or peek a member out. The first two tests must
    // precede the double-click test, since a double click on title words means editing and any
    // click on a compressed stack means expanding.
    void handleClick(const StackStripClick &click) override
    {
        if (!isStackLive())
            return;
        StackController &controller = *m_controller;
        NoteStack &stack = *m_stack;
        // A click that names no member counts for the last tucked one; this can still be empty, so
        // each use below checks it.
        const std::optional<QUuid> member = click.member ? click.member : lastTuckedMember();
        if (!MemberPresses::applicationHoldsKeyboard() ||
            controller.memberPresses().isPileFrontObscured(stack))
            controller.stackZOrder().raiseStackFront(stack, true);
        // Raising the stack runs code outside this binding that may end it, and the references
        // taken above would then be stale.
        if (!isStackLive())
            return;
        if (click.clickCount > 1 && click.onTitleWords && member) {
            controller.stackTitleEditing().beginMemberTitleEditing(
                *member, stack, {.location = click.pressPoint, .clickCount = click.clickCount});
            return;
        }
        // The lambdas below may run after this call has returned, so they take weak pointers and
        // not the references.
        const QPointer<StackController> self(&controller);
        const QPointer<NoteStack> pressed(&stack);
        const Clock::Instant now = scheduler().clock().monotonicNow();
        const double interval = controller.stackTitleTaps().doubleClickInterval();
        // Serves both the immediate and the deferred expansion. By the time it runs, the stack may
        // be gone or expanded already, or the tap no longer fresh; in each of those cases nothing
        // happens.
        const auto decompressIfFresh = [self, pressed] {
            if (self && pressed && self->isLive(pressed) && pressed->isCompressed &&
                self->stackTitleTaps().isFreshStackTap())
                self->stackCompression().decompressStack(*pressed, true);
        };
        if (click.onTitleWords && stack.isCompressed && member) {
            // A second click on the title words edits the title instead.
            controller.stackTitleTaps().deferStackTitleTap(
                *member, pendingTapDelay(interval, click.pressTime, now), decompressIfFresh);
            return;
        }
        // Away from the title words no second click can start an edit, so there is nothing to wait
        // for.
        if (stack.isCompressed) {
            decompressIfFresh();
            return;
        }
        if (!member)
            return;
        // The stack is expanded from here on, and a double click on a member's title words has
        // already returned. What is left is a double click elsewhere, which compresses.
        if (click.clickCount >= 2) {
            if (controller.stackTitleTaps().isFreshStackTap())
                controller.stackCompression().compressStack(stack, true);
            return;
        }
        const QUuid noteID = *member;
        // With an interval of 0.40 and a press 0.10 seconds ago, a click on the title words waits
        // 0.33 seconds more, and one beside them 0.32 - 0.10 + 0.03 = 0.25.
        const double peekInterval =
            click.onTitleWords ? interval : interval - offTitleWordsTapLead;
        const double delay = pendingTapDelay(peekInterval, click.pressTime, now);
        // The note may change stacks or be peeked out by other means during the wait, so both are
        // asked again before it is moved.
        controller.stackTitleTaps().deferStackTitleTap(noteID, delay, [self, pressed, noteID] {
            if (self && pressed && self->stackHolding(noteID) == pressed.data() &&
                !pressed->peekedOutIDs.contains(noteID))
                self->memberPeeks().peekMemberOut(noteID, *pressed, true);
        });
    }

    bool holdEntersCustomSort(const QUuid &member) override
    {
        if (!stillOwns(member))
            return false;
        const NoteStack &stack = *m_stack;
        // Sorting needs an expanded stack with at least two members, no sort running or being
        // prepared, and a held member that is still tucked in.
        if (stack.peekedOutIDs.contains(member) || stack.isCompressed ||
            stack.customSort.isCustomSortActive || stack.customSort.isCustomSortPreparing ||
            stack.orderedNoteIDs.size() < 2)
            return false;
        return m_controller->customSortSession().beginCustomSort(*m_stack);
    }

    void showStackMenu(QWidget &strip) override
    {
        if (isStackLive())
            m_controller->stackMenus().buildStackMenu(*m_stack, &strip, std::nullopt);
    }
};

// Serves the strip over one member's band. The note is fixed when the strip is made, but its place
// in the stack isn't, so the methods ask for ownership again where it matters.
class MemberStripBinding final : public StripBinding<StackMemberStripOwner>
{
public:
    MemberStripBinding(StackController &controller, NoteStack &stack, const QUuid &noteID)
        : StripBinding(controller, stack), m_noteID(noteID)
    {}

    bool isMemberStillHere() override
    {
        // The settle of a frozen drag is flushed first because it can change the stack; membership
        // asked before it could already be out of date.
        return isStackLive() && m_controller->stackDrag().flushFrozenDragSettle(*m_stack) &&
               stillOwns(m_noteID);
    }
    void beginMemberGesture(int clickCount) override
    {
        if (isStackLive())
            m_controller->memberPresses().memberStripPressed(m_noteID, *m_stack, clickCount);
    }
    void doubleClickReleased(bool onTitleWords, Point pressPoint) override
    {
        if (!stillOwns(m_noteID))
            return;
        // The same split as for the handle: title words start an edit, the rest of the band
        // compresses. The count is given as 2 because this is called for double clicks.
        if (onTitleWords)
            m_controller->stackTitleEditing().beginMemberTitleEditing(
                m_noteID, *m_stack, {.location = pressPoint, .clickCount = 2});
        else if (m_controller->stackTitleTaps().isFreshStackTap())
            m_controller->stackCompression().compressStack(*m_stack, true);
    }
    // The strip lies over the member's title band: its right click is one in that band.
    void showMemberMenu(const QUuid &member, Point point) override
    {
        if (isStackLive())
            m_controller->memberMoves().forwardStripRightClick(member, point);
    }

private:
    const QUuid m_noteID;
};

} // namespace

namespace StackStripPanels {

std::unique_ptr<StackHandleStripPanel> makeHandleStrip(StackController &controller,
                                                       NoteStack &stack, QWidget *parent)
{
    // The panel takes over the binding, and the caller takes over the panel. Neither keeps the
    // stack or the controller alive.
    return std::make_unique<StackHandleStripPanel>(
        std::make_unique<HandleStripBinding>(controller, stack), parent);
}

std::unique_ptr<StackMemberStripPanel>
makeMemberStrip(StackController &controller, NoteStack &stack, const QUuid &noteID, QWidget *parent)
{
    return std::make_unique<StackMemberStripPanel>(
        std::make_unique<MemberStripBinding>(controller, stack, noteID), noteID, parent);
}

} // namespace StackStripPanels
