/*
 * Describes a note's shapes in words, as Markdown cannot draw them. Each shape becomes one list
 * item with its kind and, in parentheses, its details joined by semicolons; text inside the shape
 * follows on an indented line. Shapes are taken in export order, and an empty list writes no
 * heading.
 */
#include "model/export/markdown/sections/MarkdownShapeSection.h"

#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/FloatingShape.h"

#include <QtCore/QCoreApplication>
#include <cmath>
#include <numbers>

namespace {

QString shapeKindLabel(FloatingShapeKind kind)
{
    switch (kind) {
    case FloatingShapeKind::rectangle: return markdownLocalized("Rectangle");
    case FloatingShapeKind::roundedRectangle: return markdownLocalized("Rounded rectangle");
    case FloatingShapeKind::ellipse: return markdownLocalized("Ellipse");
    case FloatingShapeKind::triangle: return markdownLocalized("Triangle");
    case FloatingShapeKind::diamond: return markdownLocalized("Diamond");
    case FloatingShapeKind::arrow: return markdownLocalized("Arrow");
    case FloatingShapeKind::emoji: return markdownLocalized("Emoji sticker");
    }
    // The switch has no default, so a compiler can warn about a kind without a label; a value that
    // matches no case gets an empty one.
    return {};
}

QStringList shapeDetails(const FloatingShape &shape)
{
    // The size goes in first, but the border or fill is then put in front of it, so the details
    // read fill, size, color, rotation and flags.
    QStringList details{markdownNumberText(shape.width) + QStringLiteral(" × ") +
                        markdownNumberText(shape.height) + QStringLiteral(" pt")};
    // A sticker is described by its border; fill, line width and color are left out for it.
    if (shape.kind == FloatingShapeKind::emoji) {
        details.prepend(shape.stickerBorderEnabled ? markdownLocalized("white border")
                                                   : markdownLocalized("no border"));
    } else {
        details.prepend(shape.filled ? markdownLocalized("filled")
                                     : markdownLocalized("outline ") + markdownNumberText(shape.lineWidth) +
                                           QStringLiteral(" pt"));
        if (shape.colorHex && !shape.colorHex->isEmpty())
            details.append(markdownLocalized("color #") + *shape.colorHex);
    }
    // Rotation is held in radians and written in degrees: pi / 2 gives 90. Angles within 0.0001 of
    // zero, about 0.006 degrees, count as unrotated, and taking the absolute value keeps negative
    // turns.
    if (std::abs(shape.rotation) > 0.0001)
        details.append(markdownLocalized("rotation ") +
                       markdownNumberText(shape.rotation * 180 / std::numbers::pi) + u'°');
    if (shape.isBehindText)
        details.append(markdownLocalized("behind text"));
    if (shape.isInvisible)
        details.append(markdownLocalized("invisible"));
    return details;
}

} // namespace

void appendShapeSection(const QList<FloatingShape> &shapes, MarkdownBodyState &state)
{
    if (shapes.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Shapes"));
    for (const FloatingShape &shape : sortedForExport(shapes)) {
        state.lines.append(QStringLiteral("- ") + shapeKindLabel(shape.kind) + QStringLiteral(" (") +
                           shapeDetails(shape).join(QStringLiteral("; ")) + u')');
        // The two-space indent keeps the text inside the list item above, and a shape without text
        // adds no line.
        const QString text = markdownValueText(shape.text);
        if (!text.isEmpty())
            state.lines.append(QStringLiteral("  ") + text);
    }
}
