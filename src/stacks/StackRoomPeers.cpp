/*
 * Answers the rooms' peer interfaces by passing each question on to the stack controller, its
 * chrome and Spring state, or the strip and chrome helpers. One object stands behind all the
 * interfaces, so a room sees only the part it was given. It keeps nothing but a reference to the
 * controller, which must outlive it, and each answer is worked out at the time of the call.
 */
#include "stacks/StackRoomPeers.h"

#include "model/values/ScreenLayout.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackChromeActions.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/chrome/StackStripPanels.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

StackRoomPeers::StackRoomPeers(StackController &controller) : m_controller(controller) {}

bool StackRoomPeers::isFanParkedForReveal() const
{
    return m_controller.spring.fanRevealOnHover;
}

StackBubbleViewOwner &StackRoomPeers::bubbleViewOwner()
{
    return m_controller.bubbleViewOwner();
}

QString StackRoomPeers::stackDisplayName(const NoteStack &stack) const
{
    return m_controller.stackDisplayName(stack);
}

void StackRoomPeers::applyChromeSpacesBehaviour(NoteStack &stack)
{
    m_controller.applyChromeSpacesBehaviour(stack);
}

// Emits the controller's signal on its behalf; directly connected slots run before this returns.
void StackRoomPeers::announceStackSettingsChange()
{
    Q_EMIT m_controller.stackSettingsWillChange();
}

qint64 StackRoomPeers::nextStackOrdinal() const
{
    return m_controller.nextStackOrdinal();
}

StackFolderNameLookup StackRoomPeers::folderNameLookup() const
{
    return m_controller.folderNameLookup();
}

bool StackRoomPeers::isStackChromeOnActiveSpace(const QWidget &panel) const
{
    return m_controller.chrome.stackChromeIsOnActiveSpace(panel);
}

QSet<QUuid> StackRoomPeers::allStackedNoteIDs() const
{
    return m_controller.allStackedNoteIDs();
}

void StackRoomPeers::ensureActionRailPanel(NoteStack &stack)
{
    m_controller.ensureActionRailPanel(stack);
}

// The requester is passed through untouched; the recall itself belongs to the chrome actions.
void StackRoomPeers::recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester)
{
    StackChromeActions::recallPeekedNotes(m_controller, stack, requester);
}

std::optional<ScreenInfo> StackRoomPeers::screenOfNotes(const QList<QUuid> &noteIDs) const
{
    // The order of the ids decides. For A, B, C with no screen for A, the screen of B is returned
    // and C is not asked.
    for (const QUuid &noteID : noteIDs) {
        if (std::optional<ScreenInfo> screen =
                m_controller.windows.screens().noteWindowScreen(noteID))
            return screen;
    }
    // Reached with an empty list too.
    return m_controller.windows.screens().mainScreen();
}

std::unique_ptr<StackBarPanel> StackRoomPeers::makeStackBarPanel(NoteStack &stack)
{
    return m_controller.makeStackBarPanel(stack);
}

void StackRoomPeers::discardActionRail(NoteStack &stack)
{
    m_controller.discardActionRail(stack);
}

// The caller owns the panel, as with the other panels made here; this object keeps no pointer to
// it.
std::unique_ptr<StackHandleStripPanel> StackRoomPeers::makeHandleStripPanel(NoteStack &stack)
{
    return StackStripPanels::makeHandleStrip(m_controller, stack);
}

std::unique_ptr<StackMemberStripPanel> StackRoomPeers::makeMemberStripPanel(NoteStack &stack,
                                                                            const QUuid &noteID)
{
    return StackStripPanels::makeMemberStrip(m_controller, stack, noteID);
}
