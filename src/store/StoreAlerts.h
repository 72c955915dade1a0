#pragma once

#include "platform/desktop/AlertRequest.h"

#include <optional>

class QDateTime;

// The fixed texts of the alerts the notes store asks for. Paths are shown as they are;
// a path that is not known shows "(unavailable)".
namespace StoreAlerts {

AlertRequest newerNotesFormat();
AlertRequest readOnlyRefusal();
AlertRequest notesRecoveredFromRecoveryCopy(const std::optional<QString> &quarantinePath);
// `backupDate` is the backup file's modification time; without it the file name is shown.
AlertRequest notesRecoveredFromDatedBackup(const std::optional<QString> &quarantinePath,
                                           const QString &backupPath,
                                           const std::optional<QDateTime> &backupDate);
AlertRequest notesNotRecovered(const std::optional<QString> &quarantinePath);
AlertRequest saveFailure(const QString &dataFolder, const QString &errorDescription);
AlertRequest preferencesReset(const std::optional<QString> &quarantinePath);
AlertRequest preferencesRecovered(const std::optional<QString> &quarantinePath,
                                  const QString &backupPath);
AlertRequest dataFolderUnavailable(const QString &dataFolder);

} // namespace StoreAlerts
