#pragma once

#include <QtGui/QImage>
#include <vector>

// The sticker's image operations in linear light on premultiplied float pixels
// (QImage::Format_RGBA32FPx4_Premultiplied), and single-channel planes for masks. Outside an
// image everything is transparent.
namespace StickerPixelPipeline {

// One float per pixel, row by row.
struct Plane
{
    int width = 0;
    int height = 0;
    std::vector<float> values;
};

// 8-bit sRGB to linear float and back.
QImage toLinear(const QImage &image);
QImage toSrgb8(const QImage &linear);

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

// Keeps the image where the mask is (pixels scaled by the mask), then clamps red, green and
// blue to at most `maximumComponent` of the unpremultiplied colour.
void maskAndClamp(QImage &linear, const Plane &mask, float maximumComponent);

} // namespace StickerPixelPipeline
