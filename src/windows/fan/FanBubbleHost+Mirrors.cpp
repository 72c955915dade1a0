/*
 * Repeats the main fan bubble on the other displays. layoutFanBubble does the whole job on each
 * call: it decides whether mirrors are due, takes them all down if not, and otherwise fits their
 * number to the displays and gives each its colour and place again. It therefore has to run after
 * any change to the main bubble's place, colour or visibility. A tap on a mirror toggles the Full
 * Picture.
 */
#include "windows/fan/FanBubbleHost.h"

#include "model/fan/FanBubbleColor.h"
#include "model/fan/FanBubblePlacement.h"
#include "model/placement/NotePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/VirtualDesktops.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleFade.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/SpringServices.h"

namespace {

// The display the panel mostly lies on.
std::optional<ScreenInfo> screenOfPanel(const FanBubblePanel &panel, const ScreenLayout &layout)
{
    const std::optional<qsizetype> index =
        NotePlacement::screenIndexForFrame(layout.frames(), std::nullopt, panel.frame());
    return index ? std::optional(layout.screens.at(*index)) : std::nullopt;
}

// A bubble fading in counts as shown already, so its mirrors come with it.
bool isShownClearly(const FanBubblePanel &panel)
{
    // The target outranks the present alpha: fading in at 0.1 towards 1 counts as shown, fading
    // out at 0.9 towards 0 does not. With no fade running the alpha itself decides, and exactly
    // 0.5 is not enough.
    return panel.isOrderedIn() && FanBubbleFade::target(panel).value_or(panel.alpha()) > 0.5;
}

} // namespace

void FanBubbleHost::layoutFanBubble()
{
    FanBubblePanel *panel = m_fanBubblePanel;
    const ScreenLayout layout = m_windows.screens();
    std::optional<ScreenInfo> own;
    // Tests the preference and not fanBubbleIsWanted, so a bubble held only by a collapse gets no
    // mirrors. `own` also stays empty when no display is found for the panel.
    if (panel && m_store.preferences().alwaysShowFanBubble &&
        !m_windows.springServices().isSpringFormed() &&
        !m_windows.springServices().isFanParkedForReveal() &&
        !m_windows.room<FullPicturePresence>().isFullPictureShown() && isShownClearly(*panel))
        own = screenOfPanel(*panel, layout);
    if (!own) {
        takeDownFanMirrors();
        return;
    }

    const QList<ScreenInfo> others = fanMirrorScreens(layout.screens, *own);
    // Existing mirrors are reused by position: with two other displays and one mirror, one is
    // added; when a display goes, the last is taken down. A mirror may thus serve a different
    // display than before, which is why colour and origin are set on each pass.
    while (m_fanMirrorPanels.size() < others.size())
        m_fanMirrorPanels.append(makeFanMirrorPanel());
    while (m_fanMirrorPanels.size() > others.size())
        takeDownFanMirror(m_fanMirrorPanels.takeLast());

    const FanBubbleColor colour = fanBubbleColor();
    for (qsizetype i = 0; i < others.size(); ++i) {
        FanBubblePanel &mirror = *m_fanMirrorPanels.at(i);
        applyFanBubbleTheme(mirror, colour);
        mirror.setOrigin(
            fanMirrorOrigin(panel->origin(), own->visibleFrame, others.at(i).visibleFrame));
        mirror.orderFront();
    }
}

FanBubblePanel *FanBubbleHost::makeFanMirrorPanel()
{
    const QPointer<FanBubbleHost> self(this);
    // The empty second callback is the one the main bubble uses to store its origin; a mirror has
    // no place of its own to remember.
    auto *mirror = new FanBubblePanel(
        [self] {
            if (self)
                self->m_windows.room<FullPictureHost>().toggleFullPicture();
        },
        {}, m_scheduler, VirtualDesktops::system());
    // A mirror stays where the main bubble puts it.
    mirror->bubbleView().callbacks().clampDragOrigin = [held = QPointer(mirror)](Point proposed) {
        return held ? held->origin() : proposed;
    };
    return mirror;
}

void FanBubbleHost::takeDownFanMirror(FanBubblePanel *mirror)
{
    // Its order-out takes the bubble tooltip down with it when the mirror holds it.
    mirror->orderOut();
    // Deferred, so a takedown reached from inside the mirror's own tap callback does not delete it
    // under that call.
    mirror->deleteLater();
}

void FanBubbleHost::takeDownFanMirrors()
{
    for (FanBubblePanel *mirror : std::as_const(m_fanMirrorPanels))
        takeDownFanMirror(mirror);
    // The panels are only waiting for deletion now; left in the list, the next layout would reuse
    // them.
    m_fanMirrorPanels.clear();
}
