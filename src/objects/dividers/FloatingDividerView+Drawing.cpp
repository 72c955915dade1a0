/*
 * Paints one divider from back to front: two stacked hairlines, then the outline and handles of a
 * selected divider, then the mark shown while it is snapped to the centre. All positions are in
 * the frame's coordinates, after a translation that undoes the widget's rounding. The hairline
 * colours come from the note's text and paper colours, the other marks from the divider's own
 * colour or the accent.
 */
#include "objects/dividers/FloatingDividerView.h"

#include "editor/textview/reach/TextViewColours.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

using namespace DividerGeometry;

// A hairline that fades in over its first and out over its last 6 %.
void fillHairline(QPainter &painter, const QRectF &rect, const Rgb &color, double alpha)
{
    QColor solid = color.withAlpha(alpha).toQColor();
    // The transparent ends keep the colour of the line and lose only its alpha, so the fade does
    // not shift the hue. A 200-point line fades over 12 points at either end.
    QColor clear = solid;
    clear.setAlphaF(0);
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.06, solid);
    gradient.setColorAt(0.94, solid);
    gradient.setColorAt(1, clear);
    painter.fillRect(rect, gradient);
}

} // namespace

void FloatingDividerView::paintObject(QPainter &painter)
{
    const double width = frame().width();
    // A frame 240 wide gives a rule of 208. At 32 or less nothing is painted, neither outline nor
    // handles.
    const double length = std::max(width - 2 * lineInset, 0.0);
    if (length <= 0)
        return;
    const double midY = frame().height() / 2;
    // The widget is the frame rounded outward: draw in the frame's own coordinates.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frameInWidget().topLeft());

    const MirvoTextView *textView = m_owner ? &m_owner->textView() : nullptr;
    // The note's opacity multiplies the one already set and applies to everything painted below.
    painter.setOpacity(painter.opacity() * (textView ? noteTextOpacity(*textView) : 1));
    std::optional<Rgb> paper;
    if (textView && notePaperColor(*textView))
        paper = Rgb::fromQColor(*notePaperColor(*textView));

    const Hairlines lines = hairlines(m_foregroundHex, paper);
    // The two lines meet at the middle: in a frame 44 high the upper one covers 21 to 22 and the
    // lower one 22 to 23.
    fillHairline(painter, QRectF(lineInset, midY - 1, length, 1), lines.upper, lines.upperAlpha);
    fillHairline(painter, QRectF(lineInset, midY, length, 1), lines.lower, lines.lowerAlpha);

    if (!isSelected() && !m_snappedAtCenter)
        return;
    const ObjectViewColors colors{
        FloatingObjectColors::resolvedColor(m_record.customColorHex, m_record.colorTheme),
        accentColor(), ObjectViewColors::NoteText{paper, std::nullopt}};
    const QColor selection = FloatingObjectPalette::forView(colors).selection.toQColor();

    if (isSelected()) {
        QPainterPath outline;
        // The rule is 2 points high; 3 more on each side make an outline 8 points high.
        outline.addRoundedRect(QRectF(lineInset, midY - 1, length, 2).adjusted(-3, -3, 3, 3), 3, 3);
        painter.setPen(QPen(selection, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        // An auto-resizing divider has no ends to drag, so it gets the outline without handles.
        if (!isAutoResize()) {
            painter.setPen(QPen(selection, 1.2));
            painter.setBrush(Qt::white);
            const double radius = handleDiameter / 2;
            for (const double centerX : {lineInset, width - lineInset})
                painter.drawEllipse(QPointF(centerX, midY), radius, radius);
        }
    }
    // This does not depend on the selection: a press that selects nothing can still move the
    // divider and snap it.
    if (m_snappedAtCenter) {
        QColor stem = selection;
        stem.setAlphaF(0.85);
        painter.setPen(QPen(stem, 1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(width / 2, midY - 9), QPointF(width / 2, midY + 9));
        painter.setPen(Qt::NoPen);
        painter.setBrush(selection);
        painter.drawEllipse(QPointF(width / 2, midY), 1.5, 1.5);
    }
}
