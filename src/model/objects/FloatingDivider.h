#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>

// A horizontal rule across the note.
struct FloatingDivider : FloatingObjectBase
{
    double y = 0;
    // The left end; none is the view's default placement.
    std::optional<double> x;
    // A fixed length; none follows the note's width.
    std::optional<double> widthPoints;

    bool operator==(const FloatingDivider &other) const;
};

template<> struct Json<FloatingDivider> : FloatingObjectRecord<FloatingDivider>
{};
