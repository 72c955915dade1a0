#pragma once

#include "model/objects/FloatingObjectColorTheme.h"

#include <QtCore/QUuid>

// The members every floating object's record starts with: its colour choice and its identifier.
struct FloatingObjectBase
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
};
