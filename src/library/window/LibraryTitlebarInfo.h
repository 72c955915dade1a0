#pragma once

#include <QtCore/QString>
#include <optional>

// What the library's title bar shows: the section's glyph (an emoji wins over a symbol), its
// title, a count and a selection note, all already formatted by the library view. Texts compare
// as the platform's string equality, so an unchanged title is never drawn again.
struct LibraryTitlebarInfo
{
    std::optional<QString> glyphName;     // symbol shown before the title
    std::optional<QString> glyphColorHex; // tint of that symbol, six hex digits, "#" allowed
    std::optional<QString> emoji;         // shown instead of the symbol (a folder's emoji)
    QString section;                      // the section title
    std::optional<QString> count;         // shown after the title, e.g. "(12)"
    std::optional<QString> selection;     // shown after the count, smaller and raised

    bool operator==(const LibraryTitlebarInfo &other) const;
};
