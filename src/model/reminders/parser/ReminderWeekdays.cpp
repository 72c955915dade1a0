/*
 * Turns the written names of weekdays into regular expressions, finds single weekdays, lists and
 * repeated weekdays with them, and works out the next date for a set of weekdays. The forms and
 * their alternations are cached per calendar locale and lexicon behind a mutex, and the detectors
 * work on a copy of that set. A search over all forms at once mostly comes first, so that the
 * longer or per-form patterns run only on texts that name a weekday. What matched is mapped back
 * to the numbers 1 to 7 by comparing it in lower case with the forms, and the date search takes
 * those numbers.
 */
#include "model/reminders/parser/ReminderWeekdays.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/PatternMemo.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderWeekdayNames.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace ReminderTextParser {

namespace {

// The order of the appends is the order of preference: the sort below is stable, so among forms of
// equal length the locale's names come before the aliases and these before the English ones.
// Duplicates stay in the list, and a lookup takes the first of them.
QList<WeekdayForm> builtWeekdayForms(const QByteArray &calendarLocale,
                                     const ReminderLexicon &lexicon)
{
    QList<WeekdayForm> forms;
    const QStringList names =
        ReminderWeekdayNames::fullThenShort(QString::fromLatin1(calendarLocale));
    // The short name of weekday i sits at half + i. Without locale names half is 0 and the loop
    // does nothing.
    const qsizetype half = names.size() / 2;
    for (qsizetype i = 0; i < half; ++i) {
        forms.append({names[i], int(i) + 1});
        if (!names[half + i].isEmpty())
            forms.append({names[half + i], int(i) + 1});
    }
    for (qsizetype i = 0; i < lexicon.weekdayAliases.size() && i < 7; ++i) {
        for (const QString &alias : lexicon.weekdayAliases[i])
            forms.append({alias.toLower(), int(i) + 1});
    }
    static const char *english[] = {"sunday",   "monday", "tuesday", "wednesday",
                                    "thursday", "friday", "saturday"};
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::fromLatin1(english[i]);
        forms.append({name, i + 1});
        // "wednesday" gives "wed", also for 4. These forms are added whatever the language.
        forms.append({name.left(3), i + 1});
    }
    // A longer form is tried before a shorter one that it contains.
    std::stable_sort(forms.begin(), forms.end(), [](const WeekdayForm &a, const WeekdayForm &b) {
        return a.form.size() > b.form.size();
    });
    return forms;
}

QString escapedAlternation(const QList<WeekdayForm> &forms);

// The forms of one calendar locale and language with their alternations, made once.
struct WeekdayFormSet
{
    QList<WeekdayForm> forms;
    QList<WeekdayForm> longForms;
    QString all;
    QString longs;
    QString shorts;
    // Whole patterns, built with the set so that each run finds its compile by address.
    QString mention; // any form, plural s allowed
    QString each;    // every form found in a list
    QString whole;   // any form as a whole word
};

bool isLongForm(const WeekdayForm &form);

// Splits the forms by length and builds the patterns from them. The English names supply both long
// and short forms, so neither alternation can be empty, which would let a pattern match without a
// weekday.
WeekdayFormSet builtWeekdayFormSet(const QByteArray &calendarLocale, const ReminderLexicon &lexicon)
{
    WeekdayFormSet set;
    set.forms = builtWeekdayForms(calendarLocale, lexicon);
    QList<WeekdayForm> shortForms;
    // Appending in sequence keeps both groups longest first.
    for (const auto &form : std::as_const(set.forms))
        (isLongForm(form) ? set.longForms : shortForms).append(form);
    set.all = escapedAlternation(set.forms);
    set.longs = escapedAlternation(set.longForms);
    set.shorts = escapedAlternation(shortForms);
    // The bounds look at letters only: "monthly" does not count as "mon", while "mon5" does, which
    // \b would refuse.
    set.mention = QStringLiteral("(?<![\\p{L}])(?:") + set.all + QStringLiteral(")s?(?![\\p{L}])");
    // The plural s stands in the lookahead, outside the captured text: "mondays" yields "monday",
    // which weekdayOfForm can find in the list.
    set.each = QStringLiteral("(?<![\\p{L}])(?:") + set.all + QStringLiteral(")(?=s?(?![\\p{L}]))");
    set.whole = QStringLiteral("\\b(?:") + set.all + QStringLiteral(")\\b");
    return set;
}

// Returns a copy, whose strings share their data with the cached ones. Their addresses therefore
// stay the same from call to call, which the pattern lookup by address in everyWeekdayPattern
// needs.
WeekdayFormSet weekdayFormSet(const ReminderCalendar &calendar, const ReminderLexicon &lexicon)
{
    static QMutex lock;
    static QHash<std::pair<QByteArray, const PatternMemo *>, WeekdayFormSet> cache;
    // The address of the lexicon's pattern memo stands for the lexicon in the key.
    const auto key = std::make_pair(calendar.locale(), lexicon.patterns.get());
    {
        const QMutexLocker locker(&lock);
        const auto found = cache.constFind(key);
        if (found != cache.constEnd())
            return *found;
    }
    // Built without holding the lock, so that other threads can go on reading the cache. Two
    // threads may build the same set at once; the later insert then replaces an equal one.
    const WeekdayFormSet set = builtWeekdayFormSet(calendar.locale(), lexicon);
    const QMutexLocker locker(&lock);
    // The cache is emptied as a whole once it holds more than 64 sets. Copies already handed out
    // stay valid, because Qt's strings and lists count their references.
    if (cache.size() > 64)
        cache.clear();
    cache.insert(key, set);
    return set;
}

// Keeps the order of the forms, which matters because the regular expression takes the first
// alternative that fits, not the longest.
QString escapedAlternation(const QList<WeekdayForm> &forms)
{
    QStringList escaped;
    for (const auto &form : forms)
        escaped.append(escapedPattern(form.form));
    return escaped.join(u'|');
}

// Four characters or more count as long. Only long forms may stand as a plural without "every" or
// as a single mention without a cue, so lowering the limit would let ordinary words such as "sun"
// through.
bool isLongForm(const WeekdayForm &form)
{
    return form.form.size() >= 4;
}

// Returns 0 when no form equals the text, a value outside the weekday range that callers test as
// false. The text must be a bare form, without a plural s.
int weekdayOfForm(const QList<WeekdayForm> &forms, const QString &written)
{
    const QString lowered = written.toLower();
    for (const auto &form : forms) {
        if (form.form == lowered)
            return form.weekday;
    }
    return 0;
}

std::optional<WeekdayList> weekdaysIn(const QString &matched, const WeekdayFormSet &set)
{
    const QList<WeekdayForm> &forms = set.forms;
    const auto regex = cachedRegex(set.each);
    if (!regex)
        return std::nullopt;
    QSet<int> weekdays;
    auto matches = regex->globalMatch(matched);
    while (matches.hasNext()) {
        if (const int weekday = weekdayOfForm(forms, matches.next().captured()))
            weekdays.insert(weekday);
    }
    // The set merges different forms of one day: "monday, mon" leaves only {2}, which is not a
    // list.
    if (weekdays.size() < 2)
        return std::nullopt;
    return WeekdayList{weekdays, matched};
}

// The every-word patterns over one weekday set, by the addresses of the every-words and the
// set's alternation; each entry holds both texts, so no other text can sit at those addresses.
struct EveryWeekdayEntry
{
    QString every;
    QString all;
    QString patterns[3];
};

// The patterns stand in the order of the EveryWeekday values, because the enum value is used as
// the index. The first also accepts a bare plural, but only of a long form: "mondays" passes,
// "mons" does not. The third takes English ordinal words or digits with an English ending, as in
// "every 2nd monday".
EveryWeekdayEntry builtEveryWeekdayEntry(const QString &every, const WeekdayFormSet &set)
{
    const QString lead = QStringLiteral("\\b(?:") + every + QStringLiteral(")\\s+");
    const QString forms = QStringLiteral("(?:") + set.all + QStringLiteral(")\\b");
    return {every,
            set.all,
            {lead + forms + QStringLiteral("|\\b(?:") + set.longs + QStringLiteral(")s\\b"),
             lead + QStringLiteral("other\\s+") + forms,
             lead + QStringLiteral("(?:second|third|fourth|fifth|last|\\d+(?:st|nd|rd|th))\\s+") +
                 forms}};
}

QString everyWeekdayPattern(EveryWeekday which, const QString &every, const WeekdayFormSet &set)
{
    // A detached string shares its data with no other, so its address is free for reuse once it is
    // gone and is no use as a lasting key. Its patterns are built afresh and not stored.
    if (every.isDetached())
        return builtEveryWeekdayEntry(every, set).patterns[int(which)];
    // One table per thread, so no lock is needed.
    thread_local QHash<std::pair<const QChar *, const QChar *>, EveryWeekdayEntry> known;
    const auto key = std::make_pair(every.constData(), set.all.constData());
    auto found = known.constFind(key);
    // The same address does not prove the same length, so both sizes are compared as well; on a
    // difference the insert below overwrites the entry.
    if (found == known.constEnd() || found->every.size() != every.size() ||
        found->all.size() != set.all.size()) {
        if (known.size() > 64)
            known.clear();
        found = known.insert(key, builtEveryWeekdayEntry(every, set));
    }
    return found->patterns[int(which)];
}

} // namespace

bool mentionsEveryWeekday(EveryWeekday which, const QString &text, const ReminderCalendar &calendar,
                          const QString &every, const ReminderLexicon &lexicon)
{
    return matches(everyWeekdayPattern(which, every, weekdayFormSet(calendar, lexicon)), text);
}

QList<WeekdayForm> weekdayForms(const ReminderCalendar &calendar, const ReminderLexicon &lexicon)
{
    return weekdayFormSet(calendar, lexicon).forms;
}

bool mentionsWeekdayForm(const QString &text, const ReminderCalendar &calendar,
                         const ReminderLexicon &lexicon)
{
    return matches(weekdayFormSet(calendar, lexicon).mention, text);
}

// Tries a list led by "every" if requireEvery is set, or with "every" optional if not, and then,
// only when it is required, a list of long forms with a plural among them. A match of the first
// pattern settles the result, even when it holds fewer than two different days and so gives none.
std::optional<WeekdayList> detectWeekdayList(const QString &text, const ReminderCalendar &calendar,
                                             const QString &every, const ReminderLexicon &lexicon,
                                             bool requireEvery)
{
    if (!mentionsWeekdayForm(text, calendar, lexicon))
        return std::nullopt;
    const WeekdayFormSet set = weekdayFormSet(calendar, lexicon);
    const QString join = lexicon.alternation(QStringLiteral("listJoinerAlternation"));
    // Either a punctuation mark, with or without a joining word after it, or a joining word
    // between blanks. A blank alone does not separate: "mon wed" is no list.
    const QString separator = QStringLiteral("(?:\\s*[,&/+]\\s*(?:(?:") + join +
                              QStringLiteral(")\\s+)?|\\s+(?:") + join + QStringLiteral(")\\s+)");
    const QString prefix = QStringLiteral("(?:(?:") + every + QStringLiteral(")\\s+)");
    const QString any = QStringLiteral("(?:") + set.all + QStringLiteral(")s?");
    const QString longAny = QStringLiteral("(?:") + set.longs + QStringLiteral(")s?");
    // What may follow a short second item: the end, punctuation, a digit, a joining word, a clock
    // cue or another weekday. "mon, wed 9" passes because of the digit, while in "mon, sun cream"
    // the word after "sun" rules the list out.
    const QString look = QStringLiteral("(?=\\s*(?:$|[,.;:!?&/+)]|@|\\d|(?:") + join + u'|' +
                         lexicon.alternation(QStringLiteral("clockCueAlternation")) +
                         QStringLiteral(")(?![\\p{L}])|(?:") + set.all +
                         QStringLiteral(")s?(?![\\p{L}])))");
    const QString item =
        QStringLiteral("(?:") + longAny + QStringLiteral("|(?:") + set.shorts + u')' + look + u')';
    // Only the second item is held to the check on what follows. Once two items stand, further
    // ones need just a separator and no letter after the last.
    const QString list = QStringLiteral("(?<![\\p{L}])") + prefix +
                         (requireEvery ? QString() : QStringLiteral("?")) + any + separator +
                         prefix + u'?' + item + QStringLiteral("(?:") + separator + prefix +
                         QStringLiteral("?") + any + QStringLiteral(")*(?![\\p{L}])");
    if (const auto m = firstMatch(list, text))
        return weekdaysIn(m->text, set);
    // With "every" optional, the pattern above has already tried plain lists.
    if (!requireEvery)
        return std::nullopt;
    // "mondays and wednesdays": two long forms, one of them plural, need no "every".
    const auto plural =
        firstMatch(QStringLiteral("(?<![\\p{L}])") + longAny + QStringLiteral("(?:") + separator +
                       longAny + QStringLiteral(")+(?![\\p{L}])"),
                   text);
    // "mondays and tuesday" passes, "monday and tuesday" does not.
    if (!plural || !firstMatch(QStringLiteral("(?:") + set.longs + QStringLiteral(")s(?![\\p{L}])"),
                               plural->text))
        return std::nullopt;
    return weekdaysIn(plural->text, set);
}

// The forms are tried longest first, so their order decides and not the place in the text: "every
// friday, every wednesday" gives Wednesday. The returned form is the list's lower-case one, and
// matched is the text as written.
std::optional<WeekdayMention> detectEveryWeekday(const QString &text,
                                                 const ReminderCalendar &calendar,
                                                 const QString &every,
                                                 const ReminderLexicon &lexicon)
{
    const WeekdayFormSet set = weekdayFormSet(calendar, lexicon);
    // Neither "every" before a form nor a plural long form: no form will match below.
    if (!matches(everyWeekdayPattern(EveryWeekday::everyOrPlural, every, set), text))
        return std::nullopt;
    for (const auto &form : set.forms) {
        const QString escaped = escapedPattern(form.form);
        if (const auto m = firstMatch(QStringLiteral("\\b(?:") + every + QStringLiteral(")\\s+") +
                                          escaped + QStringLiteral("\\b"),
                                      text))
            return WeekdayMention{form.weekday, form.form, m->text};
        if (isLongForm(form)) {
            if (const auto m =
                    firstMatch(QStringLiteral("\\b") + escaped + QStringLiteral("s\\b"), text))
                return WeekdayMention{form.weekday, form.form, m->text};
        }
    }
    return std::nullopt;
}

std::optional<WeekdayMention> findWeekdayMention(const QString &text,
                                                 const ReminderCalendar &calendar,
                                                 const ReminderLexicon &lexicon)
{
    if (!mentionsWeekdayForm(text, calendar, lexicon))
        return std::nullopt;
    const WeekdayFormSet set = weekdayFormSet(calendar, lexicon);
    const QString cue = lexicon.alternation(QStringLiteral("weekdayCueAlternation"));
    // One search finds every form written; the form first in the list wins, as if each form
    // were looked for in turn.
    qsizetype best = set.forms.size();
    QString bestText;
    for (const RegexMatch &m : allMatches(set.whole, text)) {
        const QString lowered = m.text.toLower();
        // Only forms ahead of the best so far are compared, so a later match can win only with an
        // earlier form: in "Friday or Wednesday" the second replaces the first. The starting
        // value, the size of the list, means nothing found.
        for (qsizetype i = 0; i < best; ++i) {
            const WeekdayForm &form = set.forms[i];
            if (form.form != lowered)
                continue;
            // A short form is an ordinary word too ("in the sun") unless a cue stands before it.
            if (!isLongForm(form) &&
                !firstMatch(QStringLiteral("\\b(?:") + cue + QStringLiteral(")\\s+") +
                                escapedPattern(form.form) + QStringLiteral("\\b"),
                            text))
                continue;
            best = i;
            bestText = m.text;
            break;
        }
    }
    if (best == set.forms.size())
        return std::nullopt;
    return WeekdayMention{set.forms[best].weekday, set.forms[best].form, bestText};
}

// Both phrases are looked up by their first exact occurrence, in either order. For "friday" and
// "15th" in "friday, the 15th" the gap runs from 6 to 12 and holds ", the ", so the joined span is
// the whole 16 characters.
std::optional<QString> joinMatchedPhrases(const QString &first, const QString &second,
                                          const QString &text, const ReminderLexicon &lexicon)
{
    qsizetype a = text.indexOf(first);
    qsizetype b = text.indexOf(second);
    if (a < 0 || b < 0)
        return std::nullopt;
    qsizetype aLength = first.size();
    qsizetype bLength = second.size();
    if (b < a) {
        std::swap(a, b);
        std::swap(aLength, bLength);
    }
    // Overlapping phrases are not joined. Phrases that touch are, since the pattern below accepts
    // an empty gap.
    if (a + aLength > b)
        return std::nullopt;
    const QString between = text.mid(a + aLength, b - a - aLength);
    if (!matches(lexicon.sitePattern(QStringLiteral("weekday.joinable"),
                                     [&]() -> QString {
                                         return QStringLiteral("^[\\s,]*(?:(?:") +
                                                lexicon.alternation(
                                                    QStringLiteral("weekdayCueAlternation")) +
                                                QStringLiteral("|the)[\\s,]+)*$");
                                     }),
                 between))
        return std::nullopt;
    return text.mid(a, b + bLength - a);
}

Date nextWeekdayOccurrence(const QSet<int> &weekdays, int hour, int minute, bool noTime,
                           Date reference, const ReminderCalendar &calendar)
{
    if (noTime) {
        hour = 9;
        minute = 0;
    }
    const int days = hour / 24;
    const int h = hour - 24 * days;
    // For an hour of 24 or more the search starts a day early and each hit is moved a day on. Take
    // Friday at 25:30 with a reference of Saturday 00:30: the search starts on Friday 00:30, finds
    // Friday 01:30 and gives Saturday 01:30. Started from the reference itself, it would skip the
    // night still running and land a week later.
    const Date start =
        calendar.adding(reference, ReminderCalendar::Unit::day, -days).value_or(reference);
    std::optional<Date> earliest;
    for (const int weekday : weekdays) {
        // Numbers outside 1 to 7 are passed over; if no day is left, the reference comes back
        // unchanged, which callers must not take for a later time.
        if (weekday < 1 || weekday > 7)
            continue;
        auto candidate = calendar.nextTime(start, h, minute, 0, weekday);
        if (candidate && days > 0)
            candidate = calendar.adding(*candidate, ReminderCalendar::Unit::day, days);
        if (candidate && (!earliest || *candidate < *earliest))
            earliest = candidate;
    }
    return earliest.value_or(reference);
}

} // namespace ReminderTextParser
