#include "capture/keywords/graph/KeywordGraphEdgeLayer.h"

#include "widgets/ParallelRows.h"

#include <QtGui/QColor>
#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// A line in device pixels, measured from its start `a`: its run, direction, length and reach.
struct KeywordGraphEdgeLayer::Segment
{
    float ax;
    float ay;
    float dx;
    float dy;
    float ux;
    float uy;
    float length;
    // Half the width plus half a pixel: a pixel centre this far from the line is just missed.
    float full;
    float on;
    float period;
    quint32 source;
    bool dashed;
};

KeywordGraphEdgeLayer::KeywordGraphEdgeLayer() = default;
KeywordGraphEdgeLayer::~KeywordGraphEdgeLayer() = default;

namespace {

using Segment = KeywordGraphEdgeLayer::Segment;

constexpr double dashOn = 3;
constexpr double dashPeriod = 7;
// Fewer lines are drawn on the calling thread: handing them out would cost more.
constexpr size_t linesWorthSharing = 64;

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


// The layer's pixels as the walks write them; rows apart are written by threads apart.
struct Canvas
{
    uchar *bits;
    qsizetype stride;
    int width;
};

// Without a call: std::floor and std::ceil are library calls unless SSE4.1 may be assumed.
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

// How much of the pixel centred `px`, `py` from the start the line covers, 0 to 1 (or less):
// by the centre's distance from the nearest point of the segment, so the ends come out round.
template<bool dashed>
Q_ALWAYS_INLINE float coverageAt(const Segment &line, float px, float py)
{
    const float at = std::clamp(px * line.ux + py * line.uy, 0.f, line.length);
    const float ex = px - at * line.ux;
    const float ey = py - at * line.uy;
    float coverage = std::min(line.full - std::sqrt(ex * ex + ey * ey), 1.f);
    if constexpr (dashed) {
        // `at` is never negative, so truncating rounds down without a call.
        const float phase = at - line.period * float(int(at / line.period));
        coverage = std::min(coverage, std::min(phase + 0.5f, line.on - phase + 0.5f));
    }
    return coverage;
}

template<bool dashed>
Q_ALWAYS_INLINE void blendOne(const Segment &line, QRgb &pixel, float px, float py)
{
    const float coverage = coverageAt<dashed>(line, px, py);
    if (coverage > 0)
        blend(pixel, line.source, quint32(coverage * 256 + 0.5f));
}

#ifdef __SSE2__
// Four pixels of a row at once, each as `blendOne` would; a pixel out of reach keeps its value.
template<bool dashed>
Q_ALWAYS_INLINE void blendFour(const Segment &line, QRgb *pixels, float px, float py)
{
    const __m128 x = _mm_add_ps(_mm_set1_ps(px), _mm_setr_ps(0, 1, 2, 3));
    const __m128 y = _mm_set1_ps(py);
    const __m128 ux = _mm_set1_ps(line.ux);
    const __m128 uy = _mm_set1_ps(line.uy);
    const __m128 along = _mm_add_ps(_mm_mul_ps(x, ux), _mm_mul_ps(y, uy));
    const __m128 at = _mm_min_ps(_mm_max_ps(along, _mm_setzero_ps()), _mm_set1_ps(line.length));
    const __m128 ex = _mm_sub_ps(x, _mm_mul_ps(at, ux));
    const __m128 ey = _mm_sub_ps(y, _mm_mul_ps(at, uy));
    const __m128 distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey)));
    const __m128 one = _mm_set1_ps(1);
    __m128 coverage = _mm_min_ps(_mm_sub_ps(_mm_set1_ps(line.full), distance), one);
    if constexpr (dashed) {
        const __m128 period = _mm_set1_ps(line.period);
        const __m128 turns = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_div_ps(at, period)));
        const __m128 phase = _mm_sub_ps(at, _mm_mul_ps(period, turns));
        const __m128 half = _mm_set1_ps(0.5f);
        coverage = _mm_min_ps(coverage, _mm_min_ps(_mm_add_ps(phase, half),
                                                   _mm_add_ps(_mm_sub_ps(_mm_set1_ps(line.on),
                                                                         phase),
                                                              half)));
    }
    coverage = _mm_max_ps(coverage, _mm_setzero_ps());
    const __m128i factors = _mm_cvttps_epi32(
        _mm_add_ps(_mm_mul_ps(coverage, _mm_set1_ps(256)), _mm_set1_ps(0.5f)));
    // Each pixel's factor in the four 16-bit lanes of its bytes.
    const __m128i words = _mm_packs_epi32(factors, factors);
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    const __m128i lowFactors = _mm_unpacklo_epi32(pairs, pairs);
    const __m128i highFactors = _mm_unpackhi_epi32(pairs, pairs);

    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(line.source)), zero);
    const __m128i sources = _mm_unpacklo_epi64(source, source);
    const __m128i full = _mm_set1_epi16(256);
    const auto over = [&](__m128i destination, __m128i factor) {
        const __m128i top = _mm_srli_epi16(_mm_mullo_epi16(sources, factor), 8);
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(top, _MM_SHUFFLE(3, 3, 3, 3)),
                                _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i kept =
            _mm_srli_epi16(_mm_mullo_epi16(destination, _mm_sub_epi16(full, alpha)), 8);
        return _mm_add_epi16(top, kept);
    };
    auto *const at4 = reinterpret_cast<__m128i *>(pixels);
    const __m128i destination = _mm_loadu_si128(at4);
    const __m128i low = over(_mm_unpacklo_epi8(destination, zero), lowFactors);
    const __m128i high = over(_mm_unpackhi_epi8(destination, zero), highFactors);
    _mm_storeu_si128(at4, _mm_packus_epi16(low, high));
}
#endif

// Row by row, the pixels whose centres lie within reach of the line's band, cut to the
// segment's box grown by its reach and to the rows from `fromRow` up to `toRow`; along a row the
// pixels are next to each other in memory, so four are blended at a time.
template<bool dashed>
void walk(const Segment &line, const Canvas &canvas, int fromRow, int toRow)
{
    const float reach = line.full;
    const float ex = line.ax + line.dx;
    const float ey = line.ay + line.dy;
    const int left = std::max(0, roundedDown(std::min(line.ax, ex) - reach));
    const int right = std::min(canvas.width - 1, roundedUp(std::max(line.ax, ex) + reach));
    const int top = std::max(fromRow, roundedDown(std::min(line.ay, ey) - reach));
    const int bottom = std::min(toRow - 1, roundedUp(std::max(line.ay, ey) + reach));
    const bool level = std::abs(line.uy) < 1e-6f;
    const float perRow = level ? 0 : 1 / line.uy;
    for (int row = top; row <= bottom; ++row) {
        const float py = float(row) + 0.5f - line.ay;
        int first = left;
        int last = right;
        if (level) {
            if (std::abs(py) > reach)
                continue;
        } else {
            // The band |px·uy − py·ux| ≤ reach, cut by this row.
            const float a = (py * line.ux - reach) * perRow;
            const float b = (py * line.ux + reach) * perRow;
            first = std::max(left, roundedUp(std::min(a, b) + line.ax - 0.5f));
            last = std::min(right, roundedDown(std::max(a, b) + line.ax - 0.5f));
        }
        auto *const pixels = reinterpret_cast<QRgb *>(canvas.bits + canvas.stride * row);
        int x = first;
#ifdef __SSE2__
        for (; x <= last && x + 3 < canvas.width; x += 4)
            blendFour<dashed>(line, pixels + x, float(x) + 0.5f - line.ax, py);
#endif
        for (; x <= last; ++x)
            blendOne<dashed>(line, pixels[x], float(x) + 0.5f - line.ax, py);
    }
}

void walkEach(const std::vector<Segment> &lines, const Canvas &canvas, int fromRow, int toRow)
{
    for (const Segment &line : lines) {
        if (line.dashed)
            walk<true>(line, canvas, fromRow, toRow);
        else
            walk<false>(line, canvas, fromRow, toRow);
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
    m_queued.clear();
}

void KeywordGraphEdgeLayer::drawLine(QPointF a, QPointF b, double width, const QColor &color,
                                     bool dashed)
{
    if (m_image.isNull() || color.alpha() == 0)
        return;
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    const float length = std::sqrt(dx * dx + dy * dy);
    m_queued.push_back({float(a.x()), float(a.y()), dx, dy, length > 0 ? dx / length : 1,
                        length > 0 ? dy / length : 0, length, float(width * m_ratio / 2) + 0.5f,
                        float(dashOn * m_ratio), float(dashPeriod * m_ratio),
                        qPremultiply(color.rgba()), dashed});
    m_drawn = true;
}

void KeywordGraphEdgeLayer::drawQueuedLines()
{
    if (m_queued.empty())
        return;
    const Canvas canvas{m_image.bits(), m_image.bytesPerLine(), m_image.width()};
    const int rows = m_image.height();
    if (m_queued.size() < linesWorthSharing) {
        walkEach(m_queued, canvas, 0, rows);
    } else {
        // Bands of rows on the pool's threads: each takes every line in order, so where lines
        // cross they blend as if drawn one after another.
        ParallelRows::forEachBand(
            rows, [&](int begin, int end) { walkEach(m_queued, canvas, begin, end); });
    }
    m_queued.clear();
}

const QImage &KeywordGraphEdgeLayer::image()
{
    drawQueuedLines();
    return m_image;
}

void KeywordGraphEdgeLayer::drawDots(const QList<QPointF> &centres, double radius,
                                     const QColor &color)
{
    if (m_image.isNull() || color.alpha() == 0 || centres.isEmpty())
        return;
    drawQueuedLines();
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
