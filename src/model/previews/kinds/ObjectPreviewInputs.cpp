/*
 * Computes the width-dependent values and the code excerpt that are handed to the preview
 * builders. The functions are independent and keep no state; NoteGeometry supplies the two widths
 * the others take as arguments.
 */
#include "model/previews/kinds/ObjectPreviewInputs.h"

#include "model/previews/fan/FanObjectPlacement.h"
#include "model/previews/PreviewGraphemes.h"
#include "model/previews/StructuredCardPlacement.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ObjectPreviewInputs {

namespace {

constexpr double mediaBleed = 18;
constexpr qsizetype codeExcerptLines = 8;
constexpr qsizetype codeLineLimit = 80;

} // namespace

NoteGeometry NoteGeometry::ofFrameWidth(double frameWidth)
{
    // NaN and infinity fall back to 1, so later divisions have a finite, positive width.
    const double noteWidth = std::isfinite(frameWidth) ? std::max(1.0, frameWidth) : 1.0;
    return {noteWidth, StructuredCardPlacement::columnWidth(noteWidth)};
}

std::optional<StructuredCardPreview::SideTextEdge> textSide(double x, double displayedWidth,
                                                            double contentWidth)
{
    // The x is moved from note to column coordinates. Only the horizontal extent is known, so the
    // band gets a nominal height of 1.
    const Rect band = FanObjectPlacement::textExclusionRect(
        Rect(x - StructuredCardPlacement::textInset, 0, displayedWidth, 1), contentWidth);
    return StructuredCardPlacement::sideTextEdge(band, contentWidth);
}

double displayedMediaWidth(double width, double contentWidth)
{
    // In a column of 400, a picture 1000 wide shows at 418 and one 300 wide stays at 300.
    return std::min(width, contentWidth + mediaBleed);
}

double noteFraction(double value, double noteWidth)
{
    return StructuredCardPlacement::fraction(value, noteWidth);
}

DividerFractions dividerFractions(std::optional<double> widthPoints, std::optional<double> x,
                                  double noteWidth)
{
    DividerFractions fractions;
    // An x without a width is ignored, as the middle cannot be found from it. Width 100 at x 50 in
    // a note of 400 gives 0.25 for both fractions.
    if (widthPoints) {
        fractions.width = noteFraction(*widthPoints, noteWidth);
        if (x)
            fractions.centre = noteFraction(*x + *widthPoints * 0.5, noteWidth);
    }
    return fractions;
}

CodeExcerpt codeExcerpt(const QString &code)
{
    // Trimming comes first, so blank lines at either end neither use up the eight lines nor count
    // as hidden. Empty code yields one empty line and none hidden.
    const QStringList lines = TextCharacters::trimmedWhitespaceAndNewlines(code).split(u'\n');
    QStringList kept;
    for (qsizetype i = 0; i < std::min(codeExcerptLines, lines.size()); ++i) {
        const QString &line = lines[i];
        // A negative index means the line fits. A line of 80 is kept whole; one of 81 is cut to 79
        // so that the ellipsis brings it back to 80.
        if (PreviewGraphemes::cutIndex(line, codeLineLimit) < 0)
            kept.append(line);
        else
            kept.append(line.first(PreviewGraphemes::cutIndex(line, codeLineLimit - 1)) +
                        QChar(0x2026));
    }
    // Eleven lines leave 3 hidden; shorter code would go negative without the lower bound.
    const qsizetype hidden = std::max<qsizetype>(0, lines.size() - codeExcerptLines);
    return {kept.join(u'\n'),
            int(std::min<qsizetype>(hidden, std::numeric_limits<int>::max()))};
}

} // namespace ObjectPreviewInputs
