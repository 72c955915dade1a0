#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QString>

// The modifier key whose double tap summons the jot bar or the fan.
enum class JotDoubleTapModifier { Off, Option, Control, Shift };

// The desktop's name of the key: the option key is Alt, the control key Meta; empty for Off.
inline QString keyName(JotDoubleTapModifier modifier)
{
    switch (modifier) {
    case JotDoubleTapModifier::Option:
        return QStringLiteral("Alt");
    case JotDoubleTapModifier::Control:
        return QStringLiteral("Meta");
    case JotDoubleTapModifier::Shift:
        return QStringLiteral("Shift");
    case JotDoubleTapModifier::Off:
        break;
    }
    return {};
}

template<> struct EnumTable<JotDoubleTapModifier>
{
    static constexpr const char *context = "JotDoubleTapModifier";
    static constexpr EnumCase<JotDoubleTapModifier> cases[] = {
        {JotDoubleTapModifier::Off, "off"},
        {JotDoubleTapModifier::Option, "option"},
        {JotDoubleTapModifier::Control, "control"},
        {JotDoubleTapModifier::Shift, "shift"},
    };
};
