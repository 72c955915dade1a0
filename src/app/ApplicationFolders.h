#pragma once

#include "app/AppDelegate.h"

// The folders of this user's Mirvo: ~/.local/share/Mirvo and $XDG_RUNTIME_DIR/Mirvo. Nothing is
// created here: a second copy must not touch the file system.
AppDelegate::Folders standardApplicationFolders();

// Makes the private runtime root when missing (0700) and checks it is ours: a real folder, not a
// symlink, owned by this user and closed to others.
bool ensurePrivateFolder(const QString &path);
