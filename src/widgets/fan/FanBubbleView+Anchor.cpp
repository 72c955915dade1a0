#include "widgets/fan/FanBubbleView.h"

// Skeleton: anchor mode and the caret come next.
void FanBubbleView::setMirvoMode(bool on) { m_isMirvoMode = on; }
void FanBubbleView::setCaret(bool pointsDown, bool)
{
    if (m_isMirvoMode)
        m_caretUp = !pointsDown;
}
bool FanBubbleView::isCaretTurning() const { return false; }
void FanBubbleView::updateMirvoModeLabel() {}
