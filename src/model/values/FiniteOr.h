#pragma once

#include <cmath>

// The value where it is a finite number, else the fallback.
inline double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}
