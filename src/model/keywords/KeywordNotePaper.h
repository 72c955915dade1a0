#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"

#include <QtCore/QString>
#include <optional>

// A note's colours and font as the keyword views paint it: read from the note into its
// keyword source, carried unchanged into its index summary and from there into its graph node.
struct KeywordNotePaper
{
    // The paper's body and top, its border and the text on it.
    std::optional<QString> colorHex, topHex, borderHex, textHex;
    std::optional<NoteFontChoice> fontChoice;

    bool operator==(const KeywordNotePaper &) const = default;
};
