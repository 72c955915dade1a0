/*
 * Chooses the collection bits for a stack's chrome panels and reads or stores them through
 * WindowLevelFlags, so a caller computes a value here and then hands it to setBehaviour.
 */
#include "windows/services/StackChromeSpaces.h"

#include "platform/desktop/VirtualDesktops.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/WindowLevelFlags.h"

namespace StackChromeSpaces {

using namespace CollectionBehavior;

namespace {

constexpr quint64 everyDesktop =
    canJoinAllSpaces | transient | fullScreenAuxiliary | canJoinAllApplications;

} // namespace

quint64 panelBehaviour(bool allDesktops)
{
    // The two choices share only fullScreenAuxiliary: 0x40109 & 0x104 is 0x100, so managed and
    // transient are never set together.
    return allDesktops ? everyDesktop : managed | fullScreenAuxiliary;
}

quint64 titleEditorBehaviour(bool allDesktops)
{
    return allDesktops ? everyDesktop : transient | fullScreenAuxiliary;
}

quint64 newBarBehaviour()
{
    return transient | fullScreenAuxiliary;
}

quint64 behaviour(const QWidget &panel)
{
    return WindowLevelFlags::collectionBehavior(panel);
}

void setBehaviour(QWidget &panel, quint64 behaviour)
{
    WindowLevelFlags::setCollectionBehavior(panel, behaviour, VirtualDesktops::system());
}

} // namespace StackChromeSpaces
