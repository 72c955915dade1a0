/*
 * Supplies the comparisons for sorting a stack's members by title or by last view. The title rule
 * takes its collator from the caller, so one collator can serve a whole sort.
 */
#include "model/stacks/actions/StackMemberOrder.h"

#include "model/values/Date.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <cmath>

namespace StackMemberOrder {

QCollator titleCollator()
{
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

bool titleComesBefore(const QCollator &collator, const QString &a, const QString &b, int expected)
{
    const int order = collator.compare(a, b);
    // The comparison result is reduced to -1, 0 or 1 first, since only its sign has a meaning and
    // `expected` is matched exactly.
    return (order > 0) - (order < 0) == expected;
}

bool viewedMoreRecently(Date a, Date b)
{
    // A NaN would compare neither way with every date and break the order.
    const auto seconds = [](Date date) {
        const double value = date.secondsSinceReference();
        // The distant past stands in for NaN, so such dates tie with each other and sort after
        // later ones.
        return std::isnan(value) ? Date::distantPast().secondsSinceReference() : value;
    };
    return seconds(a) > seconds(b);
}

} // namespace StackMemberOrder
