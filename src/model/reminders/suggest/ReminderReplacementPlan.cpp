/*
 * Rewrites a typed reminder request into its marker text, and turns a stored reminder back into
 * readable words. Both directions rest on taskText, which strips the schedule from the request:
 * replacementPlan applies it to the given line, while fullInlineTitle and firedInlineText reach it
 * through taskOfSource, which parses the stored source again. No state is kept here, so the locale
 * and calendar passed in decide how a stored source reads.
 */
#include "model/reminders/suggest/ReminderReplacementPlan.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderScheduleCuts.h"
#include "model/reminders/suggest/ReminderSuggestText.h"
#include "model/richtext/NoteListPrefix.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace ReminderInlinePresentation {

std::optional<ReplacementPlan> replacementPlan(const QString &line, const ParsedReminder &parsed,
                                               Date now, const ReminderCalendar &calendar,
                                               const QLocale &locale,
                                               const ReminderDateTexts &texts)
{
    const auto row = NoteListPrefix::parseRow(line);
    const qsizetype marker = row ? row->prefixLength() : 0;
    if (marker > line.size())
        return std::nullopt;
    qsizetype start = marker;
    while (start < line.size() && SuggestText::isSpaceUnit(line.at(start)))
        ++start;
    qsizetype end = line.size();
    while (end > start && SuggestText::isSpaceUnit(line.at(end - 1)))
        --end;
    if (end <= start)
        return std::nullopt;
    const QString source = line.mid(start, end - start);

    // The date of a second parse, made on the trimmed source, is taken over only when both parses
    // matched the same text; otherwise the given date stands. The other fields stay as passed in.
    ParsedReminder effective = parsed;
    if (const auto again = ReminderTextParser::parse(source, now, calendar, locale);
        again && again->matchedText == parsed.matchedText)
        effective.date = again->date;

    QString title;
    // The loose pass only decides whether a task is left at all. The strict pass supplies the
    // wording, as it keeps an unflagged edge word such as "on" in "on call".
    const bool hasTask = taskText(source, effective, calendar, locale, false).has_value();
    const auto flagged = hasTask ? taskText(source, effective, calendar, locale, true)
                                 : std::optional<QString>();
    title = flagged ? shortenedReminderTitle(*flagged)
                    : QCoreApplication::translate("ReminderMarkerLabel", "Reminder");

    NoteReminder marked;
    marked.nextFireDate = effective.date;
    marked.anchorTextPreview = title;
    // The range leaves the list prefix and outer blanks in place: in "- call mom 5pm", with the
    // dash read as a prefix, it is {2, 12}.
    return ReplacementPlan{source, title, reminderMarkerLabel(marked, now, texts),
                           {start, end - start}};
}

namespace {

// What the typed request asked to be reminded of, read as it was a minute before the reminder
// was due; none when the request holds nothing but its schedule or reads as no request.
std::optional<QString> taskOfSource(const NoteReminder &reminder, const ReminderCalendar &calendar,
                                    const QLocale &locale)
{
    const QString source = reminder.inlineSourceText.value_or(QString());
    if (source.isEmpty())
        return std::nullopt;
    const Date reference = reminder.nextFireDate.addingSeconds(-60);
    std::optional<ParsedReminder> parsed =
        ReminderTextParser::parse(source, reference, calendar, locale);
    // A request without a readable schedule still has a task. The parse built here is marked
    // intent-only, so timeSpecMatchesParsed accepts a clock without comparing this date.
    if (!parsed) {
        const auto intent = ReminderIntentCatalog::match(source, locale);
        if (!intent)
            return std::nullopt;
        parsed = ParsedReminder{reference, std::nullopt, intent->matchedText,
                                ParsedReminder::Confidence::medium, false, false, true};
    }
    if (!taskText(source, *parsed, calendar, locale, false))
        return std::nullopt;
    return taskText(source, *parsed, calendar, locale, true);
}

} // namespace

// Only a preview ending in "…" is treated as cut. "Call mom about…" gives the stem "Call mom
// about", and a task that starts with it is returned whole. The comparison is case-sensitive; a
// missing or different task yields the typed source instead.
QString fullInlineTitle(const NoteReminder &reminder, const ReminderCalendar &calendar,
                        const QLocale &locale)
{
    const QString preview = SuggestText::trimmedSpace(reminder.anchorTextPreview.value_or(QString()));
    const QString source = reminder.inlineSourceText.value_or(QString());
    if (preview.isEmpty() || source.isEmpty() || !preview.endsWith(u'…'))
        return preview;
    const QString stem = SuggestText::trimmedSpace(preview.chopped(1));
    const std::optional<QString> task = taskOfSource(reminder, calendar, locale);
    return task && task->startsWith(stem) ? *task : source;
}

// The trimmed preview is the last resort, used when no source is stored, and may be empty.
QString firedInlineText(const NoteReminder &reminder, const ReminderCalendar &calendar,
                        const QLocale &locale)
{
    if (const std::optional<QString> task = taskOfSource(reminder, calendar, locale);
        task && !task->isEmpty())
        return *task;
    const QString preview = SuggestText::trimmedSpace(reminder.anchorTextPreview.value_or(QString()));
    const QString source = reminder.inlineSourceText.value_or(QString());
    return source.isEmpty() ? preview : source;
}

} // namespace ReminderInlinePresentation
