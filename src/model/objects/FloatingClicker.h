#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A clicker card. Its own rules come with the card widgets; until then the members below
// are modelled and the rest of its object is kept as read.
struct FloatingClicker
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    bool hapticsEnabled = true;
    double x = 0;
    double y = 0;
    RetainedJson retained;

    bool operator==(const FloatingClicker &other) const;
};

MIRVO_DECLARE_JSON(FloatingClicker)
