/*
 * Answers Qt's questions about a made-up 32-bit surface of 100000 by 100000 dots at 72 per inch,
 * shared by all callers.
 */
#include "platform/desktop/PointPaintDevice.h"

#include <limits>

PointPaintDevice &PointPaintDevice::shared()
{
    static PointPaintDevice device;
    return device;
}

int PointPaintDevice::metric(PaintDeviceMetric metric) const
{
    constexpr int pointsPerInch = 72;
    constexpr int side = 100000;
    switch (metric) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return pointsPerInch;
    case PdmWidth:
    case PdmHeight:
        return side;
    case PdmWidthMM:
    case PdmHeightMM:
        // Millimetres in whole numbers, 25.4 per inch written as 254 / 10: 25400000 / 720 gives
        // 35277, and the product still fits an int.
        return side * 254 / (pointsPerInch * 10);
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt takes this metric as the ratio times its fixed scale, so this too says 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
