#include "model/note/NoteReminder.h"

#include "model/reminders/ReminderDateTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace {

QString listCaptionText(const char *english)
{
    return QCoreApplication::translate("NoteReminder", english);
}

} // namespace

std::optional<QString> NoteReminder::listCaption(const QList<NoteReminder> &reminders, Date now)
{
    return listCaption(reminders, now, ReminderDateTexts::current());
}

std::optional<QString> NoteReminder::listCaption(const QList<NoteReminder> &reminders, Date now,
                                                 const ReminderDateTexts &texts)
{
    if (reminders.isEmpty())
        return std::nullopt;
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
        return listCaptionText("Reminders silenced");

    const Date date = earliest->nextFireDate;
    const qint64 days = texts.daysFrom(now, date);
    const QString day =
        days == 0 || days == 1 ? texts.relativeDayText(int(days)) : texts.weekdayMonthDay(date);
    QString caption = listCaptionText("%1 at %2").arg(day, texts.time(date));
    if (earliest->recurrence) {
        const QLocale locale(QString::fromUtf8(texts.locale()));
        caption += listCaptionText(" · Repeats %1").arg(earliest->recurrence->displayText(locale));
    }
    if (enabled > 1)
        caption += listCaptionText(" · +%1 more").arg(enabled - 1);
    return caption;
}
