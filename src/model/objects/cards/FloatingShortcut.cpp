/*
 * Stores shortcut cards and answers at what size they are drawn. Chosen sizes stay in the record
 * unclamped, and the limits apply only when heldWidth or heldHeight is asked, so changing a limit
 * does not alter stored cards. Names are cut both on reading and in made.
 */
#include "model/objects/cards/FloatingShortcut.h"

#include "model/objects/RetainedFloatingObject.h"
#include "model/values/FieldRules.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>
#include <cmath>

namespace {

auto shortcutText()
{
    return [](const QString &text) {
        return std::optional(FloatingShortcut::heldName(text));
    };
}

auto shortcutSize()
{
    // A size that is not finite is dropped, so the card falls back to its default size.
    return [](double value) {
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
}

double shortcutHeld(const std::optional<double> &chosen, double fallback, double low, double high)
{
    // With the width limits, no choice gives 208, 600 gives 520 and 50 gives 120.
    if (!chosen)
        return fallback;
    // NaN needs its own test because clamp would hand it back unchanged; infinities simply land on
    // a limit.
    return std::isnan(*chosen) ? low : std::clamp(*chosen, low, high);
}

} // namespace

// The size entries check only for finite numbers; bounding them here would lose what the user
// chose.
MIRVO_DEFINE_RETAINED_RECORD(
    FloatingShortcut, RetainedFloatingObject::colorAndID<FloatingShortcut>(),
    retainedMember("shortcutID", &FloatingShortcut::shortcutID, QString()),
    retainedMember("name", &FloatingShortcut::name, QString(), shortcutText()),
    retainedOptional("folder", &FloatingShortcut::folder, shortcutText()),
    retainedMember("addedAt", &FloatingShortcut::addedAt, &Date::now),
    RetainedFloatingObject::position<FloatingShortcut>(40, 60),
    retainedOptional("widthPoints", &FloatingShortcut::widthPoints, shortcutSize()),
    retainedOptional("heightPoints", &FloatingShortcut::heightPoints, shortcutSize()))

FloatingShortcut FloatingShortcut::made(FloatingObjectColorTheme colorTheme,
                                        std::optional<QString> customColorHex, QUuid id,
                                        QString shortcutID, const QString &name,
                                        std::optional<QString> folder, Date addedAt, double x,
                                        double y, std::optional<double> widthPoints,
                                        std::optional<double> heightPoints)
{
    FloatingShortcut shortcut;
    shortcut.colorTheme = colorTheme;
    shortcut.customColorHex = std::move(customColorHex);
    shortcut.id = id;
    shortcut.shortcutID = std::move(shortcutID);
    // Uses the same cut as the table's name entry, so a made card and a decoded one agree.
    shortcut.name = heldName(name);
    shortcut.folder = std::move(folder);
    shortcut.addedAt = addedAt;
    shortcut.x = FieldRules::clampedCoordinate(x);
    shortcut.y = FieldRules::clampedCoordinate(y);
    // Passed on as given, even beyond the limits.
    shortcut.widthPoints = widthPoints;
    shortcut.heightPoints = heightPoints;
    return shortcut;
}

double FloatingShortcut::heldWidth() const
{
    return shortcutHeld(widthPoints, defaultWidth, minimumWidth, maximumWidth);
}

double FloatingShortcut::heldHeight() const
{
    return shortcutHeld(heightPoints, defaultHeight, minimumHeight, maximumHeight);
}

QString FloatingShortcut::heldName(const QString &name)
{
    // Counts graphemes, not UTF-16 units, so an emoji or accented letter is never split and the
    // string may hold more than 120 units.
    return TextCharacters::leadingGraphemes(name, maximumNameLength);
}
