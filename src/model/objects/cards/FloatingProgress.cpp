/*
 * Stores progress cards through a table that pairs each key with its member, default and check,
 * and holds the rules that keep amounts, widths and units within limits. Reading runs in two
 * stages: the table fills the members, then settleAfterReading bounds the two amounts that depend
 * on another member. The static helpers can also be called on their own.
 */
#include "model/objects/cards/FloatingProgress.h"

#include "model/objects/RetainedFloatingObject.h"
#include "model/objects/cards/ProgressAmounts.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace {

// The optional always holds a value here: an unusable goal or step is replaced by 1, not refused.
auto progressPositive()
{
    return [](double value) {
        return std::optional(FloatingProgress::sanitizedPositive(value));
    };
}

// Short units that read as written, never capitalised.
const QSet<QString> &progressUnitAbbreviations()
{
    using namespace Qt::StringLiterals;
    // Built once and matched exactly, including the single space in "fl oz". Units under three
    // characters never reach this lookup.
    static const QSet<QString> words{
        u"cal"_s,  u"kcal"_s, u"min"_s,   u"mins"_s, u"hr"_s,  u"hrs"_s, u"sec"_s,
        u"secs"_s, u"gal"_s,  u"qt"_s,    u"pts"_s,  u"pcs"_s, u"lbs"_s, u"mph"_s,
        u"kph"_s,  u"kmh"_s,  u"fl oz"_s, u"ml"_s,   u"cm"_s,  u"mm"_s,
    };
    return words;
}

} // namespace

// The current and startingValue entries have no check of their own, since allowsNegative may not
// have been read yet.
MIRVO_DEFINE_RETAINED_RECORD(
    FloatingProgress, RetainedFloatingObject::colorAndID<FloatingProgress>(),
    retainedOptional("title", &FloatingProgress::title),
    retainedMember("current", &FloatingProgress::current, 0.0),
    retainedMember("target", &FloatingProgress::target, 100.0, progressPositive()),
    retainedMember("style", &FloatingProgress::style, ProgressValueStyle::number),
    retainedOptional("unit", &FloatingProgress::unit, &FloatingProgress::readUnit),
    retainedMember("step", &FloatingProgress::step, 1.0, progressPositive()),
    retainedMember("startingValue", &FloatingProgress::startingValue, 0.0),
    retainedMember("allowsNegative", &FloatingProgress::allowsNegative, false),
    retainedMember("showsCompletionBadge", &FloatingProgress::showsCompletionBadge, true),
    retainedMember("celebratesCompletion", &FloatingProgress::celebratesCompletion, true),
    retainedMember("hapticsEnabled", &FloatingProgress::hapticsEnabled, true),
    retainedMember("addedAt", &FloatingProgress::addedAt, &Date::now),
    retainedMember("width", &FloatingProgress::width, FloatingProgress::defaultWidth,
                   [](double width) { return std::optional(FloatingProgress::heldWidth(width)); }),
    RetainedFloatingObject::position<FloatingProgress>(40, 60))

void FloatingProgress::settleAfterReading()
{
    // Must run after every member is read: a stored -5 stays -5 when negatives are allowed and
    // becomes 0 when they are not.
    current = sanitizedAmount(current, allowsNegative);
    startingValue = sanitizedAmount(startingValue, allowsNegative);
}

double FloatingProgress::sanitizedAmount(double value, bool allowsNegative)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, allowsNegative ? -amountLimit : 0.0, amountLimit);
}

double FloatingProgress::sanitizedPositive(double value)
{
    // Infinity also gives 1, not the upper limit. A tiny positive value such as 0.0000001 is
    // raised to 0.000001 instead, so the result is never zero.
    if (!std::isfinite(value) || value <= 0)
        return 1;
    return std::clamp(value, 0.000001, amountLimit);
}

double FloatingProgress::heldWidth(double width)
{
    return std::isfinite(width) ? std::clamp(width, minimumWidth, maximumWidth) : defaultWidth;
}

std::optional<QString> FloatingProgress::readUnit(const QString &unit)
{
    // Trimming comes before the cut, so leading spaces do not use up the 12 characters.
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(unit);
    if (trimmed.isEmpty())
        return std::nullopt;
    return TextCharacters::leadingGraphemes(trimmed, maximumUnitLength);
}

std::optional<QString> FloatingProgress::normalizedUnit(const std::optional<QString> &unit)
{
    const std::optional<QString> read = unit ? readUnit(*unit) : std::nullopt;
    if (!read || TextCharacters::graphemeCount(*read) < 3)
        return read;
    // The whole code point is tested, because a letter outside the basic plane would otherwise be
    // seen as half a surrogate pair. The length check above guarantees there is a first one.
    const char32_t first = read->toUcs4().constFirst();
    if (*read != read->toLower() || !QChar::isLetter(first) ||
        progressUnitAbbreviations().contains(*read))
        return read;
    // The whole first grapheme is raised, which keeps a combining accent with its letter. The rest
    // is cut by the original size, as upper case can be longer: "pages" gives "P" plus "ages".
    const QStringView firstGrapheme = TextCharacters::graphemes(*read).constFirst();
    return firstGrapheme.toString().toUpper() + read->mid(firstGrapheme.size());
}

double FloatingProgress::fraction() const
{
    // 150 of 100 gives 1.5, and -20 of 100 gives 0.
    return target > 0 ? std::max(current / target, 0.0) : 0.0;
}

bool FloatingProgress::usesWholeNumbers() const
{
    return ProgressAmounts::of(*this).usesWholeNumbers();
}
