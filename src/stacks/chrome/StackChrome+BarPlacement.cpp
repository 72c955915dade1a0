/*
 * Works out where a pile's stack bar goes, and takes the bar away either at once or by a fade.
 * Both ways out drop the action rail first, then empty the stack's bar field before dealing with
 * the panel, so the stack counts as having no bar from that moment. Removal also takes down the
 * handle and member strips, while the fade-out leaves those alone.
 */
#include "stacks/chrome/StackChrome.h"

#include "model/stacks/StackBarPlacement.h"
#include "model/values/ScreenLayout.h"
#include "model/values/TimingCurves.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/flight/StackFlights.h"
#include "widgets/ScheduledTween.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QPointer>
#include <QtCore/QSizeF>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr double unstackFadeSeconds = 0.18;
// A horizontal bar sinks this far (points) as it fades.
constexpr double fadeSink = 6;
// Names the fade among the bar's children, so no field has to track it. It must differ from the
// name of the frame slide, or starting a fade would end a slide.
constexpr auto fadeTweenName = "stackBarFade";

Size sizeOf(const QSizeF &size)
{
    return {size.width(), size.height()};
}

} // namespace

StackBarPlacement::Placement StackChrome::stackBarPlacement(const StackBarPanel &bar,
                                                            const std::optional<ScreenInfo> &screen,
                                                            bool verticalLock,
                                                            const Rect &pile) const
{
    const std::optional<ScreenInfo> shown = screen ? screen : room.windows.screens().mainScreen();
    const Rect visible = shown ? shown->visibleFrame : pile;
    const StackBarView &view = bar.barView();
    // Both fitted sizes go in, horizontal first and vertical second, because the result carries
    // the orientation as well as the origin.
    return StackBarPlacement::place(pile, visible, sizeOf(view.cachedFittingSize(false)),
                                    sizeOf(view.cachedFittingSize(true)), verticalLock);
}

// Works with or without a bar: only the bar's own discard depends on there being one.
void StackChrome::removeStackChrome(NoteStack &stack)
{
    m_peers.discardActionRail(stack);
    if (StackBarPanel *bar = std::exchange(stack.chrome.stackBarPanel, nullptr))
        ChromePanelUpkeep::discard(*bar);
    room.registry.stackStrips().removeHandleStrip(stack);
    room.registry.stackStrips().removeMemberStrips(stack);
}

void StackChrome::fadeOutStackBar(NoteStack &stack)
{
    m_peers.discardActionRail(stack);
    // A refresh during the fade makes a new bar beside this one.
    const QPointer<StackBarPanel> bar = std::exchange(stack.chrome.stackBarPanel, nullptr);
    if (!bar)
        return;
    ChromePanelUpkeep::detachUnlessParentIs(*bar);
    // Held weakly, because the stack may be destroyed during the 0.18 s fade, and its destroyed
    // signal deletes the bar.
    const auto putAway = [bar] {
        if (bar)
            ChromePanelUpkeep::discard(*bar);
    };
    if (room.flights.reduceMotion())
        putAway();
    else
        fadeStackBar(*bar, unstackFadeSeconds, putAway);
}

void StackChrome::fadeStackBar(StackBarPanel &bar, double seconds, std::function<void()> done)
{
    // A new fade replaces a running one where it stands.
    delete bar.findChild<ScheduledTween *>(QLatin1String(fadeTweenName),
                                           Qt::FindDirectChildrenOnly);
    const QPointer<StackBarPanel> panel(&bar);
    const double fromOpacity = bar.windowOpacity();
    // Starts from the view's present offset, so a fade that replaces another does not jump back to
    // the top.
    const double fromSink = bar.barView().y();
    const double toSink = bar.barView().isVertical() ? 0 : fadeSink;
    const auto apply = [panel, fromOpacity, fromSink, toSink](double progress) {
        if (!panel)
            return;
        // From opacity 0.8 and offset 0, a horizontal bar at progress 0.5 has opacity 0.4 and
        // offset 3.
        panel->setWindowOpacity(fromOpacity * (1 - progress));
        // Screen space is y-up: sinking moves the view down inside its panel.
        panel->barView().move(0, int(std::lround(fromSink + (toSink - fromSink) * progress)));
    };
    // Here `done` runs before this method returns, so the caller must expect the panel to be put
    // away already by then.
    if (seconds <= 0) {
        apply(1);
        if (done)
            done();
        return;
    }
    auto *tween = new ScheduledTween(room.windows.scheduler(), apply, &bar);
    tween->setObjectName(QLatin1String(fadeTweenName));
    tween->start(0, 1, seconds, easeInCurve(), [tween, done = std::move(done)] {
        // Deleted later, since this callback belongs to the tween that is still running it.
        tween->deleteLater();
        if (done)
            done();
    });
}
