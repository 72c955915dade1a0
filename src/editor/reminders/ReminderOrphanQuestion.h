#pragma once

#include <functional>

class QWidget;
struct NoteReminder;

// Asks whether to delete a reminder whose words are gone from its note: "Keep" (the default,
// and Escape) or "Delete Reminder". Modal to the window when one is given, else to the program
// (the note has closed); the answer comes later, true for delete.
namespace ReminderOrphanQuestion {

void ask(QWidget *window, const NoteReminder &reminder, const std::function<void(bool)> &answer);

} // namespace ReminderOrphanQuestion
