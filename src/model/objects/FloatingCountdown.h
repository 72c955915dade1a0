#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A countdown card. Its own rules (target date, finish sound, display) come with the card
// widgets; until then the members below are modelled and the rest of its object is kept as
// read.
struct FloatingCountdown
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    double x = 0;
    double y = 0;
    RetainedJson retained;

    bool operator==(const FloatingCountdown &other) const;
};

MIRVO_DECLARE_JSON(FloatingCountdown)
