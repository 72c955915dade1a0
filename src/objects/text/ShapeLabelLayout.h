#pragma once

#include "model/objects/FloatingShape.h"
#include "model/values/Geometry.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

// Where a shape's label goes and how large it is drawn. Body space, y downward.
namespace ShapeLabelLayout {

constexpr double smallestPointSize = 8;
constexpr qsizetype longestShownLabel = 2048;

// The label's rectangle inside a body of that size, by kind.
Rect labelRect(FloatingShapeKind kind, Size body);
// The label as drawn: trimmed; at most 2048 characters, then "…".
QString displayText(const QString &text);
// The label's colour on the shape: dark or light on a filled shape by its luminance, the
// shape's own colour on an outline.
Rgb labelColor(bool filled, const Rgb &shapeColor);

// The largest point size (8 at least) at which a text fits a rectangle, by an 8-step binary
// search between 8 and min(0.7 × height, the label font's size). The measurer gives the size of
// the text wrapped at a width in the label font at a point size. One answer is kept, for an
// unchanged text, rectangle, font and ceiling.
class Fitter
{
public:
    using Measurer = std::function<Size(const QString &text, double pointSize, double width)>;

    double fittedPointSize(const QString &text, Size rect, const QString &fontName,
                           double fontPointSize, const Measurer &measure);

private:
    struct Key
    {
        QString text;
        double width = 0;
        double height = 0;
        QString fontName;
        double maximumPointSize = 0;
        bool operator==(const Key &) const = default;
    };
    std::optional<std::pair<Key, double>> m_cache;
};

} // namespace ShapeLabelLayout
