#pragma once

// How crowded the library's toolbar is; also picks the title's fallback right limit while the
// toolbar cannot be measured.
enum class LibraryToolbarDensity { regular, compact, tight };

// The library toolbar's arrangement for a window width. A default value is the layout the
// library starts with before its first width report (compact). Equality is exact, search width
// included, so the window is revealed only once the toolbar matches its real width.
struct LibraryToolbarLayout
{
    LibraryToolbarDensity density = LibraryToolbarDensity::compact;
    double searchWidth = 230; // points given to the search field
    int spacerCount = 1;      // fixed spacers among the controls: one at 1, a second at 2
    bool showsSectionActionTitle = false; // false: the section action shows its icon only

    bool operator==(const LibraryToolbarLayout &) const = default;

    // Regular from 1320 points, compact from 1030, tight below that and for any width that is
    // negative, infinite or not a number.
    static LibraryToolbarLayout forWidth(double windowWidth);
};
