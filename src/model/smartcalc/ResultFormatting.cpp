/*
 * Turns values into display text and builds the hint after a total of durations. formatValue picks
 * one form by testing duration, currency, percentage and plain number in that order, and hands the
 * same formatter on; the digit settings live in that formatter, so a helper must set them before
 * it asks for text. durationHint adds the total in hours and, if startTimeAbove finds a start line
 * above, the time at which the work ends. The hint and the word lookup use the default locale,
 * while formatValue can be given another.
 */
#include "model/smartcalc/ResultFormatting.h"

#include "model/smartcalc/CalcNumberFormatter.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/LocaleCurrency.h"
#include "model/smartcalc/NoteLines.h"
#include "model/values/ClockTime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <cmath>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>

namespace SmartCalc {

using namespace Qt::StringLiterals;

namespace {

bool containsLetter(const QString &text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

QString formatCurrency(double amount, const CurrencyStyle &style, CalcNumberFormatter &formatter)
{
    const int digits = currencyFractionDigits(style.identity);
    const double scale = std::pow(10.0, digits);
    // The amount in the currency's smallest unit decides whether decimals show. With two digits,
    // 12.5 gives 1250, which leaves 50, so "12.50"; 12.999 rounds to 1300, leaves 0 and shows as
    // "13".
    const double rounded = std::isfinite(amount) ? std::nearbyint(scale * std::abs(amount)) : 0;
    const bool fractional = digits >= 1 && std::fmod(rounded, scale) != 0;
    formatter.setFractionDigits(fractional ? digits : 0, digits);
    const QString number = formatter.textOrShortest(std::abs(amount));
    // No minus for an amount that rounds to nothing: -0.004 with two digits would otherwise show
    // as a negative zero.
    const QString sign = amount < 0 && rounded != 0 ? formatter.minusSign() : QString();
    // A symbol with letters gets a space even if none was typed, so that it does not run into the
    // digits.
    const QString separator = containsLetter(style.symbol) || style.spaced ? u" "_s : QString();
    if (style.suffix)
        return sign + number + separator + style.symbol;
    return sign + style.symbol + separator + number;
}

QString formatPercent(double amount, CalcNumberFormatter &formatter)
{
    formatter.setPercent(true);
    const double u = amount * 100;
    // Two decimals would show 0.002% as 0, so percentages this small keep significant digits
    // instead.
    if (u != 0 && std::abs(u) < 0.01)
        formatter.setSignificantDigits(1, 6);
    else
        formatter.setFractionDigits(0, 2);
    return formatter.text(amount).value_or(shortestText(u) + u'%');
}

QString formatTiny(double amount, CalcNumberFormatter &formatter)
{
    const QString shortest = shortestText(amount);
    // Splits a text such as "1.5e-20", so that the mantissa is written in the locale's style and
    // the exponent is put back as it was. A text without an exponent is returned unchanged.
    const QStringList pieces = shortest.split(u'e', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return shortest;
    bool mantissaOk = false;
    bool exponentOk = false;
    const double mantissa = pieces[0].toDouble(&mantissaOk);
    const int exponent = pieces[1].toInt(&exponentOk, 10);
    if (!mantissaOk || !exponentOk)
        return shortest;
    formatter.setSignificantDigits(1, 9);
    return formatter.textOrShortest(mantissa) + u'e' + QString::number(exponent);
}

QString formatPlain(double amount, CalcNumberFormatter &formatter)
{
    const double magnitude = std::abs(amount);
    if (amount != 0 && magnitude < 1e-15)
        return formatTiny(amount, formatter);
    int maximum = 4;
    // Small numbers get more decimals to keep their first digits: for 0.00002 the logarithm gives
    // 4.7, rounded up to 5, plus 4 makes 9 decimals. The cap of 16 still leaves two digits at
    // 1e-15, below which formatTiny takes over.
    if (amount != 0 && magnitude < 1e-4)
        maximum = std::clamp(int(std::ceil(-std::log10(magnitude))) + 4, 4, 16);
    formatter.setFractionDigits(0, maximum);
    return formatter.textOrShortest(amount);
}

const QSet<QString> &startWords()
{
    static const QSet<QString> words{
        u"start"_s,  u"starts"_s, u"begin"_s,  u"begins"_s,   u"from"_s,
        u"beginn"_s, u"startzeit"_s, u"inicio"_s, u"comienzo"_s, u"début"_s,
        u"debut"_s,  u"inizio"_s, u"początek"_s, u"poczatek"_s, u"início"_s};
    return words;
}

const QStringList &timeWords(const QString &languageCode)
{
    static const QHash<QString, QStringList> words{
        {u"en"_s, {u"time"_s}},  {u"de"_s, {u"zeit"_s, u"gesamtzeit"_s}},
        {u"es"_s, {u"tiempo"_s}}, {u"fr"_s, {u"temps"_s}}, {u"it"_s, {u"tempo"_s}},
        {u"nl"_s, {u"tijd"_s}},  {u"pl"_s, {u"czas"_s}},  {u"pt"_s, {u"tempo"_s}}};
    const auto found = words.constFind(languageCode);
    // A language without an entry falls back to the English words.
    return found != words.constEnd() ? found.value() : *words.constFind(u"en"_s);
}

// The time of day in the locale's short time pattern, read in UTC so no daylight-saving gap
// can swallow it.
std::optional<QString> shortTimeText(int minutesOfDay)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icuLocale(QLocale())));
    if (!format)
        return std::nullopt;
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    // The minutes are counted from midnight at the start of the epoch, in milliseconds: 90 becomes
    // 5,400,000, which is 1:30 in GMT.
    format->format(UDate(minutesOfDay) * 60000.0, text);
    if (text.isEmpty())
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString formatValue(const Value &value, const std::optional<QLocale> &locale)
{
    CalcNumberFormatter formatter(locale.value_or(QLocale()));
    // Negative zero also equals 0, so this replaces it and no "-0" is shown.
    const double amount = value.amount == 0 ? 0.0 : value.amount;
    if (value.isDuration)
        return formatDuration(amount, formatter);
    if (value.currency)
        return formatCurrency(amount, *value.currency, formatter);
    if (value.isPercent)
        return formatPercent(amount, formatter);
    return formatPlain(amount, formatter);
}

QString formatDuration(double minutes, CalcNumberFormatter &formatter)
{
    formatter.setFractionDigits(0, 2);
    const QString sign = minutes < 0 ? formatter.minusSign() : QString();
    const double a = std::abs(minutes);
    if (a < 60)
        return sign + formatter.textOrShortest(a) + u'm';
    const double h = std::floor(a / 60);
    const double r = std::round((a - 60 * h) * 100) / 100;
    // Rounding to hundredths can fill the hour: 119.999 leaves 60 minutes after 1 hour and is
    // shown as "2h", not "1h 60m".
    if (r >= 60)
        return sign + formatter.textOrShortest(h + 1) + u'h';
    if (r == 0)
        return sign + formatter.textOrShortest(h) + u'h';
    return sign + formatter.textOrShortest(h) + u"h "_s + formatter.textOrShortest(r) + u'm';
}

int currencyFractionDigits(const QString &code)
{
    if (!isIsoCurrencyCode(code.toLower()))
        return 2;
    UErrorCode status = U_ZERO_ERROR;
    const int digits = ucurr_getDefaultFractionDigits(reinterpret_cast<const UChar *>(code.utf16()),
                                                      &status);
    // Two decimals are the fallback for codes that are not ISO currencies, for a failed lookup and
    // for an implausibly large count.
    if (U_FAILURE(status) || digits >= 7)
        return 2;
    return digits;
}

QString durationHint(const QString &text, qsizetype position, double minutes)
{
    QString hint;
    if (std::abs(minutes) >= 60) {
        CalcNumberFormatter formatter{QLocale()};
        formatter.setFractionDigits(0, 2);
        if (const auto hours = formatter.text(minutes / 60))
            hint += u" ("_s + *hours + u"h)"_s;
    }
    // A negative total may still show its hours, but it has no finishing time.
    if (minutes <= 0)
        return hint;
    const std::optional<StartTime> start = startTimeAbove(text, position);
    if (!start)
        return hint;
    // A start at 20:30 plus 600 minutes gives 1830: the remainder by 1440 is 390, so 6:30, and one
    // full day adds "+1d".
    const double total = minutes + 60.0 * start->hour + start->minute;
    const int t = int(std::fmod(total, 1440.0));
    const std::optional<QString> time = shortTimeText(t);
    if (!time)
        return hint;
    hint += u" · "_s + QCoreApplication::translate("SmartCalc", "done %1").arg(*time);
    if (total >= 1440)
        hint += u" +"_s + QString::number(qint64(std::floor(total / 1440))) + u'd';
    return hint;
}

std::optional<StartTime> startTimeAbove(const QString &text, qsizetype position)
{
    const qsizetype limit = std::min(text.size(), position);
    std::optional<StartTime> found;
    // The whole text is split, so a line that begins before the position is read to its end even
    // if the position lies inside it.
    for (const LineRange &line : lineRanges(text, text.size())) {
        if (line.start >= limit)
            break;
        const QString stripped = stripListPrefix(text.mid(line.start, line.length)).trimmed();
        // The first separator ends the name, so in "Start: 9:30" the colon within the time stays
        // in the value.
        const qsizetype separator = firstSeparator(stripped, true);
        if (separator < 0)
            continue;
        if (!isStartWord(normalize(stripped.left(separator).trimmed())))
            continue;
        const auto time = ClockTimeParsing::parseClockTime(stripped.mid(separator + 1).trimmed(),
                                                           QLocale(), 0, true);
        // Later lines overwrite earlier ones, so the nearest start line above wins; one whose time
        // cannot be parsed leaves the earlier find in place.
        if (time)
            found = StartTime{time->hour, time->minute};
    }
    return found;
}

bool mentionsTimeWord(const QString &text)
{
    // Spaces around both the text and the word make only whole words match, also at either end:
    // "sometime" does not contain " time ".
    const QString spaced = u' ' + normalize(text) + u' ';
    for (const QString &word : timeWords(languageCode(QLocale())))
        if (spaced.contains(u' ' + normalize(word) + u' '))
            return true;
    return false;
}

bool isStartWord(const QString &normalizedName)
{
    return startWords().contains(normalizedName);
}

} // namespace SmartCalc
