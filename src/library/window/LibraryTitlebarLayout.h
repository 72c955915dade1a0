#pragma once

// The sizes of the library's title bar label, in points. `standard` is the only one in use; the
// label starts with it and applies it again on every top-bar pass.
struct LibraryTitlebarLayout
{
    double titlePointSize = 22; // bold section title
    double countPointSize = 16; // medium-weight count
    double glyphSize = 24;      // side of the glyph's slot
    double glyphPointSize = 22; // size the symbol or emoji is drawn at
    double glyphGap = 11;       // between the glyph's slot and the title
    double countGap = 8;        // visible gap between the title and the count
    bool showsCount = true;

    bool operator==(const LibraryTitlebarLayout &) const = default;

    static constexpr LibraryTitlebarLayout standard() { return {}; }
};
