/*
 * Reads and hides the title rail through its hub, and forwards a sync request to the shell if a
 * handler is set.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/ShownTitleRail.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailHub.h"

void NoteWindowManager::hideNoteTitleRail(const QUuid &noteID)
{
    if (!m_titleRailHub)
        return;
    TitleRailCoordinator *owner = m_titleRailHub->activeOwner();
    // One rail owner is active at a time, so the rail is hidden only if it belongs to this note;
    // another note's rail stays.
    if (owner && owner->noteID() == noteID && owner->isShown())
        owner->hideRail(true);
}

std::optional<ShownTitleRail> NoteWindowManager::shownTitleRail() const
{
    const TitleRailCoordinator *owner = m_titleRailHub ? m_titleRailHub->activeOwner() : nullptr;
    // An owner can stay active while its rail is hidden, which counts as no rail.
    if (!owner || !owner->isShown())
        return std::nullopt;
    // Where it comes to rest, not where its reveal slides it from.
    const Rect frame = owner->restFrame() == Rect() ? owner->panelFrame() : owner->restFrame();
    return ShownTitleRail{owner->noteID(), frame};
}

void NoteWindowManager::scheduleUserBoundarySync()
{
    if (shellFamilies().connections.scheduleUserBoundarySync)
        shellFamilies().connections.scheduleUserBoundarySync();
}
