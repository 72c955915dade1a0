#pragma once

#include "model/StoredEnum.h"

// How a checked row of a floating checklist is marked.
enum class ChecklistCompletionStyle { checkmark, xMark, filledBox };

template<>
struct StoredEnumValues<ChecklistCompletionStyle>
{
    using enum ChecklistCompletionStyle;
    static constexpr std::array values{std::pair{checkmark, "checkmark"}, std::pair{xMark, "xMark"},
                                       std::pair{filledBox, "filledBox"}};
};
