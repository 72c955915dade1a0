/*
 * Picks a stack's title by falling through from name to folder to ordinal.
 */
#include "model/stacks/saved/SavedStackDisplayName.h"

#include <QtCore/QCoreApplication>

QString savedStackDisplayName(const QString &name, const std::optional<QUuid> &folderID,
                              std::optional<qint64> ordinal,
                              const StackFolderNameLookup &folderName)
{
    if (!name.isEmpty())
        return name;
    // Calling an empty `std::function` throws, so the lookup is tested first. A folder it does not
    // know falls through to the ordinal.
    if (folderID && folderName) {
        if (const std::optional<QString> folder = folderName(*folderID))
            return *folder;
    }
    return QCoreApplication::translate("SavedStackLibrary", "Stack %1").arg(ordinal.value_or(1));
}

QString savedStackDisplayName(const StackPersistenceFile::Entry &entry,
                              const StackFolderNameLookup &folderName)
{
    // An absent name becomes an empty string, which the other overload treats as no name.
    return savedStackDisplayName(entry.name.value_or(QString()), entry.folderID, entry.ordinal,
                                 folderName);
}
