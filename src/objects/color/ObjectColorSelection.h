#pragma once

#include "model/objects/FloatingObjectColorTheme.h"

#include <optional>

class QColor;

// One floating object's colour choice: a theme, or a custom colour that overrides it. Apart
// from its controller so the views' headers can name it without the menu and the popover.
struct FloatingObjectColorSelection
{
    FloatingObjectColorTheme theme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customHex;

    bool operator==(const FloatingObjectColorSelection &) const = default;

    // The colour choice every object record carries.
    template<class Record> static FloatingObjectColorSelection of(const Record &record)
    {
        return {record.colorTheme, record.customColorHex};
    }
    // The colour the object takes by its own choice; none while it follows the note.
    std::optional<QColor> ownColor() const;
};
