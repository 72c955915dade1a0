#pragma once

// The corner of an object's body that a resize drags: top-left, top-right, bottom-left,
// bottom-right (text-view coordinates, y down). The opposite corner is the one that stays.
enum class Corner { nw, ne, sw, se };

inline constexpr Corner allCorners[] = {Corner::nw, Corner::ne, Corner::sw, Corner::se};

// Whether the corner lies on the body's left or top edge.
constexpr bool isWestCorner(Corner corner)
{
    return corner == Corner::nw || corner == Corner::sw;
}
constexpr bool isNorthCorner(Corner corner)
{
    return corner == Corner::nw || corner == Corner::ne;
}
