/*
 * Holds one built list and reuses it while the source compares equal.
 */
#include "library/window/LibraryCardItemsCache.h"

const QList<LibraryItem> &
LibraryCardItemsCache::items(const Source &source, const std::function<QList<LibraryItem>()> &build)
{
    if (m_source != source) {
        m_items = build();
        m_source = source;
    }
    return m_items;
}
