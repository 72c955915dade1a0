/*
 * Builds the fan bubble windows that serve as the Spring's anchor or mirrors, and finds the
 * display under such a window. The role changes only the object name and title. A panel may be
 * deleted before its owner, since the connection that would delete it ends with it.
 */
#include "stacks/spring/SpringAnchorPanels.h"

#include "platform/desktop/VirtualDesktops.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

namespace SpringAnchorPanels {

FanBubblePanel *make(StackWindowServices &windows, QObject &owner, Role role,
                     std::function<void()> onTap, std::function<void(Point)> onMoved)
{
    auto *panel = new FanBubblePanel(std::move(onTap), std::move(onMoved), windows.scheduler(),
                                     VirtualDesktops::system());
    const bool anchor = role == Role::anchor;
    panel->setObjectName(anchor ? QStringLiteral("spring-anchor-panel")
                                : QStringLiteral("spring-mirror-panel"));
    panel->setWindowTitle(anchor ? QStringLiteral("Mirvo Spring")
                                 : QStringLiteral("Mirvo Spring mirror"));
    panel->bubbleView().setMirvoMode(true);
    // Nothing else owns these windows.
    QObject::connect(&owner, &QObject::destroyed, panel, [panel] { delete panel; });
    return panel;
}

std::optional<ScreenInfo> screenOf(StackWindowServices &windows, const Rect &frame)
{
    const ScreenLayout layout{windows.connectedScreens(), std::nullopt, {}};
    // The index counts in the frames of this one layout, so the display is read from the same
    // layout and not from a second query, which might differ.
    const std::optional<qsizetype> index =
        windows.screenIndexForFrame(layout.frames(), std::nullopt, frame);
    if (!index || *index < 0 || *index >= layout.screens.size())
        return std::nullopt;
    return layout.screens.at(*index);
}

} // namespace SpringAnchorPanels
