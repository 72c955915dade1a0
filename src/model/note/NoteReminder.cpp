/*
 * Reads, writes and hashes reminders. Reading depends on its order: the recurrence and fire date
 * come first, the time of day may be derived from them, and only then is a missing date settled,
 * which needs both and may switch the reminder off. Members are read leniently, but the value
 * itself must be an object. Missing dates and times are filled in from the current calendar and
 * clock, so the result can depend on when and where the JSON is read.
 */
#include "model/note/NoteReminder.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderOccurrences.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QJsonObject>

namespace {

// Keeps only the hour and minute in the given calendar; seconds are dropped.
ReminderTimeOfDay timeOfDayOf(Date date, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields fields = calendar.fields(date);
    return {fields.hour, fields.minute};
}

// A repeating reminder stored without a date fires first at its time of day after now.
void settleMissingDate(NoteReminder &reminder)
{
    // Only days and weekdays are tied to a time of day. Minute and hour repetitions, like one-time
    // reminders, have nothing to rebuild a date from and are paused.
    const bool atTimeOfDay = reminder.recurrence && reminder.recurrenceTimeOfDay &&
                             (reminder.recurrence->kind == NoteReminderRecurrence::Kind::days ||
                              reminder.recurrence->kind == NoteReminderRecurrence::Kind::weekdays);
    if (!atTimeOfDay) {
        reminder.nextFireDate = Date::distantFuture();
        reminder.isEnabled = false;
        return;
    }
    const ReminderCalendar &calendar = ReminderCalendar::current();
    const Date now = Date::now();
    const ReminderTimeOfDay &time = *reminder.recurrenceTimeOfDay;
    // Today at the stored time, with 9 and 0 standing in for missing parts: an hour of 14 without
    // a minute gives 14:00. Falls back to now if the calendar cannot produce that time.
    const Date start =
        calendar.settingTime(now, int(time.hour.value_or(9)), int(time.minute.value_or(0)), 0)
            .value_or(now);
    // `start` may already have passed today, so the search is given `now` as well. The enabled
    // flag keeps its stored value on this path.
    reminder.nextFireDate = ReminderOccurrences::next(*reminder.recurrence, start, now, calendar,
                                                      reminder.recurrenceTimeOfDay);
}

} // namespace

JsonResult<NoteReminder> Json<NoteReminder>::read(const QJsonValue &value)
{
    MIRVO_TRY(opened, JsonObjectReader::from(value));
    const JsonObjectReader &reader = *opened;
    NoteReminder reminder;
    // A missing identifier is made up anew, so reading the same JSON twice then gives two
    // different ones.
    reminder.id = reader.lenientOptional<QUuid>("id").value_or(Identifier::make());
    const std::optional<Date> fireDate = reader.lenientOptional<Date>("nextFireDate");
    reminder.recurrence = reader.lenientOptional<NoteReminderRecurrence>("recurrence");
    reminder.sound = reader.lenient("sound", ReminderSound::drop);
    // Needs `sound` to be read first. The fallback is never silent: a stored sound of none without
    // this member gives drop.
    reminder.lastAudibleSound = reader.lenient(
        "lastAudibleSound",
        reminder.sound == ReminderSound::none ? ReminderSound::drop : reminder.sound);
    reminder.recurrenceTimeOfDay = reader.lenientOptional<ReminderTimeOfDay>("recurrenceTimeOfDay");
    // A stored time wins over the derived one. With neither a stored time nor a fire date it stays
    // absent, which sends settleMissingDate down its pausing path.
    if (!reminder.recurrenceTimeOfDay && reminder.recurrence && fireDate)
        reminder.recurrenceTimeOfDay = timeOfDayOf(*fireDate, ReminderCalendar::current());
    // Has to come before settleMissingDate, whose false would otherwise be overwritten by the
    // default of true.
    reminder.isEnabled = reader.lenient("isEnabled", true);
    if (fireDate)
        reminder.nextFireDate = *fireDate;
    else
        settleMissingDate(reminder);
    reminder.anchor = reader.lenientOptional<ReminderAnchor>("anchor");
    reminder.anchorTextPreview = reader.lenientOptional<QString>("anchorTextPreview");
    reminder.inlineSourceText = reader.lenientOptional<QString>("inlineSourceText");
    reminder.lastFiredAt = reader.lenientOptional<Date>("lastFiredAt");
    return reminder;
}

QJsonValue Json<NoteReminder>::write(const NoteReminder &value)
{
    QJsonObject object;
    const auto put = [&](const char *key, const QJsonValue &json) {
        object.insert(QLatin1StringView(key), json);
    };
    // Dereferencing a member of the const value yields a const reference, so the type is decayed
    // to find the matching Json specialization.
    const auto putOptional = [&](const char *key, const auto &member) {
        if (member)
            put(key, Json<std::decay_t<decltype(*member)>>::write(*member));
    };
    put("id", Json<QUuid>::write(value.id));
    put("nextFireDate", Json<Date>::write(value.nextFireDate));
    putOptional("recurrence", value.recurrence);
    put("isEnabled", value.isEnabled);
    put("sound", Json<ReminderSound>::write(value.sound));
    put("lastAudibleSound", Json<ReminderSound>::write(value.lastAudibleSound));
    putOptional("recurrenceTimeOfDay", value.recurrenceTimeOfDay);
    putOptional("anchor", value.anchor);
    putOptional("anchorTextPreview", value.anchorTextPreview);
    putOptional("inlineSourceText", value.inlineSourceText);
    putOptional("lastFiredAt", value.lastFiredAt);
    return object;
}

size_t qHash(const NoteReminder &reminder, size_t seed)
{
    // Feeds members one after another into a running seed, so their order affects the result. Only
    // members that equality compares may go in, or equal reminders could hash differently.
    QtPrivate::QHashCombine combine;
    const auto feed = [&](const auto &member) { seed = combine(seed, member); };
    const auto feedOptional = [&](const auto &member) {
        // Presence is fed before the value, so an absent member and one holding a default value
        // contribute differently.
        feed(member.has_value());
        if (member)
            feed(*member);
    };
    feed(reminder.id);
    feed(reminder.nextFireDate.secondsSinceReference());
    feedOptional(reminder.recurrence);
    feed(reminder.isEnabled);
    feed(Enums::rawValue(reminder.sound));
    feed(Enums::rawValue(reminder.lastAudibleSound));
    feedOptional(reminder.recurrenceTimeOfDay);
    feedOptional(reminder.anchor);
    feedOptional(reminder.anchorTextPreview);
    feedOptional(reminder.inlineSourceText);
    // Spelled out instead of using feedOptional because the date is hashed through its seconds, as
    // nextFireDate is.
    feed(reminder.lastFiredAt.has_value());
    if (reminder.lastFiredAt)
        feed(reminder.lastFiredAt->secondsSinceReference());
    return seed;
}
