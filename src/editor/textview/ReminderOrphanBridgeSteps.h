#pragma once

// The reminder orphans' part in the editor bridge: after a note's text is loaded, and after
// every edit that is not an undo or redo, the text view looks for reminders whose words are
// gone. Installed once, the first time a text view is made.
namespace ReminderOrphanBridgeSteps {

void install();

} // namespace ReminderOrphanBridgeSteps
