#pragma once

// The face a note's context popover shows, and the zone of its controls face drawn at full
// strength (the other is dimmed).
enum class PopoverPanelMode { controls, noteInfo };
enum class PopoverMenuZone { top, bottom };
