#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// What a countdown's mini shows at one refresh: the days, hours and minutes left, each a number
// over its upper-cased unit, or "Completed".
struct CountdownMiniFace
{
    struct Column
    {
        QString number;
        QString unit;

        bool operator==(const Column &) const = default;
    };

    // Days, hours, minutes; empty once done.
    QList<Column> columns;

    bool isDone() const { return columns.isEmpty(); }
    bool operator==(const CountdownMiniFace &) const = default;

    // No target, one that is not a finite date, or one reached: done. Seconds are dropped.
    static CountdownMiniFace at(std::optional<Date> target, Date now);
    static QString completedText();

    // How often a shown countdown is refreshed.
    static constexpr double refreshSeconds = 10;
};
