#pragma once

#include <QtCore/QStringList>
#include <optional>

// Memos that could not be saved when the program ended go to a private folder
// ($XDG_STATE_HOME/Mirvo/Voice Memos, 0700, files 0600) and are offered at the next launch.
namespace VoiceMemoRescue {

// Moves the file there under `name`, or "name (2)", … when taken; its new path, or none.
std::optional<QString> keep(const QString &path, const QString &folder, const QString &name);
// The memos waiting there: regular files only, by name.
QStringList waiting(const QString &folder);

} // namespace VoiceMemoRescue
