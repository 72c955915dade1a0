#pragma once

#include <QtCore/QString>
#include <expected>

// The folder of its own that one export writes into, inside the folder the user chose.
struct ExportFolder
{
    QString path;
    QString name;
};

// Creates "<chosen>/<base>", else "<base> (2)", "<base> (3)", … the first name nothing holds,
// without creating `chosen` itself. Fails with the file system's description, also once
// `maximumNames` names were all taken.
inline constexpr int maximumExportFolderNames = 10'000;
std::expected<ExportFolder, QString>
makeUniqueExportFolder(const QString &chosen, const QString &base,
                       int maximumNames = maximumExportFolderNames);
