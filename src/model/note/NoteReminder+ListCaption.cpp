/*
 * Builds the one-line reminder caption for a note. The short overload fills in the current texts
 * and hands over to the longer one, which does the work.
 */
#include "model/note/NoteReminder.h"

#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderSummaryText.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QLocale>

namespace {

constexpr TranslationContext listCaptionText("NoteReminder");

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
    // `enabled` counts the earliest reminder too.
    const auto [earliest, enabled] = earliestEnabledReminder(reminders);
    if (!earliest)
        return listCaptionText("Reminders silenced");

    const Date date = earliest->nextFireDate;
    // Both values go in with one arg call, so a "%" inside the day text is not taken for a
    // placeholder.
    QString caption =
        listCaptionText("%1 at %2").arg(reminderDayText(now, date, texts), texts.time(date));
    if (earliest->recurrence) {
        // The repetition uses the locale of `texts`, as the day and time do.
        const QLocale locale(QString::fromUtf8(texts.locale()));
        caption += u" · " + earliest->recurrence->repeatsText(locale);
    }
    // Leaves out the reminder already shown: three enabled give "+2 more".
    if (enabled > 1)
        caption += listCaptionText(" · +%1 more").arg(enabled - 1);
    return caption;
}
