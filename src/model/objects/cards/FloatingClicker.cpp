/*
 * Ties the clicker's stored keys to their members, defaults and limits, and prepares its scale and
 * numbers for drawing. Out-of-range numbers are pulled to the nearest limit instead of being
 * refused.
 */
#include "model/objects/cards/FloatingClicker.h"

#include "model/objects/RetainedFloatingObject.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QLocale>
#include <cmath>

namespace {

// The returned rule never gives none: a stored step of 0 becomes 1 and a goal of -5 becomes 1. It
// copies both bounds because it outlives this call.
auto clickerClampedTo(qint64 low, qint64 high)
{
    return [low, high](qint64 value) {
        return std::optional(std::clamp(value, low, high));
    };
}

} // namespace

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingClicker, RetainedFloatingObject::colorAndID<FloatingClicker>(),
    retainedOptional("title", &FloatingClicker::title,
                     [](const QString &title) {
                         // Cutting by graphemes keeps an emoji or an accented letter at the limit
                         // whole.
                         return std::optional(TextCharacters::leadingGraphemes(
                             title, FloatingClicker::maximumTitleLength));
                     }),
    retainedMember("count", &FloatingClicker::count, qint64(0),
                   clickerClampedTo(-FloatingClicker::countLimit, FloatingClicker::countLimit)),
    retainedMember("step", &FloatingClicker::step, qint64(1),
                   clickerClampedTo(1, FloatingClicker::maximumStep)),
    retainedMember("startingValue", &FloatingClicker::startingValue, qint64(0),
                   clickerClampedTo(-FloatingClicker::countLimit, FloatingClicker::countLimit)),
    retainedOptional("goal", &FloatingClicker::goal,
                     clickerClampedTo(1, FloatingClicker::countLimit)),
    retainedMember("tapIncreases", &FloatingClicker::tapIncreases, true),
    retainedMember("hapticsEnabled", &FloatingClicker::hapticsEnabled, true),
    retainedMember("addedAt", &FloatingClicker::addedAt, &Date::now),
    RetainedFloatingObject::scale<FloatingClicker>(),
    RetainedFloatingObject::position<FloatingClicker>(40, 60))

double FloatingClicker::heldScale(double scale)
{
    // std::clamp would let NaN through, so it is caught first; infinity gives 1 too, not the
    // maximum.
    return std::isfinite(scale) ? std::clamp(scale, minimumScale, maximumScale) : 1;
}

QString formattedClickerNumber(qint64 number)
{
    QString text = QLocale().toString(number);
    // A locale that begins negative numbers with another character keeps its own text.
    if (text.startsWith(u'-'))
        text[0] = QChar(0x2212);
    return text;
}
