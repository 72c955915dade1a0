#pragma once

// The cards' fonts moved among the widgets, where the card bodies reach them too.
#include "widgets/CardFonts.h"
