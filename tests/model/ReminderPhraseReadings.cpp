/*
 * Runs a table of phrases through the reminder parser and compares each result with a moment
 * worked out by hand. Both sides are compared as wall-clock text under one calendar built from the
 * row's locale and the system time zone. A bad row is reported and skipped, and the rest still
 * run.
 */
#include "ReminderPhraseReadings.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

namespace {

// Sunday comes first because the calendar's weekday is used as a number from 1: weekday 4 reads
// index 3, "Wed".
const char *const weekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

QString wallClock(Date date, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields f = calendar.fields(date);
    QString text = QString::asprintf("%s %04d-%02d-%02d %02d:%02d", weekdayNames[f.weekday - 1],
                                     f.year, f.month, f.day, f.hour, f.minute);
    // Seconds appear just when they are not zero, so a parsed time of 10:00:30 cannot pass for an
    // expected "10:00".
    if (f.second != 0)
        text += QString::asprintf(":%02d", f.second);
    return text;
}

// The moment a row writes, after checking that its weekday is its date's.
std::optional<Date> moment(const char *written, const ReminderCalendar &calendar)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\w{3}) (\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(QString::fromUtf8(written));
    if (!m.hasMatch()) {
        ADD_FAILURE() << "not a moment: " << written;
        return std::nullopt;
    }
    const auto date = calendar.date(m.captured(2).toInt(), m.captured(3).toInt(),
                                    m.captured(4).toInt(), m.captured(5).toInt(),
                                    m.captured(6).toInt());
    // Formatting the date back and comparing the whole text checks the weekday too: "Tue
    // 2027-01-06 10:00" comes back starting with "Wed" and is refused.
    if (!date || wallClock(*date, calendar) != QString::fromUtf8(written)) {
        ADD_FAILURE() << "the weekday is not the date's: " << written;
        return std::nullopt;
    }
    return date;
}

} // namespace

void expectPhraseReadings(std::initializer_list<PhraseReading> readings)
{
    for (const PhraseReading &reading : readings) {
        SCOPED_TRACE(std::string(reading.locale) + " at " + reading.reference + ": \"" +
                     reading.phrase + "\"");
        const ReminderCalendar calendar(reading.locale, QTimeZone::systemTimeZoneId());
        const auto reference = moment(reading.reference, calendar);
        // A null expectation means no reminder, so there is no moment to check; it is compared as
        // "none" below.
        if (!reference || (reading.expected && !moment(reading.expected, calendar)))
            continue;
        const auto parsed =
            ReminderTextParser::parse(QString::fromUtf8(reading.phrase), *reference, calendar,
                                      QLocale(QString::fromLatin1(reading.locale)));
        const QString read = parsed ? wallClock(parsed->date, calendar) : QStringLiteral("none");
        EXPECT_EQ(read.toStdString(), reading.expected ? reading.expected : "none");
    }
}
