#pragma once

#include <optional>

// Whether the runs of a text share one value: the first run's value is kept, and the first
// run with another value makes the answer mixed and ends the walk. Fresh for every question.
template<class Value> struct RunUniformity
{
    std::optional<Value> first;
    bool mixed = false;

    // Takes one run's value; false once the answer is mixed, so the walk can stop.
    bool absorb(const Value &value)
    {
        if (mixed)
            return false;
        if (first && *first != value) {
            mixed = true;
            return false;
        }
        first = value;
        return true;
    }

    // The shared value; none when mixed or when no run was examined.
    std::optional<Value> uniformValue() const { return mixed ? std::nullopt : first; }

    bool operator==(const RunUniformity &) const = default;
};
