#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

struct StructuredCardPreview;

// The sizes and outline of a picture mini: the image's thumbnail and the contact's photo. Pure.
namespace ImageMiniRules {

// Width over height: the preview's, 4:3 without one, never below 0.2 (nor a number that is not
// one).
double aspect(const StructuredCardPreview &preview);

// The line drawn inside a media thumbnail's edge.
struct MediaOutline
{
    Rgb color;
    double width = 0;

    bool operator==(const MediaOutline &) const = default;
};
// The accent itself 1.5 pt wide for an outlined object, else the accent at 0.14, 0.75 pt wide.
MediaOutline outline(const StructuredCardPreview &preview, const Rgb &accent);

// The part of a picture of `picture` size that fills `frame` keeping the picture's own aspect:
// all of it along one side, centred and cut along the other. Empty for an empty picture or
// frame.
QRectF fillCrop(const QSizeF &picture, const QSizeF &frame);

} // namespace ImageMiniRules
