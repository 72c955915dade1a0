#pragma once

namespace FloatingObjectsShared {

// The limits of the band objects may be moved in: the body's left edge within
// minX ... maxX − body width, its top edge not above minY; there is no bottom limit.
struct ContentBand
{
    double minX = 0;
    double maxX = 0;
    double minY = 0;
};

} // namespace FloatingObjectsShared
