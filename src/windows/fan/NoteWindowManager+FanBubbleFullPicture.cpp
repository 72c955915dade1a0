/*
 * Hands the screen over between the Full Picture and the bubble: the bubble fades out when the
 * Full Picture takes over, and comes back when it collapses or closes. A close passes through here
 * twice, once as it begins and once after it, and both times the open state is cleared before the
 * bubble is updated.
 */
#include "windows/manager/NoteWindowManager.h"

#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/StackServices.h"

void NoteWindowManager::fadeOutFanBubbleForFullPicture()
{
    if (stack().isSpringFormed() || stack().isFanParkedForReveal() || !m_fanBubblePanel)
        return;
    const QPointer<NoteWindowManager> self(this);
    fadeFanBubble(0, [self] {
        // The fade takes time, and the Full Picture may have closed meanwhile; ordering the panel
        // out then would hide a bubble that is wanted again.
        if (self && self->isFullPictureShown() && self->m_fanBubblePanel)
            self->m_fanBubblePanel->orderOut();
    });
}

void NoteWindowManager::collapseFullPictureToFanBubble()
{
    // Read before the hide starts and captured by value, so both paths below report the Spring as
    // it was at the collapse.
    const bool springIncludedFan = stack().isSpringFormed() && stack().springIncludesFan();
    // Set before the hide, so the bubble already counts as wanted when the dismissal asks.
    m_fanBubbleHeldByCollapse = true;
    stopAttachmentAudioPlayback();
    const QPointer<NoteWindowManager> self(this);
    const bool hiding = hideFullPicture(fullPictureCollapseFadeSeconds, [self, springIncludedFan] {
        if (self)
            self->stack().receiveFanCollapse(springIncludedFan);
    });
    // No hide began, so the stack is told directly instead of after the fade.
    if (!hiding)
        stack().receiveFanCollapse(springIncludedFan);
}

void NoteWindowManager::tellFullPictureSpringEnabled(bool enabled)
{
    if (m_fullPictureController)
        m_fullPictureController->setSpringEnabled(enabled);
}

void NoteWindowManager::resetFanBubbleOpenState()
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

void NoteWindowManager::fullPictureWillDismiss()
{
    resetFanBubbleOpenState();
    if (fanBubbleIsWanted())
        updateFanBubble(true);
}

void NoteWindowManager::fanBubbleClosedAfterFullPicture()
{
    resetFanBubbleOpenState();
    if (fanBubbleIsWanted())
        updateFanBubble(false);
    else
        hideFanBubble();
}
