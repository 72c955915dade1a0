#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/RetainedJson.h"

// The members the retained floating objects (the cards, the tables) model alike, as groups
// for MIRVO_DEFINE_RETAINED_RECORD.
namespace RetainedFloatingObject {

// "colorTheme", "customColorHex" (normalised, else none) and "id" (a fresh one when missing).
template<class Record> auto colorAndID()
{
    return std::tuple(
        retainedMember("colorTheme", &Record::colorTheme, FloatingObjectColorTheme::followNote),
        retainedOptional("customColorHex", &Record::customColorHex,
                         [](const QString &hex) { return normalizedFloatingObjectHex(hex); }),
        retainedMember("id", &Record::id, &Identifier::make));
}

// "x" and "y": a position that is not finite takes its default; any other is held to
// ±1,000,000.
template<class Record> auto position(double defaultX, double defaultY)
{
    const auto heldTo = [](double fallback) {
        return [fallback](double value) {
            return std::optional(FieldRules::clampedCoordinate(value, fallback));
        };
    };
    return std::tuple(retainedMember("x", &Record::x, defaultX, heldTo(defaultX)),
                      retainedMember("y", &Record::y, defaultY, heldTo(defaultY)));
}

// "scale" of a card drawn to scale: 1 when missing, else as the record's heldScale holds it.
template<class Record> auto scale()
{
    return retainedMember("scale", &Record::scale, 1.0,
                          [](double scale) { return std::optional(Record::heldScale(scale)); });
}

} // namespace RetainedFloatingObject
