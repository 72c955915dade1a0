/*
 * Paints a reference card in layers: the kind's own content, then the caption and badges, then the
 * selection ring and handles. paintObject moves the painter to the frame's corner once, and the
 * later steps work in frame coordinates from there. Note dimming covers the first two layers only,
 * so the save and restore around them must stay in place. paintSurface is a helper that draws a
 * standard card body.
 */
#include "objects/references/frame/ReferenceCardFrameView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/references/frame/CardPainting.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double selectionRingGrowth = 2;
// Matches the largest corner paintSurface draws, 14, grown by the ring's 2, so the ring runs
// parallel to such a body.
constexpr double selectionRingRadius = 16;
constexpr double captionPoints = 11;

} // namespace

FloatingObjectPalette ReferenceCardFrameView::cardPalette() const
{
    return floatingObjectPalette(*this, overrideColor());
}

void ReferenceCardFrameView::paintObject(QPainter &painter)
{
    const MirvoTextView *text = enclosingTextView(*this);
    const Rect body = bodyInFrame();
    painter.setRenderHint(QPainter::Antialiasing);
    // Done before the save, so the shift outlasts the restore and paintSelection still draws in
    // frame coordinates.
    painter.translate(frameInWidget().topLeft());
    painter.save();
    // Multiplies instead of replacing, so an opacity already set on the painter is kept.
    painter.setOpacity(painter.opacity() * (text ? noteTextOpacity(*text) : 1.0));
    paintContent(painter, body.toQRectF());
    paintBadgesAndCaption(painter, body);
    painter.restore();
    // The selection is never dimmed with the note's text.
    if (isSelected())
        paintSelection(painter, body);
}

void ReferenceCardFrameView::paintSurface(QPainter &painter, const QRectF &bodyRect,
                                          const FloatingObjectPalette &colors)
{
    // Half the height, at most 14: a body 20 high gets 10 and so becomes a pill, one 40 high gets
    // 14.
    const double radius = std::min(bodyRect.height() / 2, 14.0);
    const QPainterPath body = fillCardBody(painter, bodyRect, radius, colors.surface);
    painter.setPen(QPen(colors.surface.border.toQColor(), 1));
    painter.drawPath(body);
    // The highlight lies 1.5 inside the border, so its radius is smaller by the same amount: 14
    // gives 12.5. A body 6 high would give 1.5 and is held at 2.
    const double inner = std::max(radius - 1.5, 2.0);
    painter.setPen(QPen(colors.surface.innerHighlight.toQColor(), 1));
    painter.drawRoundedRect(bodyRect.adjusted(1.5, 1.5, -1.5, -1.5), inner, inner);
}

void ReferenceCardFrameView::paintBadgesAndCaption(QPainter &painter, const Rect &body)
{
    const std::optional<QString> shown = caption();
    // The line is absent when the geometry has no place for a caption. The caption is also left
    // out while it is being edited, so it isn't drawn behind the editor.
    if (const auto line = ReferenceCardGeometry::captionLineRect(m_frameValues, frame().size, marks());
        line && !isEditingCaption() && shown && !shown->isEmpty()) {
        QColor ink = floatingObjectAccentColor(*this, overrideColor());
        ink.setAlphaF(0.7f);
        painter.setPen(ink);
        painter.setFont(Fonts::system(captionPoints));
        // The metrics come from the font set just before, so the cut is measured in the size that
        // is drawn.
        painter.drawText(line->toQRectF(), Qt::AlignCenter,
                         painter.fontMetrics().elidedText(*shown, Qt::ElideRight,
                                                          int(line->width())));
    }
    const MirvoTextView *text = enclosingTextView(*this);
    const QColor badgeColor = text ? noteTextColor(*text) : palette().text().color();
    painter.save();
    // The title strip's fade multiplies the note's dimming: 0.8 and 0.5 leave the badges at 0.4.
    // It applies to both badges and ends at the restore, so the caption above is not affected.
    if (text && titleStripForObjects(*text).floatingBadgeDragAlpha() < 0.999)
        painter.setOpacity(painter.opacity() *
                           titleStripForObjects(*text).floatingBadgeDragAlpha());
    if (const auto reminder = ReferenceCardGeometry::reminderBadgeRect(m_frameValues, body, marks()))
        FloatingObjectDrawing::drawReminderBadge(painter, reminder->toQRectF(),
                                                 m_pressedBadge == ReferenceCardPart::reminderBadge);
    if (const auto footnote = ReferenceCardGeometry::footnoteBadgeRect(m_frameValues, body, marks()))
        FloatingFootnoteBadgeView::drawBadgeCircle(
            painter, badgeColor, m_pressedBadge == ReferenceCardPart::footnoteBadge,
            footnote->toQRectF());
    painter.restore();
}

void ReferenceCardFrameView::paintSelection(QPainter &painter, const Rect &body)
{
    QColor ring = cardPalette().selection.toQColor();
    ring.setAlphaF(0.86f);
    const QRectF grown = body.toQRectF().adjusted(-selectionRingGrowth, -selectionRingGrowth,
                                                  selectionRingGrowth, selectionRingGrowth);
    painter.setPen(QPen(ring, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(grown, selectionRingRadius, selectionRingRadius);
    // Kinds whose frame values give no handle size get the ring alone.
    if (m_frameValues.cornerHandle <= 0)
        return;
    ring.setAlphaF(0.9f);
    FloatingObjectDrawing::drawCornerHandles(painter, ring, body.toQRectF(),
                                             m_frameValues.cornerHandle);
}
