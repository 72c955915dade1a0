/*
 * Turns the stored body of a block into the frame of its view and holds proposed sizes and
 * positions to the limits. Stored and dragged widths pass through the same width rule, and the
 * height functions all end at the same minimum. The functions keep no state and leave the record
 * unchanged.
 */
#include "objects/code/CodeBlockGeometry.h"

#include "model/objects/code/FloatingCodeBlock.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <cmath>

namespace {

bool isCodeLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

} // namespace

namespace CodeBlockGeometry {

// The lower bound is applied last and wins. In a layout width of 600, 700 becomes 618 and 100
// becomes 220; in one of 150, 100 becomes 150.
double laidOutWidth(double width, double layoutWidth)
{
    return std::max(std::min(layoutWidth, 220.0), std::min(width, layoutWidth + 18));
}

Rect frame(const FloatingCodeBlock &block, double layoutWidth,
           const FloatingObjectsShared::ContentBand &band)
{
    const Size view{laidOutWidth(block.width, layoutWidth) + 2 * margin, block.height + 2 * margin};
    return {clampedViewOrigin({block.x - margin, block.y - margin}, view, band), view};
}

Point clampedViewOrigin(Point proposed, Size viewSize,
                        const FloatingObjectsShared::ContentBand &band)
{
    // Only the body is held within the band, so the margin around it may hang over the edge.
    const Rect body{margin, margin, std::max(viewSize.width - 2 * margin, 0.0),
                    std::max(viewSize.height - 2 * margin, 0.0)};
    return FloatingObjectsShared::clampedOrigin(proposed, body, band);
}

Rect resizedBody(const Rect &proposed, Corner corner, bool aboutCentre, double layoutWidth)
{
    const double width = laidOutWidth(proposed.width(), layoutWidth);
    // std::max would hand a NaN first argument back, so it is tested for separately.
    const double height =
        std::isnan(proposed.height()) ? minimumHeight : std::max(proposed.height(), minimumHeight);
    if (aboutCentre)
        return {proposed.midX() - width / 2, proposed.midY() - height / 2, width, height};
    // Dragging a west corner keeps the right edge: with that edge at 500 and the width held to
    // 220, the body starts at 280.
    const bool keepsRight = isWestCorner(corner);
    const bool keepsBottom = isNorthCorner(corner);
    return {keepsRight ? proposed.maxX() - width : proposed.minX(),
            keepsBottom ? proposed.maxY() - height : proposed.minY(), width, height};
}

int lineCount(QStringView code)
{
    if (code.isEmpty())
        return 1;
    // "a", CR LF, "b", LF counts as 3 lines.
    int lines = 1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (!isCodeLineBreak(code[i]))
            continue;
        // A CR LF pair ends one line.
        if (code[i] == u'\r' && i + 1 < code.size() && code[i + 1] == u'\n')
            ++i;
        ++lines;
    }
    return lines;
}

double fittedHeight(const FloatingCodeBlock &block, double textViewHeight)
{
    const double chrome =
        (block.isTextBlock() ? 66.5 : 36) + (hasCaption(block.caption) ? captionHeight : 0);
    // Five lines of code without a caption want 5 × 16.9 + 36 = 120.5.
    const double wanted = lineCount(block.code) * (13 * 1.3) + chrome;
    const double ceiling = std::max(0.8 * textViewHeight, minimumHeight);
    return std::max(std::min(wanted, ceiling), minimumHeight);
}

bool hasCaption(const std::optional<QString> &caption)
{
    return caption && !caption->isEmpty();
}

double heightForCaption(double height, bool hadCaption, bool hasCaption)
{
    if (!hadCaption && hasCaption)
        height += captionHeight;
    else if (hadCaption && !hasCaption)
        height -= captionHeight;
    // At the minimum, removing and adding a caption is no round trip: 100 drops to 90, then grows
    // to 110.
    return std::max(height, minimumHeight);
}

} // namespace CodeBlockGeometry
