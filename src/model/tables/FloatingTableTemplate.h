#pragma once

#include "model/values/StringEnum.h"

struct FloatingTable;

// What a new floating table starts from.
enum class FloatingTableTemplate { blank2x2, blank3x3, budget };

template<> struct EnumTable<FloatingTableTemplate>
{
    static constexpr const char *context = "FloatingTableTemplate";
    static constexpr EnumCase<FloatingTableTemplate> cases[] = {
        {FloatingTableTemplate::blank2x2, "blank2x2", "Blank 2 × 2"},
        {FloatingTableTemplate::blank3x3, "blank3x3", "Blank 3 × 3"},
        {FloatingTableTemplate::budget, "budget", "Budget"},
    };
};

namespace FloatingTableTemplates {

// The localised title the insert grid shows.
QString title(FloatingTableTemplate tableTemplate);

// A new table of empty cells with fresh ids, dated now; the geometry is settled as for any
// table the program makes. Callers inserting into a note pass a width of 300, or the text
// area's width when that is narrower.
FloatingTable makeTable(FloatingTableTemplate tableTemplate, double x, double y, double width);

} // namespace FloatingTableTemplates
