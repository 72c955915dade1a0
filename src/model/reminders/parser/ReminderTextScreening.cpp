/*
 * Prepares phrases for the detectors and checks the clock numbers in them. Digits of other scripts
 * are first turned into ASCII, which the patterns here rely on. Links, addresses, file names,
 * prices, ratings and similar number-bearing text are then replaced by spaces so that they are not
 * read as times or dates. Dotted numbers are blanked in one variant and kept in the other, because
 * the same shape can be a version, a decimal count, a date or a time. The validity check works on
 * the variant that keeps them.
 */
#include "model/reminders/parser/ReminderTextScreening.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

// ASCII digits are left out on purpose, so text that holds only those counts as needing no
// conversion.
bool isNonASCIIDecimal(char32_t scalar)
{
    return scalar >= 128 && QChar::category(scalar) == QChar::Number_DecimalDigit;
}

// The scalar at i and its length in UTF-16 units; a lone surrogate stands for itself.
std::pair<char32_t, qsizetype> scalarAt(const QString &text, qsizetype i)
{
    // Digits outside the basic plane take two UTF-16 units, so callers must advance by the
    // returned length. The index must lie inside the text.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// The German "am" after a cue and a clock time is the preposition, not a.m.: blanked to two
// spaces, the cue and the time kept, so "um 14:30 am Montag" is not 14:30 a.m.
QString withoutPrepositionAmBeforeMinutes(const QString &text, const ReminderLexicon &lexicon)
{
    // The language must have the weekday cue "am", time cues and weekday names; the last two tests
    // spare the regular expression when the phrase holds no "am" or no digit.
    if (!lexicon.weekdayCues.contains(QStringLiteral("am")) || lexicon.atCues.isEmpty() ||
        lexicon.weekdayNames.isEmpty() || !text.contains(u"am", Qt::CaseInsensitive) ||
        !mayHoldDigit(text))
        return text;
    return replacingMatches(lexicon.alternation(QStringLiteral("prepositionAmWithMinutesPattern")),
                            text, QStringLiteral("\\1  "));
}

} // namespace

bool containsNonASCIIDigit(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const auto [scalar, length] = scalarAt(text, i);
        if (isNonASCIIDecimal(scalar))
            return true;
        i += length;
    }
    return false;
}

// Each non-ASCII decimal digit becomes one ASCII digit, so "٣" gives "3". A digit stored as a
// surrogate pair shrinks from two units to one, so positions in the result may not fit the input.
QString normalizeDigits(const QString &text)
{
    if (!containsNonASCIIDigit(text))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto [scalar, length] = scalarAt(text, i);
        const int value = isNonASCIIDecimal(scalar) ? QChar::digitValue(scalar) : -1;
        if (value >= 0 && value <= 9)
            result.append(QChar(u'0' + value));
        else
            result.append(text.mid(i, length));
        i += length;
    }
    return result;
}

namespace {

// A screening pattern and the characters without which it cannot match, so that the common
// phrase with no link, price or long number skips the patterns' runs.
struct Screen
{
    QString pattern;
    // These hints must hold for every possible match. A pattern given an alternative without the
    // listed character would be skipped wrongly.
    bool needsDigit = false;
    // One of these characters is enough. The test is case-sensitive, which is why both "x" and "X"
    // are listed.
    QString needsOneOf; // empty: no character needed
};

const QList<Screen> &screens()
{
    // Order matters: links go before file names, as a file name blanked first would leave the
    // start of its link behind. A fraction is blanked only beside a rating word, as in "4/5
    // stars", so a bare "4/5" can still be read as a date.
    static const QList<Screen> list{
        {QStringLiteral("https?://\\S+"), false, QStringLiteral(":")},
        {QStringLiteral("\\b[\\w.+-]+@[\\w-]+\\.[\\w.-]+\\b"), false, QStringLiteral("@")},
        {QStringLiteral("\\b[\\w./-]+\\.(?:pdf|txt|md|png|jpg|jpeg|gif|swift|json|csv|zip|app|doc|"
                        "docx|xls|xlsx|key|mov|mp4)\\b"),
         false, QStringLiteral(".")},
        {QStringLiteral("\\b0x[0-9a-fA-F]+\\b"), true, QStringLiteral("xX")},
        {QStringLiteral("[$£€¥]\\s?\\d[\\d,]*(?:\\.\\d+)?\\b"), true, QStringLiteral("$£€¥")},
        {QStringLiteral("\\b\\d[\\d,]*(?:\\.\\d+)?\\s?%"), true, QStringLiteral("%")},
        {QStringLiteral("#\\d+\\b"), true, QStringLiteral("#")},
        {QStringLiteral("\\b24\\s?/\\s?7\\b"), true, QStringLiteral("/")},
        {QStringLiteral("\\b\\d{1,2}/\\d{1,3}(?=\\s+(?:would|stars?|rating|score|points?)\\b)"),
         true, QStringLiteral("/")},
        {QStringLiteral(
             "\\b(?:rated?|rating|scored?|gave\\s+it|give\\s+it)\\s+(?:it\\s+)?(?:an?\\s+)?"
             "\\d{1,2}/\\d{1,3}\\b"),
         true, QStringLiteral("/")},
        {QStringLiteral("\\b\\d+\\s?[xX×]\\s?\\d+\\b"), true, QStringLiteral("xX×")},
        {QStringLiteral("\\b\\d{5,}\\b"), true, {}},
    };
    return list;
}

// Kept apart from screens() because its pattern also fits "14.30", "2.5" and "3.3.2028", which
// some detectors need.
const Screen &versionScreen()
{
    static const Screen screen{QStringLiteral("\\bv?\\d+\\.\\d+(?:\\.\\d+)*\\b"), true,
                               QStringLiteral(".")};
    return screen;
}

QString blanked(QString text, const QList<Screen> &list)
{
    // Taken once before blanking. Replacements only remove digits, so an outdated true costs a
    // needless run but misses nothing.
    const bool digits = mayHoldDigit(text);
    for (const Screen &screen : list) {
        if (screen.needsDigit && !digits)
            continue;
        if (!screen.needsOneOf.isEmpty() &&
            std::none_of(screen.needsOneOf.begin(), screen.needsOneOf.end(),
                         [&](QChar c) { return text.contains(c); }))
            continue;
        // A single space keeps the words on both sides apart, but the text may get shorter. A
        // pattern that does not compile is passed over.
        if (const QRegularExpression *regex = compiledRegex(screen.pattern))
            text.replace(*regex, QStringLiteral(" "));
    }
    return text;
}

} // namespace

// The patterns in the order they run, without the version pattern, which versionPattern() gives.
const QStringList &screeningPatterns()
{
    static const QStringList patterns = [] {
        QStringList list;
        for (const Screen &screen : screens())
            list.append(screen.pattern);
        return list;
    }();
    return patterns;
}

const QString &versionPattern()
{
    return versionScreen().pattern;
}

QString screenedWithoutVersions(const QString &text)
{
    return blanked(text, screens());
}

QString screenedText(const QString &text)
{
    static const QList<Screen> list = [] {
        QList<Screen> all = screens();
        // Position 3 is right after links, mail addresses and file names. Run earlier, the version
        // pattern would cut "1.2" out of "report-1.2.pdf" and leave a rest that the file pattern
        // no longer matches.
        all.insert(3, versionScreen());
        return all;
    }();
    return blanked(text, list);
}

// False as soon as one clock-shaped number is out of range; true when there is none. It judges
// ranges only, so a cued "15" passes here and may still be refused by rejectsStrayNumber().
bool clockNumbersAreValid(const QString &cleanText, const ReminderLexicon &lexicon)
{
    // Every clock-shaped number has a digit.
    if (!mayHoldDigit(cleanText))
        return true;
    // Dotted numbers stay in, so "14.75 uhr" is seen and refused. The preposition must go first,
    // or "um 14:30 am Montag" would fail as hour 14 with a meridiem.
    const QString text =
        withoutPrepositionAmBeforeMinutes(screenedWithoutVersions(cleanText), lexicon);
    // Opens a group around the clock cues; the tail has to begin with the parenthesis that closes
    // it.
    const auto cued = [&](const QString &key, const QString &tail) {
        return lexicon.sitePattern(key, [&]() -> QString {
            return QStringLiteral("(?<![\\p{L}\\p{N}])(?:") +
                   lexicon.alternation(QStringLiteral("clockCueAlternation")) + tail;
        });
    };
    // Group 1 is the hour, group 2 the minutes and group 3 the "a" or "p". The empty group in some
    // patterns keeps that numbering where no minutes are written. Three digits are allowed so that
    // "100:30" is caught and refused.
    QStringList patterns{
        QStringLiteral(
            "(?<![\\p{L}\\p{N}:])(\\d{1,3}):(\\d{1,3})(?:\\s*([ap])\\.?m\\.?)?(?![\\p{L}\\p{N}:])"),
        QStringLiteral("(?<![\\p{L}\\p{N}:])(\\d{1,3})()\\s*([ap])\\.?m\\.?(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,3})(?:[:.](\\d{1,3}))?\\s*uhr\\b"),
        cued(QStringLiteral("clockNumbers.cuedHour"),
             QStringLiteral(")\\s+(\\d{1,3})()(?![\\p{L}\\p{N}:.])")),
    };
    if (lexicon.usesHmarker)
        patterns.append(
            QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,3})h(\\d{1,3})?(?![\\p{L}\\p{N}])"));
    if (lexicon.usesDottedTime)
        patterns.append(cued(QStringLiteral("clockNumbers.cuedDotted"),
                             QStringLiteral(")\\s+(\\d{1,3})\\.(\\d{1,3})(?![\\p{L}\\p{N}.])")));
    for (const QString &pattern : std::as_const(patterns)) {
        const QRegularExpression *regex = compiledRegex(pattern);
        // Unlike in blanked(), a pattern that does not compile refuses the phrase, since its
        // numbers cannot be checked.
        if (!regex)
            return false;
        auto matches = regex->globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // An hour that cannot be read becomes 99, which fails both ranges below.
            const int hour = int(decimalInteger(match.captured(1)).value_or(99));
            // Patterns with fewer groups have no group 3, and in the first pattern it is optional,
            // so both its existence and its start are tested.
            const bool meridiem = match.lastCapturedIndex() >= 3 && match.capturedStart(3) >= 0;
            // With a meridiem the hour runs from 1 to 12, so "0 am" and "13 pm" fail; without one
            // it runs from 0 to 23, so "0:30" passes and "24:00" does not.
            if (meridiem ? (hour < 1 || hour > 12) : (hour < 0 || hour > 23))
                return false;
            const QString minute = match.captured(2);
            // Minutes may be absent, but when written they need two digits below 60: "9:5" and
            // "9:60" are both refused.
            if (!minute.isEmpty() && (minute.size() != 2 || minute.toInt() >= 60))
                return false;
        }
    }
    return true;
}

} // namespace ReminderTextParser
