/*
 * Holds the record's few operations: replacing the members with their pins, and clearing the
 * arrangement in two depths.
 */
#include "stacks/spring/SpringController.h"

#include "model/values/Logging.h"
#include "store/FinishAlarm.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/SystemSleepMonitor.h"

SpringController::SpringController() = default;
SpringController::~SpringController() = default;

void SpringController::setMembers(QList<SpringMemberRef> members)
{
    m_members = std::move(members);
    const qsizetype pinnedBefore = pinnedMembers.size();
    // Tests against the list just stored, so that assignment must come first. With members A and C
    // and pins A and B, B is dropped and one pin remains.
    pinnedMembers.removeIf([this](const SpringMemberRef &pin) { return !m_members.contains(pin); });
    if (pinnedMembers.size() < pinnedBefore)
        qCInfo(lcWindows).noquote()
            << QStringLiteral("Spring bubble left the Spring while pinned (%1 pinned)")
                   .arg(pinnedMembers.size());
}

void SpringController::resetArrangement()
{
    columnUserMoved = false;
    membersArranged = false;
    fanArrangedOrigin.reset();
}

void SpringController::forgetArrangement()
{
    resetArrangement();
    arrangedHomesTemporarilyTranslated = false;
}
