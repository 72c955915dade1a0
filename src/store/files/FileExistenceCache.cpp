/*
 * Remembers both answers, so a path once found missing stays missing for this object's lifetime.
 */
#include "store/files/FileExistenceCache.h"

#include <QtCore/QFileInfo>

bool FileExistenceCache::exists(const QString &path)
{
    const auto known = m_known.constFind(path);
    if (known != m_known.cend())
        return *known;
    const bool found = QFileInfo::exists(path);
    m_known.insert(path, found);
    return found;
}
