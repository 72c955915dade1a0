#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <optional>

// Where and how an imported file lands on a note: at the drop point (text view coordinates)
// or, without one, at the default spot of the visible text; media also take a width, a
// caption and an outline from the caller.
struct AttachmentPlacement
{
    std::optional<Point> dropPoint;
    std::optional<double> widthPoints;
    std::optional<QString> caption;
    bool isOutlined = false;
};
