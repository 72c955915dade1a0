/*
 * Decides which badges an exported note shows, lays them out in a row and draws them. The order of
 * the list from exportNoteBadges() is kept throughout: exportBadgeCircles() makes one circle per
 * badge, and drawExportBadges() pairs the two lists by index. Glyphs go into a PDF as outlines and
 * onto other devices as tinted images. drawPDFExportBadges() joins layout and drawing for a page
 * with a margin.
 */
#include "windows/export/pdf/PDFExportBadge.h"

#include "model/note/record/NoteRecord.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double badgeCircleSide = 18;
// From one circle's left edge to the next: 18 for the circle and 8 for the gap.
constexpr double badgeSlotStep = 26;
constexpr double badgeGlyphPoints = 11;

TitleGlyphs::Symbol badgeSymbol(PDFExportBadge badge)
{
    switch (badge) {
    case PDFExportBadge::pin:
        return TitleGlyphs::Symbol::StarFill;
    case PDFExportBadge::reminderActive:
        return TitleGlyphs::Symbol::AlarmFill;
    case PDFExportBadge::reminderSilenced:
        return TitleGlyphs::Symbol::Zzz;
    case PDFExportBadge::locked:
        return TitleGlyphs::Symbol::LockFill;
    }
    // Reached only by a value that is none of the enumerators.
    return TitleGlyphs::Symbol::StarFill;
}

// The glyph drawn into an image of its own size, then tinted source-atop so that only the
// glyph's own pixels take the tint, whatever shades its outline drew.
QImage tintedBadgeSymbol(TitleGlyphs::Symbol symbol, const QColor &tint, double scale)
{
    // Rounded up so the glyph is not cut: at scale 1.5, 11 points need 16.5 pixels, so the image
    // is 17 wide.
    const int side = int(std::ceil(badgeGlyphPoints * scale));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that drawing below is in points rather than pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image's real size in points, a little over 11 after rounding (17 / 1.5 is about 11.33),
    // so the fill reaches the last pixel and the glyph is centred.
    const QRectF rect(0, 0, side / scale, side / scale);
    TitleGlyphs::draw(painter, symbol, rect.center(), badgeGlyphPoints, tint);
    // Must follow the glyph: over the still transparent image this mode would colour nothing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(rect, tint);
    return image;
}

} // namespace

QList<PDFExportBadge> exportNoteBadges(const NoteRecord &note)
{
    QList<PDFExportBadge> badges;
    if (note.isPinned)
        badges.append(PDFExportBadge::pin);
    // At most one reminder badge, however many reminders there are: one enabled among several
    // makes it active, none enabled makes it silenced.
    if (!note.reminders.isEmpty()) {
        const bool active = std::any_of(note.reminders.cbegin(), note.reminders.cend(),
                                        [](const auto &reminder) { return reminder.isEnabled; });
        badges.append(active ? PDFExportBadge::reminderActive : PDFExportBadge::reminderSilenced);
    }
    if (note.isLocked)
        badges.append(PDFExportBadge::locked);
    return badges;
}

QList<QRectF> exportBadgeCircles(qsizetype count, bool onLeft, double pageWidth, double inset,
                                 double top)
{
    QList<QRectF> circles;
    for (qsizetype index = 0; index < count; ++index) {
        // On the right, x is counted back from the last badge. Two badges on a page 400 wide with
        // inset 36 start at 320 and 346, and the second ends at 364, which is 36 from the edge. On
        // the left they start at 36 and 62.
        const double x = onLeft ? inset + badgeSlotStep * double(index)
                                : pageWidth - inset - badgeCircleSide -
                                      badgeSlotStep * double(count - 1 - index);
        circles.append(QRectF(x, top, badgeCircleSide, badgeCircleSide));
    }
    return circles;
}

void drawExportBadges(QPainter &painter, const QList<PDFExportBadge> &badges,
                      const QList<QRectF> &circles, const QColor &tint)
{
    const QColor solidTint = tint.toRgb();
    QColor stroke = solidTint;
    stroke.setAlphaF(0.4f);
    // A PDF keeps the glyph as its outline filled in the tint, which is what tinting it
    // source-atop gives, so it stays sharp and adds no picture to the page.
    const bool vector = painter.paintEngine()->type() == QPaintEngine::Pdf;
    const double deviceScale = painter.device()->devicePixelRatioF();
    // Stops at the shorter list, so a badge without a circle is left out.
    for (qsizetype index = 0; index < badges.size() && index < circles.size(); ++index) {
        const QRectF circle = circles[index];
        // Keeps the pen, brush and render hint set here from reaching what the caller draws next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(stroke, 0.5));
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.1f));
        painter.drawEllipse(circle);
        if (vector) {
            TitleGlyphs::draw(painter, badgeSymbol(badges[index]), circle.center(),
                              badgeGlyphPoints, solidTint);
        } else {
            const QImage glyph =
                tintedBadgeSymbol(badgeSymbol(badges[index]), solidTint, deviceScale);
            // Size in points, not pixels, since the painter's coordinates and the circle are in
            // points.
            const QSizeF glyphSize = glyph.deviceIndependentSize();
            painter.drawImage(
                QRectF(circle.center() - QPointF(glyphSize.width() / 2, glyphSize.height() / 2),
                       glyphSize),
                glyph);
        }
        painter.restore();
    }
}

void drawPDFExportBadges(QPainter &painter, const QList<PDFExportBadge> &badges, const QColor &tint,
                         bool onLeft, double pageWidth, double margin)
{
    // The margin serves as the side inset and as the base of the tops: with a margin of 36 the
    // circles start at y 49.
    const QList<QRectF> circles =
        exportBadgeCircles(badges.size(), onLeft, pageWidth, margin, margin + 13);
    drawExportBadges(painter, badges, circles, tint);
}
