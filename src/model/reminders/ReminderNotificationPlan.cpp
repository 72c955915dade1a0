/*
 * Plans the notification requests for pending reminders within a budget, and makes their
 * identifiers and wording. planOccurrences takes dates from ReminderOccurrences::upcoming, gives
 * reminders one firing each, then swaps in the patterns repeatingMatches finds, which are checked
 * through nextMatch, and last spends what remains on later firings. The identifier functions share
 * one format and must change together.
 */
#include "model/reminders/ReminderNotificationPlan.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderOccurrences.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ReminderNotificationPlan {

namespace {

constexpr TranslationContext tr("ReminderNotifications");

// Every `step` from `start` within 0...count-1.
QList<int> stepsFrom(int start, int step, int count)
{
    QList<int> values;
    // The remainder is 0 for multiples on either side of start, so values before it are found as
    // well: start 50, step 15, count 60 gives 5, 20, 35 and 50.
    for (int i = 0; i < count; ++i)
        if ((i - start) % step == 0)
            values.append(i);
    return values;
}

} // namespace

std::optional<Date> nextMatch(const CalendarMatch &match, Date after,
                              const ReminderCalendar &calendar)
{
    const int second = match.second.value_or(0);
    // The weekday is looked at only on this path; repeatingMatches sets one only together with an
    // hour and a minute.
    if (match.hour && match.minute)
        return calendar.nextTime(after, *match.hour, *match.minute, second, match.weekday);
    // Every hour at a minute, or every minute at a second: the next such moment after `after`.
    const ReminderCalendar::Fields f = calendar.fields(after);
    // Steps by hours when the minute is fixed, otherwise by minutes, up to 1500 of them or 25
    // hours. Step 0 may lie in the past: after 10:25 with minute 20, 10:20 is refused and 11:20
    // returned.
    for (int step = 0; step <= 25 * 60; ++step) {
        const int hour = match.hour ? *match.hour : f.hour + (match.minute ? step : 0);
        const int minute = match.minute ? *match.minute : f.minute + step;
        const std::optional<Date> candidate =
            calendar.date(f.year, f.month, f.day, hour, minute, second);
        if (candidate && *candidate > after)
            return candidate;
    }
    return std::nullopt;
}

std::optional<QList<CalendarMatch>> repeatingMatches(const NoteReminder &reminder, Date after,
                                                     const ReminderCalendar &calendar)
{
    if (!(reminder.nextFireDate > after) || !reminder.recurrence)
        return std::nullopt;
    const ReminderCalendar::Fields fire = calendar.fields(reminder.nextFireDate);
    const auto &time = reminder.recurrenceTimeOfDay;
    // The stored time of day wins over the next date's own, but only the day and weekday
    // repetitions use it; minutes and hours keep to the next date's fields.
    const int hour = time && time->hour ? int(*time->hour) : fire.hour;
    const int minute = time && time->minute ? int(*time->minute) : fire.minute;
    const qint64 n = reminder.recurrence->interval;
    QList<CalendarMatch> matches;
    switch (reminder.recurrence->kind) {
    case NoteReminderRecurrence::Kind::minutes:
        // The pattern starts over each hour, so the interval must divide 60: 25 from minute 0
        // would give 0, 25 and 50, then 0 again after only 10 minutes.
        if (n < 1 || n > 59 || 60 % n != 0)
            return std::nullopt;
        if (n == 1)
            matches.append({std::nullopt, std::nullopt, fire.second, std::nullopt});
        else
            for (int i : stepsFrom(fire.minute, int(n), 60))
                matches.append({std::nullopt, i, fire.second, std::nullopt});
        break;
    case NoteReminderRecurrence::Kind::hours:
        // The same rule for a day: the interval must divide 24, or the gap over midnight would be
        // shorter than the others.
        if (n < 1 || n > 23 || 24 % n != 0)
            return std::nullopt;
        if (n == 1)
            matches.append({std::nullopt, fire.minute, fire.second, std::nullopt});
        else
            for (int i : stepsFrom(fire.hour, int(n), 24))
                matches.append({i, fire.minute, fire.second, std::nullopt});
        break;
    case NoteReminderRecurrence::Kind::days:
        // A match has no member for the date, so every second day cannot be expressed.
        if (n != 1)
            return std::nullopt;
        matches.append({hour, minute, 0, std::nullopt});
        break;
    case NoteReminderRecurrence::Kind::weekdays: {
        QList<int> days;
        for (qint64 day : reminder.recurrence->weekdays)
            if (day >= 1 && day <= 7)
                days.append(int(day));
        if (days.isEmpty())
            return std::nullopt;
        // All seven days make one daily pattern, which costs one request instead of seven.
        if (days.size() == 7) {
            matches.append({hour, minute, 0, std::nullopt});
            break;
        }
        for (int day : days)
            matches.append({hour, minute, 0, day});
        break;
    }
    }
    // The earliest match is held against the stored date: a daily 9:00 whose next date is 9:10,
    // asked at 8:00, is 600 seconds off and gets no pattern.
    std::optional<Date> earliest;
    for (const CalendarMatch &match : std::as_const(matches)) {
        const std::optional<Date> next = nextMatch(match, after, calendar);
        if (!next)
            return std::nullopt;
        if (!earliest || *next < *earliest)
            earliest = next;
    }
    // The calendar must fire where the reminder does, or single firings stand in.
    if (!earliest || std::abs(earliest->secondsSince(reminder.nextFireDate)) > 1.1)
        return std::nullopt;
    return matches;
}

QList<QList<Trigger>> planOccurrences(const QList<NoteReminder> &reminders, Date now,
                                      int budget, const ReminderCalendar &calendar)
{
    // One list per reminder from the start, so a reminder that gets nothing still keeps its index
    // with an empty list.
    QList<QList<Trigger>> plans(reminders.size());
    if (budget < 1)
        return plans;
    QList<QList<Date>> dates;
    dates.reserve(reminders.size());
    QList<qsizetype> order;
    for (qsizetype j = 0; j < reminders.size(); ++j) {
        dates.append(ReminderOccurrences::upcoming(reminders[j], now, calendar));
        if (!dates[j].isEmpty())
            order.append(j);
    }
    // Reminders without an upcoming date are not in order, which makes first() valid here; equal
    // dates keep the reminders' order.
    std::ranges::stable_sort(order, {}, [&](qsizetype j) { return dates[j].first(); });
    int used = 0;
    for (qsizetype j : std::as_const(order)) {
        if (used >= budget)
            break;
        plans[j] = {dates[j].first()};
        ++used;
    }
    QList<bool> repeats(reminders.size(), false);
    for (qsizetype j : std::as_const(order)) {
        if (plans[j].isEmpty())
            continue;
        const auto matches = repeatingMatches(reminders[j], now, calendar);
        if (!matches)
            continue;
        // The patterns replace the single firing already counted, so four of them cost three more:
        // with 57 of 60 used they fit, with 58 they do not. A pattern that does not fit is passed
        // over, as a smaller one may follow.
        const int extra = std::max(int(matches->size() - plans[j].size()), 0);
        if (used + extra > budget)
            continue;
        plans[j].clear();
        for (const CalendarMatch &match : *matches)
            plans[j].append(match);
        repeats[j] = true;
        used += extra;
    }
    if (used >= budget)
        return plans;
    struct Later
    {
        qsizetype reminder;
        Date date;
    };
    QList<Later> later;
    // Repeating reminders are left out because their patterns cover the later firings, and i
    // starts at 1 because the first date is already planned.
    for (qsizetype j = 0; j < reminders.size(); ++j)
        if (!repeats[j] && !plans[j].isEmpty())
            for (qsizetype i = 1; i < dates[j].size(); ++i)
                later.append({j, dates[j][i]});
    // Sorted across all reminders, so the remaining requests go to the soonest firings, whichever
    // reminder they belong to.
    std::ranges::stable_sort(later, {}, &Later::date);
    for (qsizetype i = 0; i < later.size() && used < budget; ++i, ++used)
        plans[later[i].reminder].append(later[i].date);
    return plans;
}

QString requestIdentifier(const QUuid &reminderID, const Trigger &trigger, qsizetype position)
{
    const QString id = reminderID.toString(QUuid::WithoutBraces).toUpper();
    const char *form = std::holds_alternative<CalendarMatch>(trigger) ? "-repeat-" : "-";
    return id + QLatin1StringView(form) + QString::number(position);
}

std::optional<QString> reminderIDText(const QString &requestIdentifier)
{
    constexpr qsizetype uuidLength = 36;
    // The length is checked as well because QUuid also parses the form in braces; a failed parse
    // gives a null identifier.
    const auto isUuid = [](QStringView text) {
        return text.size() == uuidLength && !QUuid::fromString(text).isNull();
    };
    if (isUuid(requestIdentifier))
        return requestIdentifier;
    // The size check must come first, since first() requires that many characters.
    if (requestIdentifier.size() >= uuidLength + 1 && isUuid(requestIdentifier.first(uuidLength)))
        return requestIdentifier.first(uuidLength);
    return std::nullopt;
}

QStringList allRequestIdentifiers(const QUuid &reminderID)
{
    // Exceeds the budget of 60 in the header; a budget above 64 would need this raised with it.
    constexpr int positions = 64;
    const QString id = reminderID.toString(QUuid::WithoutBraces).toUpper();
    QStringList identifiers{id};
    for (int k = 0; k < positions; ++k)
        identifiers << id + u'-' + QString::number(k) << id + u"-repeat-" + QString::number(k);
    return identifiers;
}

std::optional<QString> snippet(const QString &text, qsizetype limit)
{
    // Compiled once and kept; with Unicode properties, no-break spaces and the like count as white
    // space too.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString line = text.split(whiteSpace, Qt::SkipEmptyParts).join(u' ').trimmed();
    if (line.isEmpty())
        return std::nullopt;
    // The limit counts UTF-16 units without the dots, so 80 can give 83. It must be at least 1, as
    // the unit before the cut is read.
    if (line.size() > limit) {
        // Not through the middle of a character written with two code units.
        qsizetype cut = limit;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.first(cut).trimmed() + QStringLiteral("...");
    }
    return line;
}

Content content(const NoteReminder &reminder, bool isLocked, const QString &noteTitle)
{
    // Returns before the title or the preview is read, so neither can reach the text of a locked
    // note.
    if (isLocked)
        return {tr("Mirvo reminder"), tr("Tap to open the note.")};
    Content shown;
    shown.title = snippet(noteTitle, 80).value_or(tr("Mirvo reminder"));
    if (!reminder.anchor) {
        shown.body = tr("Full note reminder");
        return shown;
    }
    const std::optional<QString> preview =
        reminder.anchorTextPreview ? snippet(*reminder.anchorTextPreview, 120) : std::nullopt;
    // Quoted note text stands by itself, while other anchors put their kind in front of the
    // preview.
    if (reminder.anchor->kind == ReminderAnchor::Kind::textRange) {
        shown.body = preview.value_or(tr("Text reminder"));
        return shown;
    }
    const QString kind = reminderAnchorKindLabel(reminder.anchor->kind);
    shown.body = preview ? kind + u": " + *preview : tr("%1 reminder").arg(kind);
    return shown;
}

bool showsWhileRunning(const QVariantMap &userInfo, bool applicationActive, bool libraryIsKeyWindow)
{
    // The key's presence alone marks a conflict notice; its value is not read, and
    // applicationActive plays no part.
    if (userInfo.contains(QStringLiteral("conflictCopyIDs")))
        return !libraryIsKeyWindow;
    return !applicationActive;
}

} // namespace ReminderNotificationPlan
