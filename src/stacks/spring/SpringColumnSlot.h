#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

// One window standing in the Spring column and the origin it belongs at: the fan bubble's
// panel (which records no home) or a member's bubble panel, whose `recordHome` remembers the
// origin the caller finally uses as the member's bubble origin.
struct SpringColumnSlot
{
    QPointer<QWidget> window;
    Point origin;
    std::function<void(Point)> recordHome;
};
