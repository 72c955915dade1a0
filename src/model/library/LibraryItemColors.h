#pragma once

#include <QtCore/QString>

struct NoteRecord;

// The six colours a library item is drawn in, each six hex digits without "#": a valid custom
// colour's derived theme, else the palette colour's (its dark paper and dark accent in dark
// mode, where the colour has them). A valid custom text colour overrides the text colour.
struct LibraryItemColors
{
    QString accentHex; // always the header colour
    QString properBorderHex;
    QString headerHex;
    QString topHex;
    QString bottomHex;
    QString textHex;

    bool operator==(const LibraryItemColors &) const = default;

    static LibraryItemColors of(const NoteRecord &note, bool isDarkMode);
};
