#pragma once

#include <QtCore/QString>
#include <optional>

class FloatingObjectView;
class MirvoTextView;
struct ReminderAnchor;

// What the note's reminders at one object say aloud: the text of the reminder badge for the
// reminders anchored there, or none when the note has none there.
std::optional<QString> floatingObjectReminderTooltip(const MirvoTextView &text,
                                                     const ReminderAnchor &anchor);

// The same for the object a view shows, whatever its kind: what assistive technology hears of
// its reminders after the view's own value.
std::optional<QString> floatingObjectReminderTooltip(const FloatingObjectView &view);
