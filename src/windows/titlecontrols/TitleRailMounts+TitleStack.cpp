/*
 * Answers the title strip's stack questions by passing each one to the stack services reached
 * through the window registry. Nothing is cached here, so each call asks the stacks afresh.
 */
#include "windows/titlecontrols/TitleRailMounts.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackServices.h"

bool TitleRailMounts::isStackMember(const QUuid &noteID)
{
    return m_windows.stack().isStackMember(noteID);
}

std::optional<bool> TitleRailMounts::peekedOutState(const QUuid &noteID)
{
    // An empty optional passes through as it is, and callers must tell it apart from false.
    return m_windows.stack().peekedOutState(noteID);
}

bool TitleRailMounts::isTitleCloseButtonHeldByStack(const QUuid &noteID)
{
    return m_windows.stack().isTitleCloseButtonHeldByStack(noteID);
}

bool TitleRailMounts::isTitleCloseHoverSuppressed(const QUuid &noteID)
{
    return m_windows.stack().isTitleCloseHoverSuppressed(noteID);
}

bool TitleRailMounts::showStackMenuForMember(const QUuid &noteID)
{
    return m_windows.stack().showStackMenuForMember(noteID);
}

void TitleRailMounts::settleStackAfterMenu(const QUuid &noteID)
{
    m_windows.stack().settleStackAfterMenu(noteID);
}
