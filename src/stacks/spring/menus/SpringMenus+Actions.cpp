/*
 * Carries out the item chosen from a bubble menu, reached from popUpBubbleMenu after the menu has
 * closed. The item's kind picks the branch and its data says which note, stack or duration is
 * meant. A note or stack is looked up again before it is expanded or its bubble removed, and the
 * work itself goes to the dock, the reveal, the bubbles, the library or the window services.
 */
#include "stacks/spring/menus/SpringMenus.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringSnoozeOptions.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QVariant>
#include <QtGui/QAction>

namespace {

// The hide option of a timed-hide item's seconds; only the four offered values count.
std::optional<int> hideOptionForSeconds(const QVariant &data)
{
    if (data.typeId() != QMetaType::Double)
        return std::nullopt;
    const double seconds = data.toDouble();
    for (int option = 0; option < int(springSnoozeSeconds.size()); ++option) {
        // Exact comparison of doubles works because buildSpringMenu stores the table entry itself,
        // with no arithmetic in between.
        if (seconds == springSnoozeSeconds[option])
            return option;
    }
    return std::nullopt;
}

std::optional<QUuid> uuidData(const QVariant &data)
{
    if (data.typeId() != QMetaType::QUuid)
        return std::nullopt;
    return data.toUuid();
}

} // namespace

void SpringMenus::actOnBubbleMenuItem(const QAction &item)
{
    const std::optional<BubbleMenuItem> kind = bubbleMenuItemKind(item);
    if (!kind)
        return;
    const QVariant data = item.data();
    switch (*kind) {
    case BubbleMenuItem::expandNote: {
        if (data.typeId() != QMetaType::QString)
            return;
        // Reads the text without braces that buildNoteBubbleMenu stores; malformed text gives a
        // null id.
        const QUuid noteID = QUuid::fromString(data.toString());
        if (!noteID.isNull() && room.windows.store().noteExists(noteID))
            room.registry.stackBubbles().expandNoteBubble(noteID);
        return;
    }
    case BubbleMenuItem::toggleAlwaysShowBubble:
        // Flips the stored preference as it is now. The item's check mark is no guide, as
        // triggering a checkable action has already toggled it.
        room.registry.springDock().setAlwaysShowFanBubble(
            !room.windows.store().preferences().alwaysShowFanBubble);
        return;
    case BubbleMenuItem::cleanUpBubbles:
        room.registry.springDock().cleanUpBubbles();
        return;
    case BubbleMenuItem::showStackInLibrary:
        if (const std::optional<QUuid> stackID = uuidData(data))
            room.savedStacks.revealInLibrary(*stackID);
        return;
    case BubbleMenuItem::openFanPreferences:
        // The fan bubble's and the Spring's settings items lead to the same tab.
        room.windows.recordBreadcrumb(QStringLiteral("Fan Settings selected from Fan bubble"));
        room.windows.fanBubbleWindows().openFanPreferences();
        return;
    case BubbleMenuItem::hideSpring:
        // snoozeSpring takes the position in springSnoozeSeconds, not the seconds: the third
        // duration arrives as option 2.
        if (const std::optional<int> option = hideOptionForSeconds(data))
            room.registry.springReveal().snoozeSpring(*option);
        return;
    case BubbleMenuItem::moveSpringRevealSide:
        room.registry.springReveal().actionMoveSpringRevealSide();
        return;
    case BubbleMenuItem::removeBubble: {
        // A stack's bubble arrives as [true, stack id], a note's as [false, note id]. The tests
        // run left to right, so a list of the wrong length is turned away before its elements are
        // read.
        const QVariantList member = data.toList();
        if (data.typeId() != QMetaType::QVariantList || member.size() != 2 ||
            member[0].typeId() != QMetaType::Bool || member[1].typeId() != QMetaType::QUuid)
            return;
        const QUuid id = member[1].toUuid();
        // The bubble's note or stack may have gone while the menu was open.
        if (member[0].toBool()) {
            if (NoteStack *stack = room.registry.liveStack(id))
                room.registry.springDock().removeBubble(SpringMemberRef::stack(*stack));
        } else if (room.windows.store().noteExists(id)) {
            room.registry.springDock().removeBubble(SpringMemberRef::note(id));
        }
        return;
    }
    }
}
