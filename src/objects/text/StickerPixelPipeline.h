#pragma once

#include <QtGui/QImage>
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

// Lanczos-3 resampling by a scale factor; the result covers the scaled extent rounded up.
QImage lanczosScaled(const QImage &linear, double scale);
// A Gaussian blur of a plane, approximated by three box passes each way.
void gaussianBlur(Plane &plane, double sigma);
Plane alphaPlane(const QImage &linear);

// Luminance sharpening by unsharp masking (radius 1.69), then exposure, contrast and
// saturation, then the colour matrix that scales red, green and blue.
struct Grade
{
    double sharpness = 0;
    double exposureEV = 0;
    double contrast = 1;
    double saturation = 1;
    double channelScale = 1;
};
void applyGrade(QImage &linear, const Grade &grade);

// Keeps the image where the mask is (pixels scaled by the mask), clamps red, green and blue to
// at most `maximumComponent` of the unpremultiplied colour, and returns it in 8-bit sRGB. One
// pass does all three, as the float image is the largest buffer of a sticker.
QImage maskedToSrgb8(const QImage &linear, const Plane &mask, float maximumComponent);

} // namespace StickerPixelPipeline
