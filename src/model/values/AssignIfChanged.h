#pragma once

#include <utility>

// Takes `value` into `field` when they differ and says whether it did: a setter's guard, so
// that only a real change repaints, lays out again or is announced.
template<class Field, class Value> bool assignIfChanged(Field &field, Value &&value)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    return true;
}
