#include "model/stacks/peek/PeekEntryRoute.h"

namespace PeekEntryRoute {

Route route(Entry entry, const Facts &facts)
{
    const bool toggle = entry == Entry::Toggle;
    const bool immediate = entry == Entry::KeepingDrag;
    const bool boost = entry != Entry::Reveal;
    const Route show{Action::ShowSingleNote, immediate, false, boost};

    // Held down, the shortcut reopens the closed stack even while a member's window is still
    // fading out on close.
    if (facts.inClosedStackOnly && (immediate || !facts.windowVisible))
        return {Action::ReopenClosedStack, immediate};
    if (facts.hasBubble) {
        if (toggle && facts.shownFromBubble && facts.appWasActive && facts.windowShowing)
            return {Action::HideBubblePeek};
        return {Action::ShowSingleNote, immediate, true, boost};
    }
    if (facts.stack == StackKind::Collapsed)
        return {Action::ExpandStack, false, false, false, !immediate, immediate};
    if (facts.stack == StackKind::Expanded)
        return {toggle ? Action::ToggleWholeStack : Action::ShowWholeStack, immediate};
    if (!toggle)
        return show;
    // Pressed from another program the note comes forward; pressed again during its fade it
    // comes back.
    if ((!facts.force && !facts.appWasActive) || facts.hideUnderWay)
        return show;
    if (facts.windowShowing)
        return {Action::HideLooseNote};
    return show;
}

} // namespace PeekEntryRoute
