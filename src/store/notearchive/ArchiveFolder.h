#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <expected>

class QDateTime;

// The folder of note archives inside the data folder: one "Archive <stamp>.txt" per archive
// run and, beside it, "Archive <stamp>_files" with the copied attachments. Archives are built
// in hidden ".staging-<UUID>" folders inside it, so placing the files folder is one rename.
namespace ArchiveFolder {

inline constexpr auto stagingPrefix = ".staging-";

// "2026-01-05 at 3.04.05 PM", whatever the user's locale.
QString stamp(const QDateTime &time);
// "Archive <stamp>", then " (2)", " (3)", … while the folder holds that name's text file or
// files folder, or another run has reserved it.
QString freeBaseName(const QString &folder, const QString &stamp,
                     const QSet<QString> &namesInProgress);
// The moment as the user's locale writes a long date and a short time.
QString headerDate(const QDateTime &time);

// Makes the archives folder and a fresh private staging folder in it; the system's message
// when either cannot be made.
std::expected<QString, QString> createStagingRoot(const QString &folder);
// Staging folders a run that died left behind. At launch only, before any run.
int removeStagingLeftovers(const QString &folder);

// A regular ".txt" file (any case) whose first line is the archive header. Never blocks on a
// pipe or device and never follows a link.
bool isArchiveFile(const QString &path);
// Removes the archives whose later of creation and modification time is more than `days`
// days before `now`, each with its files folder (a link there is unlinked, never followed).
// Gives the count of archives removed.
int pruneArchives(int days, const QString &folder, const QDateTime &now);

} // namespace ArchiveFolder
