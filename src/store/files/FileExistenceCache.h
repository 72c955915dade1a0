#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

// Whether files exist, each path asked of the file system once. Lives for one pass over the
// notes (building their previews), so a file added meanwhile is seen by the next pass.
class FileExistenceCache
{
public:
    bool exists(const QString &path);

private:
    QHash<QString, bool> m_known;
};
