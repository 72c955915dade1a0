/*
 * Pairs each pill size with its raw string; the entries carry no translatable title.
 */
#pragma once

#include "model/values/StringEnum.h"

// The size of the mouseover reveal pill.
enum class RevealPillSize { Standard, Long };

template<> struct EnumTable<RevealPillSize>
{
    static constexpr const char *context = "RevealPillSize";
    static constexpr EnumCase<RevealPillSize> cases[] = {
        {RevealPillSize::Standard, "standard"},
        {RevealPillSize::Long, "long"},
    };
};
