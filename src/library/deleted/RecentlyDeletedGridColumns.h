#pragma once

// The columns of the Recently Deleted card grid for the width inside its insets: as many as
// fit at 220 pt with 16 pt between them, each as wide as they share but at most 310 pt, the
// whole block centred. A width under one column's minimum still gets one column that fits.
struct RecentlyDeletedGridColumns
{
    static constexpr double minimumWidth = 220;
    static constexpr double maximumWidth = 310;
    static constexpr double spacing = 16;

    int count = 1;
    double width = 0;
    double leading = 0; // of the first column, from the start of the given width

    static RecentlyDeletedGridColumns forWidth(double available);
    double x(int column) const { return leading + column * (width + spacing); }
};
