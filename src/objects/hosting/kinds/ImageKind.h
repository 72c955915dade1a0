#pragma once

#include "model/values/Geometry.h"

// What an image view knows of the image it draws centred in its frame.
struct FloatingImageMeasures
{
    double bodyImageWidth = 0;
    double naturalWidth = 0;
    double naturalHeight = 0;
    // The caption area below the image; 0 without a caption.
    double captionAreaHeight = 0;
};

// Implemented by the image view, so that moving it places the record by what it draws.
class FloatingImageMeasuring
{
public:
    virtual ~FloatingImageMeasuring() = default;
    virtual FloatingImageMeasures imageMeasures() const = 0;
};

// An image record keeps the top-left corner of the image as drawn centred in its view's frame:
// the image and its caption are centred together, so the caption does not shift the image and
// a frame grown for rotation does not move it.
Point floatingImageRecordOrigin(const Rect &frame, const FloatingImageMeasures &measures);
