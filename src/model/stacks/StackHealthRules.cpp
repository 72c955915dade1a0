/*
 * Two checks on a stack's windows: one compares their front-to-back order, the other a frame with
 * the place expected for it. Both pass when there is nothing to compare.
 */
#include "model/stacks/StackHealthRules.h"

#include <QtCore/QHash>
#include <cmath>

bool windowNumbersAreInFrontToBackOrder(const QList<quint64> &expected,
                                        const QList<quint64> &onScreen)
{
    QHash<quint64, qsizetype> position;
    for (qsizetype i = 0; i < onScreen.size(); ++i)
        if (!position.contains(onScreen[i]))
            position.insert(onScreen[i], i);
    qsizetype previous = -1;
    for (quint64 number : expected) {
        const auto found = position.constFind(number);
        if (found == position.cend())
            continue;
        // With 5, 7, 9 on screen, an expected 7, 5 gives positions 1 then 0 and fails. A number
        // repeated in `expected` fails too, since its position equals the previous one.
        if (*found <= previous)
            return false;
        previous = *found;
    }
    return true;
}

bool framesMatch(const Rect &a, const Rect &b, double tolerance)
{
    if (!isFinite(a) || !isFinite(b))
        return true;
    const auto close = [&](double x, double y) {
        return std::abs(x - y) <= tolerance;
    };
    // Sizes compare by magnitude, so the sign of a width or height makes no difference.
    return close(a.minX(), b.minX()) && close(a.minY(), b.minY()) &&
           close(std::abs(a.width()), std::abs(b.width())) &&
           close(std::abs(a.height()), std::abs(b.height()));
}
