/*
 * Chooses an exported note's paper and tint colours and paints the paper as a vertical gradient.
 * exportPaperColours() settles the three colours once; the two drawing functions then spread top
 * and bottom over a whole picture or over one page's share of the note. Both paint through
 * fillPaperGradient(), and pages get their end colours from interpolatedPaperColor().
 */
#include "windows/export/pdf/ExportPaper.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <algorithm>

namespace {

QColor paperInSRGB(const QColor &color)
{
    const QColor converted = color.toRgb();
    return converted.isValid() ? converted : color;
}

void fillPaperGradient(QPainter &painter, const QRectF &area, double fromY, double toY,
                       const QColor &from, const QColor &to)
{
    // Both ends share one x, so the colour changes only with height.
    QLinearGradient gradient(QPointF(area.center().x(), fromY), QPointF(area.center().x(), toY));
    gradient.setSpread(QGradient::PadSpread);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(area, gradient);
}

} // namespace

QColor exportPaperColorFromHex(QStringView hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

ExportPaperColours exportPaperColours(const NoteRecord &note, bool darkMode)
{
    const std::optional<QString> custom = note.validCustomColorHex();
    const std::optional<NoteTheme> theme =
        custom ? std::optional(NoteTheme::fromCustomHex(*custom)) : std::nullopt;
    // Looked up even when a custom theme exists, but the theme wins below, in dark mode too.
    const std::optional<QString> darkPaper =
        darkMode ? StickyPalette::darkPaperHex(note.color) : std::nullopt;
    const std::optional<QString> darkAccent =
        darkMode ? StickyPalette::darkAccentHex(note.color) : std::nullopt;

    // The one dark paper colour stands in for top and bottom alike, so dark paper without a custom
    // theme is flat. A note colour with no dark paper keeps its usual gradient.
    const QString top =
        theme ? theme->topHex : darkPaper.value_or(StickyPalette::topHex(note.color));
    const QString bottom =
        theme ? theme->bottomHex : darkPaper.value_or(StickyPalette::bottomHex(note.color));
    QString tint;
    // A custom text colour beats the theme and the dark accent, whatever the paper is.
    if (const std::optional<QString> customText = note.validCustomTextColorHex())
        tint = *customText;
    else if (theme)
        tint = theme->textHex;
    else
        tint = darkAccent.value_or(StickyPalette::textHex(note.color));
    return {exportPaperColorFromHex(top), exportPaperColorFromHex(bottom),
            exportPaperColorFromHex(tint)};
}

QColor interpolatedPaperColor(const QColor &first, const QColor &second, double fraction)
{
    // Both colours are brought to RGB first, so the mix runs over the same three components.
    const QColor a = paperInSRGB(first), b = paperInSRGB(second);
    const double t = std::clamp(fraction, 0.0, 1.0);
    auto mix = [t](double x, double y) {
        return float(x + (y - x) * t);
    };
    // With red at 0.2 and 0.6, a fraction of 0.25 gives 0.2 + 0.4 * 0.25 = 0.3. The alpha of both
    // inputs is ignored.
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()), 1);
}

void drawPDFPageBackground(QPainter &painter, const QSizeF &pageSize, double margin,
                           double sliceTop, double sliceHeight, double totalHeight,
                           const ExportPaperColours &paper)
{
    // For a note 2000 tall cut at 1100, the first page runs from 0 to 0.55 and the second from
    // 0.55 to 1, so the colours meet at the cut. Heights of 1 or less are not divided by, which
    // keeps zero out of the divisor.
    const double startFraction = totalHeight <= 1 ? sliceTop : sliceTop / totalHeight;
    const double endFraction = (sliceTop + sliceHeight) / std::max(1.0, totalHeight);
    const QColor start = interpolatedPaperColor(paper.top, paper.bottom, startFraction);
    const QColor end = interpolatedPaperColor(paper.top, paper.bottom, endFraction);
    // Padded past both ends, the gradient covers the margins too: the start colour above the
    // slice, the end colour below a short last slice.
    fillPaperGradient(painter, QRectF(QPointF(0, 0), pageSize), margin, margin + sliceHeight, start,
                      end);
}

void drawPNGPaper(QPainter &painter, const QSizeF &size, const ExportPaperColours &paper)
{
    // One gradient spans the full height, so no fractions are needed as they are for pages.
    const QRectF area(QPointF(0, 0), size);
    fillPaperGradient(painter, area, 0, size.height(), paperInSRGB(paper.top),
                      paperInSRGB(paper.bottom));
}
