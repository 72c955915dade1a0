/*
 * Updates a bit mask in which some groups of bits exclude one another.
 */
#include "windows/window/CollectionBehavior.h"

#include <array>

namespace CollectionBehavior {

namespace {
constexpr std::array<quint64, 6> exclusiveGroups{0x3, 0x1C, 0x60, 0x380, 0x1800, 0x70000};
}

quint64 updated(quint64 current, quint64 insert, quint64 remove)
{
    quint64 result = current & ~remove;
    for (const quint64 group : exclusiveGroups) {
        // With current 0x81 and insert 0x2, group 0x3 is cleared and the result is 0x82.
        if (insert & group)
            result &= ~group;
    }
    return result | insert;
}

} // namespace CollectionBehavior
