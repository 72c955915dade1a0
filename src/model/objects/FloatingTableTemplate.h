/*
 * Ties each starting layout for a new table to its text name.
 */
#pragma once

#include "model/values/StringEnum.h"

// What a new floating table starts from.
enum class FloatingTableTemplate { blank2x2, blank3x3, budget };

template<> struct EnumTable<FloatingTableTemplate>
{
    static constexpr const char *context = "FloatingTableTemplate";
    // The text is separate from the enumerator, so renaming an enumerator leaves its text name
    // unchanged.
    static constexpr EnumCase<FloatingTableTemplate> cases[] = {
        {FloatingTableTemplate::blank2x2, "blank2x2"},
        {FloatingTableTemplate::blank3x3, "blank3x3"},
        {FloatingTableTemplate::budget, "budget"},
    };
};
