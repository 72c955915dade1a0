#pragma once

#include "platform/desktop/DisplayLayout.h"

// The controller's placement reads the displays through the shared layout.
namespace FullPictureScreens = DisplayLayout;
