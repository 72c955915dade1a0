#pragma once

#include "model/values/Geometry.h"

#include <QtGui/QImage>

// Which pixels of a picture a click may land on: its alpha channel, at most 1,024 pixels on
// the longer side, one byte per pixel. Transparent parts let clicks through to the text.
class ImageAlphaMask
{
public:
    static constexpr int largestSide = 1024;
    // A pixel whose alpha is above this is visible.
    static constexpr int visibleAlpha = 25;

    ImageAlphaMask() = default;
    // Empty for a null picture.
    static ImageAlphaMask of(const QImage &picture);

    bool isEmpty() const { return m_alpha.isNull(); }
    // At a unit position of the picture (origin top-left): true for a visible pixel, or when
    // there is no mask to ask; false outside the picture.
    bool isVisibleAt(Point unit) const;

private:
    QImage m_alpha;
};
