#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

// An installed family that notes may use, with the choice that names it.
struct InstalledNoteFont
{
    NoteFontChoice choice;
    QString familyName;
    std::optional<QString> postScriptName;

    bool operator==(const InstalledNoteFont &) const = default;
};
