/*
 * Finds the tooltip for the reminders anchored at one object. The overload for a view looks up its
 * enclosing text view and the object's anchor, then hands both to the overload that filters the
 * note's reminders and words the text.
 */
#include "objects/hosting/FloatingObjectReminders.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderSummaryText.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/time/Scheduler.h"

std::optional<QString> floatingObjectReminderTooltip(const MirvoTextView &text,
                                                     const ReminderAnchor &anchor)
{
    // A note that gives no reminder list is treated like one with an empty list, so both end in
    // none below.
    QList<NoteReminder> anchored = remindersOfNote(text).value_or(QList<NoteReminder>());
    anchored.removeIf([&anchor](const NoteReminder &r) { return r.anchor != anchor; });
    if (anchored.isEmpty())
        return std::nullopt;
    // The time comes from the text view's own scheduler, so the wording follows the same clock as
    // its timers.
    return nextReminderTooltip(anchored, textViewScheduler(text).clock().now(),
                               ReminderDateTexts::current());
}

std::optional<QString> floatingObjectReminderTooltip(const FloatingObjectView &view)
{
    const MirvoTextView *text = enclosingTextView(view);
    // A view outside any text view has no note to ask, and an object without an anchor ends in
    // none as well.
    if (!text)
        return std::nullopt;
    const std::optional<ReminderAnchor> anchor =
        floatingObjectHost(*text).reminderAnchorOf(view.objectID());
    return anchor ? floatingObjectReminderTooltip(*text, *anchor) : std::nullopt;
}
