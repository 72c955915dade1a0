#pragma once

#include "app/AppDelegate.h"

// The folders of this user's Mirvo: ~/.local/share/Mirvo, the private temporary root and
// $XDG_STATE_HOME/Mirvo. Nothing is created here: a second copy must not touch the file system.
AppDelegate::Folders standardApplicationFolders();
QString applicationStateFolder();
