#pragma once

// What is open under the jot bar's input row; one at a time.
enum class JotBarSurface { none, destination, reminder, customReminder, reminderConfirm };
