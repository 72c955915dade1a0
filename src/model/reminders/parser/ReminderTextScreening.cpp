#include "model/reminders/parser/ReminderTextScreening.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

bool isNonASCIIDecimal(char32_t scalar)
{
    return scalar >= 128 && QChar::category(scalar) == QChar::Number_DecimalDigit;
}

// The scalar at i and its length in UTF-16 units; a lone surrogate stands for itself.
std::pair<char32_t, qsizetype> scalarAt(const QString &text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

QString blanked(QString text, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        if (const auto regex = cachedRegex(pattern))
            text.replace(*regex, QStringLiteral(" "));
    }
    return text;
}

// The German "am" after a cue and a clock time is the preposition, not a.m.: blanked to two
// spaces, the cue and the time kept, so "um 14:30 am Montag" is not 14:30 a.m.
QString withoutPrepositionAmBeforeMinutes(const QString &text, const ReminderLexicon &lexicon)
{
    if (!lexicon.weekdayCues.contains(QStringLiteral("am")) || lexicon.atCues.isEmpty() ||
        lexicon.weekdayNames.isEmpty())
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

const QStringList &screeningPatterns()
{
    static const QStringList patterns{
        QStringLiteral("https?://\\S+"),
        QStringLiteral("\\b[\\w.+-]+@[\\w-]+\\.[\\w.-]+\\b"),
        QStringLiteral("\\b[\\w./-]+\\.(?:pdf|txt|md|png|jpg|jpeg|gif|swift|json|csv|zip|app|doc|"
                       "docx|xls|xlsx|key|mov|mp4)\\b"),
        QStringLiteral("\\b0x[0-9a-fA-F]+\\b"),
        QStringLiteral("[$£€¥]\\s?\\d[\\d,]*(?:\\.\\d+)?\\b"),
        QStringLiteral("\\b\\d[\\d,]*(?:\\.\\d+)?\\s?%"),
        QStringLiteral("#\\d+\\b"),
        QStringLiteral("\\b24\\s?/\\s?7\\b"),
        QStringLiteral("\\b\\d{1,2}/\\d{1,3}(?=\\s+(?:would|stars?|rating|score|points?)\\b)"),
        QStringLiteral(
            "\\b(?:rated?|rating|scored?|gave\\s+it|give\\s+it)\\s+(?:it\\s+)?(?:an?\\s+)?"
            "\\d{1,2}/\\d{1,3}\\b"),
        QStringLiteral("\\b\\d+\\s?[xX×]\\s?\\d+\\b"),
        QStringLiteral("\\b\\d{5,}\\b"),
    };
    return patterns;
}

const QString &versionPattern()
{
    static const QString pattern = QStringLiteral("\\bv?\\d+\\.\\d+(?:\\.\\d+)*\\b");
    return pattern;
}

QString screenedWithoutVersions(const QString &text)
{
    return blanked(text, screeningPatterns());
}

QString screenedText(const QString &text)
{
    static const QStringList patterns = [] {
        QStringList list = screeningPatterns();
        list.insert(3, versionPattern());
        return list;
    }();
    return blanked(text, patterns);
}

bool clockNumbersAreValid(const QString &cleanText, const ReminderLexicon &lexicon)
{
    const QString text =
        withoutPrepositionAmBeforeMinutes(screenedWithoutVersions(cleanText), lexicon);
    const QString cue = lexicon.alternation(QStringLiteral("clockCueAlternation"));
    QStringList patterns{
        QStringLiteral(
            "(?<![\\p{L}\\p{N}:])(\\d{1,3}):(\\d{1,3})(?:\\s*([ap])\\.?m\\.?)?(?![\\p{L}\\p{N}:])"),
        QStringLiteral("(?<![\\p{L}\\p{N}:])(\\d{1,3})()\\s*([ap])\\.?m\\.?(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,3})(?:[:.](\\d{1,3}))?\\s*uhr\\b"),
        QStringLiteral("(?<![\\p{L}\\p{N}])(?:") + cue +
            QStringLiteral(")\\s+(\\d{1,3})()(?![\\p{L}\\p{N}:.])"),
    };
    if (lexicon.usesHmarker)
        patterns.append(
            QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,3})h(\\d{1,3})?(?![\\p{L}\\p{N}])"));
    if (lexicon.usesDottedTime)
        patterns.append(QStringLiteral("(?<![\\p{L}\\p{N}])(?:") + cue +
                        QStringLiteral(")\\s+(\\d{1,3})\\.(\\d{1,3})(?![\\p{L}\\p{N}.])"));
    for (const QString &pattern : std::as_const(patterns)) {
        const auto regex = cachedRegex(pattern);
        if (!regex)
            return false;
        auto matches = regex->globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const int hour = int(decimalInteger(match.captured(1)).value_or(99));
            const bool meridiem = match.lastCapturedIndex() >= 3 && match.capturedStart(3) >= 0;
            if (meridiem ? (hour < 1 || hour > 12) : (hour < 0 || hour > 23))
                return false;
            const QString minute = match.captured(2);
            if (!minute.isEmpty() && (minute.size() != 2 || minute.toInt() >= 60))
                return false;
        }
    }
    return true;
}

} // namespace ReminderTextParser
