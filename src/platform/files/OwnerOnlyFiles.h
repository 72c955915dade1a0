#pragma once

#include <QtCore/QString>

// Mirvo's files hold its user's notes and what they did: no one else may read them. New files
// and folders are made without any access for group and others, and a folder an earlier run
// left open to them is closed once, with everything under it.
namespace OwnerOnlyFiles {

// For the whole process, from now on (the umask becomes 077).
void forNewFiles();
// Takes group and other access off the folder and everything under it, links not followed;
// nothing when it is missing, not a folder, or closed already. True when it closed it.
bool closeFolder(const QString &folder);

} // namespace OwnerOnlyFiles
