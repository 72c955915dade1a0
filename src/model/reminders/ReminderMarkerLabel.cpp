/*
 * Composes the one-line marker from a day, a time and a title. The title is trimmed and given its
 * fallback before it is shortened, so blanks around it do not use up its length.
 */
#include "model/reminders/ReminderMarkerLabel.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>

namespace {

// Counted in graphemes, so an emoji of several code units counts as one and is not split.
constexpr qsizetype longestTitle = 48;

QString withoutTrailingSpacesAndTabs(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

QString shortenedReminderTitle(const QString &title)
{
    if (TextCharacters::graphemeCount(title) <= longestTitle)
        return title;
    return withoutTrailingSpacesAndTabs(TextCharacters::leadingGraphemes(title, longestTitle - 1)) +
           QStringLiteral("…");
}

QString reminderMarkerLabel(const NoteReminder &reminder, Date now, const ReminderDateTexts &texts)
{
    const Date fires = reminder.nextFireDate;
    const qint64 days = texts.daysFrom(now, fires);
    // A date before today gives a negative count and so shows its weekday, like one two or more
    // days ahead.
    const QString day =
        days == 0 || days == 1 ? texts.relativeDayText(int(days)) : texts.weekday(fires);
    QString title = reminder.anchorTextPreview
                        ? TextCharacters::trimmedWhitespaceAndNewlines(*reminder.anchorTextPreview)
                        : QString();
    // A preview of nothing but white space ends up here too.
    if (title.isEmpty())
        title = QCoreApplication::translate("ReminderMarkerLabel", "Reminder");
    return QStringLiteral("🔔 ") + day + QStringLiteral(" · ") + texts.time(fires) +
           QStringLiteral(" · ") + shortenedReminderTitle(title);
}
