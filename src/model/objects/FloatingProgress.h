#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A progress bar card. Its own rules come with the card widgets; until then the members
// below are modelled and the rest of its object is kept as read.
struct FloatingProgress
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    double x = 0;
    double y = 0;
    RetainedJson retained;

    bool operator==(const FloatingProgress &other) const;
};

MIRVO_DECLARE_JSON(FloatingProgress)
