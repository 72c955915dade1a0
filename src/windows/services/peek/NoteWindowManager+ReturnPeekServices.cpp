#include "windows/manager/NoteWindowManager.h"

#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/titlecontrols/TitleRailMounts.h"

void NoteWindowManager::hideNoteTitleRail(const QUuid &noteID)
{
    const TitleRailHub *hub = m_titleRailMounts->titleRailHubIfMade();
    if (!hub)
        return;
    TitleRailCoordinator *owner = hub->activeOwner();
    if (owner && owner->noteID() == noteID && owner->isShown())
        owner->hideRail(true);
}

std::optional<StackWindowServices::ShownTitleRail> NoteWindowManager::shownTitleRail() const
{
    const TitleRailHub *hub = m_titleRailMounts->titleRailHubIfMade();
    const TitleRailCoordinator *owner = hub ? hub->activeOwner() : nullptr;
    if (!owner || !owner->isShown())
        return std::nullopt;
    // Where it comes to rest, not where its reveal slides it from.
    const Rect frame = owner->restFrame() == Rect() ? owner->panelFrame() : owner->restFrame();
    return StackWindowServices::ShownTitleRail{owner->noteID(), frame};
}

void NoteWindowManager::endNoteFloatingObjectEditing(const QUuid &noteID)
{
    finishFloatingObjectEdits(noteID, true, false);
}

void NoteWindowManager::scheduleUserBoundarySync()
{
    if (m_shell.scheduleUserBoundarySync)
        m_shell.scheduleUserBoundarySync();
}
