#pragma once

#include "model/tables/FloatingTable.h"
#include "model/tables/formulas/FormulaEvaluation.h"
#include "model/tables/TableEnvironment.h"
#include "platform/time/ManualClock.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Pins the table environment (locale, time zone, a manual clock) for the life of a test.
class PinnedTableEnvironment
{
public:
    explicit PinnedTableEnvironment(const char *icuLocale, const char *timeZone = "Europe/Berlin",
                                    Date now = Date(0))
        : m_clock(now)
    {
        m_previous = TableEnvironment::setCurrent(
            std::make_shared<TableEnvironment>(icuLocale, timeZone, m_clock));
    }
    ~PinnedTableEnvironment() { TableEnvironment::setCurrent(std::move(m_previous)); }

    ManualClock &clock() { return m_clock; }

private:
    ManualClock m_clock;
    std::shared_ptr<const TableEnvironment> m_previous;
};

// A table with these column titles and rows of raw cell texts.
inline FloatingTable tableOf(std::initializer_list<const char *> titles,
                             std::initializer_list<std::initializer_list<const char *>> rows)
{
    FloatingTable table;
    table.id = QUuid::createUuid();
    for (const char *title : titles)
        table.columns.append({QUuid::createUuid(), QString::fromUtf8(title)});
    for (const auto &cells : rows) {
        TableRow row{QUuid::createUuid()};
        for (const char *cell : cells)
            row.cells.append({QString::fromUtf8(cell)});
        table.rows.append(row);
    }
    return table;
}

// One top-level evaluation with a fresh state.
inline FormulaResult evaluated(const FloatingTable &table, const QString &source, qint64 row = 0)
{
    FormulaEvaluationState state;
    return evaluateFormulaSource(source, table, row, state);
}

inline FormulaResult evaluated(const QString &source)
{
    return evaluated(tableOf({"A"}, {{""}}), source);
}
