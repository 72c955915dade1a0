/*
 * Resizes and grades a glyph in linear light, working in bands of rows or columns. toLinear makes
 * the float source, LanczosRows scales it across once and then yields output rows on demand,
 * alphaAndLuminance draws two planes from those rows, and gradedToSrgb8 asks for the rows again
 * and combines them with the planes. The caller blurs and cuts planes in between, so each plane
 * must keep the size of the LanczosRows it belongs to. Bands write disjoint parts of the output
 * and have row buffers of their own, so they need no locks.
 */
#include "widgets/stickers/StickerPixelPipeline.h"

#include "widgets/ParallelRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace StickerPixelPipeline {

namespace {

constexpr QImage::Format floatFormat = QImage::Format_RGBA32FPx4_Premultiplied;

float linearFromSrgb(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float srgbCurve(float c)
{
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// The curve back to sRGB runs once per channel of every output pixel: a table with linear
// interpolation keeps it far below the cost of pow, within a thousandth of the exact value.
float srgbFromLinear(float c)
{
    constexpr int steps = 4096;
    static const std::vector<float> table = [] {
        std::vector<float> values(steps + 1);
        for (int i = 0; i <= steps; ++i)
            values[std::size_t(i)] = srgbCurve(float(i) / steps);
        return values;
    }();
    const float position = std::clamp(c, 0.0f, 1.0f) * steps;
    // An input of 1 gives position 4096; the index stops at 4095 with a fraction of 1, so the
    // entry after it is still within the table.
    const int index = std::min(int(position), steps - 1);
    const float fraction = position - float(index);
    return table[std::size_t(index)] +
           (table[std::size_t(index) + 1] - table[std::size_t(index)]) * fraction;
}

const float *pixels(const QImage &image, int y)
{
    return reinterpret_cast<const float *>(image.constScanLine(y));
}

double lanczos3(double t)
{
    // The kernel is sinc(t) · sinc(t / 3), which is zero from a distance of 3 on. At t = 0 the
    // formula would divide 0 by 0, so its limit of 1 is returned instead.
    t = std::abs(t);
    if (t < 1e-9)
        return 1;
    if (t >= 3)
        return 0;
    const double pt = std::numbers::pi * t;
    return 3 * std::sin(pt) * std::sin(pt / 3) / (pt * pt);
}

// The widths of three boxes whose passes approximate a Gaussian of that sigma.
std::array<int, 3> boxRadii(double sigma)
{
    // The variances of the three boxes add up, which gives one ideal width; the odd widths on
    // either side of it are then mixed. For sigma 1.69 the ideal is 3.52, so lower is 3 and upper
    // is 5, and m rounds from 2.36 to 2, giving radii 1, 1 and 2. Sigma 1 gives 0, 0 and 1.
    const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m =
        std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
    std::array<int, 3> radii{};
    for (int i = 0; i < 3; ++i)
        radii[std::size_t(i)] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass along lines of `count` values `stride` apart, zero beyond the ends.
void boxLine(const float *in, float *out, int count, std::ptrdiff_t stride, int radius)
{
    // The divisor stays the same near the ends, where fewer values are summed, so the result fades
    // there: with radius 1 the first output is (in[0] + in[1]) / 3. `in` and `out` must be
    // different buffers, since a value is read a second time when it leaves the window, after its
    // place in `out` has been written.
    const float scale = 1.0f / float(2 * radius + 1);
    double sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i)
        sum += in[i * stride];
    for (int i = 0; i < count; ++i) {
        out[i * stride] = float(sum) * scale;
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < count)
            sum += in[entering * stride];
        if (leaving >= 0)
            sum -= in[leaving * stride];
    }
}

// The box pass down columns `from` to `to`, walking row by row so that memory is read in order;
// each column sums exactly as boxLine would.
void boxColumns(const float *in, float *out, int width, int height, int from, int to, int radius)
{
    const int span = to - from;
    const float scale = 1.0f / float(2 * radius + 1);
    const auto row = [width, from](auto *plane, int y) {
        return plane + std::ptrdiff_t(y) * width + from;
    };
    // One running sum per column of this band, indexed from 0 because row() already adds `from`.
    std::vector<double> sums(std::size_t(span), 0.0);
    for (int i = 0; i <= std::min(radius, height - 1); ++i) {
        const float *entering = row(in, i);
        for (int x = 0; x < span; ++x)
            sums[std::size_t(x)] += entering[x];
    }
    for (int i = 0; i < height; ++i) {
        float *target = row(out, i);
        for (int x = 0; x < span; ++x)
            target[x] = float(sums[std::size_t(x)]) * scale;
        if (const int entering = i + radius + 1; entering < height) {
            const float *source = row(in, entering);
            for (int x = 0; x < span; ++x)
                sums[std::size_t(x)] += source[x];
        }
        if (const int leaving = i - radius; leaving >= 0) {
            const float *source = row(in, leaving);
            for (int x = 0; x < span; ++x)
                sums[std::size_t(x)] -= source[x];
        }
    }
}

void boxBlur(Plane &plane, Floats &scratch, int radius)
{
    // A radius of 0 is a box of one value and would change nothing.
    if (radius < 1 || plane.values.empty())
        return;
    const int w = plane.width;
    const int h = plane.height;
    // Rows are blurred from the plane into scratch, then columns from scratch back into the plane.
    // The column pass reads scratch rows written by all the row bands, so the first pass must be
    // complete before the second starts. Scratch must hold at least width × height floats.
    ParallelRows::forEachBand(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            boxLine(&plane.values[std::size_t(y) * w], &scratch[std::size_t(y) * w], w, 1, radius);
    });
    ParallelRows::forEachBand(w, [&](int begin, int end) {
        boxColumns(scratch.data(), plane.values.data(), w, h, begin, end, radius);
    });
}

float luminance(const float *p)
{
    // The weights add up to 1, so a grey keeps its value.
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

} // namespace

QImage toLinear(const QImage &image)
{
    QImage linear = image.convertToFormat(floatFormat);
    const int width = linear.width();
    const ParallelRows::WritableRows<float> rows(linear);
    ParallelRows::forEachBand(linear.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            float *p = rows[y];
            for (int x = 0; x < width; ++x, p += 4) {
                // The curve applies to plain colour, not to premultiplied colour. Alpha 0.5 with
                // red 0.25 is divided to 0.5, becomes 0.214 in linear light and is stored as
                // 0.107. Alpha 0 cannot be divided by and takes the branch below.
                const float a = p[3];
                if (a <= 0) {
                    p[0] = p[1] = p[2] = 0;
                    continue;
                }
                for (int c = 0; c < 3; ++c)
                    p[c] = linearFromSrgb(p[c] / a) * a;
            }
        }
    });
    return linear;
}

std::vector<LanczosRows::Taps> LanczosRows::tapsFor(int sourceLength, int outputLength,
                                                    double scale)
{
    std::vector<Taps> taps(static_cast<std::size_t>(outputLength));
    for (int o = 0; o < outputLength; ++o) {
        // Pixel centres lie at half positions, hence the two halves. At scale 2, output 5 has its
        // centre at 5.5 / 2 − 0.5 = 2.25 and uses sources 0 to 5; output 0 has its centre at −0.25
        // and starts at source −3.
        const double centre = (o + 0.5) / scale - 0.5;
        const int first = int(std::floor(centre)) - 2;
        double sum = 0;
        std::array<double, 6> w{};
        for (int k = 0; k < 6; ++k) {
            w[std::size_t(k)] = lanczos3(centre - (first + k));
            sum += w[std::size_t(k)];
        }
        Taps &t = taps[std::size_t(o)];
        t.first = first;
        // Samples beyond the edge are transparent: they count in the sum but add nothing.
        for (int k = 0; k < 6; ++k) {
            // A weight of exactly 0 also tells the readers to skip the tap, whose index may lie
            // outside the source.
            const int source = first + k;
            t.weights[std::size_t(k)] =
                source >= 0 && source < sourceLength ? float(w[std::size_t(k)] / sum) : 0.0f;
        }
    }
    return taps;
}

LanczosRows::LanczosRows(const QImage &linear, double scale)
{
    const int sw = linear.width();
    const int sh = linear.height();
    if (sw < 1 || sh < 1 || !(scale > 0))
        return;
    // The small subtraction keeps a rounding error from adding a pixel: 512.0000000001 must give
    // 512, not 513.
    const int ow = int(std::ceil(sw * scale - 1e-9));
    const int oh = int(std::ceil(sh * scale - 1e-9));
    const std::vector<Taps> across = tapsFor(sw, ow, scale);
    m_down = tapsFor(sh, oh, scale);
    // Output width by source height: scaling down the columns is left to row().
    m_across.resize(std::size_t(ow) * sh * 4);
    ParallelRows::forEachBand(sh, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float *src = pixels(linear, y);
            float *dst = &m_across[std::size_t(y) * ow * 4];
            for (int x = 0; x < ow; ++x) {
                const Taps &t = across[std::size_t(x)];
                std::array<float, 4> acc{};
                for (int k = 0; k < 6; ++k) {
                    const float wgt = t.weights[std::size_t(k)];
                    if (wgt == 0)
                        continue;
                    const float *s = src + std::ptrdiff_t(t.first + k) * 4;
                    for (int c = 0; c < 4; ++c)
                        acc[std::size_t(c)] += wgt * s[c];
                }
                std::copy(acc.begin(), acc.end(), dst + std::ptrdiff_t(x) * 4);
            }
        }
    });
    // The size is set last, so an early return above leaves isNull() true.
    m_width = ow;
    m_height = oh;
}

void LanczosRows::row(int y, float *out) const
{
    // This reads finished members and writes to `out` alone, so bands may call it at the same
    // time, each with its own buffer.
    const int count = m_width * 4;
    const Taps &t = m_down[std::size_t(y)];
    // The first tap writes the row, sparing a pass that would only clear it.
    bool written = false;
    for (int k = 0; k < 6; ++k) {
        const float wgt = t.weights[std::size_t(k)];
        // Skipping is required, not just quicker: such a tap may point before the first or past
        // the last stored row.
        if (wgt == 0)
            continue;
        const float *src = &m_across[std::size_t(t.first + k) * count];
        if (written) {
            for (int i = 0; i < count; ++i)
                out[i] += wgt * src[i];
        } else {
            for (int i = 0; i < count; ++i)
                out[i] = wgt * src[i];
            written = true;
        }
    }
    if (!written)
        std::fill(out, out + count, 0.0f);
    // Ringing may leave values outside the premultiplied range.
    for (int x = 0; x < m_width; ++x) {
        float *p = out + std::ptrdiff_t(x) * 4;
        // Alpha is clamped first because it is the upper limit for the colours.
        p[3] = std::clamp(p[3], 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
            p[c] = std::clamp(p[c], 0.0f, p[3]);
    }
}

void gaussianBlur(Plane &plane, double sigma, Floats &scratch)
{
    // Written as a negation so that NaN returns here too.
    if (!(sigma > 0))
        return;
    // Scratch grows but does not shrink, so a smaller plane can follow a larger one. Its old
    // contents do not matter, as each box pass fills the part it uses before reading it.
    if (scratch.size() < plane.values.size())
        scratch.resize(plane.values.size());
    for (int radius : boxRadii(sigma))
        boxBlur(plane, scratch, radius);
}

void gaussianBlur(Plane &plane, double sigma)
{
    Floats scratch;
    gaussianBlur(plane, sigma, scratch);
}

void alphaAndLuminance(const LanczosRows &scaled, Plane &alpha, Plane &luminance)
{
    const int w = scaled.width();
    const int h = scaled.height();
    for (Plane *plane : {&alpha, &luminance}) {
        plane->width = w;
        plane->height = h;
        // The new floats are unset; the bands below write every one of them.
        plane->values.resize(std::size_t(w) * h);
    }
    ParallelRows::forEachBand(h, [&](int begin, int end) {
        Floats row(std::size_t(w) * 4);
        for (int y = begin; y < end; ++y) {
            scaled.row(y, row.data());
            const std::size_t first = std::size_t(y) * w;
            for (int x = 0; x < w; ++x) {
                const float *p = &row[std::size_t(x) * 4];
                alpha.values[first + x] = p[3];
                // The qualified name is needed because the parameter `luminance` hides the
                // function.
                luminance.values[first + x] = StickerPixelPipeline::luminance(p);
            }
        }
    });
}

QImage gradedToSrgb8(const LanczosRows &scaled, const Plane &luminance,
                     const Plane &blurredLuminance, const Plane &mask, const Grade &grade,
                     float maximumComponent)
{
    const int w = scaled.width();
    QImage out(w, scaled.height(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    const float exposure = float(std::exp2(grade.exposureEV));
    const float sharpness = float(grade.sharpness);
    const float contrast = float(grade.contrast);
    const float saturation = float(grade.saturation);
    const float channelScale = float(grade.channelScale);
    const auto level = [](float v) {
        // Adding a half before the cut to int rounds to the nearest level.
        return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    const ParallelRows::WritableRows<QRgb> targets(out);
    ParallelRows::forEachBand(scaled.height(), [&](int begin, int end) {
        Floats row(std::size_t(w) * 4);
        for (int y = begin; y < end; ++y) {
            scaled.row(y, row.data());
            const std::size_t first = std::size_t(y) * w;
            QRgb *target = targets[y];
            float *p = row.data();
            for (int x = 0; x < w; ++x, p += 4) {
                const std::size_t i = first + x;
                const float a = p[3];
                // Clear pixels leave here because the grade divides by alpha.
                if (a <= 0) {
                    target[x] = 0;
                    continue;
                }
                // The grade.
                const float lift = sharpness * (luminance.values[i] - blurredLuminance.values[i]);
                // Both luminance planes were taken from premultiplied rows, as `p` is, so the lift
                // is added before the division by alpha.
                std::array<float, 3> c{};
                for (int k = 0; k < 3; ++k)
                    c[std::size_t(k)] = std::max(p[k] + lift, 0.0f) / a * exposure;
                const float luma = StickerPixelPipeline::luminance(c.data());
                for (int k = 0; k < 3; ++k) {
                    float v = luma + (c[std::size_t(k)] - luma) * saturation;
                    // Contrast works around 0.5: at 0.97 a value of 0.8 becomes 0.791, and a
                    // channel scale of 0.82 then brings it to 0.649.
                    v = (v - 0.5f) * contrast + 0.5f;
                    p[k] = std::max(v * channelScale, 0.0f) * a;
                }
                // The mask, the clamp and the curve back to sRGB.
                const float masked = a * mask.values[i];
                const float kept = std::clamp(masked, 0.0f, 1.0f);
                // The negated comparisons also catch NaN, and they keep the division by `kept`
                // below from meeting 0.
                if (!(masked > 0) || !(kept > 0)) {
                    target[x] = 0;
                    continue;
                }
                std::array<int, 3> levels{};
                for (int k = 0; k < 3; ++k) {
                    // While alpha and mask are within 0 to 1, `masked` equals `kept` and the
                    // division on the next line gives back the capped colour. A cap of 0.82
                    // becomes 0.916 on the sRGB curve, so an opaque pixel reaches level 234 at
                    // most. The final factor premultiplies again, as the output format requires.
                    const float clamped = std::min(p[k] / a, maximumComponent) * masked;
                    levels[std::size_t(k)] = level(srgbFromLinear(clamped / kept) * kept);
                }
                target[x] = qRgba(levels[0], levels[1], levels[2], level(kept));
            }
        }
    });
    return out;
}

} // namespace StickerPixelPipeline
