#pragma once

#include <QtCore/QString>
#include <optional>

class MirvoTextView;
struct ReminderAnchor;

// What the note's reminders at one object say aloud: the text of the reminder badge for the
// reminders anchored there, or none when the note has none there.
std::optional<QString> floatingObjectReminderTooltip(const MirvoTextView &text,
                                                     const ReminderAnchor &anchor);
