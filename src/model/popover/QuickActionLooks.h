#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

struct NoteRecord;

// How each quick action of the popover's header shows the note's state: the symbol, the tint
// (none: the row's own icon colour) and the tooltip. Only the reminders tooltips are
// translated; the others are shown as written.
namespace QuickActionLooks {

struct Look
{
    QString symbol;
    std::optional<Rgb> tint;
    QString tooltip;

    bool operator==(const Look &) const = default;
};

struct NoteState
{
    bool recordingHere = false;
    bool dictatingHere = false;
};

Look look(NoteToolbarIcon icon, const NoteRecord &note, NoteState state);

Rgb orange();
Rgb red();
Rgb blue();

} // namespace QuickActionLooks
