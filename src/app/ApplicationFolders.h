#pragma once

#include "app/AppDelegate.h"

// The folders of this user's Mirvo: ~/.local/share/Mirvo and the private temporary root. Nothing
// is created here: a second copy must not touch the file system.
AppDelegate::Folders standardApplicationFolders();
