#pragma once

#include <QtCore/QStringList>
#include <optional>

// The names in a folder, or none where the folder could not be read to its end: QDir reports a
// read that failed part way (too many open files, a network error) as a shorter list.
namespace FolderEntries {

// Every entry but "." and "..", in the order the file system gives them.
std::optional<QStringList> names(const QString &folder);

} // namespace FolderEntries
