#include "capture/keywords/graph/KeywordGraphEdgeLayer.h"

#include <QtGui/QColor>
#include <algorithm>
#include <cmath>

namespace {

constexpr double dashOn = 3;
constexpr double dashPeriod = 7;

// Each byte of a packed pixel times `factor` / 256 (factor 0 to 256).
Q_ALWAYS_INLINE quint32 scaled(quint32 pixel, quint32 factor)
{
    const quint32 redBlue = (((pixel & 0x00ff00ff) * factor) >> 8) & 0x00ff00ff;
    const quint32 alphaGreen = (((pixel >> 8) & 0x00ff00ff) * factor) & 0xff00ff00;
    return redBlue | alphaGreen;
}

// Source over: `coverage` (0 to 256) of the premultiplied `source`. Inlined even when
// optimising for size: it runs once per pixel of every line.
Q_ALWAYS_INLINE void blend(QRgb &pixel, quint32 source, quint32 coverage)
{
    const quint32 top = scaled(source, coverage);
    pixel = top + scaled(pixel, 256 - (top >> 24));
}


inline int roundedDown(float value)
{
    const int truncated = int(value);
    return float(truncated) > value ? truncated - 1 : truncated;
}

inline int roundedUp(float value)
{
    const int truncated = int(value);
    return float(truncated) < value ? truncated + 1 : truncated;
}

// A line as if it ran mostly along x: `pixels` are the image's, transposed with it.
struct Stroke
{
    QPointF a;
    QPointF b;
    float half;
    quint32 source;
    float on;
    float period;
    QSize pixels;
};

// Each column along the line, and in it the pixels within half a pixel of its edge; along a
// column the distance along the line and the distance from it change by a fixed step.
template<bool dashed>
void walk(const Stroke &line, QRgb *bits, qsizetype majorStep, qsizetype minorStep)
{
    const float dx = float(line.b.x() - line.a.x());
    const float dy = float(line.b.y() - line.a.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = length > 0 ? dx / length : 1;
    const float uy = length > 0 ? dy / length : 0;
    const float reach = line.half + 0.5f;
    const float ax = float(line.a.x());
    const float ay = float(line.a.y());
    const int left = std::max(0, int(std::floor(std::min(ax, ax + dx) - reach)));
    const int right =
        std::min(line.pixels.width() - 1, int(std::ceil(std::max(ax, ax + dx) + reach)));
    const int lowestRow = std::max(0, int(std::floor(std::min(ay, ay + dy) - reach)));
    const int highestRow =
        std::min(line.pixels.height() - 1, int(std::ceil(std::max(ay, ay + dy) + reach)));
    const float slope = dx != 0 ? dy / dx : 0;
    const float across = reach * std::sqrt(1 + slope * slope);
    const float full = line.half + 0.5f;
    for (int x = left; x <= right; ++x) {
        const float mx = float(x) + 0.5f - ax;
        const float centre = ay + mx * slope;
        // Rows whose centres lie within reach of the line's centre.
        const int first = std::max(lowestRow, roundedUp(centre - across - 0.5f));
        const int last = std::min(highestRow, roundedDown(centre + across - 0.5f));
        float my = float(first) + 0.5f - ay;
        float along = mx * ux + my * uy;
        float cross = mx * uy - my * ux;
        QRgb *pixel = bits + x * majorStep + qsizetype(first) * minorStep;
        for (int y = first; y <= last;
             ++y, along += uy, cross -= ux, my += 1, pixel += minorStep) {
            float distance = std::abs(cross);
            float at = along;
            if (along < 0 || along > length) {
                // Round ends.
                at = along < 0 ? 0 : length;
                const float ex = mx - at * ux;
                const float ey = my - at * uy;
                distance = std::sqrt(ex * ex + ey * ey);
            }
            float coverage = std::min(full - distance, 1.f);
            if constexpr (dashed) {
                // `at` is never negative, so truncating rounds down without a call.
                const float phase = at - line.period * float(int(at / line.period));
                coverage = std::min(coverage, std::min(phase + 0.5f, line.on - phase + 0.5f));
            }
            if (coverage > 0)
                blend(*pixel, line.source, quint32(coverage * 256 + 0.5f));
        }
    }
}

} // namespace

void KeywordGraphEdgeLayer::begin(const QSize &pixels, double devicePixelRatio)
{
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::transparent);
    m_ratio = devicePixelRatio;
    m_drawn = false;
}

void KeywordGraphEdgeLayer::drawLine(QPointF a, QPointF b, double width, const QColor &color,
                                     bool dashed)
{
    if (m_image.isNull() || color.alpha() == 0)
        return;
    const bool wide = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    // Walked along x for a flat line, along y for a steep one, as if it were flat.
    const auto flat = [wide](QPointF p) { return wide ? p : p.transposed(); };
    const QSize pixels = wide ? m_image.size() : m_image.size().transposed();
    const Stroke stroke{flat(a), flat(b), float(width * m_ratio / 2), qPremultiply(color.rgba()),
                        float(dashOn * m_ratio), float(dashPeriod * m_ratio), pixels};
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto *const bits = reinterpret_cast<QRgb *>(m_image.bits());
    // Flat: a step along the walk is one pixel along the row; steep: one row down.
    const qsizetype majorStep = wide ? 1 : stride;
    const qsizetype minorStep = wide ? stride : 1;
    if (dashed)
        walk<true>(stroke, bits, majorStep, minorStep);
    else
        walk<false>(stroke, bits, majorStep, minorStep);
    m_drawn = true;
}

void KeywordGraphEdgeLayer::drawDots(const QList<QPointF> &centres, double radius,
                                     const QColor &color)
{
    if (m_image.isNull() || color.alpha() == 0 || centres.isEmpty())
        return;
    const quint32 source = qPremultiply(color.rgba());
    const float r = float(radius * m_ratio);
    uchar *const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (const QPointF &centre : centres) {
        const float cx = float(centre.x());
        const float cy = float(centre.y());
        const int left = std::max(0, int(std::floor(cx - r - 0.5f)));
        const int right = std::min(m_image.width() - 1, int(std::ceil(cx + r + 0.5f)));
        const int top = std::max(0, int(std::floor(cy - r - 0.5f)));
        const int bottom = std::min(m_image.height() - 1, int(std::ceil(cy + r + 0.5f)));
        for (int y = top; y <= bottom; ++y) {
            auto *row = reinterpret_cast<QRgb *>(bits + stride * y);
            for (int x = left; x <= right; ++x) {
                const float ex = float(x) + 0.5f - cx;
                const float ey = float(y) + 0.5f - cy;
                const float coverage = std::min(1.f, r + 0.5f - std::sqrt(ex * ex + ey * ey));
                if (coverage > 0)
                    blend(row[x], source, quint32(coverage * 256 + 0.5f));
            }
        }
    }
    m_drawn = true;
}
