/*
 * Builds a stack's rail panel together with the owner object that turns chip presses and tray
 * drags into actions on the stack. The owner does not keep the stack alive: it checks before each
 * of these actions that the stack still exists and is live, and otherwise does nothing. A drag
 * runs through begin, move and end, and the shared ownership flag on the rails is set for that
 * time.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/preferences/AppPreferences.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/chrome/StackChromeActions.h"
#include "stacks/drag/StackDrag.h"
#include "store/NoteStore.h"
#include "widgets/stackrail/StackActionRailOwner.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <chrono>
#include <optional>
#include <utility>

namespace {

// The stacks' side of one stack's action rail: chip presses and tray drags become the stacks'
// actions while the stack is live. Parented to the rail's panel, so it goes with the rail.
class StackActionRailControllerOwner final : public QObject, public StackActionRailOwner
{
public:
    // The rails are held by plain reference and must outlive this owner, while the stack may go at
    // any time.
    StackActionRailControllerOwner(StackActionRails &rails, NoteStack &stack)
        : m_rails(rails), m_stack(&stack)
    {}

    // The menu's close time is in seconds of the scheduler's monotonic clock; 0 is never.
    bool stackMenuOpenOrClosedWithin(double seconds) const override
    {
        if (m_rails.stackActionRailMenuIsOpen)
            return true;
        const auto now = m_rails.room.windows.scheduler().clock().monotonicNow().time_since_epoch();
        // With the menu closed at 50.0 and 0.3 seconds asked for, the answer is yes at 50.2 and no
        // from 50.3 on. A close time ahead of the clock counts as no.
        const double since =
            std::chrono::duration<double>(now).count() - m_rails.stackActionRailMenuClosedAt;
        return m_rails.stackActionRailMenuClosedAt > 0 && since >= 0 && since < seconds;
    }
    bool springEnabled() const override
    {
        return m_rails.room.windows.store().preferences().springEnabled;
    }
    // The preference the stack chrome's themes follow.
    bool isDarkMode() const override
    {
        return m_rails.room.windows.store().preferences().isDarkMode;
    }
    bool hasPeekedOutMembers(QObject &) const override
    {
        // A stack that is gone reports no peeked-out members.
        return hasStack() && !m_stack->peekedOutIDs.isEmpty();
    }

    void showStackCloseMenu(QObject &, QWidget &chip) override
    {
        if (hasStack())
            m_rails.room.registry.stackMenus().showStackCloseMenu(*m_stack, chip);
    }
    void recallPeekedNotes(QObject &) override
    {
        if (hasStack())
            m_rails.peers.recallPeekedNotesFromChrome(*m_stack, *this);
    }
    // With the Spring on the stack folds into its bubble; without it the whole stack hides, or
    // shows again when it is hidden.
    void collapseOrPeekStack(QObject &) override
    {
        if (!hasStack())
            return;
        if (springEnabled())
            m_rails.room.registry.stackCollapsing().collapseStack(*m_stack, true);
        else
            StackChromeActions::toggleWholeStackPeek(m_rails.room.registry, *m_stack);
    }
    void openLibrary() override
    {
        if (hasStack())
            m_rails.room.windows.openLibrary();
    }
    // Opens beside the rail, for no particular note.
    void showStackMenu(QObject &, QWidget &chip) override
    {
        if (hasStack())
            m_rails.room.registry.stackMenus().buildStackMenu(*m_stack, &chip, std::nullopt);
    }

    bool beginStackDrag(QObject &, Point start) override
    {
        if (!hasStack())
            return false;
        // Raised before the drag starts, so that whatever runs inside dragStack already sees the
        // rail as the drag's owner. It is taken back when no session came of it.
        bool &railOwnsDrag = m_rails.stackActionRailOwnsActiveDrag;
        railOwnsDrag = true;
        m_rails.room.registry.stackDrag().dragStack(*m_stack, false, start);
        // The stack is checked again, as it need not have lived through the call, and success is
        // read from its session.
        m_dragging = hasStack() && m_stack->drag.dragSession;
        if (!m_dragging)
            railOwnsDrag = false;
        return m_dragging;
    }
    void moveStackDrag(QObject &, Point pointer) override
    {
        // Moves count only between a begin that succeeded and its end; stray ones are dropped.
        if (m_dragging && hasStack())
            StackChromeActions::followStackDrag(*m_stack, pointer);
    }
    void endStackDrag(QObject &, Point pointer) override
    {
        // Swapping the flag out makes a second end, or one without a begun drag, do nothing. The
        // ownership flag is then cleared even if the stack has gone meanwhile, or it would stay
        // set with no drag left to end.
        if (!std::exchange(m_dragging, false))
            return;
        m_rails.stackActionRailOwnsActiveDrag = false;
        if (hasStack())
            m_rails.room.registry.stackDrag().endStackDrag(*m_stack, pointer);
    }

private:
    // The guarded pointer turns null when the stack is destroyed; the registry check also refuses
    // a stack that still exists but is no longer live.
    bool hasStack() const { return m_stack && m_rails.room.registry.isLive(m_stack); }

    StackActionRails &m_rails;
    QPointer<NoteStack> m_stack;
    bool m_dragging = false;
};

} // namespace

StackActionRails::StackActionRails(const StackRoom &room, StackActionRailsPeers &peers)
    : room(room), peers(peers)
{}

// The owner has to exist first because the panel's constructor takes it by reference, so it is
// parented only afterwards. Qt deletes children in a base class destructor, which means the owner
// is still there while the panel's own destructor runs. The caller owns the panel, and through it
// the owner.
std::unique_ptr<StackActionRailPanel> StackActionRails::makeStackActionRailPanel(NoteStack &stack)
{
    auto *owner = new StackActionRailControllerOwner(*this, stack);
    auto panel = std::make_unique<StackActionRailPanel>(*owner, &stack, room.windows.scheduler());
    owner->setParent(panel.get());
    return panel;
}
