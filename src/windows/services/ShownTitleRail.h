#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QUuid>

// The title rail on screen (one shows at a time): its note and its panel's frame.
struct ShownTitleRail
{
    QUuid noteID;
    Rect frame;
};
