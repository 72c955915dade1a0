/*
 * Builds a locale's month-name lookup and the date patterns made from those names, and tests
 * whether a detected date agrees with the digits in its text. monthCatalog answers from a
 * process-wide cache keyed by locale name; on a miss addMonthNames collects the names from ICU,
 * and the joined names go into the patterns. Names are stored under monthKey, so a name found in
 * text has to pass through monthKey before it is looked up.
 */
#include "model/reminders/parser/ReminderMonthCatalog.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/values/Date.h"
#include "model/values/IcuDateFormats.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <unicode/dtfmtsym.h>

namespace ReminderTextParser {

namespace {

constexpr qsizetype monthCatalogLimit = 31;

struct MonthCatalogCache
{
    QMutex lock;
    QHash<QString, MonthCatalog> entries;
};

MonthCatalogCache &monthCatalogCache()
{
    static MonthCatalogCache cache;
    return cache;
}

bool isTrimmed(QChar c)
{
    return c.isSpace() || c.isPunct();
}

QString trimmedOfPunctuation(const QString &text)
{
    // Only the ends are trimmed: "sept." gives "sept", inner spaces stay, and text of punctuation
    // alone gives an empty string.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isTrimmed(text[from]))
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

QByteArray icuLocaleName(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QByteArrayLiteral("en_US");
    return locale.name().toLatin1();
}

} // namespace

QString monthKey(const QString &name, const QLocale &locale)
{
    return trimmedOfPunctuation(TextFolding::foldedCaseAndDiacritics(name, locale).toLower());
}

void addMonthNames(const QLocale &locale, QStringList &forms, QHash<QString, int> &keys)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(icuLocaleName(locale).constData()), status);
    // A locale that ICU cannot load adds nothing, leaving forms and keys as they were.
    if (U_FAILURE(status))
        return;
    using Symbols = icu::DateFormatSymbols;
    // Some languages decline the month inside a date, as Russian does with "марта" against the
    // stand-alone "март", so both contexts are read.
    const std::pair<Symbols::DtContextType, Symbols::DtWidthType> lists[] = {
        {Symbols::FORMAT, Symbols::WIDE},
        {Symbols::FORMAT, Symbols::ABBREVIATED},
        {Symbols::STANDALONE, Symbols::WIDE},
        {Symbols::STANDALONE, Symbols::ABBREVIATED},
    };
    for (const auto &[context, width] : lists) {
        int32_t count = 0;
        const icu::UnicodeString *months = symbols.getMonths(count, context, width);
        for (int32_t i = 0; i < count && i < 12; ++i) {
            const QString name = trimmedOfPunctuation(IcuDateFormats::fromIcuText(months[i]));
            if (name.isEmpty())
                continue;
            // The alternation is matched ignoring case: one form serves every case of it.
            if (!forms.contains(name, Qt::CaseInsensitive))
                forms.append(name);
            // The folded key is a form too, so "marz" reads as "März".
            const QString key = monthKey(name, locale);
            // insert replaces an earlier value, so where two languages share a key the names added
            // last win; monthCatalog adds English second.
            keys.insert(key, i + 1);
            if (!forms.contains(key, Qt::CaseInsensitive))
                forms.append(key);
        }
    }
}

MonthCatalog monthCatalog(const QLocale &locale)
{
    const QString key = locale.name();
    MonthCatalogCache &cache = monthCatalogCache();
    {
        // The lock covers the lookup but not the build below, so two threads may build the same
        // locale at once; the later insert then replaces an equal entry.
        const QMutexLocker locker(&cache.lock);
        const auto found = cache.entries.constFind(key);
        if (found != cache.entries.constEnd())
            return *found;
    }
    QStringList forms;
    MonthCatalog catalog;
    addMonthNames(locale, forms, catalog.monthByKey);
    if (reminderLanguageCode(locale) != u"en")
        addMonthNames(QLocale(QLocale::English, QLocale::UnitedStates), forms, catalog.monthByKey);
    sortStringsLongestFirst(forms);
    for (QString &form : forms)
        form = escapedPattern(form).replace(u' ', QStringLiteral("\\s+"));
    catalog.alternation = forms.join(u'|');
    // Without names the patterns stay empty, because an empty group would match anywhere; users of
    // a pattern test for that first.
    if (!catalog.alternation.isEmpty()) {
        const QString ordinalTail = QStringLiteral("(?:st|nd|rd|th|er|e|º|ª|\\.)?");
        // A range of days gives its first ("3-5 May", "vom 3. bis 5. Mai", "del 3 al 5 de
        // mayo").
        const QString rangeEnd =
            QStringLiteral("(?:(?:\\s*[-–—]\\s*|\\s+(?:to|until|till|through|thru|bis|al|a|au|à|"
                           "tot|t/m|do|até|ao)\\s+)\\d{1,2}") +
            ordinalTail + QStringLiteral(")?");
        const QString &months = catalog.alternation;
        catalog.anyMonth =
            QStringLiteral("(?<![\\p{L}])(?:") + months + QStringLiteral(")(?![\\p{L}])");
        // Groups are 1 day, 2 month, 3 year: "3. März 2027" gives "3", "März", "2027". The leading
        // guard keeps "15 May 2027" from being read from its "5", and the tail and range parts
        // capture nothing, so the numbering holds.
        catalog.dayMonthYear =
            QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,2})") + ordinalTail + rangeEnd +
            QStringLiteral("\\s+(?:(?:de|del|do|da|di)\\s+)?(") + months +
            QStringLiteral(")\\.?(?:\\s+(?:de|del|do|da|di))?(?:,\\s*|\\s+)(\\d{4})"
                           "(?![\\p{L}\\p{N}])");
        catalog.monthDayYear = QStringLiteral("(?<![\\p{L}])(") + months +
                               QStringLiteral(")\\.?\\s+(\\d{1,2})") + ordinalTail + rangeEnd +
                               QStringLiteral("(?:,\\s*|\\s+)(\\d{4})(?![\\p{L}\\p{N}])");
        // This also matches the front of a date with a year, "5 June" in "5 June 2027".
        catalog.dayMonth = QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,2})") + ordinalTail +
                           rangeEnd + QStringLiteral("\\s+(?:(?:de|del|do|da|di)\\s+)?(") +
                           months + QStringLiteral(")\\.?(?![\\p{L}])");
        // The digit guard at the end keeps "May 2027" from being read as May 20.
        catalog.monthDay = QStringLiteral("(?<![\\p{L}])(") + months +
                           QStringLiteral(")\\.?\\s+(\\d{1,2})") + ordinalTail + rangeEnd +
                           QStringLiteral("(?![\\p{L}\\p{N}])");
    }
    const QMutexLocker locker(&cache.lock);
    // The size is tested before inserting, so the map can reach 32 entries; the next miss then
    // clears it.
    if (cache.entries.size() > monthCatalogLimit)
        cache.entries.clear();
    cache.entries.insert(key, catalog);
    return catalog;
}

bool detectedDateIsConsistent(Date detected, const QString &detectedText, const QLocale &locale,
                              const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields day = calendar.fields(detected);
    QString lowered = detectedText.toLower();
    // Clock times and numbers of three or more digits are blanked so they cannot pass for a day or
    // month: "5.6.2027 18:30" leaves 5 and 6. The space put in their place keeps neighbouring
    // digits apart.
    lowered = replacingMatches(
        QStringLiteral("\\d{1,2}:\\d{2}|\\d{1,2}\\s*(?:[ap]\\.?m\\b|uhr\\b|h\\d{0,2}\\b)|\\d{3,}"),
        lowered, QStringLiteral(" "));
    QList<int> numbers;
    if (const auto regex = cachedRegex(QStringLiteral("\\d{1,2}"))) {
        auto matches = regex->globalMatch(lowered);
        while (matches.hasNext())
            numbers.append(matches.next().captured().toInt());
    }
    // Text such as "tomorrow" holds no number that could contradict the date.
    if (numbers.isEmpty())
        return true;
    if (!numbers.contains(day.day))
        return false;
    const QString anyMonth = monthCatalog(locale).anyMonth;
    if (!anyMonth.isEmpty() && matches(anyMonth, lowered))
        return true;
    return numbers.contains(day.month);
}

} // namespace ReminderTextParser
