/*
 * Finds the handle and member strips that stand on a different desktop from their pile and brings
 * them back. The search is a read-only pass that first rules out the states in which a strip may
 * rightly be elsewhere or still moving. The repair stows what the search found and then has the
 * strips updated, which presents them again.
 */
#include "stacks/chrome/StackChrome.h"

#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// After the chrome's desktops change, the window system takes this long to move the catchers.
constexpr double catcherScopeSettleSeconds = 1.5;

} // namespace

QList<QWidget *> StackChrome::offSpaceCatchers(const NoteStack &stack) const
{
    const double now = room.registry.mediaTime();
    // Collapsed piles, piles shown on every desktop, handoffs, drags and their settling are left
    // alone, as are recent desktop changes. With a scope change at 10.0 s, checks up to and
    // including 11.5 s find nothing.
    if (stack.isCollapsed || stack.membersShowOnAllSpaces ||
        stack.compress.decompressionCatcherHandoffActive || stack.drag.dragSession ||
        stack.drag.dragSettleWork.isPending() ||
        now - stack.chrome.chromeScopeChangedAt <= catcherScopeSettleSeconds ||
        now < room.monitors.activeSpaceOrderingSuppressedUntil)
        return {};
    // A queued first order puts the catchers with their pile itself.
    const QList<StackCatcherFirstOrderRequest> &queued =
        room.registry.stackZOrder().pendingCatcherFirstOrders;
    // Compared by address through the request's own pointer, so a request whose stack has gone
    // matches nothing.
    if (std::any_of(queued.cbegin(), queued.cend(),
                    [&](const auto &request) { return request.stack.data() == &stack; }))
        return {};
    // A pile shown elsewhere keeps its catchers there.
    if (!room.registry.stackHealth().isPileOnActiveSpace(stack))
        return {};
    QList<QWidget *> candidates;
    if (stack.chrome.handleStripPanel)
        candidates.append(stack.chrome.handleStripPanel.data());
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        // A member without a strip yields null here and is skipped.
        if (QWidget *strip = stack.chrome.memberStripPanels.value(noteID).data())
            candidates.append(strip);
    }
    QList<QWidget *> stray;
    for (QWidget *catcher : std::as_const(candidates)) {
        // Only visible catchers count, so one that is already hidden is not reported as stray.
        if (catcher->isVisible() && isChromeOnOtherDesktop(*catcher))
            stray.append(catcher);
    }
    return stray;
}

bool StackChrome::isChromeOnOtherDesktop(const QWidget &panel) const
{
    return !m_peers.isStackChromeOnActiveSpace(panel) &&
           !(room.windows.chromePanelCollectionBehavior(panel) &
             ChromePanelUpkeep::joinsAllDesktops);
}

bool StackChrome::representOffSpaceCatchers(NoteStack &stack)
{
    const QList<QWidget *> stray = offSpaceCatchers(stack);
    // False tells the caller that nothing was changed.
    if (stray.isEmpty())
        return false;
    // Stowed before the update below, so that each stray strip is shown anew instead of staying up
    // where it is.
    for (QWidget *catcher : stray)
        ChromePanelUpkeep::stow(*catcher);
    qCInfo(lcWindows).noquote()
        << QStringLiteral(
               "Stack catchers were on another desktop; presenting %1 again with their pile")
               .arg(stray.size());
    room.registry.stackStrips().updateStripsUnlessDragged(stack, 0, true);
    return true;
}
