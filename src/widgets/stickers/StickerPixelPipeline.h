#pragma once

#include <QtGui/QImage>
#include <array>
#include <memory>
#include <vector>

// The sticker's image operations in linear light on premultiplied float pixels
// (QImage::Format_RGBA32FPx4_Premultiplied), and single-channel planes for masks. Outside an
// image everything is transparent.
namespace StickerPixelPipeline {

// Leaves new floats unset: every plane is written in full by the pass that makes it, and
// zeroing megabytes first on one thread would cost as much as the pass.
template<typename T> struct UninitialisedAllocator : std::allocator<T>
{
    template<typename U> struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    template<typename U> void construct(U *place) noexcept { ::new (static_cast<void *>(place)) U; }
    template<typename U, typename... Args> void construct(U *place, Args &&...args)
    {
        ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
    }
};
using Floats = std::vector<float, UninitialisedAllocator<float>>;

// One float per pixel, row by row.
struct Plane
{
    int width = 0;
    int height = 0;
    Floats values;
};

// 8-bit sRGB to linear float.
QImage toLinear(const QImage &image);

// Lanczos-3 resampling by a scale factor, made a row at a time: the source's rows are scaled
// across once, and each output row is summed down from them when asked, so the float image of
// the whole result never exists. The result covers the scaled extent rounded up.
class LanczosRows
{
public:
    LanczosRows(const QImage &linear, double scale);

    bool isNull() const { return m_width < 1 || m_height < 1; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Output row `y`, premultiplied and clamped to the premultiplied range: width × 4 floats.
    void row(int y, float *out) const;

private:
    struct Taps
    {
        int first = 0;
        std::array<float, 6> weights{};
    };
    static std::vector<Taps> tapsFor(int sourceLength, int outputLength, double scale);

    int m_width = 0;
    int m_height = 0;
    std::vector<Taps> m_down;
    Floats m_across; // the source rows scaled across, width × 4 floats each
};

// A Gaussian blur of a plane, approximated by three box passes each way; `scratch` is grown to
// the plane's size and may be handed to the next blur.
void gaussianBlur(Plane &plane, double sigma, Floats &scratch);
void gaussianBlur(Plane &plane, double sigma);

// The alpha and the luminance of every scaled row, in one pass.
void alphaAndLuminance(const LanczosRows &scaled, Plane &alpha, Plane &luminance);

// Luminance sharpening by unsharp masking (the luminance against its blur of radius 1.69),
// then exposure, contrast and saturation, then the colour matrix that scales red, green and
// blue.
struct Grade
{
    double sharpness = 0;
    double exposureEV = 0;
    double contrast = 1;
    double saturation = 1;
    double channelScale = 1;
};

// The scaled rows graded, kept where the mask is (pixels scaled by it), red, green and blue
// clamped to at most `maximumComponent` of the unpremultiplied colour, in 8-bit sRGB. Each
// band resamples its rows again rather than reading a float image of the whole.
QImage gradedToSrgb8(const LanczosRows &scaled, const Plane &luminance,
                     const Plane &blurredLuminance, const Plane &mask, const Grade &grade,
                     float maximumComponent);

} // namespace StickerPixelPipeline
