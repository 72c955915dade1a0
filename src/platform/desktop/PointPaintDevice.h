#pragma once

#include <QtGui/QPaintDevice>

// A paint device of 72 dots per inch that lays text out for the note editors: formats carry
// point sizes, and laid out against this device one point is one device-independent pixel,
// as everywhere else in the program.
class PointPaintDevice final : public QPaintDevice
{
public:
    static PointPaintDevice &shared();

    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;
};
