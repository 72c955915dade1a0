#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

// A broad table of phrases (the other parser tests', the suggestion tests' and the bench's) read
// under each language at two reference times (rows grouped by language, as the pattern cache
// holds one language's patterns at a time), against the readings recorded in
// data/reminder-parser-table.tsv: speed work on the parser must not change a single reading.
// After a change meant to alter readings, record the table again with
// MIRVO_PARSER_TABLE_RECORD=<file> and review the difference.

namespace {

using namespace ReminderTextParser;

const char *const tableLocales[] = {"en_US", "de_DE", "es_ES", "fr_FR",
                                    "it_IT", "nl_NL", "pl_PL", "pt_BR"};

ReminderCalendar tableCalendar(const QString &locale)
{
    return ReminderCalendar(locale.toLatin1(), QTimeZone::systemTimeZoneId());
}

// Wall-clock text, so that the table reads the same in any system zone.
QString wallClock(Date date, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields f = calendar.fields(date);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                             f.minute, f.second);
}

Date referenceNamed(const QString &name, const ReminderCalendar &calendar)
{
    // Wednesday 6 January 2027 10:00, Saturday 20 November 2027 23:30.
    return name == u"wed" ? calendar.date(2027, 1, 6, 10).value()
                          : calendar.date(2027, 11, 20, 23, 30).value();
}

QString recurrenceText(const std::optional<NoteReminderRecurrence> &recurrence)
{
    if (!recurrence)
        return QStringLiteral("once");
    if (recurrence->kind == NoteReminderRecurrence::Kind::weekdays) {
        QStringList days;
        for (qint64 day : recurrence->weekdays)
            days.append(QString::number(day));
        return QStringLiteral("weekdays ") + days.join(u',');
    }
    const char *kinds[] = {"minutes", "hours", "days"};
    return QString::fromLatin1(kinds[int(recurrence->kind)]) + u' ' +
           QString::number(recurrence->interval);
}

QString parseText(const QString &phrase, Date reference, const ReminderCalendar &calendar,
                  const QLocale &locale)
{
    const auto result = parse(phrase, reference, calendar, locale);
    if (!result)
        return QStringLiteral("none");
    return QStringList{wallClock(result->date, calendar), recurrenceText(result->recurrence),
                       u'"' + result->matchedText + u'"',
                       QString::number(int(result->confidence)),
                       QString::number(result->hasExplicitTime),
                       QString::number(result->isRelativeOffset),
                       QString::number(result->isIntentOnly)}
        .join(u' ');
}

QString timeSpecText(const QString &phrase, const QLocale &locale)
{
    const auto time = detectTimeSpec(phrase, locale);
    if (!time)
        return QStringLiteral("none");
    return QString::asprintf("%02d:%02d ", time->hour, time->minute) + u'"' + time->matched +
           u'"' + u' ' + QString::number(time->explicitMeridiem) + u' ' +
           QString::number(int(time->halfDay)) + u' ' + QString::number(time->dayAnchored);
}

// One row's readings: the parse, whether the recurrence is acceptable, the clock time.
QStringList readings(const QString &locale, const QString &referenceName, const QString &phrase)
{
    static QHash<QString, ReminderCalendar> calendars;
    if (!calendars.contains(locale))
        calendars.insert(locale, tableCalendar(locale));
    const ReminderCalendar &calendar = calendars.find(locale).value();
    const QLocale qlocale(locale);
    const Date reference = referenceNamed(referenceName, calendar);
    return {parseText(phrase, reference, calendar, qlocale),
            QString::number(recurrenceIsAcceptable(phrase, reference, calendar, qlocale)),
            timeSpecText(phrase, qlocale)};
}

} // namespace

TEST(ReminderParserTableTest, EveryPhraseReadsAsRecorded)
{
    QFile file(QStringLiteral(MIRVO_TEST_DATA_DIR "/reminder-parser-table.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1000);
    const QString recordPath = qEnvironmentVariable("MIRVO_PARSER_TABLE_RECORD");
    QStringList recorded;
    int changed = 0;
    for (const QString &line : lines) {
        // locale, reference, phrase, then the readings.
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 6) << line.toStdString();
        const QStringList actual = readings(fields[0], fields[1], fields[2]);
        recorded.append((fields.mid(0, 3) + actual).join(u'\t'));
        if (actual != fields.mid(3) && ++changed <= 20)
            ADD_FAILURE() << "changed: " << line.toStdString() << "\n    now: "
                          << actual.join(u'\t').toStdString();
    }
    EXPECT_EQ(changed, 0);
    if (!recordPath.isEmpty()) {
        QFile out(recordPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((recorded.join(u'\n') + u'\n').toUtf8());
    }
}
