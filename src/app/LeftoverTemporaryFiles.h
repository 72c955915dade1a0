#pragma once

#include "platform/files/FileChangeTime.h"

#include <QtCore/QString>

// Files earlier runs left in the program's private temporary folder. Only items directly in it
// that this user owns and that were last changed before `launchedAt` go (what this run made
// is never taken, however late the sweep runs), symlinks as links (never what they point at);
// a folder that cannot be read, or an item that cannot be removed, stays.
namespace LeftoverTemporaryFiles {

// Shrunk media, promised drops, folder archives, PDF sources, image archives and the data
// folder snapshots of exports.
int sweepMedia(const QString &folder, FileChangeTime::Stamp launchedAt);
// Voice recordings: regular files only.
int sweepVoiceRecordings(const QString &folder, FileChangeTime::Stamp launchedAt);

} // namespace LeftoverTemporaryFiles
