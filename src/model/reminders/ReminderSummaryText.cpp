#include "model/reminders/ReminderSummaryText.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"

#include <QtCore/QCoreApplication>

namespace {

QString summaryText(const char *english)
{
    return QCoreApplication::translate("ReminderSummaryText", english);
}

QString dayText(Date now, Date date, const ReminderDateTexts &texts)
{
    const qint64 days = texts.daysFrom(now, date);
    if (days == 0 || days == 1)
        return texts.relativeDayText(int(days));
    return texts.weekdayMonthDay(date);
}

} // namespace

QString reminderTargetLabel(const NoteReminder &reminder)
{
    return reminder.anchor ? reminderAnchorKindLabel(reminder.anchor->kind)
                           : summaryText("Full note");
}

QString reminderSummaryText(const QList<NoteReminder> &reminders, Date now,
                            const ReminderDateTexts &texts)
{
    const NoteReminder *earliest = nullptr;
    qsizetype enabled = 0;
    for (const NoteReminder &reminder : reminders) {
        if (!reminder.isEnabled)
            continue;
        ++enabled;
        // The first of equal dates wins.
        if (!earliest || reminder.nextFireDate < earliest->nextFireDate)
            earliest = &reminder;
    }
    if (!earliest)
        return summaryText("Reminders silenced");
    QString summary =
        summaryText("%1 · %2 %3")
            .arg(reminderTargetLabel(*earliest), dayText(now, earliest->nextFireDate, texts),
                 texts.time(earliest->nextFireDate));
    if (enabled > 1)
        summary += QStringLiteral(" (+%1 more)").arg(enabled - 1);
    return summary;
}
