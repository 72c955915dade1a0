#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/values/Json.h"

#include <QtCore/QUuid>
#include <optional>

struct AppPreferences;

// The per-note title and close-button choices Recently Deleted keeps with a deleted note and
// hands back when it is restored.
struct DeletedNotePresentation
{
    bool showsTitle = false;
    TitleAlignment titleAlignment = TitleAlignment::Center;
    bool hidesTitleDivider = false;
    bool usesRainbowTitle = false;
    bool alwaysShowsTitle = false;
    // Absent: the note had no style of its own.
    std::optional<CloseButtonXStyle> closeButtonXStyle;

    bool operator==(const DeletedNotePresentation &) const = default;

    // The note's choices as the preferences hold them now.
    static DeletedNotePresentation capture(const QUuid &noteID, const AppPreferences &preferences);
};

MIRVO_DECLARE_JSON(DeletedNotePresentation)
