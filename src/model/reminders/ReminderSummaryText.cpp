/*
 * Reduces a note's reminders to the short texts shown for them. Both one-line texts go through the
 * list once, settle on a single date and hand it to dayAndTime, which builds on reminderDayText,
 * so a date reads the same in either. `now` is passed in and the wording of days and times comes
 * from the ReminderDateTexts argument, so the clock is not read here.
 */
#include "model/reminders/ReminderSummaryText.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/TranslationContext.h"

namespace {

constexpr TranslationContext summaryText("ReminderSummaryText");

// The day, then the time: "Tomorrow 9:00 AM".
QString dayAndTime(Date now, Date date, const ReminderDateTexts &texts)
{
    return reminderDayText(now, date, texts) + u' ' + texts.time(date);
}

} // namespace

// The result points into `reminders`, so the list must outlive it and stay unchanged while the
// pointer is in use.
EarliestEnabledReminder earliestEnabledReminder(const QList<NoteReminder> &reminders)
{
    EarliestEnabledReminder found;
    for (const NoteReminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        // Counted before the comparison, so the total includes the earliest reminder itself.
        ++found.enabledCount;
        // The first of equal dates wins.
        if (!found.reminder || reminder.nextFireDate < found.reminder->nextFireDate)
            found.reminder = &reminder;
    }
    return found;
}

QString reminderDayText(Date now, Date date, const ReminderDateTexts &texts)
{
    // Only 0 and 1 have a relative word; every other count, a negative one included, gets the
    // written date.
    const qint64 days = texts.daysFrom(now, date);
    return days == 0 || days == 1 ? texts.relativeDayText(int(days)) : texts.weekdayMonthDay(date);
}

QString reminderTargetLabel(const NoteReminder &reminder)
{
    return reminder.anchor ? reminderAnchorKindLabel(reminder.anchor->kind)
                           : summaryText("Full note");
}

QString reminderSummaryText(const QList<NoteReminder> &reminders, Date now,
                            const ReminderDateTexts &texts)
{
    const auto [earliest, enabled] = earliestEnabledReminder(reminders);
    if (!earliest)
        return summaryText("Reminders silenced");
    QString summary = summaryText("%1 · %2").arg(reminderTargetLabel(*earliest),
                                                 dayAndTime(now, earliest->nextFireDate, texts));
    // The count includes the reminder already named: three enabled ones give "(+2 more)", a single
    // one gives no suffix.
    if (enabled > 1)
        summary += QStringLiteral(" (+%1 more)").arg(enabled - 1);
    return summary;
}

QString nextReminderTooltip(const QList<NoteReminder> &reminders, Date now,
                            const ReminderDateTexts &texts)
{
    // Kept apart from `next` because an enabled reminder may have no date to name: then the tip
    // offers silencing but leaves out "Next".
    bool anyEnabled = false;
    std::optional<Date> next;
    for (const NoteReminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        anyEnabled = true;
        // A date that could not be read is stored as the far future: nothing to name.
        if (reminder.nextFireDate != Date::distantFuture() &&
            (!next || reminder.nextFireDate < *next))
            next = reminder.nextFireDate;
    }
    if (!anyEnabled)
        return summaryText("Reminders silenced. Right-click to re-enable");
    if (!next)
        return summaryText("Right-click to silence");
    return summaryText("Next: %1. Right-click to silence").arg(dayAndTime(now, *next, texts));
}
