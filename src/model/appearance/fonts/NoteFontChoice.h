#pragma once

#include "model/appearance/AppearanceEnums.h"

#include <optional>

// Where a note's typeface comes from.
enum class NoteFontSource { SystemPreset, Installed, Imported };

template<> struct EnumTable<NoteFontSource>
{
    static constexpr const char *context = "NoteFontSource";
    static constexpr EnumCase<NoteFontSource> cases[] = {
        {NoteFontSource::SystemPreset, "systemPreset"},
        {NoteFontSource::Installed, "installed"},
        {NoteFontSource::Imported, "imported"},
    };
};

// A note's typeface: a preset style of the system font ("preset:<style>") or an installed
// family ("installed:<PostScript or family name>"). Read strictly; the holder decides what
// replaces a choice that does not read.
struct NoteFontChoice
{
    QString id;
    QString displayName;
    std::optional<QString> familyName;
    std::optional<QString> postScriptName;
    NoteFontSource source = NoteFontSource::SystemPreset;
    std::optional<NoteFontStyle> preset;
    NoteFontStyle fallback = NoteFontStyle::System;

    bool operator==(const NoteFontChoice &) const = default;

    // The preset style's label where there is one, else the display name.
    QString label() const;

    static const NoteFontChoice &systemDefault();
    static NoteFontChoice forPreset(NoteFontStyle style);
};

MIRVO_DECLARE_JSON(NoteFontChoice)

size_t qHash(const NoteFontChoice &choice, size_t seed = 0);
