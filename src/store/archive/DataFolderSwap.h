#pragma once

#include "store/archive/BackupFolderValidation.h"

#include <QtCore/QStringList>
#include <expected>
#include <functional>

class QDateTime;

// Puts a validated backup in place of the live data folder. The old folder is kept beside it as
// "Mirvo (backup before import <stamp>)"; at most three such backups remain. The note archives
// are left alone: a backup's "Archives" is not taken, and the live one moves over into the new
// data folder.
namespace DataFolderSwap {

inline constexpr auto backupPrefix = "Mirvo (backup before import ";
inline constexpr int keptBackups = 3;

// Copies a tree following no link: links and special files are left out, and so are the
// folders named in `excludedChildren` directly inside `source`.
std::expected<void, QString> copyFilesAndFolders(const QString &source, const QString &destination,
                                                 const QStringList &excludedChildren = {});

// "yyyy-MM-dd HHmmss" in the Gregorian calendar whatever the locale.
QString timeStamp(const QDateTime &time);
// The first of "<prefix><stamp>)", "<prefix><stamp>) (2)", … that is free in parentFolder.
QString backupName(const QString &parentFolder, const QString &stamp);

// Renaming primitives; the errno of a failure. Tests put failing ones in.
using Rename = std::function<std::expected<void, int>(const QString &from, const QString &to)>;
struct Operations
{
    Rename exchange; // swaps two existing paths atomically
    Rename move;     // rename(2), replacing nothing that matters
};
Operations systemOperations();

struct Request
{
    QString liveFolder;
    QString backupFolder;
    QString stamp;
    BackupImport::Limits limits;
};

// Validates the backup, copies it beside the live folder (files and folders only, following no
// link), validates the copy and swaps it in. A failed swap puts the old folder back. The error
// is for the user.
std::expected<void, QString> replace(const Request &request,
                                     const Operations &operations = systemOperations());

} // namespace DataFolderSwap
