#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

#include <optional>

// What the editor's selection looks like, for the font panel. Not stored.
struct NoteFormattingState
{
    bool hasSelection = false;
    QString selectedText;
    std::optional<NoteFontChoice> caretFontChoice;
    bool selectionContainsBlackout = false;

    bool operator==(const NoteFormattingState &) const = default;
};
