/*
 * Keeps one mirror of the fan bubble on each of the displays that fanMirrorScreens picks, and
 * takes the mirrors down when the main bubble is not clearly shown or something else has its
 * place. Each layout starts from the main panel's current origin and display, matches the number
 * of mirrors to the displays, then colours, places and shows them. It can be repeated at will,
 * since existing mirrors are reused.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/fan/FanBubblePlacement.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/VirtualDesktops.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleFade.h"
#include "model/placement/NotePlacement.h"
#include "windows/services/StackServices.h"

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
    // The fade's target counts before the present alpha: at 0.2 on the way to 1 the panel is
    // shown, at 0.9 on the way to 0 it is not. Without a fade the alpha itself decides.
    return panel.isOrderedIn() && FanBubbleFade::target(panel).value_or(panel.alpha()) > 0.5;
}

} // namespace

void NoteWindowManager::layoutFanBubble()
{
    FanBubblePanel *panel = m_fanBubblePanel;
    const ScreenLayout layout = screens();
    std::optional<ScreenInfo> own;
    // If one condition fails, or the panel lies on no display, own stays empty and the mirrors go.
    if (panel && m_store.preferences().alwaysShowFanBubble && !stack().isSpringFormed() &&
        !stack().isFanParkedForReveal() && !isFullPictureShown() && isShownClearly(*panel))
        own = screenOfPanel(*panel, layout);
    if (!own) {
        takeDownFanMirrors();
        return;
    }

    const QList<ScreenInfo> others = fanMirrorScreens(layout.screens, *own);
    // Only the difference is made or removed: with one mirror and three other displays two are
    // added; with three mirrors and one display two are taken from the end.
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

FanBubblePanel *NoteWindowManager::makeFanMirrorPanel()
{
    const QPointer<NoteWindowManager> self(this);
    // A tap on a mirror toggles the Full Picture directly, without the tour's say that
    // fanBubbleTapped gives it.
    auto *mirror = new FanBubblePanel(
        [self] {
            if (self)
                self->toggleFullPicture();
        },
        {}, m_scheduler, VirtualDesktops::system());
    // A mirror stays where the main bubble puts it.
    mirror->bubbleView().callbacks().clampDragOrigin = [held = QPointer(mirror)](Point proposed) {
        return held ? held->origin() : proposed;
    };
    return mirror;
}

void NoteWindowManager::takeDownFanMirror(FanBubblePanel *mirror)
{
    // Its order-out takes the bubble tooltip down with it when the mirror holds it.
    mirror->orderOut();
    // Deleted from the event loop, because the mirror's own tap may have led here and its handler
    // would still be running.
    mirror->deleteLater();
}

void NoteWindowManager::takeDownFanMirrors()
{
    for (FanBubblePanel *mirror : std::as_const(m_fanMirrorPanels))
        takeDownFanMirror(mirror);
    // The list holds plain pointers, so it must not keep mirrors that are due for deletion.
    m_fanMirrorPanels.clear();
}
