#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// The name of a folder by its id; none when the store has no such folder.
using StackFolderNameLookup = std::function<std::optional<QString>(const QUuid &folderID)>;

// The one title of a stack, live or saved: its name as stored when it has one, else the name
// of its folder, else "Stack " and its ordinal (1 when it has none).
QString savedStackDisplayName(const QString &name, const std::optional<QUuid> &folderID,
                              std::optional<qint64> ordinal,
                              const StackFolderNameLookup &folderName);
QString savedStackDisplayName(const StackPersistenceFile::Entry &entry,
                              const StackFolderNameLookup &folderName);
