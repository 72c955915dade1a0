/*
 * Makes the round button's click open a menu of the held actions, then brings the button's hover
 * state up to date once the menu call returns, provided the button still exists.
 */
#include "library/fullpicture/bar/FanCircleActionMenu.h"

#include "library/fullpicture/bar/FanMenu.h"

#include <QtCore/QPointer>

FanCircleActionMenu::FanCircleActionMenu(const QString &glyph, const QString &accessibilityLabel,
                                         double iconSize, double diameter,
                                         QList<FanMenuAction> actions, Scheduler &scheduler,
                                         QWidget *parent)
    : FanCircleActionButton(glyph, accessibilityLabel, {}, iconSize, scheduler, parent, diameter),
      m_actions(std::move(actions))
{
    // The base is built with an empty action, and the one that opens the menu is set here.
    setAction([this] { popUp(); });
}

void FanCircleActionMenu::popUp()
{
    const QPointer<FanCircleActionMenu> self(this);
    popUpFanMenu({m_actions}, std::nullopt);
    // A chosen action may have closed the bar with this button in it.
    if (self)
        self->refreshHovering();
}
