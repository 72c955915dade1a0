/*
 * Takes the fan bubble through the Full Picture's opening, collapse and closing. Opening fades the
 * bubble out, a collapse hands over to the Spring once the picture is hidden, and closing resets
 * the bubble's open state before showing or hiding it.
 */
#include "windows/fan/FanBubbleHost.h"

#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/SpringServices.h"

void FanBubbleHost::fadeOutFanBubbleForFullPicture()
{
    if (m_windows.springServices().isSpringFormed() ||
        m_windows.springServices().isFanParkedForReveal() || !m_fanBubblePanel)
        return;
    const QPointer<FanBubbleHost> self(this);
    fadeFanBubble(0, [self] {
        // Checked again at the end of the fade: if the Full Picture has gone meanwhile, the panel
        // must stay ordered in.
        if (self && self->m_windows.room<FullPicturePresence>().isFullPictureShown() &&
            self->m_fanBubblePanel)
            self->m_fanBubblePanel->orderOut();
    });
}

void FanBubbleHost::collapseFullPictureToFanBubble()
{
    // Read before the hide and captured by value, so the Spring learns how things stood when the
    // collapse began, whatever changes during the fade.
    const bool springIncludedFan = m_windows.springServices().isSpringFormed() &&
                                   m_windows.springServices().springIncludesFan();
    // Makes fanBubbleIsWanted true even with alwaysShowFanBubble off, so an update during the
    // collapse does not hide the bubble.
    m_fanBubbleHeldByCollapse = true;
    m_windows.stopAttachmentAudioPlayback();
    const QPointer<FanBubbleHost> self(this);
    const bool hiding = m_windows.room<FullPictureHost>().hideFullPicture(
        fullPictureCollapseFadeSeconds, [self, springIncludedFan] {
            if (self)
                self->m_windows.springServices().receiveFanCollapse(springIncludedFan);
        });
    if (!hiding)
        m_windows.springServices().receiveFanCollapse(springIncludedFan);
}

void FanBubbleHost::resetFanBubbleOpenState()
{
    if (!m_fanBubblePanel)
        return;
    FanBubbleView &view = m_fanBubblePanel->bubbleView();
    if (!view.isFanOpen())
        return;
    view.setFanOpen(false);
    // In the Spring's anchor mode the view says what the Spring does instead.
    if (!view.isMirvoMode())
        view.updateOpenStateLabel();
}

void FanBubbleHost::fullPictureWillDismiss()
{
    resetFanBubbleOpenState();
    // Forced, because an unforced update sets the alpha to 0 while the Full Picture still counts
    // as shown.
    if (fanBubbleIsWanted())
        updateFanBubble(true);
}

void FanBubbleHost::fanBubbleClosedAfterFullPicture()
{
    resetFanBubbleOpenState();
    if (fanBubbleIsWanted())
        updateFanBubble(false);
    else
        hideFanBubble();
}
