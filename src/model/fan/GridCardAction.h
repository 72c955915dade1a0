#pragma once

// What a Full Picture card's menu asks of its note.
enum class GridCardAction { TogglePin, ToggleLock, Duplicate, Delete, OpenReminderManager };
