/*
 * Places, trims, colours and sizes the label of a shape. The free functions keep no state, while a
 * Fitter remembers its last answer, so one text repeated in an unchanged rectangle is measured
 * only once.
 */
#include "objects/text/ShapeLabelLayout.h"

#include <algorithm>

namespace ShapeLabelLayout {

namespace {

Rect inset(Size body, double dx, double dy)
{
    return Rect{0, 0, body.width, body.height}.insetBy(dx, dy);
}

} // namespace

Rect labelRect(FloatingShapeKind kind, Size body)
{
    const double w = body.width;
    const double h = body.height;
    switch (kind) {
    case FloatingShapeKind::rectangle:
        return inset(body, std::max(0.07 * w, 5.0), std::max(0.08 * h, 5.0));
    case FloatingShapeKind::roundedRectangle:
        return inset(body, std::max(0.1 * w, 7.0), std::max(0.1 * h, 6.0));
    case FloatingShapeKind::ellipse:
        return inset(body, std::max(0.17 * w, 7.0), std::max(0.18 * h, 6.0));
    case FloatingShapeKind::triangle:
        return {0.2 * w, 0.3 * h, 0.6 * w, 0.56 * h};
    case FloatingShapeKind::diamond:
        return inset(body, std::max(0.21 * w, 7.0), std::max(0.21 * h, 6.0));
    case FloatingShapeKind::arrow: {
        // The shaft is what the arrowhead leaves. For a 200 × 100 body the head takes min(90, 84)
        // = 84, so the shaft is 116 wide and 44 high from y = 28, and the label insets it by 10
        // and 2.
        const Rect shaft{0, h / 2 - 0.22 * h, w - std::min(0.9 * h, 0.42 * w), 0.44 * h};
        return shaft.insetBy(std::max(0.05 * w, 6.0), 2);
    }
    case FloatingShapeKind::emoji:
        break;
    }
    return {0, 0, w, h};
}

QString displayText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= longestShownLabel)
        return trimmed;
    return trimmed.left(longestShownLabel) + QChar(0x2026);
}

Rgb labelColor(bool filled, const Rgb &shapeColor)
{
    if (!filled)
        return shapeColor;
    if (shapeColor.relativeLuminance() > 0.55)
        return {0, 0, 0, 0.84};
    return {1, 1, 1, 0.96};
}

double Fitter::fittedPointSize(const QString &text, Size rect, const QString &fontName,
                               double fontPointSize, const Measurer &measure)
{
    const double ceiling = std::max(std::min(0.7 * rect.height, fontPointSize), smallestPointSize);
    // The measurer is not part of the key, so it must measure alike for the same font name.
    Key key{text, rect.width, rect.height, fontName, ceiling};
    if (m_cache && m_cache->first == key)
        return m_cache->second;

    double fitted = ceiling;
    if (!text.isEmpty() && rect.width > 1 && rect.height > 1) {
        double lo = smallestPointSize;
        double hi = ceiling;
        // If no tried size fits, 8 stands even though the text overflows. Eight halvings approach
        // the ceiling without reaching it: between 8 and 24 a text that always fits gets about
        // 23.94. Empty text keeps the ceiling itself.
        fitted = smallestPointSize;
        for (int i = 0; i < 8; ++i) {
            const double mid = (lo + hi) / 2;
            const Size measured = measure(text, mid, std::max(rect.width, 1.0));
            if (measured.width <= rect.width + 0.5 && measured.height <= rect.height + 0.5) {
                lo = mid;
                fitted = mid;
            } else {
                hi = mid;
            }
        }
    }
    m_cache = std::pair{std::move(key), fitted};
    return fitted;
}

} // namespace ShapeLabelLayout
