/*
 * Paints the body of a note reference card: shadow, fill, hover tint, border, then the note symbol
 * with the title. Colours come from m_info when it is present and otherwise from the enclosing
 * text view or the palette. The painter's state is saved after the shadow and restored at the end,
 * so the pressed look and the pens do not leak out.
 */
#include "objects/references/notes/FloatingNoteReferenceView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/values/Rgb.h"
#include "objects/references/frame/CardPainting.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Colours that do not parse draw as a middle grey.
QColor hexColor(const QString &hex, double alpha = 1)
{
    // The sign is stripped before parsing, so a colour may come with or without "#". The alpha is
    // clamped because callers multiply it by an opacity.
    QColor made = Rgb::fromHex(QString(hex).remove(u'#')).value_or(Rgb{0.5, 0.5, 0.5}).toQColor();
    made.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return made;
}

} // namespace

QColor FloatingNoteReferenceView::titleColor() const
{
    // Also colours the inline title editor, so the name looks the same while it is typed. Without
    // info the host's ink is used at 0.55.
    if (m_info)
        return hexColor(m_info->textHex);
    const MirvoTextView *text = enclosingTextView(*this);
    return withOpacity(text ? noteTextColor(*text) : palette().text().color(), 0.55);
}

void FloatingNoteReferenceView::paintContent(QPainter &painter, const QRectF &bodyRect)
{
    const MirvoTextView *text = enclosingTextView(*this);
    const QColor hostInk = text ? noteTextColor(*text) : palette().text().color();
    // This opacity scales only the shadow and the border, not the fill: at 0.5 the shadow has
    // alpha 0.08 and the border 0.12.
    const double opacity = m_info ? m_info->opacity : 1.0;
    QPainterPath body;
    body.addRoundedRect(bodyRect, 16, 16);
    // The shadow: the target's header colour, one point down.
    RoundedFillStamp::fillSmooth(painter, bodyRect.adjusted(-1, 0, 1, 2), 17,
                                 m_info ? hexColor(m_info->headerHex, opacity * 0.16)
                                        : withOpacity(Qt::black, 0.16));
    // The shadow is already drawn, so the pressed look's 0.68 dims the card but not its shadow.
    painter.save();
    if (isPressedLook())
        painter.setOpacity(0.68);
    const QColor fill = m_info
                            ? hexColor(m_info->bodyHex)
                            : withOpacity(floatingObjectAccentColor(*this, overrideColor()), 0.35);
    painter.fillPath(body, fill);
    if (isHovering() && !isPressedLook() && !isDragging() && !isResizing() && !isHoveringHandle()) {
        // Weighted brightness decides the tint: a black fill (0) is lightened with white at 0.08,
        // a white one (1) darkened with black at 0.04.
        const double luminance = 0.299 * fill.redF() + 0.587 * fill.greenF() + 0.114 * fill.blueF();
        painter.fillPath(body, luminance < 0.5 ? withOpacity(Qt::white, 0.08)
                                               : withOpacity(Qt::black, 0.04));
    }
    painter.setPen(QPen(withOpacity(hostInk, opacity * 0.24), 1));
    painter.setBrush(Qt::NoBrush);
    // Insetting by half the pen's width keeps the one-point line inside the body, and the radius
    // shrinks from 16 to 15.5 to follow the same corner.
    painter.drawRoundedRect(bodyRect.adjusted(0.5, 0.5, -0.5, -0.5), 15.5, 15.5);
    // During title editing the editor shows the name, and drawing it here as well would put it
    // under the typed text.
    if (!isEditingNewTitle()) {
        // The note symbol and the title, centred as a group while they fit.
        const QFont font = titleFont();
        const double iconSize = std::clamp(font.pointSizeF() + 2, 12.0, 38.0);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const QString title = displayTitle();
        // Rounding up keeps a title that fits from being elided by a fraction. In a body 200 wide,
        // 180 is available; with an icon of 16 and a title of 80, 102 is needed and the group
        // moves right by 39. A title of 200 is cut to 180 - 16 - 6 = 158 and the icon stays at the
        // left inset.
        double titleWidth = std::ceil(metrics.horizontalAdvance(title));
        const double available = std::max(bodyRect.width() - 20, 0.0);
        const double needed = 6 + iconSize + titleWidth;
        double iconX = bodyRect.left() + 10;
        if (available >= needed)
            iconX += (available - needed) / 2;
        else
            titleWidth = std::max(available - iconSize - 6, 0.0);
        const QColor ink = titleColor();
        CardSymbols::draw(painter, CardSymbols::Symbol::note,
                          {iconX + iconSize / 2, bodyRect.center().y()}, iconSize - 1, ink);
        if (titleWidth > 0) {
            painter.setPen(ink);
            const QRectF line(iconX + iconSize + 6, bodyRect.center().y() - metrics.height() / 2,
                              titleWidth, metrics.height());
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(title, Qt::ElideRight, titleWidth));
        }
    }
    painter.restore();
}
