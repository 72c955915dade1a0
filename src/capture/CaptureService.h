#pragma once

// The one header other feature folders include to reach the quick capture. Today it brings only
// the jot bar's confirmation actions.
#include "capture/JotBarConfirmAction.h"
