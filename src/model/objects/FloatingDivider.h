#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>

// A horizontal rule across the note.
struct FloatingDivider
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    double y = 0;
    // The left end; none is the view's default placement.
    std::optional<double> x;
    // A fixed length; none follows the note's width.
    std::optional<double> widthPoints;

    bool operator==(const FloatingDivider &other) const;
};

MIRVO_DECLARE_JSON(FloatingDivider)
