#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/HoverHitStep.h"
#include "platform/desktop/windows/WindowStack.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackWindowInspector.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/opacity/FadedWindow.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// The live walk looks through at most this many of our windows that let the pointer through.
constexpr int hoverMostPassThroughWindows = 16;
// A window list younger than this is used as it is; an older one is read again.
constexpr double hoverWindowListFreshSeconds = 0.25;

// No program here is known to lay an overlay over the desktop that the pointer passes through.
bool hoverKnowsNoPassThroughOverlays(const StackedWindow &)
{
    return false;
}

bool hoverLetsPointerThrough(const QWidget &window)
{
    return window.testAttribute(Qt::WA_TransparentForMouseEvents) ||
           window.windowFlags().testFlag(Qt::WindowTransparentForInput);
}

// One of our windows at the pointer. The list test passes unseen over a window that is hidden,
// minimised or faded to nothing: the list may have been read before it went.
std::optional<HoverHitStep> hoverStepOfOwnWindow(const PileHover &hover,
                                                 const StackedWindow &listed,
                                                 const NoteStack &stack, bool fromList)
{
    const QWidget *window = StackWindowInspector::windowWithNativeID(listed.id);
    if (fromList && window &&
        (!window->isVisible() || window->isMinimized() ||
         window->windowOpacity() <= FadedWindow::fadedOutAlpha))
        return std::nullopt;
    if (listed.kind == StackedWindow::Kind::Ignored || (window && hoverLetsPointerThrough(*window)))
        return HoverHitStep::PassThrough;
    return window && hover.windowBelongsToStack(*window, stack) ? HoverHitStep::StackWindow
                                                                : HoverHitStep::Blocked;
}

bool hoverIsOwnWindow(const StackedWindow &window)
{
    return window.kind == StackedWindow::Kind::Own || window.kind == StackedWindow::Kind::Ignored;
}

// In the live walk another program's window covers however high it is raised; the desktop never
// does.
HoverHitStep hoverLiveStep(const PileHover &hover, const StackedWindow &window,
                           const NoteStack &stack)
{
    if (hoverIsOwnWindow(window))
        return *hoverStepOfOwnWindow(hover, window, stack, false);
    return window.kind == StackedWindow::Kind::Desktop ? HoverHitStep::Desktop
                                                       : HoverHitStep::Blocked;
}

} // namespace

bool PileHover::hoverHitTest(const NoteStack &stack, Point point) const
{
    if (!isApplicationPresent())
        return false;
    const std::optional<WindowStack> desktop = room.windows.desktopWindowStack();
    if (!desktop)
        return true;
    QList<HoverHitStep> steps;
    int passedThrough = 0;
    for (const StackedWindow &window : desktop->windows()) {
        if (!window.frame.contains(point))
            continue;
        const HoverHitStep step = hoverLiveStep(*this, window, stack);
        steps.append(step);
        if (step != HoverHitStep::PassThrough || ++passedThrough == hoverMostPassThroughWindows)
            break;
    }
    return hoverStepsReachStack(steps);
}

bool PileHover::pileHoverHitTestByWindowList(const NoteStack &stack, Point point) const
{
    if (!isApplicationPresent())
        return false;
    if (const std::optional<Rect> area = room.registry.pileGeometry().pileHoverRect(stack);
        area && !area->contains(point))
        return false;
    const std::optional<WindowStack> &list = hoverWindowSnapshots();
    if (!list)
        return true;
    // A list without even our own windows tells nothing; the live test decides then.
    if (list->windows().isEmpty())
        return false;
    QList<HoverHitStep> steps;
    for (const StackedWindow &window : list->windows()) {
        if (!window.frame.contains(point))
            continue;
        const std::optional<HoverHitStep> step =
            hoverIsOwnWindow(window)
                ? hoverStepOfOwnWindow(*this, window, stack, true)
                : classifyForeignHoverWindow(window, hoverKnowsNoPassThroughOverlays);
        if (!step)
            continue;
        steps.append(*step);
        if (*step != HoverHitStep::PassThrough)
            break;
    }
    return hoverStepsReachStack(steps);
}

bool PileHover::windowBelongsToStack(const QWidget &window, const NoteStack &stack) const
{
    const auto isMemberWindow = [&](const QWindow *native) {
        return std::any_of(stack.orderedNoteIDs.cbegin(), stack.orderedNoteIDs.cend(),
                           [&](const QUuid &noteID) {
                               const QWidget *member = room.windows.noteWindowWidget(noteID);
                               return member && member->windowHandle() == native;
                           });
    };
    const NoteStackChromeState &chrome = stack.chrome;
    const QList<const QWidget *> panels = {
        chrome.stackActionRailPanel.data(), chrome.stackBarPanel.data(),
        chrome.handleStripPanel.data(), chrome.titleEditorPanel.data()};
    if (panels.contains(&window) ||
        std::any_of(chrome.memberStripPanels.cbegin(), chrome.memberStripPanels.cend(),
                    [&](const auto &strip) { return strip.data() == &window; }))
        return true;
    const QWindow *native = window.windowHandle();
    if (!native)
        return false;
    if (isMemberWindow(native))
        return true;
    // A chip or title rail beside a member hangs off that member's window, perhaps through
    // other windows.
    if (!qobject_cast<const StackPeekActionsPanel *>(&window))
        return false;
    for (const QWindow *ancestor = native->transientParent(); ancestor;
         ancestor = ancestor->transientParent()) {
        if (isMemberWindow(ancestor))
            return true;
    }
    return false;
}

const std::optional<WindowStack> &PileHover::hoverWindowSnapshots() const
{
    const double now = room.registry.mediaTime();
    // Read on this thread in one round trip, so no older list is ever used.
    if (!room.hover.windowListReadAt ||
        now - *room.hover.windowListReadAt >= hoverWindowListFreshSeconds) {
        room.hover.windowList = room.windows.desktopWindowStack();
        room.hover.windowListReadAt = now;
    }
    return room.hover.windowList;
}
