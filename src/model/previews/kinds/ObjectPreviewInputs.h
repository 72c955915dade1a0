#pragma once

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QString>
#include <optional>

// The per-kind values a note's object previews need that depend on the note's width rather
// than on the object alone: where text runs beside the object, how wide media show, the
// fractions of dividers and shapes and the excerpt of a code block.
namespace ObjectPreviewInputs {

// The note's width (at least 1) and its text column (the width less both insets, at least 1).
struct NoteGeometry
{
    double noteWidth = 1;
    double contentWidth = 1;

    static NoteGeometry ofFrameWidth(double frameWidth);
};

// The side text runs along an object at note x `x` shown `displayedWidth` wide: none when it
// leaves neither side of the column room for text.
std::optional<StructuredCardPreview::SideTextEdge> textSide(double x, double displayedWidth,
                                                            double contentWidth);

// A picture or clip never shows wider than the column and its bleed of 18 points.
double displayedMediaWidth(double width, double contentWidth);

// value / note width, clamped to 0 to 1.
double noteFraction(double value, double noteWidth);

struct DividerFractions
{
    std::optional<double> width;
    double centre = 0.5;
};
// A divider without a width has no width fraction and sits in the middle unless placed.
DividerFractions dividerFractions(std::optional<double> widthPoints, std::optional<double> x,
                                  double noteWidth);

struct CodeExcerpt
{
    QString excerpt;
    int hiddenLineCount = 0;

    bool operator==(const CodeExcerpt &) const = default;
};
// The first eight lines of the trimmed code, a line past 80 characters cut to 79 and "…",
// and how many lines are left out.
CodeExcerpt codeExcerpt(const QString &code);

} // namespace ObjectPreviewInputs
