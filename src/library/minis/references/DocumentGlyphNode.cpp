/*
 * Draws a document as a small sheet of fixed size with a folded corner and, if there is an
 * extension, a label near its foot. The constructor derives the ink from the accent and makes the
 * label the only child; layout places that child, so it has to run before paint.
 */
#include "library/minis/references/DocumentGlyphNode.h"

#include "library/minis/MiniTextLineNode.h"
#include "model/previews/minis/DocumentGlyphGeometry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr QSizeF glyphSize(32, 39);
constexpr double documentGlyphCornerRadius = 4.5;
constexpr double foldSize = 9;
constexpr double sheetOpacity = 0.88;
constexpr double foldOpacity = 0.22;
constexpr double sheetOutlineOpacity = 0.18;
constexpr double sheetOutlineWidth = 0.75;
constexpr double labelOpacity = 0.88;
constexpr double labelPoints = 7.5;
constexpr double labelLetterSpacing = 0.3;
constexpr double labelBottomSpace = 5;

QFont labelFont()
{
    QFont font = Fonts::system(labelPoints, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, labelLetterSpacing);
    return font;
}

} // namespace

DocumentGlyphNode::DocumentGlyphNode(const Rgb &accent,
                                     const std::optional<QString> &extensionLabel)
    : m_accent(accent), m_ink(DocumentGlyphGeometry::ink(accent))
{
    if (extensionLabel) {
        addChild(std::make_unique<MiniTextLineNode>(*extensionLabel, labelFont(),
                                                    m_ink.withAlpha(labelOpacity).toQColor()));
    }
}

// The offered width is ignored, since the glyph has one size only.
QSizeF DocumentGlyphNode::layout(double)
{
    if (!children().empty()) {
        CardNode &label = *children().front();
        const QSizeF size = label.layout(glyphSize.width());
        // Centred across and measured up from the foot: a label of 20 × 9 lands at x = (32 − 20) /
        // 2 = 6 and y = 39 − 5 − 9 = 25, so it ends 5 points above the edge.
        label.frame = QRectF(QPointF((glyphSize.width() - size.width()) / 2,
                                     glyphSize.height() - labelBottomSpace - size.height()),
                             size);
    }
    return glyphSize;
}

void DocumentGlyphNode::paint(QPainter &painter) const
{
    const QRectF rect(QPointF(), glyphSize);
    const QPainterPath sheet =
        DocumentGlyphGeometry::sheet(rect, documentGlyphCornerRadius, foldSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(sheet, m_accent.withAlpha(sheetOpacity).toQColor());
    // The fold goes over the sheet and the outline over both, as the colours are translucent and
    // the order shows.
    painter.fillPath(DocumentGlyphGeometry::fold(rect, foldSize),
                     m_ink.withAlpha(foldOpacity).toQColor());
    painter.strokePath(sheet,
                       QPen(m_ink.withAlpha(sheetOutlineOpacity).toQColor(), sheetOutlineWidth));
    painter.restore();
    // Comes last so that the label is not covered by the sheet, and after restore so that it
    // starts from the caller's painter state.
    CardNode::paint(painter);
}
