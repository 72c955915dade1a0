#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

// Free bubbles (note and collapsed stack bubbles that are no Spring member) gathered into the
// Spring: docked into the one that stands, or made the members of a new one. What does not fit
// is not left hanging as a bubble: it opens again as its window or pile.

namespace {

// Calls `visit` with each free bubble's ref and the height it sorts by, note bubbles first in
// the registry's order, then stacks in theirs, until `visit` answers true. Pinned members are
// members, never free.
template<typename Visit> void visitFreeBubbles(const SpringDock &controller, Visit visit)
{
    const SpringController *spring = controller.room.registry.springStateIfMade();
    const QList<SpringMemberRef> none;
    const QList<SpringMemberRef> &members = spring ? spring->members() : none;
    const StackBubbleRegistry &bubbles = controller.room.bubbles;
    for (auto it = bubbles.noteBubblePanels.cbegin(); it != bubbles.noteBubblePanels.cend(); ++it) {
        const SpringMemberRef ref = SpringMemberRef::note(it.key());
        if (!*it || members.contains(ref))
            continue;
        // Where the bubble belongs, not where a slide happens to have it now.
        const Point origin = bubbles.rememberedOrigin(it.key()).value_or((*it)->origin());
        if (visit(ref, origin.y))
            return;
    }
    for (NoteStack *stack : controller.room.stacks) {
        const StackBubblePanel *panel = stack->bubblePanel;
        if (!stack->isCollapsed || !panel)
            continue;
        const SpringMemberRef ref = SpringMemberRef::stack(*stack);
        if (members.contains(ref))
            continue;
        const std::optional<Point> &remembered = stack->bubbleOrigin;
        const Point origin = remembered && isFinite(*remembered) ? *remembered : panel->origin();
        if (visit(ref, origin.y))
            return;
    }
}

// A bubble the Spring has no room for opens again as what it stands for.
void expandBack(SpringDock &controller, const SpringMemberRef &ref)
{
    if (!ref.isStack())
        controller.room.registry.stackBubbles().expandNoteBubble(ref.id());
    else if (NoteStack *stack = controller.springMemberStack(ref))
        controller.room.registry.stackBubbles().expandStack(*stack, true, true);
}

// The first ten candidates; the others open again, in order.
QList<SpringMemberRef> fittingInSpring(SpringDock &controller, QList<SpringMemberRef> candidates)
{
    const qsizetype kept = std::min<qsizetype>(candidates.size(), springMemberLimit);
    for (const SpringMemberRef &extra : candidates.sliced(kept))
        expandBack(controller, extra);
    return candidates.first(kept);
}

} // namespace

QList<SpringMemberRef> SpringDock::springFormationCandidates() const
{
    QList<std::pair<SpringMemberRef, double>> found;
    visitFreeBubbles(*this, [&found](const SpringMemberRef &ref, double y) {
        found.append({ref, y});
        return false;
    });
    // Lowest on screen first; at one height a note comes before a stack, as collected.
    std::ranges::stable_sort(found, {}, &std::pair<SpringMemberRef, double>::second);
    QList<SpringMemberRef> candidates;
    candidates.reserve(found.size());
    for (const auto &[ref, y] : std::as_const(found))
        candidates.append(ref);
    return candidates;
}

bool SpringDock::hasFreeBubbles() const
{
    bool any = false;
    visitFreeBubbles(*this, [&any](const SpringMemberRef &, double) {
        any = true;
        return true;
    });
    return any;
}

// Lowest first, so that when more bubbles are free than the Spring has room for the lowest
// dock and the higher ones open again.
void SpringDock::gatherFreeBubblesIntoSpring()
{
    if (!room.windows.store().preferences().springEnabled || !hasFreeBubbles())
        return;
    if (!room.registry.stackBubbles().isSpringFormed()) {
        formSpringFromFreeBubbles(false);
        return;
    }
    for (const SpringMemberRef &candidate : springFormationCandidates()) {
        // Docking one may have brought another along.
        if (isSpringMember(candidate))
            continue;
        if (!dockBubbleInSpring(candidate, 0, true, SpringDockPlacement::fadeIn))
            expandBack(*this, candidate);
    }
}

void SpringDock::formSpringFromFreeBubbles(bool automatic)
{
    if (!room.windows.store().preferences().springEnabled ||
        room.registry.stackBubbles().isSpringFormed())
        return;
    QList<SpringMemberRef> candidates = springFormationCandidates();
    if (candidates.isEmpty())
        return;
    if (fanBubbleLeadsNewSpring()) {
        formSpringWithFanFromFreeBubbles(automatic);
        return;
    }
    formSpringOf(fittingInSpring(*this, std::move(candidates)), false, automatic);
}

// The fan bubble leads the column and takes no member's place.
void SpringDock::formSpringWithFanFromFreeBubbles(bool automatic)
{
    if (!room.windows.store().preferences().springEnabled ||
        room.registry.stackBubbles().isSpringFormed() || !fanBubbleLeadsNewSpring() ||
        !hasFreeBubbles())
        return;
    formSpringOf(fittingInSpring(*this, springFormationCandidates()), true, automatic);
}

// Everything is asked again: the user may have formed a Spring, switched it off or opened the
// bubbles since the formation was scheduled.
void SpringDock::runSpringAutoFormation()
{
    SpringController &spring = room.registry.springState();
    spring.autoFormationWork = {};
    if (!room.windows.store().preferences().springEnabled || spring.exists() || !hasFreeBubbles())
        return;
    if (fanBubbleLeadsNewSpring())
        formSpringWithFanFromFreeBubbles(true);
    else
        formSpringFromFreeBubbles(true);
    if (!spring.exists() || spring.tourPreparationActive)
        return;
    const QList<SpringMemberRef> arrived = spring.members();
    for (const SpringMemberRef &member : arrived)
        queueArrivalPulse(member);
    startCollapsedSpringFlourish();
}
