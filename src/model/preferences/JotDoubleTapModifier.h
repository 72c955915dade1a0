#pragma once

#include "model/values/StringEnum.h"

// The modifier key whose double tap summons the jot bar or the fan.
enum class JotDoubleTapModifier { Off, Option, Control, Shift };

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
