#pragma once

#include "model/inline/InlineChecklistItem.h"

// The values a progress editor holds for one item while it is open, with the rules of its
// buttons. Each change reports whether anything changed; the editor tells its host then.
struct ChecklistProgressValues
{
    static constexpr int minimumGoal = 2;
    static constexpr int maximumGoal = 50;

    ChecklistProgressType type = ChecklistProgressType::workedOn;
    int current = 0;
    // For percent 100.
    int total = 0;
    bool isComplete = false;

    bool operator==(const ChecklistProgressValues &) const = default;

    // Worked on counts 0 ... 999999; the others stay within 0 ... total (0 for a negative
    // total).
    bool setCurrent(int proposed);
    // Goals stay within 2 ... 50 and take the count down with them.
    bool setTotal(int proposed);
    bool markComplete();

    bool canDecreaseCount() const { return current > 0; }
    bool canIncreaseCount() const;
    bool canDecreaseGoal() const { return total > minimumGoal; }
    bool canIncreaseGoal() const { return total < maximumGoal; }

    // 1 once complete; else current / total capped at 1, 0 without a total.
    double ringFraction() const;
    // current / total within 0 ... 1, 0 without a total.
    double barFraction() const;
    // The whole percentage, halves away from zero; 0 without a total.
    int percentValue() const;
};
