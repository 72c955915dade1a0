/*
 * Builds the fan bubble's and the Spring's menus and runs any bubble menu from popup to action.
 * Each item is tagged with a kind and data by addBubbleMenuItem, and bubbleMenuItemKind reads the
 * kind back once the menu has closed. The Spring's block is shared through appendSpringMenuItems,
 * which may itself change the dock by forming a Spring. While a menu is open, bubbleMenuTracking
 * is set on the shared bubbles object.
 */
#include "stacks/spring/menus/SpringMenus.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/SpringSnoozeOptions.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/MenuSeparators.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <array>

namespace {

constexpr const char *bubbleMenuItemProperty = "bubbleMenuItem";

QVariant memberData(const SpringMemberRef &member)
{
    // The removeBubble branch of actOnBubbleMenuItem reads this pair by position, so order and
    // types must change in both places.
    return QVariantList{member.isStack(), member.id()};
}

} // namespace

SpringMenus::SpringMenus(const StackRoom &room) : room(room) {}

QAction *SpringMenus::addBubbleMenuItem(QMenu &menu, const QString &title, BubbleMenuItem kind,
                                        const QVariant &data)
{
    QAction *item = menu.addAction(title);
    // Stored as a plain int because bubbleMenuItemKind accepts no other type.
    item->setProperty(bubbleMenuItemProperty, int(kind));
    item->setData(data);
    return item;
}

std::optional<SpringMenus::BubbleMenuItem> SpringMenus::bubbleMenuItemKind(const QAction &item)
{
    // An action that never had the property set, such as the Hide Spring submenu's own, gives an
    // invalid variant here and so has no kind.
    const QVariant kind = item.property(bubbleMenuItemProperty);
    if (kind.typeId() != QMetaType::Int)
        return std::nullopt;
    return BubbleMenuItem(kind.toInt());
}

void SpringMenus::appendSpringMenuItems(QMenu &menu, const std::optional<SpringMemberRef> &member)
{
    // With the Spring switched off, opening a menu must not gather the free bubbles either, so
    // this test comes first.
    if (!room.windows.store().preferences().springEnabled)
        return;
    // Without a Spring this forms one from the free bubbles.
    room.registry.springDock().gatherFreeBubblesIntoSpring();
    const SpringController &spring = room.registry.springState();
    if (!spring.exists())
        return;
    const bool canCleanUp = spring.membersArranged || !spring.pinnedMembers.isEmpty();
    // The fan bubble's and the Spring's own menus pass no member; with nothing arranged or pinned
    // they get neither an item nor a separator from here.
    if (!canCleanUp && !member)
        return;
    appendSeparatorIfNeeded(menu);
    if (canCleanUp)
        addBubbleMenuItem(menu, tr("Clean Up Bubbles"), BubbleMenuItem::cleanUpBubbles, {});
    if (!member)
        return;
    if (member->isStack()) {
        QAction *show = addBubbleMenuItem(menu, tr("Show in Library"),
                                          BubbleMenuItem::showStackInLibrary, member->id());
        show->setEnabled(room.windows.canOpenLibrary());
    }
    appendSeparatorIfNeeded(menu);
    // Offered for every bubble while a Spring exists: docked, pinned or free.
    addBubbleMenuItem(menu, tr("Remove Bubble"), BubbleMenuItem::removeBubble, memberData(*member));
}

void SpringMenus::buildFanBubbleMenu(QMenu &menu)
{
    menu.setObjectName(QStringLiteral("fanBubbleMenu"));
    QAction *always = addBubbleMenuItem(menu, tr("Always Show Bubble"),
                                        BubbleMenuItem::toggleAlwaysShowBubble, {});
    always->setCheckable(true);
    always->setChecked(room.windows.store().preferences().alwaysShowFanBubble);
    appendSpringMenuItems(menu, std::nullopt);
    appendSeparatorIfNeeded(menu);
    addBubbleMenuItem(menu, tr("Fan Settings…"), BubbleMenuItem::openFanPreferences, {})
        ->setEnabled(room.windows.canOpenPreferences());
}

void SpringMenus::buildSpringMenu(QMenu &menu)
{
    menu.setObjectName(QStringLiteral("springMenu"));
    appendSpringMenuItems(menu, std::nullopt);

    QMenu *hide = menu.addMenu(tr("Hide Spring"));
    // Titles and durations are paired by position, so reordering springSnoozeSeconds means
    // reordering these. The seconds travel as the item's data, and hideOptionForSeconds turns them
    // back into the position.
    const std::array<QString, springSnoozeSeconds.size()> hideTitles{tr("10 Minutes"), tr("1 Hour"),
                                                                     tr("3 Hours"), tr("24 Hours")};
    for (std::size_t option = 0; option < hideTitles.size(); ++option)
        addBubbleMenuItem(*hide, hideTitles[option], BubbleMenuItem::hideSpring,
                          springSnoozeSeconds[option]);
    appendSeparatorIfNeeded(menu);

    const SpringController &spring = room.registry.springState();
    if (spring.revealOnHover && spring.panel) {
        // The side the Spring moves to is the one away from it, the screen's middle counting
        // as the right.
        const double anchorMid = spring.panel->frame().midX();
        const ScreenInfo screen = room.registry.stackBubbles()
                                      .screenForWindow(*spring.panel)
                                      .value_or(room.registry.springDock().springScreen());
        // With the screen's middle at 720, an anchor centred at 30 is on the left and is offered
        // the right side; one centred at 720 or beyond is offered the left.
        const bool moveRight = screen.visibleFrame.midX() > anchorMid;
        addBubbleMenuItem(
            menu, moveRight ? tr("Move Spring to Right Side") : tr("Move Spring to Left Side"),
            BubbleMenuItem::moveSpringRevealSide, {});
    }
    appendSeparatorIfNeeded(menu);
    addBubbleMenuItem(menu, tr("Spring Settings…"), BubbleMenuItem::openFanPreferences, {})
        ->setEnabled(room.windows.canOpenPreferences());
}

void SpringMenus::showFanBubbleMenu(FanBubbleView &view)
{
    // The menu owns its actions, so it has to live until popUpBubbleMenu has acted on the chosen
    // one.
    QMenu menu;
    buildFanBubbleMenu(menu);
    popUpBubbleMenu(menu, view);
}

void SpringMenus::showSpringMenu(FanBubbleView &view)
{
    QMenu menu;
    buildSpringMenu(menu);
    popUpBubbleMenu(menu, view);
}

void SpringMenus::popUpBubbleMenu(QMenu &menu, QWidget &view)
{
    if (menu.actions().isEmpty())
        return;
    // exec runs its own event loop, in which this object or the bubble's view may be destroyed;
    // the guarded pointers turn null if so.
    const QPointer<SpringMenus> self(this);
    const QPointer<QWidget> heldView(&view);
    room.bubbles.bubbleMenuTracking = true;
    // At the view's top-left corner, where the menu hangs from the bubble.
    const QPointer<QAction> chosen = menu.exec(view.mapToGlobal(QPoint(0, 0)));
    // `room` is reached through this object, so nothing of it may be touched once the object has
    // gone.
    if (!self)
        return;
    // Cleared before the item is acted on, and also when the menu was dismissed and `chosen` is
    // null.
    room.bubbles.bubbleMenuTracking = false;
    // Anything may have happened while the menu was open.
    if (chosen && heldView)
        actOnBubbleMenuItem(*chosen);
}
