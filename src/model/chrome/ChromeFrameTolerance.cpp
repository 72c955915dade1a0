/*
 * Compares position and size separately with a strict test, so a difference of exactly 0.75 still
 * counts as no change.
 */
#include "model/chrome/ChromeFrameTolerance.h"

#include <cmath>

bool rectsDifferBeyondTolerance(const Rect &a, const Rect &b)
{
    return std::abs(a.minX() - b.minX()) > chromeFrameTolerance ||
           std::abs(a.minY() - b.minY()) > chromeFrameTolerance ||
           std::abs(a.width() - b.width()) > chromeFrameTolerance ||
           std::abs(a.height() - b.height()) > chromeFrameTolerance;
}
