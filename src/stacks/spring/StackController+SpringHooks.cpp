#include "stacks/StackController.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>

// No Spring forms on the desktop yet: its record may hold members (a stacks file, a library
// change), but nothing docks, moves or closes ranks in a column, and loose bubbles show at
// their own origins.

namespace {

Q_LOGGING_CATEGORY(lcSpringHooks, "com.mirvo.app.Spring")

} // namespace

// The full Spring shakes once it stands on the desktop; until then the refusal is logged.
void StackController::showSpringFull()
{
    qCInfo(lcSpringHooks) << "Spring is full";
}

void StackController::moveSpringToScreen(const ScreenInfo &, bool) {}
void StackController::dockCollapsedBubbleInSpring(const SpringMemberRef &, double) {}
void StackController::scheduleSpringAutoFormation(double) {}
void StackController::closeBubbleGap(Point, const ScreenInfo &) {}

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
        if (members.size() != before)
            spring->setMembers(std::move(members));
    }
    scheduleStackPersistence();
}

// A formed Spring docks the bubble itself; otherwise it comes on screen where it stands.
void StackController::presentLooseBubble(const QUuid &noteID)
{
    StackBubblePanel *panel = bubbles.noteBubblePanels.value(noteID);
    if (!panel)
        return;
    const SpringController *spring = springStateIfMade();
    if (spring && spring->exists() && windows.store().preferences().springEnabled)
        return;
    panel->setAlpha(1);
    panel->orderFront();
}
