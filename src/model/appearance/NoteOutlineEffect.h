#pragma once

#include <QtCore/QStringList>

// The glowing outline some themes draw around the note.
struct NoteOutlineEffect
{
    QStringList colors;
    double lineWidth = 0;
    double glowRadius = 0;
    double glowOpacity = 0;
    bool lightFromTop = false;
    double glowLineWidth = 0;
    double glowInset = 0;

    bool operator==(const NoteOutlineEffect &) const = default;
};
