#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// A card that runs one of the user's shortcuts. Its own rules come with the launcher cards;
// until then the members below are modelled and the rest of its object is kept as read.
struct FloatingShortcut
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    // The name of the shortcut the card runs.
    QString name;
    double x = 0;
    double y = 0;
    RetainedJson retained;

    bool operator==(const FloatingShortcut &other) const;
};

MIRVO_DECLARE_JSON(FloatingShortcut)
