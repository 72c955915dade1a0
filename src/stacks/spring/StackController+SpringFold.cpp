/*
 * Prunes the Spring's members whose stack or note is gone and schedules a save. The fold and
 * expand calls have empty bodies, so a caller finds isCollapsed as it was before.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

void StackController::toggleSpringCollapsed() {}
void StackController::expandSpring() {}
void StackController::collapseSpring() {}
void StackController::foldSpringColumn(quint64, bool, Point) {}

// Works on a copy of the member list and writes it back only when something was dropped. The save
// is scheduled in either case, even with no Spring state.
void StackController::refreshSpringMembership()
{
    if (SpringController *spring = m_springState.get()) {
        QList<SpringMemberRef> members = spring->members();
        const qsizetype before = members.size();
        // Only what no longer exists goes: a member's bubble may still be on its way back.
        members.removeIf([this](const SpringMemberRef &member) {
            return member.isStack() ? member.stackObject() == nullptr
                                    : !windows.store().noteExists(member.id());
        });
        // Pruning can only shorten the list, so equal sizes mean equal members: three before and
        // three after leaves the Spring untouched.
        if (members.size() != before)
            spring->setMembers(std::move(members));
    }
    scheduleStackPersistence();
}
