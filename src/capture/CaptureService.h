#pragma once

// The one header other feature folders include to reach the quick capture and the keyword
// views: the jot bar's confirmation actions, the library's keyword graph pane and the notes'
// reminders panel.
#include "capture/JotBarConfirmAction.h"
#include "capture/keywords/graph/KeywordGraphPaneHost.h"
#include "capture/reminders/panel/RemindersPanelContent.h"
