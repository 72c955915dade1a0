#pragma once

// The buttons of a jot's reminder confirmation, in the order they are laid out and stepped
// through with the keyboard.
enum class JotBarConfirmAction { minus15, plus15, plus1h, plus1d, justAdd, addReminder };
