#pragma once

#include <QtCore/QString>

// The disc and rim colours of a chip on the note's title-controls rail.
struct NoteRailAccentStyle
{
    QString discHex;
    QString rimHex;

    bool operator==(const NoteRailAccentStyle &) const = default;
};
