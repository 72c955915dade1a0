/*
 * Paints the parts of a text box that are not child widgets: border, title band, title and
 * caption, then the selection outline with its corner handles. All but the selection fades with
 * the note's text and is left out when the box lies behind that text. Title and caption are also
 * left out while they are being edited. Colours are worked out on request from the record, the
 * host's paper and the accent, so a change needs only a repaint.
 */
#include "objects/text/FloatingTextBoxView.h"

#include "editor/host/FloatingAccentColor.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/color/ObjectColorController.h"
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/text/FloatingTextBoxControlsView.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/TextBoxHost.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace {

// Scales the colour's own alpha rather than replacing it: a colour at 0.5 with 0.24 ends at 0.12.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

std::optional<QColor> FloatingTextBoxView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_record).ownColor();
}

FloatingObjectPalette FloatingTextBoxView::objectPalette() const
{
    // Without a host the paper stays unset and the palette is built without it.
    const std::optional<QColor> paper = m_host ? m_host->notePaperColor() : std::nullopt;
    const std::optional<QColor> own = overrideColor();
    return FloatingObjectPalette::forView(
        {own ? std::optional(Rgb::fromQColor(*own)) : std::nullopt,
         Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor())),
         ObjectViewColors::NoteText{paper ? std::optional(Rgb::fromQColor(*paper)) : std::nullopt,
                                    std::nullopt}});
}

QColor FloatingTextBoxView::paletteControlColor() const
{
    return objectPalette().control.toQColor();
}

void FloatingTextBoxView::paintObject(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    if (!m_record.isBehindText) {
        // The box's own widgets fade with the note's text as what is drawn here does.
        const double textOpacity = m_host ? std::clamp(m_host->noteTextOpacity(), 0.0, 1.0) : 1.0;
        // Each part is dereferenced, so all five must exist before the first paint in front of the
        // text.
        for (QWidget *part : std::initializer_list<QWidget *>{m_editor, m_titleEditor, m_controls,
                                                              m_footnoteBadge, m_reminderBadge})
            WidgetOpacity::set(*part, textOpacity);
        painter.save();
        // Multiplied, so a fade already on the painter is kept: 0.5 with a text opacity of 0.8
        // gives 0.4. The restore below keeps it off the selection.
        painter.setOpacity(painter.opacity() * textOpacity);
        if (m_record.hasBorder) {
            const QPainterPath outline = roundedRect(body, 6);
            painter.fillPath(outline, withAlpha(m_textColor, 0.06));
            painter.setPen(QPen(withAlpha(m_textColor, 0.24), 1));
            painter.drawPath(outline);
        }
        if (!m_editingTitle && m_record.title && !m_record.title->isEmpty()) {
            // Drawn before the title so that the text lies on top of the band.
            drawTitleBand(painter);
            const QRectF title = toWidget(titleRect());
            if (title.width() > 0) {
                painter.setFont(Fonts::system(15, QFont::DemiBold));
                painter.setPen(withAlpha(m_textColor, 0.9));
                painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                                 painter.fontMetrics().elidedText(*m_record.title, Qt::ElideRight,
                                                                  int(title.width())));
            }
        }
        const QRectF caption = toWidget(captionRect());
        if (!m_editingCaption && m_record.caption && !m_record.caption->isEmpty() &&
            caption.width() > 0 && caption.height() > 0) {
            // Set before eliding, because fontMetrics measures with the painter's current font.
            painter.setFont(Fonts::system(11));
            painter.setPen(m_textColor);
            // Eliding works on a single line, so line breaks become spaces in a copy and the
            // record keeps its own. The limit is two lines' worth: a 120-wide caption is cut at
            // 240, then wrapped.
            const QString shown = painter.fontMetrics().elidedText(
                QString(*m_record.caption).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                Qt::ElideRight, int(caption.width()) * 2);
            painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
        }
        painter.restore();
    }
    if (!isSelected())
        return;
    const QColor selection = objectPalette().selection.toQColor();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(selection, 1.5));
    // One point outside the body with radius 7 instead of 6, so the curve runs parallel to the
    // border.
    painter.drawPath(roundedRect(body.adjusted(-1, -1, 1, 1), 7));
    for (const Corner corner : allCorners) {
        painter.setBrush(Qt::white);
        // The local body is already in widget coordinates and hides the method of that name; the
        // corner squares need the method's rectangle and are converted afterwards. They keep the
        // outline's pen.
        painter.drawEllipse(toWidget(TextBoxGeometry::cornerSquare(this->body(), corner)));
    }
}

void FloatingTextBoxView::drawTitleBand(QPainter &painter) const
{
    if (titleRect().height() <= 0)
        return;
    const QRectF body = bodyRect();
    painter.save();
    // Keeps the band's square top corners inside the rounded border.
    painter.setClipPath(roundedRect(body, 6));
    painter.fillRect(QRectF(body.left(), body.top(), body.width(), 50),
                     withAlpha(m_textColor, 0.05));
    painter.restore();
    // This pen stays set on return, so paintObject picks its own before drawing title or caption.
    painter.setPen(QPen(withAlpha(m_textColor, 0.1), 1));
    painter.drawLine(QPointF(body.left(), body.top() + 50), QPointF(body.right(), body.top() + 50));
}

std::optional<QRectF> FloatingTextBoxView::footnoteAnchor(const QUuid &footnoteID) const
{
    const std::optional<Rect> badge = footnoteBadgeFrame();
    // Another footnote's ID or a badge without a frame gives no anchor.
    if (m_record.footnoteID != footnoteID || !badge)
        return std::nullopt;
    return toWidget(*badge);
}
