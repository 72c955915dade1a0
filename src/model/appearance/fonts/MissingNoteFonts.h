#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

#include <QtCore/QList>

// The fonts of a note that this computer does not have: the note's own font and the fonts of
// parts of its text, each once.
struct MissingNoteFonts
{
    std::optional<NoteFontChoice> noteFont;
    QList<NoteFontChoice> runFonts;

    bool operator==(const MissingNoteFonts &) const = default;

    // What the user is told; none when nothing is missing.
    std::optional<QString> notice() const;
};
