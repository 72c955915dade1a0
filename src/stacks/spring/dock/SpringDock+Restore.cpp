#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/values/Date.h"
#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>

// Rebuilding the Spring from the record the stacks file kept: the members whose bubbles came
// back, at most a full column, folded behind an anchor at the saved place.

namespace {

using SpringRecord = StackPersistenceFile::SpringRecord;

struct RestoredMembers
{
    QList<SpringMemberRef> members;
    QList<SpringMemberRef> pinned;
};

NoteStack *firstStackWithID(const SpringDock &controller, const QUuid &stackID)
{
    for (NoteStack *stack : controller.room.stacks) {
        if (stack->id == stackID)
            return stack;
    }
    return nullptr;
}

// The bubble a saved member names: its note's while that has one, else its stack's.
std::optional<SpringMemberRef> savedMemberRef(const SpringDock &controller,
                                              const SpringRecord::Member &member)
{
    if (member.noteID && controller.room.bubbles.noteBubblePanels.value(*member.noteID))
        return SpringMemberRef::note(*member.noteID);
    if (!member.stackID)
        return std::nullopt;
    NoteStack *stack = firstStackWithID(controller, *member.stackID);
    if (!stack || !stack->bubblePanel)
        return std::nullopt;
    return SpringMemberRef::stack(*stack);
}

// The record's members whose bubble exists again, in record order. Those past a full column
// come back as their window or pile; a member that leads to no bubble, or to one listed
// before, is dropped (expanding a repeat would take a column member's bubble away).
RestoredMembers restorableMembers(SpringDock &controller, const SpringRecord &record)
{
    RestoredMembers restored;
    for (const SpringRecord::Member &member : record.members) {
        const std::optional<SpringMemberRef> ref = savedMemberRef(controller, member);
        if (!ref || restored.members.contains(*ref))
            continue;
        if (restored.members.size() >= springMemberLimit) {
            if (NoteStack *stack = ref->stackObject())
                controller.room.registry.stackBubbles().expandStack(*stack, true, true);
            else
                controller.room.registry.stackBubbles().expandNoteBubble(ref->id());
            continue;
        }
        restored.members.append(*ref);
        if (member.pinned.value_or(false))
            restored.pinned.append(*ref);
    }
    return restored;
}

} // namespace

void SpringDock::restoreSpring(const SpringRecord &record)
{
    SpringController &spring = room.registry.springState();
    if (spring.exists())
        return;
    // Until a Spring forms from it the record goes back to the file as it was read, so nothing
    // saved is lost while the Spring is off or its bubbles are missing.
    room.persistence.keptSpring = record;
    if (!room.windows.store().preferences().springEnabled)
        return;
    const RestoredMembers restored = restorableMembers(*this, record);
    if (restored.members.isEmpty())
        return;
    // Pins go in first: every change of the member list, forming's included, drops the pins of
    // members it no longer holds.
    spring.pinnedMembers = restored.pinned;
    spring.setMembers(restored.members);
    spring.includesFan = record.includesFan.value_or(true);
    if (spring.includesFan) {
        room.windows.fanBubbleWindows().updateFanBubble(true);
        if (!room.windows.fanBubbleWindows().fanBubblePanel()) {
            spring.setMembers({});
            return;
        }
    }
    formSpring(true, false, Point{record.x, record.y});
    if (!spring.exists())
        return;
    applyDockedLook();
    qCInfo(lcWindows).noquote() << QStringLiteral(
                                       "Spring restored: %1 members, %2 pinned, arranged=%3")
                                       .arg(spring.members().size())
                                       .arg(spring.pinnedMembers.size())
                                       .arg(record.arranged ? u"true" : u"false");

    // Only a Spring saved in its reveal form kept an arrangement that still holds.
    if (record.revealOnHover.value_or(false)) {
        spring.membersArranged = record.arranged;
        if (record.fanX && record.fanY)
            spring.fanArrangedOrigin = Point{*record.fanX, *record.fanY};
    }
    // A restored Spring always waits behind its pills, whatever the record says.
    spring.revealOnHover = true;

    std::optional<Date> snoozedUntil;
    if (record.snoozedUntil)
        snoozedUntil = Date::fromQDateTime(*record.snoozedUntil);
    if (room.registry.springReveal().restoreSpringSnooze(snoozedUntil))
        return;
    if (!spring.panel)
        return;
    const Point anchor = spring.panel->origin();
    for (const SpringColumnPanel &panel : springColumnPanels())
        panel.park(anchor);
    refreshSpringChrome();
    if (!spring.isCollapsed)
        collapseSpring();
    spring.isRevealedByHover = false;
    room.registry.springReveal().placeSpringForRevealOnHover();
    room.registry.springReveal().startSpringRevealMonitoring();
    for (const SpringMemberRef &ref : std::as_const(spring.pinnedMembers))
        showPinnedSpringMember(ref);
}
