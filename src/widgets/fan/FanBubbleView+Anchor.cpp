/*
 * Switches the bubble between its fan glyph and the anchor's caret, and turns the caret over as a
 * timed run of images. setCaret picks the direction, animateCaret prepares the frames and
 * stepCaretFrame shows them one per timer shot. m_caretUp takes the final direction when a turn
 * starts, so the accessible name is already right while the frames still play.
 */
#include "widgets/fan/FanBubbleView.h"

#include "model/fan/FanCaretShape.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/fan/FanBubbleArtwork.h"

#include <algorithm>

namespace {

QImage restingCaret(bool pointsUp)
{
    return FanBubbleArtwork::caret(FanCaretShape::value(pointsUp));
}

} // namespace

void FanBubbleView::setMirvoMode(bool on)
{
    if (!assignIfChanged(m_isMirvoMode, on))
        return;
    m_fanTimer.cancel();
    // A caret frame still pending would otherwise replace the fan glyph set below.
    m_caretTimer.cancel();
    if (on) {
        m_glyphCenterX = caretCenterX;
        m_caretUp = true;
        setGlyphImage(restingCaret(true));
        applyPressScale(false);
        updateMirvoModeLabel();
        // The anchor shows no tooltip.
        m_bubbleTitle.reset();
    } else {
        m_glyphCenterX = fanGlyphCenterX;
        m_currentFanFrame = 0;
        m_caretUp = false;
        applyPressScale(false);
        showFanGlyph();
        updateOpenStateLabel();
    }
    update();
}

void FanBubbleView::setCaret(bool pointsDown, bool animated)
{
    if (!m_isMirvoMode)
        return;
    const bool up = !pointsDown;
    if (up != m_caretUp) {
        const bool wasUp = m_caretUp;
        m_caretUp = up;
        if (animated) {
            animateCaret(wasUp, up);
        } else {
            m_caretTimer.cancel();
            setGlyphImage(restingCaret(up));
        }
    }
    update();
    updateMirvoModeLabel();
    m_bubbleTitle.reset();
}

bool FanBubbleView::isCaretTurning() const
{
    return m_caretTimer.isPending();
}

void FanBubbleView::animateCaret(bool fromUp, bool toUp)
{
    m_caretTimer.cancel();
    if (AccessibilitySettings::reduceMotion())
        return setGlyphImage(restingCaret(toUp));
    m_caretFrames = makeCaretFrames(fromUp, toUp);
    m_caretFrameIdx = 0;
    // The first frame waits one interval too, so the run lasts caretTurnSeconds in all: 8 frames
    // would take an eighth of it each. The max keeps an empty list from dividing by zero.
    stepCaretFrame(caretTurnSeconds / std::max<qsizetype>(m_caretFrames.size(), 1));
}

QList<QImage> FanBubbleView::makeCaretFrames(bool fromUp, bool toUp) const
{
    QList<QImage> frames;
    for (const double value : FanCaretShape::turnValues(fromUp, toUp, caretTurnSteps))
        frames.append(FanBubbleArtwork::caret(value));
    return frames;
}

void FanBubbleView::stepCaretFrame(double interval)
{
    m_caretTimer = scheduler().schedule(Clock::seconds(interval), this, [this, interval] {
        if (m_caretFrameIdx >= m_caretFrames.size())
            return;
        setGlyphImage(m_caretFrames[m_caretFrameIdx++]);
        if (m_caretFrameIdx < m_caretFrames.size())
            stepCaretFrame(interval);
    });
}

void FanBubbleView::updateMirvoModeLabel()
{
    if (!m_isMirvoMode)
        return;
    // With the caret up and a count of 3 this reads "Mirvo: spring notes back out, 3 bubbles"; at
    // zero the count is left out.
    QString text = m_caretUp ? tr("Mirvo: spring notes back out") : tr("Mirvo: fold notes back in");
    if (m_springCount > 0)
        text += QStringLiteral(", ") + tr("%1 bubbles").arg(m_springCount);
    updateAccessibleName(text);
}
