#pragma once

#include "model/values/StringEnum.h"

// How a checked row of a floating checklist is marked.
enum class ChecklistCompletionStyle { checkmark, xMark, filledBox };

template<> struct EnumTable<ChecklistCompletionStyle>
{
    static constexpr const char *context = "ChecklistCompletionStyle";
    static constexpr EnumCase<ChecklistCompletionStyle> cases[] = {
        {ChecklistCompletionStyle::checkmark, "checkmark"},
        {ChecklistCompletionStyle::xMark, "xMark"},
        {ChecklistCompletionStyle::filledBox, "filledBox"},
    };
};
