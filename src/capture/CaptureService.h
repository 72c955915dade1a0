#pragma once

// The one header other feature folders include to reach the quick capture and the keyword
// views: the jot bar's confirmation actions and the library's keyword graph pane.
#include "capture/JotBarConfirmAction.h"
#include "capture/keywords/graph/KeywordGraphPaneHost.h"
