/*
 * Lays a painted sheet over a note, its visibility driven by a shared cover state. The state's
 * changed signal runs followState, which shows or hides the widget, while setColors only stores
 * the palette and asks for a repaint, so paintEvent reads everything from m_colors.
 */
#include "windows/window/StackFadeContentCover.h"

#include "model/appearance/ColorMath.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/shapes/ContinuousRoundedRect.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NotePaperPainter.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

StackFadeContentCover::StackFadeContentCover(NoteContentCoverState *state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (state)
        connect(state, &NoteContentCoverState::changed, this, &StackFadeContentCover::followState);
    // The state may already be visible before the first signal. Without a state this hides the
    // widget explicitly, so showing the parent does not bring it up.
    followState();
}

void StackFadeContentCover::setColors(const Colors &colors)
{
    if (assignIfChanged(m_colors, colors))
        update();
}

void StackFadeContentCover::followState()
{
    setVisible(m_state && m_state->isVisible());
    if (isVisible())
        raise();
}

void StackFadeContentCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());

    painter.save();
    // Nothing over the title band; solid paper below it.
    painter.setClipRect(bounds.adjusted(0, standardTitleBandHeight, 0, 0));
    // The gradient spans the full height, not just the clipped part: in a window 467.5 high the
    // paper starts 10% of the way from header to bottom colour.
    QLinearGradient paper(bounds.center().x(), bounds.top(), bounds.center().x(), bounds.bottom());
    paper.setColorAt(0, ColorMath::colorFromHex(m_colors.headerHex).toQColor());
    paper.setColorAt(1, ColorMath::colorFromHex(m_colors.bottomHex).toQColor());
    painter.fillPath(continuousRoundedRect(bounds, PaperStyle::cornerRadius), paper);
    // Lifts the clip, so the chrome below is painted around the title band too.
    painter.restore();

    const Rgb resolved = ColorMath::colorFromHex(m_colors.resolvedBorderHex);
    const Rgb border =
        m_colors.isRenderingDark
            ? ColorMath::blend(resolved, ColorMath::colorFromHex(m_colors.properBorderHex), 0.32)
            : resolved;
    NotePaperPainter::paintChrome(painter, bounds, {border, 1, m_colors.flatBorder, false, {}});
}
